// Checks that every fight's field must pass, whatever its dungeon and window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigLookups.h"
#include "config/characters/CharacterConfigs.h"
#include "dungeon/fight/CharStatusUI.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightView.h"
#include "engine/base/TextFormat.h"
#include "engine/rig/WorldRig.h"
#include "engine/world/Camera.h"
#include "fight/run/FightDriver.h"

namespace morvane {

// The first monster of `fight` still standing, after stepping `run` for as long as none is; null if none comes.
inline CharLogic* FirstMonsterStanding(FightDriver& fight, const std::function<void(float)>& run, float step) {
  for (float waited = 0; waited < 20; waited += step) {
    for (int i = 0; CharLogic* each = fight.Simulation().GetCharacter(false, i); ++i) {
      if (each->Hp() > 0) return each;
    }
    run(step);
  }
  return nullptr;
}

// A monster still walking in beyond the field's right edge shows no level nor bar there: they come in with it.
inline void ExpectALevelAndBarShowOnlyOnceInView(FightDriver& fight, FightView& view, CharLogic& monster,
                                                 const std::function<void(float)>& run, float step,
                                                 const std::string& where) {
  const FightCharControl& enemy = *view.CharacterOf(monster.CharId());
  const Camera& camera = view.FieldCamera();
  const float right = camera.Object().WorldPosition().x + camera.HalfWidth();
  // Far beyond the edge, then with its head just beyond it.
  monster.SetPosition(right + 3);
  run(3 * step);
  EXPECT_TRUE(enemy.Status()->BarBounds().IsEmpty()) << where << ": far beyond the edge";
  monster.SetPosition(right + 3 + (right - enemy.RestingHeadPosition().x) + 0.1f);
  run(3 * step);
  EXPECT_GT(enemy.RestingHeadPosition().x, right) << where;
  EXPECT_TRUE(enemy.Status()->BarBounds().IsEmpty()) << where << ": its head just beyond the edge";
  monster.SetPosition(fight.Hero()->Position() + 1.2f);
  run(3 * step);
  EXPECT_FALSE(enemy.Status()->BarBounds().IsEmpty()) << where << ": before the hero";
  // Once shown, they show whole and a little in from the field's sides, from the hero up to the edge.
  int shown = 0;
  for (float x = fight.Hero()->Position() + 1.2f; x < right + 3; x += 0.1f) {
    monster.SetPosition(x);
    run(step);
    const Rect bar = enemy.Status()->BarBounds();
    if (bar.IsEmpty()) continue;
    ++shown;
    const Rect room = view.WidgetRoom(bar);
    constexpr float kIn = CharStatusUI::kSideGap - 0.5f;
    EXPECT_TRUE(bar.x >= room.x + kIn && bar.Max().x <= room.Max().x - kIn)
        << where << ": cut by the field's side at " << x - fight.Hero()->Position() << " from the hero, from " << bar.x
        << " to " << bar.Max().x << " in " << room.x << " to " << room.Max().x;
  }
  EXPECT_GT(shown, 3) << where;
}

// Every monster's rig of the shipped content, once each, with the scale its monster is drawn at.
inline std::vector<std::pair<std::string, float>> MonsterRigs(const ConfigLookups& config) {
  std::vector<std::pair<std::string, float>> rigs;
  for (int i = 0; i < config.MonsterConfigCount(); ++i) {
    const MonsterCharConfig& each = *config.GetAtMonsterConfig(i);
    const std::string rig = FormatText("fight/monsters/{0:000}", each.ResId);
    if (std::ranges::find(rigs, rig, &std::pair<std::string, float>::first) != rigs.end()) continue;
    rigs.emplace_back(rig, FightCharControl::kModelScale * each.Stats.ModelScale);
  }
  return rigs;
}

// Wherever a monster stands, as it walks in from the field's edge to the hero and is driven back again, its level and
// bar hang over its own figure, on the canvas: their middle lies within the span of the figure at rest that the field
// shows, or, where a side cuts it, they stand whole against that side over what shows; and they lie in the upper half
// of what shows of it, no higher above its top than they stand above its head, or, under a face that leaves no room
// above it, just below that face. Each of `rigs` is worn by the monster
// in turn, at its scale, so that every figure is held to it; with none, its own.
inline void ExpectALevelAndBarStayOverTheirFighter(FightDriver& fight, FightView& view, CharLogic& monster,
                                                   const std::vector<std::pair<std::string, float>>& rigs,
                                                   const std::function<void(float)>& run, float step,
                                                   const std::string& where) {
  FightCharControl& enemy = *view.CharacterOf(monster.CharId());
  WorldRig& worn = *enemy.Object().Find("Character")->Get<WorldRig>();
  const Camera& camera = view.FieldCamera();
  const float right = camera.Object().WorldPosition().x + camera.HalfWidth();
  const float near = fight.Hero()->Position() + 1.2f;
  // How far above the head the widget's foot stands, on the canvas.
  const float aboveHead =
      camera.WorldToCanvas({0, 0}).y - camera.WorldToCanvas({0, CharStatusUI::kAboveHead}).y + CharStatusUI::kRaise;
  std::vector<float> places;
  for (float x = right + 1; x > near; x -= 0.2f) places.push_back(x);
  for (float x = near; x < right + 1; x += 0.5f) places.push_back(x);
  const std::vector<std::pair<std::string, float>> own{{"", 0}};
  for (const auto& [rig, scale] : rigs.empty() ? own : rigs) {
    if (!rig.empty()) {
      ASSERT_TRUE(worn.Load(rig)) << rig;
      worn.Object().scale = {-scale, scale};
    }
    int checked = 0, away = 0;
    std::string first;
    for (const float x : places) {
      monster.SetPosition(x);
      run(step);
      const Rect bar = enemy.Status()->BarBounds();
      const Rect world = enemy.RestingBounds();
      if (bar.IsEmpty() || world.IsEmpty()) continue;
      const Vec2 a = camera.WorldToCanvas(world.Min()), b = camera.WorldToCanvas(world.Max());
      const Rect room = view.WidgetRoom(bar);
      const Rect figure =
          Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
      const Rect seen = figure.Intersect(room);
      if (seen.IsEmpty()) continue;
      ++checked;
      // Only a figure cut by a side may have the bar, kept whole, stand against that side rather than over its middle.
      constexpr float kAtSide = CharStatusUI::kSideGap + 0.5f;
      const bool atSide = (seen.x > figure.x + 0.5f && bar.x <= room.x + kAtSide) ||
                          (seen.Max().x < figure.Max().x - 0.5f && bar.Max().x >= room.Max().x - kAtSide);
      const bool over = (bar.Center().x >= seen.x && bar.Center().x <= seen.Max().x) ||
                        (atSide && bar.x < seen.Max().x && bar.Max().x > seen.x);
      const bool upper = bar.Center().y <= seen.Center().y && bar.Max().y >= seen.y - aboveHead - 0.5f;
      // Where the face reaches so near the field's top that the bar has no room above it, the bar hangs just below the
      // face, over the figure's own body: at the first step clear of it, never further down nor past the figure's foot.
      const Rect face = enemy.Status()->FaceOnCanvas();
      const bool underFace = !face.IsEmpty() && face.y - CharStatusUI::kFaceGap - bar.height < room.y - 0.5f &&
                             bar.y >= face.Max().y - 0.5f && bar.y <= face.Max().y + CharStatusUI::kFaceGap + 6.5f &&
                             bar.Max().y <= seen.Max().y;
      if (over && (upper || underFace)) continue;
      if (away++ == 0) {
        first = FormatText(
            "at {0} from the hero the bar lies from ({1}, {2}) to ({3}, {4}), its figure's seen part from "
            "({5}, {6}) to ({7}, {8}), its face from ({9}, {10}) to ({11}, {12})",
            x - fight.Hero()->Position(), bar.x, bar.y, bar.Max().x, bar.Max().y, seen.x, seen.y, seen.Max().x,
            seen.Max().y, face.x, face.y, face.Max().x, face.Max().y);
      }
    }
    EXPECT_EQ(away, 0) << where << ", " << rig << ": of " << checked << " places, first " << first;
    EXPECT_GT(checked, 8) << where << ", " << rig;
  }
}

}  // namespace morvane

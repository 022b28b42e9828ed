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
// bar hang over its own figure: their middle lies within the span its figure takes at rest, on the canvas. Each of
// `rigs` is worn by the monster in turn, at its scale, so that every figure is held to it; with none, its own.
inline void ExpectALevelAndBarStayOverTheirFighter(FightDriver& fight, FightView& view, CharLogic& monster,
                                                   const std::vector<std::pair<std::string, float>>& rigs,
                                                   const std::function<void(float)>& run, float step,
                                                   const std::string& where) {
  FightCharControl& enemy = *view.CharacterOf(monster.CharId());
  WorldRig& worn = *enemy.Object().Find("Character")->Get<WorldRig>();
  const Camera& camera = view.FieldCamera();
  const float right = camera.Object().WorldPosition().x + camera.HalfWidth();
  const float near = fight.Hero()->Position() + 1.2f;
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
      const float left = std::min(a.x, b.x), rightSide = std::max(a.x, b.x);
      // Near the field's sides the bar keeps whole inside them, so only a figure within them counts.
      const Rect room = view.WidgetRoom(bar);
      if (left < room.x || rightSide > room.Max().x) continue;
      ++checked;
      if (bar.Center().x >= left && bar.Center().x <= rightSide) continue;
      if (away++ == 0) {
        first = FormatText("at {0} from the hero the bar's middle is at {1}, its figure from {2} to {3}",
                           x - fight.Hero()->Position(), bar.Center().x, left, rightSide);
      }
    }
    EXPECT_EQ(away, 0) << where << ", " << rig << ": of " << checked << " places, first " << first;
    EXPECT_GT(checked, 3) << where << ", " << rig;
  }
}

}  // namespace morvane

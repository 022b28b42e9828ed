// Checks that every fight's field must pass, whatever its dungeon and window.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dungeon/fight/CharStatusUI.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightView.h"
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

}  // namespace morvane

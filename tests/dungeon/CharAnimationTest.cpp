/*
 * Feeds a dummy character player fixed time steps and compares what it reports to its listener,
 * and the motion it says it is playing, with what is expected. Motions advance here by explicit
 * updates, so each check sits at a known moment. A last test leaves time out and asks both the
 * dummy and the skeleton player for positions whose bones are absent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dungeon/fight/CharDummyAnimation.h"
#include "dungeon/fight/CharSkeletonAnimation.h"
#include "engine/rig/WorldRig.h"
#include "engine/scene/Engine.h"

namespace morvane {
namespace {

// Writes down everything a player reports.
struct Recorder final : ICharAnimationListener {
  void OnEvent(ICharAnimation&, std::string_view name) override { events.emplace_back(name); }
  void OnComplete(ICharAnimation&, int) override {}
  void OnSetAnimation(ICharAnimation&, int, std::string_view name, bool, float) override { started.emplace_back(name); }
  void OnTimeScaleChanged(ICharAnimation&, float) override {}
  void OnEndAnimation(ICharAnimation&) override { ++ends; }

  // Owned copies, since the views passed to the callbacks need not outlive the call.
  std::vector<std::string> events;
  std::vector<std::string> started;
  int ends = 0;
};

class DummyAnimationTest : public testing::Test {
 protected:
  // Both members are already constructed when this body runs, so the player is handed a live
  // recorder.
  DummyAnimationTest() { player.SetListener(&recorder); }

  // In steps of 0.05 s.
  void Step(float seconds) {
    // The added half rounds to the nearest step, so a product just under a whole number loses
    // none: 0.25 s gives 5.5, cut to 5 updates.
    for (int i = 0; i < static_cast<int>(seconds * 20 + 0.5f); ++i) player.Update(0.05f);
  }

  CharDummyAnimation player;
  Recorder recorder;
};

TEST_F(DummyAnimationTest, AnAttackMotionReportsOneHitAtItsMomentAndEndsOnceAfterASecond) {
  player.Attack(0.5f);
  Step(0.25f);
  EXPECT_TRUE(recorder.events.empty());
  player.Update(0.05f);  // Reaches 0.30 s: the moment itself is not yet past.
  EXPECT_TRUE(recorder.events.empty());
  player.Update(0.05f);
  EXPECT_EQ(recorder.events, std::vector<std::string>{"attack"});
  // Twelve updates bring the motion from 0.35 s to 0.95 s, just short of its end; the next two
  // pass 1 s.
  Step(0.6f);
  EXPECT_EQ(recorder.ends, 0);
  Step(0.1f);
  EXPECT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.ends, 1);
  EXPECT_EQ(recorder.started.back(), "idle");
  Step(2);
  EXPECT_EQ(recorder.events.size(), 1u);
  EXPECT_EQ(recorder.ends, 1);
}

TEST_F(DummyAnimationTest, AHitDoesNotCutAnAttackShortButStaggersAnIdleOrWalkingCharacter) {
  player.StartWalk();
  player.OnAttacked();
  EXPECT_EQ(player.Playing(), "damage");
  Step(1.0f);
  EXPECT_EQ(recorder.ends, 1);
  // The stagger gives way to the walk it interrupted, not to idle.
  EXPECT_EQ(player.Playing(), "run");

  player.Attack(1);
  player.OnAttacked();
  EXPECT_EQ(player.Playing(), "attack");
}

TEST_F(DummyAnimationTest, OnlyAReviveOrAResetLeavesDeath) {
  player.OnDead();
  // These four share one signature, so one list of member pointers holds them; Attack takes an
  // argument and is tried separately below.
  for (auto motion : {&ICharAnimation::StartReadyMotion, &ICharAnimation::StartWalk, &ICharAnimation::StartWinMotion,
                      &ICharAnimation::OnAttacked}) {
    (player.*motion)();
    EXPECT_EQ(player.Playing(), "death");
  }
  player.Attack(1);
  EXPECT_EQ(player.Playing(), "death");
  Step(3);
  // Death reports no end, even after 60 updates.
  EXPECT_EQ(recorder.ends, 0);

  player.OnRevive();
  EXPECT_EQ(player.Playing(), "win");
  player.StartWalk();
  EXPECT_EQ(player.Playing(), "run");
}

// Without the bone asked for, each query answers false and gives zero, whatever the caller's variables held.
TEST(CharAnimationTest, APositionQueryWithoutItsBoneGivesZero) {
  Engine engine;
  WorldRig& rig = engine.SceneRoot().CreateChild("Fighter").Add<WorldRig>();
  CharDummyAnimation dummy;
  CharSkeletonAnimation skeleton(rig);
  // The list type is spelled out because the two addresses differ in type and deduction would
  // fail.
  for (ICharAnimation* player : std::initializer_list<ICharAnimation*>{&dummy, &skeleton}) {
    const std::initializer_list<std::pair<const char*, std::function<bool(Vec2&, float&)>>> queries{
        {"weapon", [player](Vec2& at, float& angle) { return player->GetWeaponPosition(at, angle); }},
        {"hit", [player](Vec2& at, float&) { return player->GetHitPosition(at); }},
        {"body", [player](Vec2& at, float&) { return player->GetBodyPosition(at); }},
        {"head", [player](Vec2& at, float&) { return player->GetHeadPosition(at); }}};
    for (const auto& [name, query] : queries) {
      Vec2 at{7, 7};
      float angle = 7;
      EXPECT_FALSE(query(at, angle)) << name;
      EXPECT_EQ(at, (Vec2{0, 0})) << name;
      // Only the weapon query passes the angle on; the others must leave the 7. The string_view
      // makes this compare text, not pointers.
      EXPECT_EQ(angle, std::string_view(name) == "weapon" ? 0.0f : 7.0f) << name;
    }
  }
}

}  // namespace
}  // namespace morvane

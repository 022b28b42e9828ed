#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Tracked.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/host/Window.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/RigPlayer.h"

namespace morvane {
namespace {

// The first hero's rig, loaded as the game loads it, behind a window that gives its pictures somewhere to live.
class RigPlayerTest : public ::testing::Test {
 protected:
  Window window{WindowOptions{.width = 64, .height = 64, .headless = true}};
  SpriteLibrary sprites;
  RigLibrary rigs{AssetRoot(), sprites};
  const Rig* rig = rigs.Find("fight/heroes/001");
};

// A hero mid-attack: the moment a script looks at is drawn alone and at once, and the attack goes on afterwards as if
// nothing had been shown, its blow landing once and on time.
TEST_F(RigPlayerTest, AShownMomentLeavesTheTracksAndTheirEventsAsTheyWere) {
  ASSERT_NE(rig, nullptr);
  const RigAnimation* slam = rig->FindAnimation("skill2");
  ASSERT_NE(slam, nullptr);
  ASSERT_FALSE(slam->events.empty());
  const float impact = slam->events.front().time;

  const auto weapon = [](const RigPlayer& player) { return player.Bone("weapon1")->Apply({0, 0}); };
  const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; };
  const struct : Tracked {
  } owner;
  RigPlayer player;
  player.SetRig(rig);
  std::vector<std::string> events;
  int completed = 0;
  player.OnEvent.Subscribe(&owner, [&](std::string_view name) { events.emplace_back(name); });
  player.OnComplete.Subscribe(&owner, [&](int) { ++completed; });
  RigPlayer untouched, slammed;
  for (RigPlayer* each : {&player, &untouched, &slammed}) each->SetRig(rig);
  for (RigPlayer* each : {&player, &untouched}) {
    each->Play("attack");
    each->Advance(0.1f);
  }
  slammed.crossFadeSeconds = 0;
  slammed.Play("skill2");
  slammed.Advance(impact);
  const Vec2 before = weapon(player);

  ASSERT_TRUE(player.ShowMoment("skill2", impact));
  EXPECT_TRUE(near(weapon(player), weapon(slammed)));
  EXPECT_FALSE(near(weapon(player), before));
  EXPECT_EQ(player.Playing(), "attack");
  EXPECT_TRUE(events.empty());

  // The next step drops the moment: the pose and the blow are those of the attack as if it had never been shown.
  player.Advance(0);
  EXPECT_TRUE(near(weapon(player), before));
  for (RigPlayer* each : {&player, &untouched}) each->Advance(rig->FindAnimation("attack")->length);
  EXPECT_EQ(events, std::vector<std::string>{"attack"});
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(near(weapon(player), weapon(untouched)));
}

// A motion that the game starts between the shown moment and the next step blends in from the pose the tracks held,
// as it would had nothing been shown, not from the moment.
TEST_F(RigPlayerTest, AMotionStartedAfterAShownMomentBlendsFromTheTracksOwnPose) {
  ASSERT_NE(rig, nullptr);
  RigPlayer shown, untouched;
  for (RigPlayer* each : {&shown, &untouched}) {
    each->SetRig(rig);
    each->Play("attack");
    each->Advance(0.1f);
  }
  ASSERT_TRUE(shown.ShowMoment("skill2", 0.45f));
  for (RigPlayer* each : {&shown, &untouched}) {
    each->Play("damage");
    each->Advance(0.01f);
  }
  for (const char* bone : {"weapon1", "head", "body"}) {
    const Vec2 a = shown.Bone(bone)->Apply({0, 0}), b = untouched.Bone(bone)->Apply({0, 0});
    EXPECT_NEAR(a.x, b.x, 0.01f) << bone;
    EXPECT_NEAR(a.y, b.y, 0.01f) << bone;
  }
}

}  // namespace
}  // namespace morvane

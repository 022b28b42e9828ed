/*
 * Spins three gacha reels by hand-fed time steps and checks when and on what they come to rest.
 * The fixture puts the reels and one machine under the same root. Tests start and stop spins
 * through the machine but step each reel directly, since no engine frame runs here. After StopSpin
 * the reels still need steps before they count as stopped, and the result is then read back from
 * their positions.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "frame/layout/Box.h"
#include "lobby/gacha/GachaSlotMachineControl.h"

namespace morvane {
namespace {

constexpr GachaSlotInfo kRelic{GachaSlotType::Relic, 1001, 1};
constexpr GachaSlotInfo kStone{GachaSlotType::NineStone, 3, 1};

class GachaSlotTest : public testing::Test {
 protected:
  GachaSlotTest() {
    const Box screen = Canvas::Create(engine_.SceneRoot(), "Canvas").Object();
    root_ = &screen.Row("Reels").Object();
    for (int i = 0; i < 3; ++i) AddReel(Box(*root_));
    machine_ = &root_->Add<GachaSlotMachineControl>(*root_);
  }

  static void AddReel(Box parent) {
    const Box window = parent.Stack("Reel").Size(100, 100).Clip();
    Image& first = window.Picture("Image1", "");
    Image& second = window.Picture("Image2", "");
    window.Text("Text", "");
    window.Add<GachaSlotControl>(first, second, 100);
  }

  // The limit counts simulated seconds, so a reel that never stops ends the loop and fails the
  // caller's IsStopped check instead of hanging the test.
  void RunUntilStopped(float limit = 10) {
    for (float t = 0; t < limit && !machine_->IsStopped(); t += 1.0f / 30) {
      for (GachaSlotControl* slot : machine_->Slots()) slot->Step(1.0f / 30);
    }
  }

  GachaSlotControl& Reel(size_t index) const { return *machine_->Slots()[index]; }
  // A position is measured in cells, so rounding down gives the index of the cell the reel stands
  // on.
  static GachaSlotInfo Shown(const GachaSlotControl& reel) {
    return reel.GetItemAt(static_cast<int>(std::floor(reel.Position())));
  }

  Engine engine_;
  SceneObject* root_;
  GachaSlotMachineControl* machine_;
};

TEST_F(GachaSlotTest, ReelsStopInTurnOnTheirValues) {
  const std::vector<GachaSlotInfo> strip{kStone, kRelic, kStone};
  machine_->StartSpin(strip);
  EXPECT_TRUE(machine_->IsSpinning());
  for (int i = 0; i < 10; ++i) Reel(0).Step(0.05f);
  const float position = Reel(0).Position();
  // The 7 cells checked below are 5 for the half second plus the two extra; from position 4.6 the
  // stop would be floor(11.6) = 11.
  machine_->StopSpin(std::vector{kRelic, kStone, kRelic}, 1);
  // One second allowed: at least 0.5 s at full speed plus two cells.
  EXPECT_FLOAT_EQ(Reel(0).StopPosition(), std::floor(position + 7));
  float firstStopped = -1;
  float thirdStopped = -1;
  for (float t = 0; t < 6 && !machine_->IsStopped(); t += 1.0f / 30) {
    for (GachaSlotControl* slot : machine_->Slots()) slot->Step(1.0f / 30);
    // The time is noted before t grows, so it reads one frame (1/30 s) early, well inside the 0.25
    // tolerance.
    if (firstStopped < 0 && Reel(0).IsStopped()) firstStopped = t;
    if (thirdStopped < 0 && Reel(2).IsStopped()) thirdStopped = t;
  }
  ASSERT_TRUE(machine_->IsStopped());
  EXPECT_NEAR(firstStopped, 1, 0.25f);
  EXPECT_NEAR(thirdStopped, 3, 0.25f);
  EXPECT_EQ(Shown(Reel(0)), kRelic);
  EXPECT_EQ(Shown(Reel(1)), kStone);
  EXPECT_TRUE(Reel(2).VisibleText());
}

TEST_F(GachaSlotTest, AReelWithoutAValueStopsOnAnEmptyCellAndAnEmptyStripShowsNothing) {
  machine_->StartSpin({});
  for (GachaSlotControl* slot : machine_->Slots()) slot->Step(0.3f);
  EXPECT_EQ(Reel(1).GetItemAt(5).TypeId, GachaSlotType::None);
  // One value for three reels: only the first gets the relic, and the others must still stop.
  machine_->StopSpin(std::vector{kRelic}, 1);
  RunUntilStopped();
  ASSERT_TRUE(machine_->IsStopped());
  EXPECT_EQ(Shown(Reel(0)), kRelic);
  EXPECT_EQ(Shown(Reel(1)).TypeId, GachaSlotType::None);
  EXPECT_EQ(Shown(Reel(2)).TypeId, GachaSlotType::None);
}

TEST_F(GachaSlotTest, ClosedAndFixedReelsIgnoreSpins) {
  GachaSlotControl& reel = Reel(0);
  ASSERT_TRUE(reel.IsClosed());
  reel.StartSpin(std::vector{kRelic});
  reel.StopSpin(kRelic, 1);
  EXPECT_TRUE(reel.IsClosed());
  reel.Open();
  Sprite picture;
  picture.size = {100, 100};
  reel.SetSlotFixed(&picture);
  reel.StartSpin(std::vector{kRelic});
  EXPECT_TRUE(reel.IsFixed());
  // A null sprite ends the fixed state and leaves the reel stopped, not closed again.
  reel.SetSlotFixed(nullptr);
  EXPECT_EQ(reel.GetState(), GachaSlotControl::State::Stopped);
}

// With no reels the machine as a whole counts as stopped, yet index 0 does not, because no reel
// stands there.
TEST_F(GachaSlotTest, AMachineWithoutReelsIsStopped) {
  SceneObject& empty = engine_.SceneRoot().CreateChild("Empty");
  const GachaSlotMachineControl& machine = empty.Add<GachaSlotMachineControl>(empty);
  EXPECT_TRUE(machine.IsStopped());
  EXPECT_FALSE(machine.IsStoppedAt(0));
}

}  // namespace
}  // namespace morvane

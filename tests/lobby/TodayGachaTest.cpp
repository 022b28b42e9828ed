/*
 * Plays the daily gacha popup by handing it the result of a try directly. The fixture builds the
 * popup under a canvas and finds the dialog and the slot machine inside it. Each test then passes
 * a result or opens and closes the dialog, lets time run, and reads the reels, the busy state or
 * the fade.
 */
#include "lobby/today/TodayGacha.h"

#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/scene/FrameWiring.h"
#include "frame/ui/anim/GroundFirstFade.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

class TodayGachaTest : public EngineTest {
 protected:
  TodayGachaTest() : EngineTest(0.05f) {
    RegisterFrame(engine);
    SceneObject& canvas = Canvas::Create(engine.SceneRoot(), "Canvas").Object();
    popup_ = &TodayGachaPopupDialog::Build(canvas);
    popup_->SetActive(true);
    dialog_ = popup_->Get<TodayGachaPopupDialog>();
    machine_ = popup_->GetInChildren<TodayGachaSlotMachineLogic>();
    Run(0.1f);
  }

  // Dereferences without a check, so the reel must be 0, 1 or 2 and the path must match the names
  // the popup is built with.
  const Image& Value(int reel) const {
    return *popup_->Find("Window/Machine/Reels/Reel" + std::to_string(reel) + "/Cell/Value")->Get<Image>();
  }

  SceneObject* popup_ = nullptr;
  TodayGachaPopupDialog* dialog_ = nullptr;
  TodayGachaSlotMachineLogic* machine_ = nullptr;
};

TEST_F(TodayGachaTest, ThreeEqualItemsPlayTheLineAndEachRewardGetsItsMark) {
  // Before the first try each empty reel reads as still to be drawn; the try takes that away.
  const auto toDraw = [this](int reel) {
    // A missing mark counts as not shown, so the check after the try passes whether the mark was
    // hidden or removed.
    const SceneObject* mark = popup_->Find("Window/Machine/Reels/Reel" + std::to_string(reel) + "/Cell/ToDraw");
    return mark && mark->IsActiveInHierarchy();
  };
  for (int reel = 0; reel < 3; ++reel) EXPECT_TRUE(toDraw(reel)) << reel;
  // The same relic three times, but with counts 1, 2 and 1: the line goes by the item alone, while
  // the middle reel must end on x2 and the first on x1.
  const std::vector<QORRewardInfo> rewards{
      {RewardItemType::Relic, 105, 1}, {RewardItemType::Relic, 105, 2}, {RewardItemType::Relic, 105, 1}};
  dialog_->OnTryResult(&rewards, {101, 105, 110});
  for (int reel = 0; reel < 3; ++reel) EXPECT_FALSE(toDraw(reel)) << reel;
  EXPECT_TRUE(dialog_->IsActiveSlotMachine());
  EXPECT_TRUE(machine_->IsLineMatch());
  Run(6);
  ASSERT_NE(Value(1).GetSprite(), nullptr);
  EXPECT_EQ(Value(1).GetSprite()->path, "sprites/lobby/gacha/x2");
  EXPECT_EQ(Value(0).GetSprite()->path, "sprites/lobby/gacha/x1");
  Run(2);
  EXPECT_TRUE(machine_->IsFinishSlot());
  EXPECT_FALSE(dialog_->IsActiveSlotMachine());
}

TEST_F(TodayGachaTest, DifferentItemsPlayNoLineAndARefusedTryFreesTheDialog) {
  const std::vector<QORRewardInfo> rewards{
      {RewardItemType::Relic, 101, 1}, {RewardItemType::Relic, 105, 1}, {RewardItemType::Relic, 110, 1}};
  dialog_->OnTryResult(&rewards, {101, 105, 110});
  EXPECT_FALSE(machine_->IsLineMatch());
  Run(7);
  EXPECT_FALSE(dialog_->IsActiveSlotMachine());
  // A null reward list is the refused try: it must not leave the dialog busy.
  dialog_->OnTryResult(nullptr, {});
  EXPECT_FALSE(dialog_->IsActiveSlotMachine());
}

TEST_F(TodayGachaTest, TheDialogOpensAndClosesOverSixTenthsOfASecond) {
  popup_->SetActive(false);
  dialog_->OpenDialog();
  // The fade as a whole: the window comes up over its first half and what lies in it over the second.
  const GroundFirstFade& group = *dialog_->Object().Get<GroundFirstFade>();
  // The 0.5 s and 0.65 s readings lie on either side of the 0.6 s fade. Closing is measured the
  // same way, and the popup has to stay active until its fade has run out.
  Run(0.5f);
  EXPECT_LT(group.Alpha(), 1);
  Run(0.15f);
  EXPECT_EQ(group.Alpha(), 1);
  dialog_->CloseDialog();
  Run(0.5f);
  EXPECT_TRUE(popup_->IsActive());
  EXPECT_GT(group.Alpha(), 0);
  Run(0.15f);
  EXPECT_FALSE(popup_->IsActive());
}

}  // namespace
}  // namespace morvane

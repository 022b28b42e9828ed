/*
 * Steps animations through time in small frames and checks the values they report on the way, not
 * just where they end. The first two tests let Run move the scene on, while the others call
 * Advance themselves. Callbacks and a recorder collect values and start times for comparison.
 */
#include "engine/ui/CanvasGroup.h"
#include "frame/ui/anim/AniUtil.h"
#include "frame/ui/anim/AnimatableNumberUi.h"
#include "frame/ui/anim/AnimationControl.h"
#include "frame/ui/anim/ColorAnimation.h"
#include "frame/ui/anim/NumberAnimation.h"
#include "frame/ui/anim/ViewFade.h"
#include "tests/frame/ui/KitFixture.h"

namespace morvane {
namespace {

using AnimationTest = KitTest;

TEST_F(AnimationTest, ASmoothLerpStartsAtZeroRisesSmoothlyAndEndsAtOne) {
  std::vector<float> values;
  bool ended = false;
  AniUtil::StartSmoothLerp(
      Scene(), 0.5f, [&](float t) { values.push_back(t); }, [&] { ended = values.back() == 1; });
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0], 0);
  Run(0.6f);
  EXPECT_TRUE(ended);
  // Half a second at 30 frames a second is 15 steps, plus the 0 reported at the start; rounding
  // may shift this by one.
  EXPECT_NEAR(static_cast<double>(values.size()), 16, 1);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  // A straight ramp would reach 1/15 on its first step, so an eased start must lie below that.
  EXPECT_LT(values[1], 1.0f / 15);
}

// A view hidden as it fades in goes out from where it stood, and is hidden at the end.
TEST_F(AnimationTest, AViewHiddenAsItFadesInGoesOutFromWhereItStood) {
  ViewFade fade(0.5f, true);
  Component& view = UiRect::Create(Scene().Object(), "View");
  CanvasGroup& group = view.Object().GetOrAdd<CanvasGroup>();
  view.Object().SetActive(false);
  fade.In(view);
  Run(0.1f);
  const float atClose = group.Alpha();
  ASSERT_GT(atClose, 0);
  ASSERT_LT(atClose, 1);
  fade.Out(view);
  // Read before any frame runs, so a jump in alpha made by Out itself is caught too.
  float highest = group.Alpha();
  for (int frame = 0; frame < 20; ++frame) {
    Run(1.0f / 30);
    highest = std::max(highest, group.Alpha());
  }
  EXPECT_LE(highest, atClose);
  EXPECT_FALSE(view.Object().IsActive());
}

TEST_F(AnimationTest, ARollingNumberReportsEachWholeNumberOnce) {
  AnimatableNumberUi number(Scene());
  std::vector<int> seen;
  number.onIntValueChanged = [&](int value) { seen.push_back(value); };
  // The first value is shown at once, without counting up from 0; only the second one rolls.
  number.SetValue(10);
  number.SetValue(20);
  for (int frame = 0; frame < 120 && number.IsOnAnimation(); ++frame) number.Advance(1.0f / 60);
  EXPECT_EQ(seen, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

TEST(ColorAnimation, AFlashFadesSmoothlyBackToTheTint) {
  ColorAnimation flash;
  flash.Flash({1, 0, 0, 1}, 0.5f);
  EXPECT_EQ(flash.Color().g, 0);
  flash.Advance(0.25f);
  EXPECT_FLOAT_EQ(flash.Color().g, 0.5f);
  flash.Advance(0.25f);
  EXPECT_EQ(flash.Color().g, 1);
}

TEST(AnimationControl, AJoinWaitsForEverythingBeforeIt) {
  struct Recorder : IAnimationControlImpl {
    void StartAnimation(AnimationControl::Entity& entity) override { started.push_back({entity.index, time}); }
    std::vector<std::pair<int, float>> started;
    float time = 0;
  } recorder;
  AnimationControl control(recorder);
  using Action = AnimationControl::Action;
  control.Add({.action = Action::Show, .delayTime = 0, .endTime = 1, .index = 1});
  control.Add({.action = Action::Show, .delayTime = 0.5f, .endTime = 0.5f, .index = 2});
  control.Add({.action = Action::Join});
  // Its delay counts from the join, which waits for entity 1 to end at 1 second although entity 2
  // is done sooner.
  control.Add({.action = Action::Show, .delayTime = 0, .endTime = 0.2f, .index = 3});
  for (int step = 0; step < 40 && !control.IsEnded(); ++step) {
    control.Advance(0.1f);
    // Time moves on after Advance, so a start is stamped with the time its step began. One due at
    // 0.5 may read 0.4, which is why the tolerance is just over one step.
    recorder.time += 0.1f;
  }
  ASSERT_EQ(recorder.started.size(), 3u);
  EXPECT_EQ(recorder.started[0].first, 1);
  EXPECT_NEAR(recorder.started[1].second, 0.5f, 0.11f);
  EXPECT_EQ(recorder.started[2].first, 3);
  EXPECT_GE(recorder.started[2].second, 0.95f);
}

}  // namespace
}  // namespace morvane

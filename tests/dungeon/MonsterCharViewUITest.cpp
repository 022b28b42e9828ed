/*
 * Drives a monster view through loads, hides and reloads on a live canvas, and reads the outcome
 * from the `RigGraphic` that it draws with. The fixture builds a new view for each test, and the
 * tests run engine time between calls to let fades play out. Together they pin which calls load
 * and fade in, which only show the monster again and which leave it untouched.
 */
#include "dungeon/boss/MonsterCharViewUI.h"

#include <gtest/gtest.h>

#include "engine/rig/RigGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "frame/layout/Box.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

constexpr float kPreviewFrame = 1.0f / 30;
constexpr int kPreviewBoss1 = 101;
constexpr int kPreviewBoss2 = 102;
constexpr int kPreviewWithoutRig = 999;

class MonsterCharViewUITest : public EngineTest {
 protected:
  // Members initialise in declaration order, and each needs the one before it: the view is built
  // in `screen`, and `graphic` is taken from the view.
  MonsterCharViewUITest()
      : EngineTest(kPreviewFrame),
        screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()),
        view(MonsterCharViewUI::Build(screen, "Monster")),
        graphic(*view.Graphic()) {}

  // Reads the current track, so a load must have started an animation first.
  float Time() const { return graphic.Player().Track()->time; }

  Box screen;
  MonsterCharViewUI& view;
  RigGraphic& graphic;
};

TEST_F(MonsterCharViewUITest, ALoadFadesTheMonsterInOverHalfASecond) {
  EXPECT_FALSE(graphic.IsEnabled());
  EXPECT_FALSE(view.HasInstance());
  EXPECT_FALSE(view.AnimainFreeze());
  view.SetAnimainFreeze(true);  // Nothing loaded: ignored.
  EXPECT_FALSE(graphic.frozen);

  view.UpdateCharAnim(kPreviewBoss1, "idle", true);
  ASSERT_TRUE(view.HasInstance());
  EXPECT_EQ(view.CharacterId(), kPreviewBoss1);
  EXPECT_TRUE(graphic.IsEnabled());
  EXPECT_EQ(graphic.Player().Playing(), "idle");
  EXPECT_EQ(graphic.Alpha(), 0);
  // A quarter second is 7.5 frames, so the bounds leave room around the halfway value.
  Run(0.25f);
  EXPECT_GT(graphic.Alpha(), 0.3f);
  EXPECT_LT(graphic.Alpha(), 0.7f);
  Run(0.3f);
  EXPECT_EQ(graphic.Alpha(), 1);
  EXPECT_EQ(graphic.GetColor().r, 1);

  view.OnVisible(false);
  Run(0.6f);
  EXPECT_EQ(graphic.Alpha(), 0);
  view.OnVisible(true);
  Run(0.6f);
  EXPECT_EQ(graphic.Alpha(), 1);
}

TEST_F(MonsterCharViewUITest, TheMonsterShownWithTheSameAnimationIsOnlyShownAgain) {
  view.UpdateCharAnim(kPreviewBoss1, "idle", true);
  Run(0.6f);
  view.DoCleanup();
  EXPECT_FALSE(graphic.IsEnabled());
  // No frame runs between this reading and the comparison, so equal times mean that the call did
  // not restart the animation.
  const float time = Time();
  view.UpdateCharAnim(kPreviewBoss1, "idle", true);
  EXPECT_TRUE(graphic.IsEnabled());
  EXPECT_EQ(Time(), time);
  EXPECT_EQ(graphic.Alpha(), 1);
  view.UpdateCharAnim(kPreviewBoss1);  // The one shown: nothing at all.
  EXPECT_EQ(graphic.Player().Playing(), "idle");

  // Another animation or loop reloads the same monster and fades it in again.
  for (const auto& [animation, loop] : {std::pair{"attack", false}, {"attack", true}}) {
    view.UpdateCharAnim(kPreviewBoss1, animation, loop);
    EXPECT_EQ(graphic.Player().Playing(), animation) << loop;
    EXPECT_EQ(Time(), 0) << loop;
    EXPECT_EQ(graphic.Alpha(), 0) << loop;
    // Finishes the fade and moves the track on, so that the zeros in the next pass can only come
    // from a reload.
    Run(0.6f);
  }
}

TEST_F(MonsterCharViewUITest, AMonsterWithoutARigLeavesTheLastOneAsItWas) {
  view.UpdateCharAnim(kPreviewBoss1, "idle", true);
  Run(0.6f);
  view.SetAnimainFreeze(true);
  const Rig* shown = graphic.Player().GetRig();
  view.UpdateCharAnim(kPreviewWithoutRig, "idle", true);
  view.UpdateCharAnim(0);
  EXPECT_EQ(view.CharacterId(), kPreviewBoss1);
  EXPECT_EQ(graphic.Player().GetRig(), shown);
  EXPECT_EQ(graphic.Alpha(), 1);
  EXPECT_TRUE(view.AnimainFreeze());

  view.UpdateCharAnim(kPreviewBoss2, "idle", true);
  EXPECT_EQ(view.CharacterId(), kPreviewBoss2);
  EXPECT_NE(graphic.Player().GetRig(), shown);
}

// The view's object hidden in the middle of a fade: shown again, the monster fades in from where the fade was going.
TEST_F(MonsterCharViewUITest, HidingTheObjectEndsAFadeWhereItWasGoing) {
  view.UpdateCharAnim(kPreviewBoss1, "idle", true);
  Run(0.6f);
  view.OnVisible(false);
  // A fifth of the fade leaves alpha near 0.8, so the 0 below comes from deactivating the object.
  Run(0.1f);
  view.Object().SetActive(false);
  EXPECT_EQ(graphic.Alpha(), 0);
  view.Object().SetActive(true);
  view.OnVisible(true);
  Run(0.1f);
  // Fading in from 0 gives about 0.2 here; resuming from 0.8 would exceed the bound.
  EXPECT_LT(graphic.Alpha(), 0.5f);
}

}  // namespace
}  // namespace morvane

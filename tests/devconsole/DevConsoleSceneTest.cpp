/*
 * Runs the developer console scene in a real engine and checks how it moves between its views and
 * back out. The fixture opens a plain scene first and the console second, so that the console has
 * a scene to return to. Scene changes need engine steps, which Run supplies.
 */
#include <gtest/gtest.h>

#include "devconsole/DevConsoleScene.h"
#include "engine/scene/Engine.h"
#include "frame/layout/Box.h"
#include "frame/scene/FrameWiring.h"
#include "frame/scene/LoadingScene.h"

namespace morvane {
namespace {

// A view that counts how often it was shown.
class CountingView : public DevView {
 public:
  void SetActive(bool active) override { shown += active ? 1 : 0; }
  int shown = 0;
};

class DevConsoleSceneTest : public testing::Test {
 protected:
  DevConsoleSceneTest() {
    RegisterFrame(engine_);
    engine_.RegisterScene("Elsewhere", [](SceneObject&) {});
    engine_.RegisterScene(std::string(DevConsoleScene::SceneName), [](SceneObject& root) {
      DevConsoleScene& scene = root.Add<DevConsoleScene>();
      const Box views = Box(scene.MainView()).Stack("Views");
      // The order decides the index: main is view 0, the view that Back returns to.
      for (const char* name : {"main", "one", "two", "three"}) views.Stack(name).Add<CountingView>();
      scene.SetViewsRoot(views.Object());
    });
    // Must come before the console is loaded, since this is the scene that the last test expects
    // to get back to.
    LoadingScene::LoadLevel(nullptr, "Elsewhere");
    Run();
    DevConsoleScene::Load(nullptr);
    Run();
  }

  // 90 steps of 1/30 second make three seconds of engine time, enough for a scene change to
  // finish.
  void Run(int frames = 90) {
    for (int i = 0; i < frames; ++i) engine_.Step(1.0f / 30);
  }

  // Looked up on each call because the scene is built during a load. It may be called only while
  // the console is the current scene.
  DevConsoleScene& Console() { return *engine_.SceneRoot().GetInChildren<DevConsoleScene>(); }

  Engine engine_;
};

TEST_F(DevConsoleSceneTest, ViewIndicesWrapAroundAndTheViewsSlideIntoSight) {
  ASSERT_EQ(engine_.SceneName(), DevConsoleScene::SceneName);
  ASSERT_EQ(Console().ViewCount(), 4);
  // The first view is shown once at the start, not refreshed twice over.
  EXPECT_EQ(Console().MainView().Find("Views/main")->Get<CountingView>()->shown, 1);
  Console().SetView(-1);
  EXPECT_EQ(Console().CurrentView(), 3);
  SceneObject* views = Console().MainView().Find("Views");
  ASSERT_NE(views, nullptr);
  // View 3 lies three strides to the right, so the strip moves left by that much. No step runs in
  // between, so the position is already set when SetView returns.
  EXPECT_EQ(views->position.x, -3 * DevConsoleScene::kViewStride);
  Console().SetView(4);
  EXPECT_EQ(Console().CurrentView(), 0);
}

TEST_F(DevConsoleSceneTest, BackGoesToTheMainViewAndThenToTheOpeningScene) {
  Console().SetView(2);
  EXPECT_TRUE(Console().OnBackBtn());
  EXPECT_EQ(Console().CurrentView(), 0);
  EXPECT_TRUE(Console().OnBackBtn());
  // The second Back only starts the scene change, and the steps complete it.
  Run();
  EXPECT_EQ(engine_.SceneName(), "Elsewhere");
}

}  // namespace
}  // namespace morvane

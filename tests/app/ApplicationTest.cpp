#include "app/Application.h"

#include <gtest/gtest.h>

#include "engine/gfx/Atlas.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "frame/layout/Box.h"
#include "frame/scene/LoadingScene.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

constexpr float kFrame = 1.0f / 30;

// Every scene here shows the same full-screen picture, which is rasterised once and drawn from the atlas after.
void BuildPictureScene(SceneObject& root) {
  Box(Canvas::Create(root, "Screen").Object()).Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
}

class ApplicationTest : public testing::Test {
 protected:
  ApplicationTest() {
    UiSystem::Current().SetScreenSize(kReferenceSize);
    Engine& engine = app.GetEngine();
    for (const std::string_view name :
         {LoadingScene::SceneName, std::string_view("Fight"), std::string_view("Lobby")}) {
      engine.RegisterScene(std::string(name), BuildPictureScene);
    }
  }

  // The pictures rasterised while the scene shows for a few frames.
  int64_t RasterisedIn(std::string_view scene) {
    app.GetEngine().LoadScene(scene);
    const int64_t before = app.GetEngine().Service<Painter>().Atlases().rasterised;
    for (int frame = 0; frame < 10; ++frame) {
      app.Step(kFrame, 0);
      app.Draw();
    }
    EXPECT_EQ(app.GetEngine().SceneName(), scene);
    return app.GetEngine().Service<Painter>().Atlases().rasterised - before;
  }

  Window window{WindowOptions{.width = 720, .height = 1280, .headless = true}};
  TemporaryFolder folder;
  Application app{AppOptions{.dataFolder = folder.Path().string()}};
};

TEST_F(ApplicationTest, WhatTheLoadingSceneDrewStaysForTheSceneThatFollowsItAndNoOtherScenesDo) {
  RasterisedIn("Lobby");
  EXPECT_GT(RasterisedIn(LoadingScene::SceneName), 0);  // The lobby's pictures went with it.
  EXPECT_EQ(RasterisedIn("Fight"), 0);
  EXPECT_GT(RasterisedIn("Lobby"), 0);
}

}  // namespace
}  // namespace morvane

// The loading scene shares out the preparation of a scene's pictures between frames. On a simulated clock the share
// must not follow the wall clock, or a slower machine would reach the scene frames later.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/host/Window.h"
#include "frame/scene/LoadingScene.h"
#include "tests/frame/ui/KitFixture.h"

namespace morvane {
namespace {

class LoadingPaceTest : public KitTest {
 protected:
  // The frame in which each preparation piece ran, and the one in which the scene was shown.
  std::vector<int64_t> FramesOfALoad(std::chrono::milliseconds pieceTime) {
    std::vector<int64_t> frames;
    LoadingScene::SetPreparation("Next", [&frames, pieceTime] {
      return std::vector<LoadingScene::PreparationStep>(8, [&frames, pieceTime](Painter&) {
        std::this_thread::sleep_for(pieceTime);
        frames.push_back(Engine::Current().Clock().frame);
      });
    });
    const int64_t start = engine.Clock().frame;
    LoadingScene::LoadLevel(&Scene(), "Next");
    while (engine.SceneName() != "Next" && engine.Clock().frame - start < kMostFrames) engine.Step(kFrame);
    frames.push_back(engine.Clock().frame);
    for (int64_t& frame : frames) frame -= start;
    engine.LoadScene("Test");
    engine.Step(kFrame);
    return frames;
  }

  static constexpr int64_t kMostFrames = 300;
  Window window{WindowOptions{.width = 720, .height = 1280, .headless = true}};
};

TEST_F(LoadingPaceTest, OnASimulatedClockSlowPiecesTakeNoMoreFrames) {
  engine.RegisterScene("Next", [](SceneObject& root) { root.Add<SceneLogic>(); });
  engine.Clock().simulated = true;
  const std::vector<int64_t> quick = FramesOfALoad(std::chrono::milliseconds(0));
  ASSERT_EQ(quick.size(), 9u);
  EXPECT_EQ(FramesOfALoad(std::chrono::milliseconds(45)), quick);
}

}  // namespace
}  // namespace morvane

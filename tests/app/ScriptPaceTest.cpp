// A play script runs on a simulated clock while the local server answers in real time. How long the server takes, as
// on a loaded machine, must not change the frame in which the game sees a reply, or the same script on the same seed
// would play differently from run to run.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "server/LocalServer.h"
#include "tests/drive/Driver.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

// The frame at which each line of a guest's first sign-in and stocking ended.
std::vector<int64_t> FramesOfASignIn(std::chrono::milliseconds serverTime) {
  TemporaryFolder shots;
  Driver driver({.outFolder = shots.Path().string(), .seed = 23});
  driver.onStarted.Add([&driver, serverTime] {
    driver.App().LocalServer()->SetInterceptor([serverTime](const server::Request& request, server::GameServer& game) {
      std::this_thread::sleep_for(serverTime);
      return game.Handle(request);
    });
  });
  std::vector<int64_t> frames;
  for (const char* line : {"wait-for GuestLoginBtn 10", "tap GuestLoginBtn", "wait-for ContinueButton",
                           "tap ContinueButton", "expect-scene MainScene", "stock"}) {
    driver.RunLine(line);
    frames.push_back(driver.App().GetEngine().Clock().frame);
  }
  return frames;
}

TEST(ScriptPaceTest, ASlowServerMovesNoLineOfAScriptToAnotherFrame) {
  const std::vector<int64_t> quick = FramesOfASignIn(std::chrono::milliseconds(0));
  EXPECT_EQ(FramesOfASignIn(std::chrono::milliseconds(60)), quick);
}

}  // namespace
}  // namespace morvane

#include "dungeon/KillGoldCountUp.h"

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

constexpr float kCountFrame = 1.0f / 30;

// Runs the count-up on a component of its own and tells how long it took.
class CountUpHost final : public Component {
 public:
  explicit CountUpHost(KillGoldCountUp& countUp) : countUp_(countUp) {}
  void Start(double kills, double gold, KillGoldCountUp::Clock clock) {
    done = false;
    StartRoutine(Count(kills, gold, clock));
  }
  bool done = false;

 private:
  Routine Count(double kills, double gold, KillGoldCountUp::Clock clock) {
    co_await countUp_.Run(kills, gold, clock);
    done = true;
  }
  KillGoldCountUp& countUp_;
};

class KillGoldCountUpTest : public testing::Test {
 protected:
  KillGoldCountUpTest()
      : screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()),
        lines(
            KillGoldCountUp::Build(screen, "Kills", "Gold", {.height = 60, .iconSize = 40, .value = TextRole::Value})),
        countUp(lines),
        host(screen.Add<CountUpHost>(countUp)) {}
  ~KillGoldCountUpTest() override { QORTime::SetTimeScale(1); }

  // Seconds of engine time until both numbers have arrived.
  float CountSeconds(KillGoldCountUp::Clock clock) {
    countUp.Reset();
    host.Start(12, 3456, clock);
    float seconds = 0;
    bool killsFirst = true;
    while (!host.done && seconds < 30) {
      engine.Step(kCountFrame);
      seconds += kCountFrame;
      if (lines.gold.Text() != "0000" && lines.kills.Text() != "0012") killsFirst = false;
    }
    EXPECT_TRUE(killsFirst);
    EXPECT_EQ(lines.kills.Text(), "0012");
    EXPECT_EQ(lines.gold.Text(), "3456");
    return seconds;
  }

  Engine engine;
  Box screen;
  KillGoldCountUp::Lines lines;
  KillGoldCountUp countUp;
  CountUpHost& host;
};

// The kills arrive before the gold starts; on the game clock, slow motion slows both, on the engine's clock nothing.
TEST_F(KillGoldCountUpTest, TheKillsThenTheGoldRollOnTheChosenClock) {
  EXPECT_EQ(lines.kills.Text(), "0000");
  const float normal = CountSeconds(KillGoldCountUp::Clock::Game);
  QORTime::SetTimeScale(0.3f);
  const float engineClock = CountSeconds(KillGoldCountUp::Clock::Engine);
  const float slowed = CountSeconds(KillGoldCountUp::Clock::Game);
  EXPECT_NEAR(engineClock, normal, 2 * kCountFrame);
  EXPECT_GT(slowed, 2.5f * normal);
  countUp.Reset();
  EXPECT_EQ(lines.gold.Text(), "0000");
}

}  // namespace
}  // namespace morvane

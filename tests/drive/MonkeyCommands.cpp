// Random play, the way a small child plays: taps on controls and anywhere else, drags, the back key and text, with
// the network failing now and then when asked. It fails on a screen that nothing leads out of for a long time, and
// tells where it went.
#include <fmt/core.h>

#include <map>

#include "engine/base/Random.h"
#include "engine/host/Device.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Inspect.h"

namespace morvane {
namespace {

// Longer than any fight lasts, and far longer than any wait for the server.
constexpr double kStuckSeconds = 300;
constexpr int kFaultPercent = 2;
constexpr int kLongestOutage = 40;
// A monkey that began with somebody signed in plays on after its inputs until somebody is again, which every road of
// the game leads to.
constexpr int kMostInputsToSignIn = 500;

struct MonkeyTally {
  int restarts = 0;
  int faults = 0;
  int toSignIn = 0;
  std::map<std::string, int> inputsByScene;
  double longestSeconds = 0;
  std::string longestScene;
};

// What a player can do on this screen: the scene and the controls that a tap reaches.
std::string ScreenSignature() {
  std::string signature = Engine::Current().SceneName();
  for (const SceneObject* control : TappableControls()) signature += "|" + control->Path();
  return signature;
}

// Breaks the next request off, fails it, garbles its reply, or takes the device off the network for a while.
int InjectFault(Driver& driver, Random& random) {
  switch (random.Range(0, 4)) {
    case 0: driver.RunLine("server-fault drop 1"); break;
    case 1: driver.RunLine("server-fault fail 1"); break;
    case 2: driver.RunLine("server-fault garble 1"); break;
    default:
      driver.App().GetEngine().Service<Device>().networkReachable = false;
      return random.Range(1, kLongestOutage);
  }
  return 0;
}

void Input(Driver& driver, Random& random) {
  const auto anywhere = [&] { return Vec2{random.Value(), random.Value()} * driver.ScreenSize(); };
  const int roll = random.Range(0, 100);
  const std::vector<Vec2> controls = TappablePoints();
  if (roll < 75 && !controls.empty()) {
    driver.Tap(controls[random.Range(0, static_cast<int>(controls.size()))]);
  } else if (roll < 85) {
    driver.Tap(anywhere());
  } else if (roll < 93) {
    const Vec2 from = anywhere();
    driver.Drag(from, anywhere(), random.Range(0.05f, 0.3f));
  } else if (roll < 98) {
    driver.Send({.kind = HostEvent::Kind::Back});
  } else {
    driver.Send({.kind = HostEvent::Kind::Text, .text = "<b>몽키{0}"});
  }
  driver.Wait(random.Range(0.0f, 0.3f));
}

bool IsSignedIn() {
  const UserGameDbSetAccessHelper* helper = UserGameDbSetAccessHelper::Current();
  return helper && helper->HasDatabase();
}

void RunMonkey(Driver& driver, int inputs, bool faults, Random random) {
  MonkeyTally tally;
  const double start = driver.UtcSeconds();
  std::string signature;
  double sameSince = start;
  int outage = 0;
  const bool signsIn = IsSignedIn();
  for (int i = 0; i < inputs + (signsIn ? kMostInputsToSignIn : 0); ++i) {
    if (i >= inputs && outage == 0 && IsSignedIn()) break;
    tally.toSignIn = std::max(0, i + 1 - inputs);
    if (driver.App().GetEngine().IsQuitRequested()) {
      driver.Stop();
      ++tally.restarts;
    }
    Engine& engine = driver.App().GetEngine();
    if (outage > 0 && --outage == 0) engine.Service<Device>().networkReachable = true;
    if (faults && i < inputs && outage == 0 && random.Range(0, 100) < kFaultPercent) {
      outage = InjectFault(driver, random);
      ++tally.faults;
    }
    ++tally.inputsByScene[engine.SceneName().empty() ? "(starting)" : engine.SceneName()];
    Input(driver, random);

    const double now = driver.UtcSeconds();
    if (std::string screen = ScreenSignature(); screen != signature) {
      signature = std::move(screen);
      sameSince = now;
    } else if (now - sameSince > tally.longestSeconds) {
      tally.longestSeconds = now - sameSince;
      tally.longestScene = Engine::Current().SceneName();
      if (tally.longestSeconds > kStuckSeconds) {
        driver.SaveScreenshot("stuck.png");
        throw ScriptFailure(fmt::format("after input {}, nothing has led out of this screen for {:.0f} s:\n{}", i,
                                        tally.longestSeconds, DescribeTree("")));
      }
    }
  }
  driver.App().GetEngine().Service<Device>().networkReachable = true;
  if (signsIn && !IsSignedIn()) {
    throw ScriptFailure(
        fmt::format("nobody is signed in {} inputs after the last:\n{}", kMostInputsToSignIn, DescribeTree("")));
  }

  std::string scenes;
  for (const auto& [scene, count] : tally.inputsByScene) scenes += fmt::format(" {} {},", scene, count);
  scenes.pop_back();
  fmt::print(
      "monkey: {} inputs and {} more to sign in, in {:.0f} simulated s; {} faults, {} restarts; inputs by scene:{}; "
      "longest on one screen {:.0f} s in {}\n",
      inputs, tally.toSignIn, driver.UtcSeconds() - start, tally.faults, tally.restarts, scenes, tally.longestSeconds,
      tally.longestScene);
}

}  // namespace

void AddMonkeyCommands(Driver& driver) {
  driver.AddCommand("monkey", [&](const Arguments& args) {
    const bool faults = args.Count() > 1 && args.Word(1) == "faults";
    if (args.Count() > 1 && !faults) throw ScriptFailure("monkey takes N [faults]");
    RunMonkey(driver, args.Int(0), faults, Random(driver.Options().seed));
  });
}

}  // namespace morvane

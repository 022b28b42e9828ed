#include <fmt/core.h>
#include <time.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"
#include "engine/ui/UiSystem.h"

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

std::string DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::string(data) + "/morvane";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/morvane";
}

double UtcNow() { return Duration(std::chrono::system_clock::now().time_since_epoch()).count(); }

// How long ago the system started this process, to a tick of its clock; 0 where it cannot tell.
double SecondsSinceProcessStart() {
  std::ifstream file("/proc/self/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The start time is the twentieth field after the parenthesised name, in ticks since the system booted.
  std::istringstream fields(stat.substr(std::min(stat.size(), stat.rfind(')') + 1)));
  std::string field;
  constexpr int kStartTimeField = 20;
  for (int i = 0; i < kStartTimeField && fields >> field;) ++i;
  timespec sinceBoot{};
  if (field.empty() || clock_gettime(CLOCK_BOOTTIME, &sinceBoot) != 0) return 0;
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(sinceBoot.tv_sec) + static_cast<double>(sinceBoot.tv_nsec) * 1e-9 - started;
}

// Plays one run of the application in the window; true when the player asked to start again after a fault.
bool RunOnce(Window& window, AppOptions options) {
  options.attachToSystem = true;
  options.seed = Random::SeedFromSystem();
  options.utcSeconds = UtcNow();
  Application application(options);
  Engine& engine = application.GetEngine();
  UiSystem::Current().SetScreenSize(window.Size());

  bool paused = false;
  bool firstFrame = true;
  for (Clock::time_point last = Clock::now(); !engine.IsQuitRequested();) {
    const Clock::time_point now = Clock::now();
    const double delta = Duration(now - std::exchange(last, now)).count();
    // Set before the events, as resuming asks how long the pause was.
    engine.Clock().utcSeconds = UtcNow();
    while (const std::optional<HostEvent> event = window.Poll()) {
      if (event->kind == HostEvent::Kind::Paused) paused = true;
      if (event->kind == HostEvent::Kind::Resumed) paused = false;
      application.Dispatch(*event);
    }
    if (!paused) {
      application.Step(static_cast<float>(delta), UtcNow());
      application.Draw();
      window.Present();
      if (std::exchange(firstFrame, false)) {
        LogInfo(fmt::format("The first frame was shown {:.2f} s after the start", SecondsSinceProcessStart()));
      }
    }
    std::this_thread::sleep_until(now + Duration(1.0 / std::max(1, engine.Service<Device>().targetFrameRate)));
  }
  return application.RetryRequested();
}

void Run(const AppOptions& options) {
  Window window({.title = "Morvane"});
  while (RunOnce(window, options)) {
  }
}

}  // namespace
}  // namespace morvane

// What escapes the catch below can only come from building the option table or from reporting an error, and ending
// the program is then right.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  using namespace morvane;
  AppOptions options{.dataFolder = DefaultDataFolder()};
  CLI::App command("Morvane: a slot machine role-playing game. The mouse is the finger and Esc is the back key.");
  command.set_version_flag("--version", "Morvane " MORVANE_VERSION);
  command
      .add_option("--data-dir", options.dataFolder, "Where the account, the settings and the local server's data are")
      ->capture_default_str();
  command.add_flag("--dev", options.development, "Start with the developer console available");
  CLI11_PARSE(command, argc, argv);

  if (options.development) SetPrintedLogLevel(LogLevel::Info);
  try {
    Run(options);
  } catch (const std::exception& error) {
    LogError(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

// Runs the real application headless on a simulated clock and plays scripts against it; see docs/play-scripts.md.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Application.h"
#include "engine/base/Event.h"
#include "engine/host/Window.h"

namespace morvane {

// Thrown by a command whose line fails.
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after a command's name. Double quotes group words.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  size_t Count() const { return words_.size(); }
  const std::string& Word(size_t index) const;
  bool IsNumber(size_t index) const;
  double Number(size_t index) const;
  double NumberOr(size_t index, double fallback) const { return index < Count() ? Number(index) : fallback; }
  int Int(size_t index) const;
  // The words from `index` on, joined by blanks.
  std::string Rest(size_t index) const;

 private:
  std::vector<std::string> words_;
};

struct DriverOptions {
  // Empty: a temporary folder that is removed afterwards.
  std::string dataFolder{};
  std::string outFolder = "out";
  uint64_t seed = 1;
};

class Driver : public Tracked {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30;
  static constexpr double kPatienceSeconds = 15;
  using Command = std::function<void(const Arguments&)>;

  explicit Driver(DriverOptions options);
  ~Driver();

  void AddCommand(std::string name, Command command) { commands_[std::move(name)] = std::move(command); }
  // Throw ScriptFailure; that of a script names the file and line.
  void RunScript(const std::string& path);
  void RunLine(const std::string& line);

  // Starts the application when it is not running.
  Application& App();
  // Ends it; the next App() starts it again on the same data folder.
  void Stop() { application_.reset(); }
  // What the next start uses.
  AppOptions& Options() { return appOptions_; }
  double UtcSeconds() const { return appOptions_.utcSeconds; }
  // Texts that a script has noted, by the name it gave them.
  std::map<std::string, std::string>& Notes() { return notes_; }
  // Moves the wall clock without running frames.
  void SkipTime(double seconds);

  void Step();
  void Wait(double seconds);
  // Steps until `obstacle` answers the empty text, and fails with its last answer when the time is up.
  void WaitWhile(const std::function<std::string()>& obstacle, double seconds = kPatienceSeconds);

  // Points are in target pixels.
  void Tap(Vec2 point, double holdSeconds = 0);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Send(const HostEvent& event);
  void Resize(int width, int height);
  Vec2 ScreenSize() const { return screenSize_; }
  void Draw();
  void SaveScreenshot(const std::string& name);
  // Draws a frame and reads it back.
  Screenshot CaptureScreen();

  // After each start of the application, and before each of its frames.
  Event<> onStarted;
  Event<> onBeforeStep;

 private:
  DriverOptions options_;
  bool ownsDataFolder_;
  AppOptions appOptions_;
  Vec2 screenSize_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Application> application_;
  std::map<std::string, Command> commands_;
  std::map<std::string, std::string> notes_;
  std::string missing_;
};

}  // namespace morvane

#include "tests/drive/Driver.h"

#include "net/http/IHttpClient.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/ui/UiSystem.h"
#include "tests/drive/Commands.h"

namespace morvane {
namespace {

// 2027-03-01 03:00 UTC: noon in the game's time zone, far from a day boundary.
constexpr double kScriptEpoch = 1803870000;
constexpr int kLargestScreenSide = 4096;

std::string MakeTemporaryFolder() {
  std::string path = (std::filesystem::temp_directory_path() / "morvane-XXXXXX").string();
  if (!mkdtemp(path.data())) throw ScriptFailure("cannot make a temporary folder");
  return path;
}

}  // namespace

const std::string& Arguments::Word(size_t index) const {
  if (index >= Count()) throw ScriptFailure("too few arguments");
  return words_[index];
}

bool Arguments::IsNumber(size_t index) const {
  char* end = nullptr;
  std::strtod(Word(index).c_str(), &end);
  return !Word(index).empty() && *end == '\0';
}

double Arguments::Number(size_t index) const {
  if (!IsNumber(index)) throw ScriptFailure("not a number: " + Word(index));
  return std::stod(Word(index));
}

int Arguments::Int(size_t index) const { return TruncateToInt(Number(index)); }

std::string Arguments::Rest(size_t index) const {
  std::string text = Word(index);
  while (++index < Count()) text += " " + words_[index];
  return text;
}

Driver::Driver(DriverOptions options)
    : options_(std::move(options)),
      ownsDataFolder_(options_.dataFolder.empty()),
      appOptions_{.dataFolder = ownsDataFolder_ ? MakeTemporaryFolder() : options_.dataFolder,
                  .seed = options_.seed,
                  .utcSeconds = kScriptEpoch},
      screenSize_(kReferenceSize) {
  OnMissing().Subscribe(this, [this](std::string_view kind, std::string_view name) {
    missing_ += fmt::format("missing {} \"{}\"; ", kind, name);
  });
  AddCommands(*this);
}

Driver::~Driver() {
  Stop();
  commands_.clear();
  std::error_code ignored;
  if (ownsDataFolder_) std::filesystem::remove_all(appOptions_.dataFolder, ignored);
}

void Driver::RunScript(const std::string& path) {
  const std::optional<std::string> script = ReadWholeFile(path);
  if (!script) throw ScriptFailure("cannot read " + path);
  std::istringstream lines(*script);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      constexpr std::string_view kInclude = "include ", kRepeat = "repeat ";
      if (line.starts_with(kInclude)) {
        RunScript(std::filesystem::path(path).replace_filename(line.substr(kInclude.size())));
      } else if (line.starts_with(kRepeat)) {
        // repeat N FILE: the file's lines N times over.
        std::istringstream words(line.substr(kRepeat.size()));
        int times = 0;
        std::string file;
        if (!(words >> times >> file)) throw ScriptFailure("repeat takes N FILE");
        for (int time = 0; time < times; ++time) RunScript(std::filesystem::path(path).replace_filename(file));
      } else {
        RunLine(line);
      }
    } catch (const std::exception& error) {
      throw ScriptFailure(fmt::format("{}:{}: {}\n  {}", path, number, line, error.what()));
    }
  }
}

void Driver::RunLine(const std::string& line) {
  std::istringstream stream(line);
  std::string name;
  if (!(stream >> name) || name.starts_with('#')) return;
  std::vector<std::string> words;
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);

  const auto command = commands_.find(name);
  if (command == commands_.end()) throw ScriptFailure("no such command");
  command->second(Arguments(std::move(words)));
  // The log has named them already; the variable lets a screen be tried before all of its art exists.
  if (!missing_.empty() && !std::getenv("MORVANE_ALLOW_MISSING")) throw ScriptFailure(std::exchange(missing_, {}));
}

Application& Driver::App() {
  if (!application_) {
    application_ = std::make_unique<Application>(appOptions_);
    application_->GetEngine().Clock().simulated = true;
    // A restart must not repeat the draws of the run before it.
    ++appOptions_.seed;
    UiSystem::Current().SetScreenSize(screenSize_);
    onStarted.Fire();
  }
  return *application_;
}

void Driver::SkipTime(double seconds) {
  appOptions_.utcSeconds += seconds;
  if (application_) application_->GetEngine().Clock().utcSeconds = appOptions_.utcSeconds;
}

namespace {

// Every transfer ends by its own time limit, which the settings may raise; this only guards against a transport that
// never ends one, and is far longer than any limit a script's settings give.
constexpr int kReplyWaitMilliseconds = 10 * 60 * 1000;

}  // namespace

void Driver::Step() {
  Application& application = App();
  appOptions_.utcSeconds += kFrameSeconds;
  onBeforeStep.Fire();
  application.Step(kFrameSeconds, appOptions_.utcSeconds);
  // The game's clock runs ahead of the wall clock, but the server answers in real time: a frame with a request under
  // way lasts until its reply has come, so that the next frame hands it to the game whatever the machine's load.
  if (IHttpClient* http = application.GetEngine().FindService<IHttpClient>(); http && http->IsBusy()) {
    http->AwaitReplies(kReplyWaitMilliseconds);
  }
  // "Try again" on a start's fault: the next frame is that of a new start, as the game's own loop does it.
  if (application.RetryRequested()) Stop();
}

void Driver::Wait(double seconds) {
  for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

void Driver::WaitWhile(const std::function<std::string()>& obstacle, double seconds) {
  App();
  for (int frames = RoundToInt(seconds / kFrameSeconds);; --frames) {
    const std::string reason = obstacle();
    if (reason.empty()) return;
    if (frames <= 0) throw ScriptFailure(reason);
    Step();
  }
}

void Driver::Tap(Vec2 point, double holdSeconds) {
  Send({.kind = HostEvent::Kind::PointerDown, .position = point});
  Wait(holdSeconds);
  Send({.kind = HostEvent::Kind::PointerUp, .position = point});
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  const int frames = std::max(1, RoundToInt(seconds / kFrameSeconds));
  Send({.kind = HostEvent::Kind::PointerDown, .position = from});
  for (int i = 1; i <= frames; ++i) {
    Send({.kind = HostEvent::Kind::PointerMove, .position = Lerp(from, to, static_cast<float>(i) / frames)});
  }
  Send({.kind = HostEvent::Kind::PointerUp, .position = to});
}

void Driver::Send(const HostEvent& event) {
  App().Dispatch(event);
  Step();
}

void Driver::Resize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestScreenSide) throw ScriptFailure("bad size");
  screenSize_ = Vec2(width, height);
  if (window_) window_->Resize(width, height);
  if (application_) Send({.kind = HostEvent::Kind::Resized, .position = screenSize_});
}

void Driver::Draw() {
  if (!window_) {
    window_ = std::make_unique<Window>(
        WindowOptions{.width = RoundToInt(screenSize_.x), .height = RoundToInt(screenSize_.y), .headless = true});
  }
  App().Draw();
}

Screenshot Driver::CaptureScreen() {
  Draw();
  return window_->Capture();
}

void Driver::SaveScreenshot(const std::string& name) {
  Draw();
  const std::string path = std::filesystem::path(options_.outFolder) / name;
  if (!window_->Capture().SavePng(path)) throw ScriptFailure("cannot write " + path);
}

}  // namespace morvane

/*
 * Starts analytics and push messaging and opens the forum, each through an interface looked up in
 * the engine, with a local implementation when none is registered. Push messaging starts in two
 * steps: the dependency check answers first, and only a good answer attaches the token and message
 * handlers. A failed check is logged and reported as false, so it does not stop the start of the
 * game.
 */
#include "lobby/outside/ExtraLibrary.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Engine.h"
#include "frame/data/Settings.h"
#include "platform/outside/LocalOutsideServices.h"

namespace morvane::ExtraLibrary {
namespace {

constexpr int kVerboseLogLevel = 2;

// The local implementation is made only when the lookup finds nothing, and the engine takes
// ownership of it. Callers get a reference and must not delete it.
template <class Interface, class Local>
Interface& ServiceOrLocal() {
  Engine& engine = Engine::Current();
  if (Interface* service = engine.FindService<Interface>()) return *service;
  return engine.Provide<Interface>(std::make_unique<Local>());
}

void OnTokenReceived(const std::string& /*token*/) {
  // The token is a secret of the device: it is neither logged, kept nor sent.
  LogInfo("Received OnTokenReceived: a registration token arrived");
}

// The sender is outside text: it is kept to one readable line of the log.
std::string LoggedSender(std::string_view sender) {
  // Counts decoded characters, not bytes: a sender of 200 three-byte characters is cut to 120
  // characters, which is 360 bytes.
  constexpr size_t kMostCharacters = 120;
  std::string line;
  size_t characters = 0;
  // DecodeUtf8 moves `position` past the character it read; the loop header itself only counts
  // characters.
  for (size_t position = 0; position < sender.size() && characters < kMostCharacters; ++characters) {
    const char32_t character = DecodeUtf8(sender, position);
    // Covers 0x00 to 0x1F and 0x7F to 0x9F. A line feed, 0x0A, becomes the replacement character,
    // so a sender cannot start a log line of its own.
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    AppendUtf8(line, control ? kReplacementCharacter : character);
  }
  return line;
}

void OnMessageReceived(const std::string& sender) { LogInfo("Received a new message from: " + LoggedSender(sender)); }

std::string_view StatusName(PushDependencyStatus status) {
  switch (status) {
    case PushDependencyStatus::Available: return "available";
    case PushDependencyStatus::UnavailableDisabled: return "disabled";
    case PushDependencyStatus::UnavailableMissing: return "missing";
    case PushDependencyStatus::UnavailableUpdating: return "updating";
    default: return "unavailable";
  }
}

}  // namespace

void Analytics::OnFireStartup() {
  IAnalytics& analytics = ServiceOrLocal<IAnalytics, LocalAnalytics>();
  analytics.Build(true, kVerboseLogLevel, Settings::Current().AnalyticsKey);
  analytics.SetVersionName(MORVANE_VERSION);
}

void PushMessage::OnFireStartup() {
  // The service is looked up again inside the callback because the answer may come after this
  // function has returned.
  PushServiceSdk::CheckAndFixDependenciesAsync([](bool available) {
    if (!available) return;
    IPushService& push = ServiceOrLocal<IPushService, LocalPushService>();
    push.SetTokenHandler(OnTokenReceived);
    push.SetMessageHandler(OnMessageReceived);
  });
}

void ForumService::OpenHomeView() { ServiceOrLocal<IForumService, LocalForumService>().OpenHomeView(); }

}  // namespace morvane::ExtraLibrary

namespace morvane {

void PushServiceSdk::CheckAndFixDependenciesAsync(std::function<void(bool)> callback) {
  try {
    // The lambda copies `callback` instead of moving it, since the catch block below still needs
    // it when the call throws.
    ExtraLibrary::ServiceOrLocal<IPushService, LocalPushService>().CheckAndFixDependencies(
        [callback](PushDependencyStatus status) {
          const bool available = status == PushDependencyStatus::Available;
          if (!available) LogError(FormatText("Push service dependencies: {0}", ExtraLibrary::StatusName(status)));
          if (callback) callback(available);
        });
  } catch (const std::exception& error) {
    LogError(FormatText("Push service dependencies: {0}", error.what()));
    if (callback) callback(false);
  }
}

}  // namespace morvane

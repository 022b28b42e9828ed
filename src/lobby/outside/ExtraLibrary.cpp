#include "lobby/outside/ExtraLibrary.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "engine/host/Device.h"
#include "engine/scene/Engine.h"
#include "frame/data/Settings.h"
#include "platform/outside/LocalOutsideServices.h"

namespace morvane::ExtraLibrary {
namespace {

constexpr int kVerboseLogLevel = 2;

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

void OnMessageReceived(const std::string& sender) { LogInfo("Received a new message from: " + sender); }

}  // namespace

void Analytics::OnFireStartup() {
  IAnalytics& analytics = ServiceOrLocal<IAnalytics, LocalAnalytics>();
  analytics.Build(true, kVerboseLogLevel, Settings::Current().AnalyticsKey);
  analytics.SetVersionName(MORVANE_VERSION);
}

void PushMessage::CheckAndFixDependenciesAsync(std::function<void(bool)> callback) {
  try {
    ServiceOrLocal<IPushService, LocalPushService>().CheckAndFixDependencies([callback](PushDependencyStatus status) {
      const bool available = status == PushDependencyStatus::Available;
      if (!available) LogError(FormatText("Push service dependencies: status {0}", static_cast<int>(status)));
      if (callback) callback(available);
    });
  } catch (const std::exception& error) {
    LogError(FormatText("Push service dependencies: {0}", error.what()));
    if (callback) callback(false);
  }
}

void PushMessage::OnFireStartup() {
  CheckAndFixDependenciesAsync([](bool available) {
    if (!available) return;
    IPushService& push = ServiceOrLocal<IPushService, LocalPushService>();
    push.SetTokenHandler(OnTokenReceived);
    push.SetMessageHandler(OnMessageReceived);
  });
}

void ForumService::OpenHomeView() {
  if (Device* device = Engine::Current().FindService<Device>()) device->OpenUrl(kHomeLink);
}

}  // namespace morvane::ExtraLibrary

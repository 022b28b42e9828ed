// Push messaging, analytics and the forum for a computer without them: they keep what they are given and log it, and
// send nothing anywhere. The push service's parts are present unless a test says otherwise, and no message ever
// arrives. The forum has no view here: a simulated sheet says so.
#pragma once

#include <string_view>

#include "platform/SimulatedSheet.h"
#include "platform/outside/IForumService.h"
#include "platform/outside/IPushService.h"

namespace morvane {

class LocalPushService : public IPushService {
 public:
  void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> callback) override {
    ++checks;
    if (callback) callback(status);
  }
  void SetTokenHandler(std::function<void(const std::string&)> handler) override { tokenHandler = std::move(handler); }
  void SetMessageHandler(std::function<void(const std::string&)> handler) override {
    messageHandler = std::move(handler);
  }

  PushDependencyStatus status = PushDependencyStatus::Available;
  int checks = 0;
  std::function<void(const std::string&)> tokenHandler;
  std::function<void(const std::string&)> messageHandler;
};

class LocalAnalytics : public IAnalytics {
 public:
  void Build(bool logging, int logLevel, const std::string& apiKey) override;
  void SetVersionName(const std::string& version) override { versionName = version; }
  // Twenty upper-case letters and digits.
  static bool IsWellFormedKey(std::string_view key);

  int builds = 0;
  bool hasKey = false;
  std::string versionName;
};

class LocalForumService : public IForumService {
 public:
  // Without a sheet the request is only logged.
  explicit LocalForumService(const SimulatedSheet* sheet = nullptr) : sheet_(sheet) {}

  void OpenHomeView() override;

  int opened = 0;

 private:
  const SimulatedSheet* sheet_;
};

}  // namespace morvane

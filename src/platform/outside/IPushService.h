// The phone platform's push messaging, as far as the game uses it: a check that its parts are present, and two
// events, a registration token and an incoming message. The events may arrive off the main thread.
#pragma once

#include <functional>
#include <string>

namespace morvane {

enum class PushDependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableUpdating,
  UnavailableOther
};

class IPushService {
 public:
  virtual ~IPushService() = default;

  // Answers once, possibly off the main thread. A failure to start or to finish the check is thrown or answered
  // with a status other than Available.
  virtual void CheckAndFixDependencies(std::function<void(PushDependencyStatus)> callback) = 0;
  virtual void SetTokenHandler(std::function<void(const std::string& token)> handler) = 0;
  virtual void SetMessageHandler(std::function<void(const std::string& sender)> handler) = 0;
};

// The analytics service: built once with a key, then told the application's version.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void Build(bool logging, int logLevel, const std::string& apiKey) = 0;
  virtual void SetVersionName(const std::string& version) = 0;
};

}  // namespace morvane

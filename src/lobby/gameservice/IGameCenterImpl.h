// What GameCenterLogic needs of the platform side, and what that side needs back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace morvane {

class Component;

class IGameCenterLogicContext {
 public:
  // The component on which the platform side runs its routines.
  virtual Component& Behaviour() = 0;
  virtual void OnConnectionStatusChanged() = 0;

 protected:
  ~IGameCenterLogicContext() = default;
};

class IGameCenterImpl {
 public:
  virtual ~IGameCenterImpl() = default;

  virtual bool IsConnected() const = 0;
  virtual bool IsConnecting() const = 0;
  virtual void Init(IGameCenterLogicContext& context) = 0;
  virtual void SignIn(std::function<void(bool)> callback) = 0;
  virtual bool SignOut() = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void ShowLeaderboardUI(const std::string& id) = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId) = 0;
  // Reports every milestone up to this best kill count that is not yet completed.
  virtual void ReportAchievement(int64_t score) = 0;
  virtual bool IsCompletedAchievements(const std::string& id) const = 0;
  virtual void ForEachActiveAchievement(const std::function<void(const std::string&)>& action) const = 0;
};

}  // namespace morvane

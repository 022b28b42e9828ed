// The platform side of the game service: signs in through IGameService, loads the platform's achievements, and
// reports kill milestones, keeping those reported in the data file "GameCenterAchievements". The file is written
// when it is first made and after every report that the platform took, so no milestone is reported twice.
#pragma once

#include <map>

#include "engine/base/Tracked.h"
#include "lobby/gameservice/GameCenterAchievements.h"
#include "lobby/gameservice/IGameCenterImpl.h"
#include "platform/gameservice/IGameService.h"

namespace morvane {

class GameCenterImplAndroid : public IGameCenterImpl {
 public:
  static constexpr float kSignInDelay = 0.5f;

  // The service must outlive this object.
  explicit GameCenterImplAndroid(IGameService& service) : service_(service) {}

  bool IsConnected() const override { return service_.IsAuthenticated(); }
  bool IsConnecting() const override { return isConnecting_; }
  void Init(IGameCenterLogicContext& context) override;
  void SignIn(std::function<void(bool)> callback) override;
  bool SignOut() override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI(const std::string& id) override;
  void ReportScore(int64_t score, const std::string& leaderboardId) override;
  void ReportAchievement(int64_t score) override;
  bool IsCompletedAchievements(const std::string& id) const override;
  void ForEachActiveAchievement(const std::function<void(const std::string&)>& action) const override;

  const GameCenterAchievements& Milestones() const { return achievements_; }

 private:
  void Authenticate(std::function<void(bool)> callback);
  void Save() const;

  IGameService& service_;
  IGameCenterLogicContext* context_ = nullptr;
  GameCenterAchievements achievements_;
  std::map<std::string, bool> platformAchievements_;
  bool isConnecting_ = false;
  bool loaded_ = false;
  // Platform answers that come after this object is gone are dropped.
  Lifetime life_;
};

}  // namespace morvane

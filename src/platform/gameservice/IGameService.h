// The phone platform's game service: a signed-in player, a leaderboard and achievements with their own screens. The
// game reports to it and never reads anything back but the achievements' completed flags.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace morvane {

struct PlatformAchievement {
  std::string id;
  bool completed = false;
};

class IGameService {
 public:
  virtual ~IGameService() = default;

  // Sets the service up with its default client configuration and makes it the active one.
  virtual void Activate() = 0;
  virtual bool IsAuthenticated() const = 0;
  // Answers once, with whether the player is signed in.
  virtual void Authenticate(std::function<void(bool)> callback) = 0;
  virtual void SignOut() = 0;
  virtual void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> callback) = 0;
  virtual void ShowAchievementsUI() = 0;
  // All leaderboards for an empty id.
  virtual void ShowLeaderboardUI(const std::string& id) = 0;
  virtual void ReportScore(int64_t score, const std::string& leaderboardId) = 0;
  // Answers once, with whether the platform took the report.
  virtual void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> callback) = 0;
};

}  // namespace morvane

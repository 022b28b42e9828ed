// The game service of a computer without one. It signs in at once, keeps in memory the scores and achievements it is
// given, sends nothing anywhere, and shows its two screens as a simulated sheet listing what it holds, each entry by
// the title that its platform account would give it (its id where none is known).
#pragma once

#include <functional>
#include <map>

#include "platform/SimulatedSheet.h"
#include "platform/gameservice/IGameService.h"

namespace morvane {

class LocalGameService : public IGameService {
 public:
  // Screens go to this sheet; without one they are only counted.
  explicit LocalGameService(const SimulatedSheet* sheet = nullptr) : sheet_(sheet) {}

  void Activate() override { activated_ = true; }
  bool IsAuthenticated() const override { return authenticated_; }
  void Authenticate(std::function<void(bool)> callback) override;
  void SignOut() override { authenticated_ = false; }
  void LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> callback) override;
  void ShowAchievementsUI() override;
  void ShowLeaderboardUI(const std::string& id) override;
  void ReportScore(int64_t score, const std::string& leaderboardId) override;
  void ReportProgress(const std::string& achievementId, double percent, std::function<void(bool)> callback) override;

  // The title shown for an entry's platform id; an empty title shows the id.
  using Titles = std::function<std::string(const std::string& platformId)>;
  void SetTitles(Titles titles) { titles_ = std::move(titles); }

  // For tests: whether sign-ins and reports are taken.
  bool acceptsSignIn = true;
  bool acceptsReports = true;
  bool IsActivated() const { return activated_; }
  int ScreensShown() const { return screensShown_; }
  // The best score of each leaderboard.
  const std::map<std::string, int64_t>& Scores() const { return scores_; }
  const std::map<std::string, bool>& Achievements() const { return achievements_; }

 private:
  void Show(const std::string& title, const std::string& message);
  std::string TitleOf(const std::string& platformId) const;

  const SimulatedSheet* sheet_;
  Titles titles_;
  std::map<std::string, int64_t> scores_;
  std::map<std::string, bool> achievements_;
  bool activated_ = false;
  bool authenticated_ = false;
  int screensShown_ = 0;
};

}  // namespace morvane

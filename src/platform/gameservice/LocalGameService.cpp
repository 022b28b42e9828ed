/*
 * Keeps scores and completed achievements in two maps that the report methods fill while a player
 * is signed in. The two screen methods turn those maps into lines of text and pass them to one
 * private Show, which counts the screen and raises a sheet if there is one. Signing out stops new
 * reports but leaves what is already held.
 */
#include "platform/gameservice/LocalGameService.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace morvane {

void LocalGameService::Authenticate(std::function<void(bool)> callback) {
  authenticated_ = acceptsSignIn;
  if (callback) callback(authenticated_);
}

void LocalGameService::LoadAchievements(std::function<void(const std::vector<PlatformAchievement>&)> callback) {
  // Lives only for this call, and the callback gets a reference to it, so a receiver that needs
  // the list later has to copy it.
  std::vector<PlatformAchievement> list;
  for (const auto& [id, completed] : achievements_) list.push_back({id, completed});
  if (callback) callback(list);
}

void LocalGameService::ShowAchievementsUI() {
  std::string lines;
  for (const auto& [id, completed] : achievements_) {
    if (completed) lines += FormatText("{0}\n", TitleOf(id));
  }
  // With nothing completed, a translation key takes the place of the list.
  Show("gameservice/achievements", lines.empty() ? "gameservice/none" : lines);
}

void LocalGameService::ShowLeaderboardUI(const std::string& id) {
  std::string lines;
  for (const auto& [board, score] : scores_) {
    if (id.empty() || board == id) lines += FormatText("{0}: {1:N0}\n", TitleOf(board), score);
  }
  Show("gameservice/leaderboard", lines.empty() ? "gameservice/none" : lines);
}

void LocalGameService::ReportScore(int64_t score, const std::string& leaderboardId) {
  if (!authenticated_) return;
  // A new board starts at the reported score, so a first score of -5 is kept as -5, where a
  // default of 0 would win. After that only a higher score changes it: with 500 held, 300 leaves
  // 500 and 800 replaces it.
  int64_t& best = scores_.try_emplace(leaderboardId, score).first->second;
  best = std::max(best, score);
  LogInfo(FormatText("Game service: score {0} on {1}", score, leaderboardId));
}

void LocalGameService::ReportProgress(const std::string& achievementId, double percent,
                                      std::function<void(bool)> callback) {
  const bool taken = authenticated_ && acceptsReports;
  // Partial progress is acknowledged but not stored: 50 answers true and leaves the map alone.
  // Completion is never taken back by a later, lower report.
  if (taken && percent >= 100) achievements_[achievementId] = true;
  if (callback) callback(taken);
}

std::string LocalGameService::TitleOf(const std::string& platformId) const {
  std::string title = titles_ ? titles_(platformId) : std::string();
  return title.empty() ? platformId : title;
}

void LocalGameService::Show(const std::string& title, const std::string& message) {
  // Counted before the sheet is looked at, so the count also rises without one.
  ++screensShown_;
  if (sheet_)
    sheet_->Show({.Title = title, .Message = message, .AcceptText = "gameservice/close", .CanDecline = false},
                 [](SheetAnswer) {});
}

}  // namespace morvane

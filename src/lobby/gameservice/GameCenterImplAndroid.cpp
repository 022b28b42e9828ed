/*
 * Carries sign-in, scores and milestones between the game and the platform service. Init loads the
 * milestones and must come before SignIn, which needs the context to run its delay. Two records
 * are kept apart: achievements_ holds what this game has reported and is saved, while
 * platformAchievements_ holds what the platform lists after sign-in and lives only in memory.
 */
#include "lobby/gameservice/GameCenterImplAndroid.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "frame/data/DataFileManager.h"
#include "lobby/gameservice/GameServiceIds.h"

namespace morvane {

void GameCenterImplAndroid::Init(IGameCenterLogicContext& context) {
  std::optional<GameCenterAchievements> stored =
      DataFileManager::Instance().ReadJsonFile<GameCenterAchievements>(GameCenterAchievements::kFileName);
  // A stored file with an empty list counts as none and is replaced by a new one.
  if (stored && !stored->UserAchievements.empty()) {
    achievements_ = std::move(*stored);
  } else {
    achievements_ = GameCenterAchievements::MakeNew();
    Save();
  }
  achievements_.Build();
  LogInfo(FormatText("Game service milestones: {0}, next at {1} kills", achievements_.UserAchievements.size(),
                     achievements_.CurrentGoalPoint));
  loaded_ = true;
  context_ = &context;
  service_.Activate();
}

void GameCenterImplAndroid::SignIn(std::function<void(bool)> callback) {
  // A call made when connected, while a sign-in is pending or before Init returns without running
  // its callback.
  if (IsConnected() || isConnecting_ || !context_) return;
  LogInfo("TryGameCenterLogin..");
  // Set before the delay, so a second call within that half second does not start another sign-in.
  isConnecting_ = true;
  context_->Behaviour().CallAfter(kSignInDelay, [this, callback = std::move(callback)] { Authenticate(callback); });
}

void GameCenterImplAndroid::Authenticate(std::function<void(bool)> callback) {
  service_.Authenticate(Bind(&life_, [this, callback = std::move(callback)](bool success) {
    // Cleared before the callback, so the callback may itself sign in again. The achievement list
    // is asked for separately and may arrive after the callback has run.
    isConnecting_ = false;
    if (success) {
      service_.LoadAchievements(Bind(&life_, [this](const std::vector<PlatformAchievement>& list) {
        for (const PlatformAchievement& entry : list) platformAchievements_[entry.id] = entry.completed;
      }));
    } else {
      LogError("GameCenterLogic: authentication failed");
    }
    if (callback) callback(success);
    if (context_) context_->OnConnectionStatusChanged();
  }));
}

bool GameCenterImplAndroid::SignOut() {
  if (!IsConnected()) return false;
  LogInfo("GameCenterLogout..");
  service_.SignOut();
  if (context_) context_->OnConnectionStatusChanged();
  return true;
}

void GameCenterImplAndroid::ShowAchievementsUI() { service_.ShowAchievementsUI(); }

void GameCenterImplAndroid::ShowLeaderboardUI(const std::string& id) { service_.ShowLeaderboardUI(id); }

void GameCenterImplAndroid::ReportScore(int64_t score, const std::string& leaderboardId) {
  service_.ReportScore(score, leaderboardId);
}

void GameCenterImplAndroid::ReportAchievement(int64_t score) {
  if (!IsConnected() || !loaded_ || !achievements_.IsActive) {
    LogError(FormatText("ReportAchievement == CalcAchievement {0}", achievements_.IsActive));
    return;
  }
  // Below the next goal there is nothing new to report, so most calls can end here.
  if (score < achievements_.CurrentGoalPoint) return;
  std::vector<GameCenterAchievement>& list = achievements_.UserAchievements;
  // The index is -1 until Build finds an open milestone, hence the lower bound of 0. With nothing
  // completed, a score of 2300 reports 500, 1000 and 2000 and passes over the rest.
  for (size_t i = static_cast<size_t>(std::max(0, achievements_.CurrentEntryIndex)); i < list.size(); ++i) {
    if (list[i].Completed || list[i].GoalPoint > score) continue;
    // Copied for the answer, which finds its entry by id rather than by a position or reference
    // held across the wait.
    const std::string id = list[i].Id;
    service_.ReportProgress(GameCenterIds::Name(id), 100, Bind(&life_, [this, id](bool success) {
                              for (GameCenterAchievement& entry : achievements_.UserAchievements) {
                                // A failed report never takes back a completed mark.
                                if (entry.Id == id) entry.Completed = entry.Completed || success;
                              }
                              // Kept at once, so the last report of a run is not lost.
                              if (success) {
                                // Moves the current goal on to the next open milestone before the
                                // list is saved.
                                achievements_.Build();
                                Save();
                              }
                            }));
  }
}

// Answers from the platform's list, not from the saved milestones; until that list has arrived,
// every id counts as not completed and the loop below visits none.
bool GameCenterImplAndroid::IsCompletedAchievements(const std::string& id) const {
  const auto found = platformAchievements_.find(id);
  return found != platformAchievements_.end() && found->second;
}

void GameCenterImplAndroid::ForEachActiveAchievement(const std::function<void(const std::string&)>& action) const {
  for (const auto& [id, completed] : platformAchievements_) {
    if (!completed) action(id);
  }
}

// A failed write is logged and goes no further; the marks stay in memory and are written with the
// next successful report.
void GameCenterImplAndroid::Save() const {
  try {
    DataFileManager::Instance().WriteJsonFile(GameCenterAchievements::kFileName, achievements_);
  } catch (const std::exception& error) {
    LogError(FormatText("GameCenterAchievements: {0}", error.what()));
  }
}

}  // namespace morvane

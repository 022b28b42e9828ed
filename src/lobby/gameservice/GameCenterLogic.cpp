/*
 * Stands between the game and the platform side, counting sign-in tries and passing reports on
 * only while connected. CheckInit hands this object to the platform side as its context, without
 * which no sign-in starts. A screen asked for while signed out is opened after a successful
 * sign-in.
 */
#include "lobby/gameservice/GameCenterLogic.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "lobby/gameservice/GameCenterImplAndroid.h"
#include "lobby/gameservice/GameServiceIds.h"
#include "platform/gameservice/LocalGameService.h"

namespace morvane {

GameCenterLogic::GameCenterLogic() {
  IGameService* service = Engine::Current().FindService<IGameService>();
  if (!service) {
    // The platform side keeps only a reference, so the local service is owned here; ownService_ is
    // declared before impl_ and is therefore destroyed after it.
    ownService_ = std::make_unique<LocalGameService>();
    service = ownService_.get();
  }
  impl_ = std::make_unique<GameCenterImplAndroid>(*service);
}

GameCenterLogic::~GameCenterLogic() = default;

void GameCenterLogic::CheckInit() {
  // The flag is set as it is tested, so Init runs once however often this is called.
  if (std::exchange(isInitialized_, true)) return;
  impl_->Init(*this);
}

void GameCenterLogic::SignIn(std::function<void(bool)> callback) {
  if (IsConnected()) return;
  // Five calls go through; the sixth sets the error, after which the screens no longer try to sign
  // in. The count is not reset by a success.
  if (trySignInCount_ >= kMaxSignInTries) {
    isConnectedError_ = true;
    LogError("GameCenterLogic.SingInError");
    return;
  }
  ++trySignInCount_;
  impl_->SignIn(std::move(callback));
}

bool GameCenterLogic::SignOut() { return impl_->SignOut(); }

void GameCenterLogic::OnEnterMainScene() {
  if (!IsConnected()) SignIn();
}

void GameCenterLogic::ShowAchievementsUI() {
  LogInfo("ShowAchievementsUI..");
  if (IsConnected()) {
    impl_->ShowAchievementsUI();
  } else if (!isConnectedError_) {
    SignIn(Bind(this, [this](bool success) {
      // Runs the same request again, this time expecting to be connected; a failed sign-in opens
      // nothing.
      if (success) ShowAchievementsUI();
    }));
  }
}

void GameCenterLogic::ShowLeaderboardUI(const std::string& id) {
  LogInfo("ShowLeaderboardUI..");
  if (IsConnected()) {
    impl_->ShowLeaderboardUI(id);
  } else if (!isConnectedError_) {
    SignIn(Bind(this, [this, id](bool success) {
      if (success) ShowLeaderboardUI(id);
    }));
  }
}

void GameCenterLogic::UnlockAchievement(int64_t killCount) {
  // A count that comes while signed out is dropped, not queued.
  if (IsConnected()) impl_->ReportAchievement(killCount);
}

void GameCenterLogic::UpdateEnemyKillScore(int64_t killCount) {
  if (IsConnected()) impl_->ReportScore(killCount, GameCenterIds::LeaderboardId());
}

int64_t GameCenterLogic::CalcEnemyKillScoreAchievement(const std::string& id) { return KillCountOfAchievement(id); }

}  // namespace morvane

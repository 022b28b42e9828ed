// The game-service service of the application context: signs in to the platform's game service, shows its
// achievement and leaderboard screens, and reports the best kill count as a score and as milestones. It tries to sign
// in at most five times in a run; after that the screens and reports stay quiet.
#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "frame/base/AppContextBehaviour.h"
#include "lobby/gameservice/IGameCenterImpl.h"
#include "net/client/PlayerListeners.h"
#include "platform/gameservice/IGameService.h"

namespace morvane {

class GameCenterLogic : public AppContextBehaviour, public IGameCenterLogicContext, public IGameServiceListener {
 public:
  static constexpr int kMaxSignInTries = 5;

  // Uses the IGameService that the application installed, or a local one.
  GameCenterLogic();
  explicit GameCenterLogic(std::unique_ptr<IGameCenterImpl> impl) : impl_(std::move(impl)) {}
  ~GameCenterLogic() override;

  void CheckInit() override;
  bool IsConnected() const { return impl_->IsConnected(); }
  bool IsConnectedError() const { return isConnectedError_; }
  void SignIn(std::function<void(bool)> callback = {});
  bool SignOut();
  void ShowAchievementsUI();
  void ShowLeaderboardUI(const std::string& id = {});
  // At every entry to the lobby: signs in unless connected.
  void OnEnterMainScene() override;
  void UnlockAchievement(int64_t killCount) override;
  void UpdateEnemyKillScore(int64_t killCount) override;
  static int64_t CalcEnemyKillScoreAchievement(const std::string& id);
  IGameCenterImpl& Impl() const { return *impl_; }

  Component& Behaviour() override { return *this; }
  void OnConnectionStatusChanged() override { onUpdateConnectionStatusChanged.Fire(); }

  Event<> onUpdateConnectionStatusChanged;

 private:
  std::unique_ptr<IGameService> ownService_;
  std::unique_ptr<IGameCenterImpl> impl_;
  bool isInitialized_ = false;
  bool isConnectedError_ = false;
  int trySignInCount_ = 0;
};

}  // namespace morvane

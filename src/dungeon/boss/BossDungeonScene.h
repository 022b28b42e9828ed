// The scene "BossDungeonScene": the boss lobby, where the player picks a boss and a level, and the boss fight, which
// is played in the same scene with the normal dungeon's field, reels and spin panel, and returns to the lobby. A level
// cleared with the top grade is swept instead: the server computes the result and only the result dialog shows. A
// fight resumes after the enemies beaten in earlier tries, has a fixed spin budget, and sends its result once it ends,
// after two seconds of slow motion; until the result dialog has opened the back key does nothing, so that a press
// cannot lose the result of a fight whose coin is spent.
#pragma once

#include <memory>
#include <optional>

#include "dungeon/DungeonScene.h"
#include "fight/run/BossFight.h"

namespace morvane {

class BossDungeonFightResultDialog;
class BossDungeonLobbyUI;
class BossFightEnterDialog;
class IBossDungeonHost;
struct BossDungeonStageConfig;

class BossDungeonScene final : public SlotFightScene {
 public:
  static constexpr std::string_view SceneName = "BossDungeonScene";
  // Lays the scene out under `root`, in its own layout file.
  static void Build(SceneObject& root);
  static constexpr float kSlowMotionScale = 0.3f;
  static constexpr float kSlowMotionSeconds = 2;
  // The fight starts as the curtain begins to clear, as in the normal dungeon.
  static constexpr float kStartFadeSeconds = 3;
  // How often the lobby looks whether a new game day has begun, and how long it waits after a renewal that failed or
  // found the server still on the old day.
  static constexpr float kDayCheckSeconds = 1;
  static constexpr float kRenewRetrySeconds = 30;

  struct CoinDialog {
    UiRect& root;
    Image& priceIcon;
    Label& price;
    Label& text;
    Label& left;
    ButtonControl& buy;
    ButtonControl& close;
  };

  struct BossView {
    SlotFightScene::View fight;
    UiRect& fightPage;
    BossDungeonLobbyUI& lobby;
    BossFightEnterDialog& enterDialog;
    BossDungeonFightResultDialog& result;
    CoinDialog coins;
    // Where a toast shows over the lairs and their levels.
    const UiRect* lobbyToastBand = nullptr;
  };

  ~BossDungeonScene() override;
  void SetView(const BossView& view) {
    SetScreen(view.fight);
    view_.emplace(view);
  }
  static void Load(SceneLogic* fromScene);
  // Takes the player to that boss level, when the configuration knows it (a relic's details lead here).
  static void OnFireEnterDungeon(SceneLogic* fromScene, int stage, int level);
  // The level that the scene opens at its start, once.
  static void ReserveStage(int stage, int level) { reservedStage_ = Reserved{stage, level}; }

  void OnEnterFight(const BossDungeonStageConfig& config, int tryCount);
  void OnOpenLobbyUI();
  void OnExitFightScene();
  void OpenCoinPurchase();

  bool IsStartFight() const { return isStartFight_; }
  bool IsResultOpen() const;
  BossFight* Boss() const { return fight_.get(); }

  // The fight shop is the normal dungeon's, paid the same way.
  IDungeonHost* Host() const override;

 protected:
  void OnStart() override;
  void OnDestroy() override;
  bool OnBackBtn() override;
  bool IsFightTicking() const override { return isStartFight_ && SlotFightScene::IsFightTicking(); }
  // The slot machine keeps its pace through the boss's slow motions.
  bool TicksOnGameClock() const override { return false; }
  bool HoldsSlowMotion() const override { return gameOverSlowMotion_; }
  bool ShowsFight() const override { return isStartFight_; }
  bool ShowsResult() const override { return IsResultOpen(); }
  // Out of the fight, in a band of its own below the lists, clear of the title's coins and every level's counters
  // and buttons.
  ToastPlace ToastPlacement() const override;
  std::string StageText(const FightData& record) const override;
  void OnStageCleared() override { clearLevel_ = true; }

 private:
  struct Reserved {
    int stage = 0;
    int level = 0;
  };

  void BindButtons();
  void OpenLobbyAtStart(std::optional<Reserved> reserved);
  // Fetches the boss state of the new day and redraws the lobby with it.
  void RenewDay();
  void BackOffUnlessRenewed(bool ok);
  Routine WatchDay();
  void OnGameStart();
  void OnGameOver();
  void OnProcEndNormalFight();
  void OpenResult(bool saved);
  Routine GameOverRoutine();

  static inline std::optional<Reserved> reservedStage_;

  std::optional<BossView> view_;
  IBossDungeonHost* host_ = nullptr;
  std::optional<FightServices> services_;
  std::unique_ptr<BossFight> fight_;
  const BossDungeonStageConfig* currentStage_ = nullptr;
  bool isStartFight_ = false;
  bool clearLevel_ = false;
  bool requesting_ = false;
  bool gameOverSlowMotion_ = false;
  // After a renewal that failed or brought no new day, the seconds before the day is looked at again.
  float backOffLeft_ = 0;
};

}  // namespace morvane

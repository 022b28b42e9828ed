// The scene "BossDungeonScene": the boss lobby, where the player picks a boss and a level, and the boss fight, which
// is played in the same scene with the normal dungeon's field, reels and spin panel, and returns to the lobby. A level
// cleared with the top grade is swept instead: the server computes the result and only the result dialog shows. A
// fight resumes after the enemies beaten in earlier tries, has a fixed spin budget, and sends its result once it ends,
// after two seconds of slow motion; until the result dialog has opened the back key does nothing, so that a press
// cannot lose the result of a fight whose coin is spent.
#pragma once

#include <memory>
#include <optional>

#include "dungeon/normal/NormalDungeonScene.h"
#include "fight/run/BossFight.h"

namespace morvane {

class BossDungeonFightResultDialog;
class BossDungeonLobbyUI;
class BossFightEnterDialog;
class IBossDungeonHost;
struct BossDungeonStageConfig;

class BossDungeonScene final : public QORSceneLogic, public IUserPossessionContext, public IFightShopPageContext {
 public:
  static constexpr std::string_view SceneName = "BossDungeonScene";
  static constexpr float kGameOverDelay = 3;
  static constexpr float kSlowMotionScale = 0.3f;
  static constexpr float kSlowMotionSeconds = 2;
  static constexpr float kBossWarningSeconds = 4;
  static constexpr float kStartFadeSeconds = 2;

  struct CoinDialog {
    UiRect& root;
    Image& priceIcon;
    Label& price;
    Label& text;
    ButtonControl& buy;
    ButtonControl& close;
  };

  struct View {
    NormalDungeonScene::View fight;
    UiRect& fightPage;
    BossDungeonLobbyUI& lobby;
    BossFightEnterDialog& enterDialog;
    BossDungeonFightResultDialog& result;
    CoinDialog coins;
  };

  ~BossDungeonScene() override;
  void SetView(View view) { view_.emplace(view); }
  static void Load(SceneLogic* fromScene);
  // Takes the player to that boss level, when the configuration knows it (a relic's details lead here).
  static void OnFireEnterDungeon(SceneLogic* fromScene, int stage, int level);
  // The level that the scene opens at its start, once.
  static void ReserveStage(int stage, int level) { reservedStage_ = Reserved{stage, level}; }

  void OnEnterFight(const BossDungeonStageConfig& config, int tryCount);
  void OnOpenLobbyUI();
  void OnExitFightScene();
  void SetGamePaused(bool paused);
  void OpenCoinPurchase();

  bool IsStartFight() const { return isStartFight_; }
  bool IsGameOver() const { return gameOver_; }
  bool IsResultOpen() const;
  BossFight* Boss() const { return fight_.get(); }

  int GetUserPossessionOf(PossessionType type) const override;
  Event<>& OnUpdatePossessionInfo() override;
  FightData* GetCurrentFightData() override { return fight_ ? &fight_->CurrentFightData() : nullptr; }
  IUserPossessionContext* PossessionContext() override { return this; }
  void OnCloseFightTabUI() override;
  SlotFight* Fight() const override { return fight_.get(); }
  // The fight shop is the normal dungeon's, paid the same way.
  IDungeonHost* Host() const override;

 protected:
  void OnStart() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  bool OnBackBtn() override;

 private:
  struct Reserved {
    int stage = 0;
    int level = 0;
  };

  void BindButtons();
  void OnGameStart();
  void OnGameStateChanged();
  void OnCharStateChanged(const CharLogic& character);
  void OnGameOver();
  void OnProcEndNormalFight();
  void OpenResult(bool saved);
  void RefreshCounters();
  Routine GameOverRoutine();
  Routine EndAfterClear();
  Routine BossEntrance();

  static inline std::optional<Reserved> reservedStage_;

  std::optional<View> view_;
  IBossDungeonHost* host_ = nullptr;
  std::optional<FightServices> services_;
  std::unique_ptr<BossFight> fight_;
  const BossDungeonStageConfig* currentStage_ = nullptr;
  bool isStartFight_ = false;
  bool gamePaused_ = false;
  bool gameOver_ = false;
  bool clearLevel_ = false;
  bool requesting_ = false;
  bool exited_ = false;
  Event<> noPossessions_;
};

void BuildBossDungeonScene(SceneObject& root);

}  // namespace morvane

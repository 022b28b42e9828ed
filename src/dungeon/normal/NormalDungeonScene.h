// The scene "NormalDungeon": stage after stage of monster waves, fought with the slot machine. It runs one
// NormalFight under the fight view, the reels and the spin panel; fades between stages; turns kills into coins that
// fly to their counters; slows the game for a boss's entrance; and at the end sends the result, shows it, and goes
// back to the lobby once the server has answered. The back key pauses the fight behind the exit popup.
#pragma once

#include <memory>
#include <optional>

#include "dungeon/pages/IFightShopPageContext.h"
#include "fight/run/NormalFight.h"
#include "frame/scene/QORSceneLogic.h"
#include "net/client/IUserPossessionContext.h"

namespace morvane {

class BossWarningUI;
class ButtonControl;
class CanvasGroup;
class Fader;
class FightInputControlUI;
class FightIntroFadeProduction;
class FightSkillButtonControl;
class FightMiniMapUI;
class FightPossessionBoxUI;
class FightSceneTabs;
class FlyInRewards;
class FightView;
class IDungeonHost;
class Image;
class Label;
class NormalDungeonResultDialog;
class SlotMachineScoreUI;
class SlotMissionRewardPopup;
class SlotReels;
class UiRect;

class NormalDungeonScene final : public QORSceneLogic, public IUserPossessionContext, public IFightShopPageContext {
 public:
  static constexpr float kStartFadeSeconds = 3;
  static constexpr float kStageFadeDelay = 2;
  static constexpr float kStageFadeSeconds = 3;
  static constexpr float kGameOverDelay = 3;
  static constexpr float kBossSlowScale = 0.3f;
  static constexpr float kBossSlowSeconds = 3;
  static constexpr float kBossWarningSeconds = 4;
  static constexpr int kGoldPerIcon = 5;

  struct Counters {
    FightPossessionBoxUI& gold;
    FightPossessionBoxUI& jewel;
    FightPossessionBoxUI& medal;
    Label& stage;
    FightMiniMapUI& miniMap;
  };

  struct Mission {
    CanvasGroup& panel;
    Image& stone;
    Image& rewardIcon;
    Label& reward;
    Label& time;
    SlotMissionRewardPopup& popup;
  };

  struct Dialogs {
    UiRect& exitPopup;
    ButtonControl& exitLeave;
    ButtonControl& exitStay;
    NormalDungeonResultDialog& result;
  };

  struct View {
    FightView& fight;
    Fader& fader;
    FightIntroFadeProduction& intro;
    SlotReels& reels;
    FightInputControlUI& input;
    FightSkillButtonControl& skill;
    SlotMachineScoreUI& score;
    ButtonControl& pause;
    BossWarningUI& bossWarning;
    FlyInRewards& flyIn;
    UiRect& dropTarget;
    UiRect& goldTarget;
    UiRect& jewelTarget;
    FightSceneTabs& tabs;
    Counters counters;
    Mission mission;
    Dialogs dialogs;
  };

  static constexpr std::string_view kSceneName = "NormalDungeon";

  ~NormalDungeonScene() override;
  void SetView(View view) { view_.emplace(view); }
  // Leaves `fromScene` for this one through the loading scene.
  static void Load(SceneLogic* fromScene);

  // The exit popup's "leave": ends the run by sending its result.
  void OnShowGameResultPopDialog();
  // The result dialog's exit: leaves once the server has answered.
  void OnExitFightScene();
  void SetGamePaused(bool paused);

  // The player's amounts with the gains of the run, which the fight's prices are paid from.
  int GetUserPossessionOf(PossessionType type) const override;
  Event<>& OnUpdatePossessionInfo() override;

  FightData* GetCurrentFightData() override { return fight_ ? &fight_->CurrentFightData() : nullptr; }
  IUserPossessionContext* PossessionContext() override { return this; }
  void OnCloseFightTabUI() override;
  SlotFight* Fight() const override { return fight_.get(); }
  IDungeonHost* Host() const override { return host_; }
  NormalFight* Normal() const { return fight_.get(); }
  bool IsGameOver() const { return gameOver_; }
  bool IsResultSent() const { return resultSent_; }
  bool HasResultReply() const { return resultReply_; }

 protected:
  void OnStart() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  bool OnBackBtn() override;

 private:
  void BindButtons();
  void OnGameStateChanged();
  void OnCharStateChanged(const CharLogic& character, CharState previous);
  void OnGain(const FightGain& gain);
  void OnDropItem(const FightDropItemInfo& item, int fromCharId);
  void OnMissionCompleted(FightSlotMissions::Mission mission);
  void OnGameOver();
  void OnBackKey();
  void RefreshCounters();
  void RefreshMission();
  Vec2 FieldPoint(int charId) const;
  Routine BossEntrance();
  Routine EndAfterClear();

  std::optional<View> view_;
  IDungeonHost* host_ = nullptr;
  std::unique_ptr<NormalFight> fight_;
  bool gamePaused_ = false;
  bool gameOver_ = false;
  bool resultSent_ = false;
  bool resultReply_ = false;
  bool resultError_ = false;
  bool exitRequested_ = false;
  bool exited_ = false;
  Event<> noPossessions_;
};

// Lays the slot-machine fight screen out under `mainView`, with its world under `root`: the field and its widgets,
// the reels and the spin panel, the exit popup and the result dialog. The boss dungeon fights on the same screen.
NormalDungeonScene::View BuildSlotFightScreen(SceneObject& root, SceneObject& mainView);
void BuildNormalDungeonScene(SceneObject& root);

}  // namespace morvane

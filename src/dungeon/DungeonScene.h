// What the dungeon scenes share. DungeonScene is the base of all three: the pause, passed on only on a change; the
// game clock at normal speed whenever a scene starts or ends; the vibration that ends a fight, when the player's
// option asks for it; the music; and leaving once. SlotFightScene adds what the normal and the boss dungeon share on
// the slot-machine fight screen: its view, the stage and currency counters, the coins that fly to them, the slot
// missions and their payout, the score, the skill button, the in-fight pages, and a boss's entrance with its warning
// and slow motion.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "dungeon/pages/IFightShopPageContext.h"
#include "fight/run/SlotFight.h"
#include "frame/scene/QORSceneLogic.h"
#include "net/client/IUserPossessionContext.h"

namespace morvane {

class BossWarningUI;
class ButtonControl;
class CanvasGroup;
class Fader;
class FightInputControlUI;
class FightIntroFadeProduction;
class FightMiniMapUI;
class FightPossessionBoxUI;
class FightSceneTabs;
class FightSkillButtonControl;
class FightView;
class FightDropItemFluidFx;
class PossessionFluidAnimFx;
class Image;
class Label;
class FightBuffItemUI;
class NormalDungeonResultDialog;
class PowerSavingModeLogic;
class SlotMachineScoreUI;
class SlotMissionRewardPopup;
class SlotReels;
class UiRect;

// The popup that asks before a fight is left.
struct FightExitPopup {
  UiRect& root;
  ButtonControl& leave;
  ButtonControl& stay;
};

class DungeonScene : public QORSceneLogic {
 public:
  // How long the player is told that a fight could not start.
  static constexpr float kCannotStartMessageSeconds = 3;

  // Only a change is passed on, to OnPauseChanged.
  void SetGamePaused(bool paused);
  bool IsGamePaused() const { return gamePaused_; }
  // The game clock stands still while a rewarded video plays; the fight then stands still as a whole, its fighters and
  // effects too, and goes on where it was once the clock runs again, unless the scene itself paused it meanwhile.
  bool IsClockStopped() const { return clockStopped_; }

  // A vibration when the player's option for the end of a fight is on.
  static void VibrateOnFightEnd();
  static void PlayMusic(std::string_view name);
  // Leaves power saving, when it is on, so that the screen shows what comes next.
  static void WakeFromPowerSaving(PowerSavingModeLogic* logic);

 protected:
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;

  // With the pause of the scene or of the game clock.
  void OnPauseChanged(bool paused) override = 0;
  // True the first time only; the clock is back at normal speed for the scene that follows.
  bool BeginExit();
  // Logs why the scene has no fight and tells the player in a message that closes after `seconds`, or stays when they
  // are 0; the scene's ways out still work.
  static void TellCannotStart(std::string_view why, float seconds = kCannotStartMessageSeconds);
  // Makes the words and numbers of every canvas ready, so that the popups, banners and counters of a fight show them
  // without waiting for the rasteriser: once, at the end of the start, when all that the scene shows is wired.
  static void RehearseTexts();

 private:
  bool gamePaused_ = false;
  bool clockStopped_ = false;
  bool exited_ = false;
};

class SlotFightScene : public DungeonScene, public IUserPossessionContext, public IFightShopPageContext {
 public:
  static constexpr float kStageFadeDelay = 2;
  static constexpr float kStageFadeSeconds = 3;
  static constexpr float kGameOverDelay = 3;
  static constexpr float kBossSlowScale = 0.3f;
  static constexpr float kBossSlowSeconds = 3;
  static constexpr float kBossWarningSeconds = 4;
  // How long a boss's entrance waits at most for the hero to walk into view.
  static constexpr float kMostWaitForHero = 4;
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

  // The progress of one achievement, with the reward of its next level.
  struct Achievement {
    CanvasGroup& panel;
    Label& goal;
    Label& reward;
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
    PossessionFluidAnimFx& possessionFluidFx;
    FightDropItemFluidFx& dropItemFluidFx;
    FightSceneTabs& tabs;
    Counters counters;
    Mission mission;
    Dialogs dialogs;
    FightBuffItemUI& buffs;
    Achievement achievement;
    PowerSavingModeLogic* powerSaving = nullptr;
    // Where a toast shows during the fight.
    const UiRect* toastBand = nullptr;
    // Shown over the closed bars when the fight cannot start.
    ButtonControl* leaveUnstarted = nullptr;
  };

  bool IsGameOver() const override { return gameOver_; }

  // The player's amounts with the gains of the fight, which the fight's prices are paid from.
  int GetUserPossessionOf(PossessionType type) const override;
  Event<>& OnUpdatePossessionInfo() override;
  FightData* GetCurrentFightData() override { return slot_ ? &slot_->CurrentFightData() : nullptr; }
  IUserPossessionContext* PossessionContext() override { return this; }
  void OnCloseFightTabUI() override;
  SlotFight* Fight() const override { return slot_; }
  // A fight's fighters fill the field, from their heads and health bars under the counters down to the ground, and
  // the counters and reels the rest; toasts show compact in the band left on the grass beside the buffs, and wait
  // while a mission's reward shows there, while the winners pose and while the curtain covers the field. Over the
  // result they come from the top edge, into the band it leaves free.
  ToastPlace ToastPlacement() const override;

 protected:
  void FixedUpdate() override;
  void Update() override;
  // After every step and routine of the frame, so that what a banner covers goes quiet in the frame it comes.
  void LateUpdate() override;
  void OnPauseChanged(bool paused) override;

  void SetScreen(const View& view) { screen_.emplace(view); }
  bool HasScreen() const { return screen_.has_value(); }
  View& Screen() { return *screen_; }
  const View& Screen() const { return *screen_; }

  // Wires the fight to the screen once, after its simulation has been given the field: counters, mission, missions'
  // payout, gains flying in, the skill's result, the shop asked for when the spins run out, and a boss's entrance.
  void WireFight(SlotFight& fight);
  // The counters show the record as it is now; call it again once a new fight has set the record up.
  void InitCounters();
  // Hands the input its views and the skill button its hero; call it when a fight is about to start.
  void StartInput();
  void RefreshCounters();
  void RefreshMission();
  // At the end of a run: the pages go, and with them the shop's question, whose answer could no longer be bought.
  void CloseWhatTheEndLeavesPointless();
  // A fight is on the screen, running or ending; its result is open.
  virtual bool ShowsFight() const { return true; }
  virtual bool ShowsResult() const = 0;
  // The ticks run while this holds.
  virtual bool IsFightTicking() const { return slot_ && !gameOver_ && !IsGamePaused(); }
  // Whether the spin panel, the missions and the spin budget tick on the game clock, and so slow down with the fight's
  // slow motion, or on the engine's clock at full speed. The fight itself always runs on the game clock.
  virtual bool TicksOnGameClock() const { return true; }
  // Whether a slow motion of the scene's own, which restores the clock itself, is running; the boss's entrance then
  // leaves the clock to it.
  virtual bool HoldsSlowMotion() const { return false; }
  virtual std::string StageText(const FightData& record) const = 0;
  // The last stage was cleared; the fight ends after kGameOverDelay.
  virtual void OnStageCleared() {}
  // The field's point over a character's head, or its middle.
  Vec2 FieldPoint(int charId) const;
  // The hero's figure lies wholly within the field's view (or there is no hero to wait for).
  bool HeroStandsInView() const;

  bool gameOver_ = false;

 private:
  void OnGameStateChanged();
  void OnGain(const FightGain& gain);
  void OnMissionCompleted(const FightSlotMissions::Mission& mission);
  // Pays the rewards whose box has not come in yet, without their rain.
  void PayHeldMissions();
  Routine BossEntrance();
  // The winners' pose after a clear, then the curtain, or the end of the run after the last stage.
  Routine PoseAfterClear(bool lastStage);

  std::optional<View> screen_;
  SlotFight* slot_ = nullptr;
  Event<> noPossessions_;
  bool posing_ = false;
};

}  // namespace morvane

/*
 * Runs the boss scene as one flow: start up, show the lobby, fight or sweep a level, show the
 * result, return to the lobby. A level passes from the lobby's callback to OnEnterFight, which
 * asks the host to enter it or to book a sweep; the reply leads to OnGameStart or straight to
 * OpenResult. A fight's end runs OnGameOver, GameOverRoutine and OpenResult, and closing the
 * result restores the lobby. The flags requesting_, isStartFight_ and gameOver_ keep these steps
 * from overlapping, while WatchDay polls for a new game day beside them.
 */
#include "dungeon/boss/BossDungeonScene.h"

#include "config/ConfigLookups.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/boss/BossDungeonFightResultDialog.h"
#include "dungeon/boss/BossDungeonHost.h"
#include "dungeon/boss/BossDungeonLobbyUI.h"
#include "dungeon/boss/BossFightEnterDialog.h"
#include "dungeon/fight/BossWarningUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightIntroFadeProduction.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FightPossessionBoxUI.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/host/DungeonHost.h"
#include "dungeon/pages/FightSceneTabs.h"
#include "dungeon/slot/FightInputControlUI.h"
#include "dungeon/slot/FightSkillButtonControl.h"
#include "dungeon/slot/SlotMachineScoreUI.h"
#include "dungeon/slot/SlotMissionRewardPopup.h"
#include "dungeon/slot/SlotReels.h"
#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/audio/AudioFx.h"
#include "frame/audio/BGMControl.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/scene/LoadingScene.h"
#include "frame/time/QORTime.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/MainScene.h"
#include "lobby/pages/LobbyPages.h"
#include "net/player/DungeonRecords.h"

namespace morvane {
BossDungeonScene::~BossDungeonScene() = default;

void BossDungeonScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

// A level that the configuration does not know neither reserves anything nor loads the scene. The
// reservation is static, so it outlives the calling scene; it is made before the load so that
// OnStart finds it.
void BossDungeonScene::OnFireEnterDungeon(SceneLogic* fromScene, int stage, int level) {
  const ConfigLookups* config = AppContext::GameConfigData();
  if (!config || !config->BossDungeonFightStageConfig().FindBossStage(stage, level)) return;
  ReserveStage(stage, level);
  Load(fromScene);
}

IDungeonHost* BossDungeonScene::Host() const { return Engine::Current().FindService<IDungeonHost>(); }

// Without a view nothing is wired at all. Without a host or its services only the lobby's back
// buttons work, and fight_ stays null, which is why the later exit and cleanup paths test it.
void BossDungeonScene::OnStart() {
  SlotFightScene::OnStart();
  if (!view_) return;
  host_ = Engine::Current().FindService<IBossDungeonHost>();
  if (std::optional<FightServices> services = host_ ? host_->StartBossDungeon() : std::nullopt) {
    services_.emplace(*services);
  }
  if (!services_) {
    view_->lobby.InitLeaveOnly([this] { OnExitFightScene(); });
    return TellCannotStart("The boss dungeon has nothing to fight with");
  }
  // The fight is built on the member services_, not on the local optional, which is gone when this
  // method returns.
  fight_ = std::make_unique<BossFight>(*services_);
  BossFight& fight = *fight_;
  View& screen = Screen();
  fight.Init(screen.fight);
  screen.fight.Init(fight.Simulation());
  WireFight(fight);
  fight.OnEnded.Subscribe(this, [this] { OnGameOver(); });
  BindButtons();

  view_->enterDialog.Init(*host_, *services_);
  view_->lobby.Init(
      *host_, *services_, [this](const BossDungeonStageConfig& config, int tries) { OnEnterFight(config, tries); },
      [this] { OnExitFightScene(); }, [this] { OpenCoinPurchase(); },
      [this] { MainScene::Load(this, MainScene::PageIndex::RelicsPage); });
  view_->fightPage.Object().SetActive(false);
  // Taken and emptied in one step, so that a later visit to the scene does not open the same level
  // again.
  const std::optional<Reserved> reserved = std::exchange(reservedStage_, std::nullopt);
  StartRoutine(WatchDay());
  // Boss state from an earlier game day is renewed before the lobby shows it.
  if (!host_->IsFromEarlierDay()) return OpenLobbyAtStart(reserved);
  // This first renewal does not go through RenewDay, because the lobby must open whatever the
  // reply is: on a failure it opens with the old day's state. WatchDay is already running, and the
  // flag keeps it from sending a second request meanwhile.
  requesting_ = true;
  // The reservation is captured by value, since the local variable no longer exists when the reply
  // arrives.
  host_->Renew(Bind(this, [this, reserved](bool ok) {
    requesting_ = false;
    BackOffUnlessRenewed(ok);
    OpenLobbyAtStart(reserved);
  }));
}

void BossDungeonScene::OpenLobbyAtStart(std::optional<Reserved> reserved) {
  if (reserved) {
    view_->lobby.OnFireEnterDungeonUI(reserved->stage, reserved->level);
  } else {
    view_->lobby.OnOpenUI(false);
  }
  // With the lobby showing the day's bosses.
  RehearseTexts();
}

// Each turn takes one second off the back-off before testing it. After a failed renewal sets 30,
// the thirtieth check brings it to 0 and may ask again. The countdown goes on during a fight, but
// no renewal is sent until the fight is over.
Routine BossDungeonScene::WatchDay() {
  while (true) {
    co_await Seconds{kDayCheckSeconds};
    backOffLeft_ = std::max(0.0f, backOffLeft_ - kDayCheckSeconds);
    if (backOffLeft_ <= 0 && !isStartFight_ && host_->IsFromEarlierDay()) RenewDay();
  }
}

// A server whose day has not begun yet (the device's clock runs a little ahead) is not asked again at once.
void BossDungeonScene::BackOffUnlessRenewed(bool ok) {
  // The condition groups as (!ok || still the earlier day): a reply that succeeds but leaves the
  // old day in place also waits 30 seconds, and only a real change of day clears the wait.
  backOffLeft_ = !ok || host_->IsFromEarlierDay() ? kRenewRetrySeconds : 0;
}

// While this request is open, OnEnterFight refuses too, so no level is entered on records that the
// reply is about to replace.
void BossDungeonScene::RenewDay() {
  if (requesting_ || isStartFight_) return;
  requesting_ = true;
  host_->Renew(Bind(this, [this](bool ok) {
    requesting_ = false;
    BackOffUnlessRenewed(ok);
    if (!ok || isStartFight_) return;
    view_->lobby.OnUpdateView();
    view_->enterDialog.OnUpdateView();
  }));
}

void BossDungeonScene::OnDestroy() {
  SlotFightScene::OnDestroy();
  if (fight_) fight_->DoCleanupCurrentGame();
}

void BossDungeonScene::BindButtons() {
  View& screen = Screen();
  screen.pause.action = [this] { OnBackBtn(); };
  screen.dialogs.exitStay.action = [this] {
    Screen().dialogs.exitPopup.Object().SetActive(false);
    SetGamePaused(false);
  };
  // Leaving a running fight sends no result; its spent coin stays spent.
  screen.dialogs.exitLeave.action = [this] { OnExitFightScene(); };
  view_->coins.close.action = [this] { view_->coins.root.Object().SetActive(false); };
  // After a failed purchase the dialog stays open with its message and the button stays disabled;
  // OpenCoinPurchase enables it again when the dialog is next opened and a price exists.
  view_->coins.buy.action = [this] {
    if (requesting_) return;
    requesting_ = true;
    view_->coins.buy.SetInteractable(false);
    host_->BuyCoins(Bind(this, [this](bool ok) {
      requesting_ = false;
      if (ok) view_->coins.root.Object().SetActive(false);
      if (!ok) view_->coins.text.SetText(Tr("fight/boss/buy coin/failed"));
      view_->lobby.UpdateCoins();
    }));
  };
}

// No price means that nothing can be bought: the dialog still opens, but with the "none left"
// text, without price and icon, and with the buy button disabled.
void BossDungeonScene::OpenCoinPurchase() {
  const std::optional<DungeonCoinPaymentConfig> price = host_->CoinPrice();
  const BossDungeonConfig& settings = services_->Config.BossDungeonSettingConfig();
  view_->coins.text.SetText(
      price ? Translations::Instance().Format("fight/boss/buy enter coin message fmt", settings.RechargeCoinCount)
            : Tr("fight/boss/buy coin/none left"));
  // Cut off at zero: with a daily limit of 3 and a count of 4 the label shows 0, not -1.
  view_->coins.left.SetText(
      Translations::Instance().Format("fight/boss/buy enter coin count fmt",
                                      std::max(0, settings.MaxDailyReChargeCount - host_->Data().TryBuyCoinCount)));
  view_->coins.price.Object().SetActive(price.has_value());
  view_->coins.priceIcon.Object().SetActive(price.has_value());
  if (price) {
    view_->coins.priceIcon.SetSprite(SlotMissionRewardPopup::PossessionSprite(price->priceUnit));
    view_->coins.price.SetText(FormatAmount(price->Price));
  }
  view_->coins.buy.SetInteractable(price.has_value());
  view_->coins.root.Object().SetActive(true);
}

// Picks between sweep and fight by the player's record, not by what the dialog offered. A call is
// dropped while a request or a fight is running.
void BossDungeonScene::OnEnterFight(const BossDungeonStageConfig& config, int tryCount) {
  if (!fight_ || requesting_ || isStartFight_) return;
  const std::optional<BossDungeonFightInfo> boss =
      services_->Config.BossDungeonFightStageConfig().FindFightConfig(config.BossStageNumber);
  const UserBossStageInfo* record = host_->Data().FindStageLevel(config.BossStageNumber, config.StageLevel);
  if (!boss || !record) return;
  // Keeps the address, not a copy: the configuration entry must live until the result is sent, as
  // GameOverRoutine and StageText read it later.
  currentStage_ = &config;
  requesting_ = true;
  if (record->IsCompleteClear()) {
    // The sweep is worked out locally first, because its fight data goes along with the request.
    // If that fails nothing is sent, and the flag must be released here since no reply will do it.
    if (!fight_->Sweep(config.BossStageNumber, config.StageLevel, tryCount)) {
      requesting_ = false;
      return;
    }
    host_->SendSweep(config.BossStageNumber, config.StageLevel, tryCount, fight_->CurrentFightData(),
                     Bind(this, [this](bool ok) {
                       requesting_ = false;
                       view_->lobby.UpdateCoins();
                       // A refused sweep spent nothing; the lobby stays.
                       if (ok) OpenResult(true);
                     }));
    return;
  }
  host_->EnterLevel(config.BossStageNumber, config.StageLevel, Bind(this, [this](bool ok) {
                      requesting_ = false;
                      view_->lobby.UpdateCoins();
                      if (ok) OnGameStart();
                    }));
}

// Everything that can fail comes first, so that on a failure the lobby is still open and
// isStartFight_ still false.
void BossDungeonScene::OnGameStart() {
  const UserBossStageInfo* record =
      currentStage_ ? host_->Data().FindStageLevel(currentStage_->BossStageNumber, currentStage_->StageLevel) : nullptr;
  View& screen = Screen();
  if (!record || !fight_->Prepare(host_->MainHeroId(), currentStage_->BossStageNumber, currentStage_->StageLevel,
                                  record->CurrentEnemyIndex)) {
    LogError("The boss level cannot be fought");
    return;
  }
  view_->lobby.OnCloseUI();
  view_->fightPage.Object().SetActive(true);
  // The level's record holds the player's amounts now.
  InitCounters();
  QORTime::SetTimeScale(1);
  // clearLevel_ must start false: OnStageCleared sets it during the fight, and a value left from
  // the previous fight would be sent as this one's clear.
  gameOver_ = clearLevel_ = false;
  SetGamePaused(false);
  isStartFight_ = true;
  PlayMusic("bgm/boss");
  screen.intro.OnPrepare();
  StartInput();
  screen.fader.StartFadein(kStartFadeSeconds, [this] {
    // The player may have left while the curtain was still clearing; then the fight must not
    // start.
    if (fight_ && isStartFight_) fight_->StartGame();
  });
  screen.intro.OnStartupFadeEffect(&screen.fader);
}

// gameOver_ is set before the routine starts, so a second end signal returns at the guard and one
// fight sends one result.
void BossDungeonScene::OnGameOver() {
  if (gameOver_ || !isStartFight_) return;
  gameOver_ = true;
  VibrateOnFightEnd();
  WakeFromPowerSaving(Screen().powerSaving);
  CloseWhatTheEndLeavesPointless();
  StartRoutine(GameOverRoutine());
}

// The result is calculated after the slow motion and before the fight data is read for sending.
// The level in currentStage_ is still the one fought, as OnEnterFight changes nothing during a
// fight.
Routine BossDungeonScene::GameOverRoutine() {
  gameOverSlowMotion_ = true;
  QORTime::SetTimeScale(kSlowMotionScale);
  co_await Seconds{kSlowMotionSeconds};
  gameOverSlowMotion_ = false;
  QORTime::SetTimeScale(1);
  fight_->CalcResult();
  // A failed save opens the dialog too, with `saved` false; otherwise the scene would stay in the
  // game-over state with the back key blocked.
  host_->SendResult(currentStage_->BossStageNumber, currentStage_->StageLevel, clearLevel_, fight_->CurrentFightData(),
                    Bind(this, [this](bool ok) { OpenResult(ok); }));
}

void BossDungeonScene::OpenResult(bool saved) {
  view_->result.Open(fight_->CurrentFightData(), saved, [this] { OnOpenLobbyUI(); });
}

bool BossDungeonScene::IsResultOpen() const { return view_ && view_->result.Object().IsActive(); }

SceneLogic::ToastPlace BossDungeonScene::ToastPlacement() const {
  if (ShowsFight() || ShowsResult() || !view_ || !view_->lobbyToastBand) return SlotFightScene::ToastPlacement();
  return {.band = view_->lobbyToastBand};
}

void BossDungeonScene::OnOpenLobbyUI() {
  OnProcEndNormalFight();
  view_->lobby.OnOpenUI(true);
  // A fight may have run past midnight.
  if (host_->IsFromEarlierDay()) RenewDay();
}

// Runs after a sweep as well, when no fight page was open; the resets then just repeat the lobby's
// state.
void BossDungeonScene::OnProcEndNormalFight() {
  if (fight_) {
    fight_->SlotInput().OnCloseUp();
    fight_->DoCleanupCurrentGame();
  }
  Screen().tabs.CloseUIs();
  view_->fightPage.Object().SetActive(false);
  isStartFight_ = gameOver_ = false;
  SetGamePaused(false);
  QORTime::SetTimeScale(1);
  PlayMusic("bgm/main");
}

// The enemy number starts at 1 even when the record still holds 0, and the level reads 0 before
// one is chosen.
std::string BossDungeonScene::StageText(const FightData& record) const {
  return Translations::Instance().Format("fight/boss/stage", currentStage_ ? currentStage_->StageLevel : 0,
                                         std::max(1, record.CurrentSubStage));
}

// Closes the topmost thing first, so the order of the tests matters. The result is tested before
// gameOver_, which stays true until the lobby returns; the other way round the key could never
// leave from the result dialog. In a running fight the first press closes open tabs, the next
// pauses and asks, and another resumes.
bool BossDungeonScene::OnBackBtn() {
  if (QORSceneLogic::OnBackBtn()) {
    if (isStartFight_ && !gameOver_) SetGamePaused(false);
    return true;
  }
  if (!view_) return false;
  if (view_->coins.root.Object().IsActive()) {
    view_->coins.root.Object().SetActive(false);
    return true;
  }
  if (view_->enterDialog.IsOpen()) {
    view_->enterDialog.Close();
    return true;
  }
  if (IsResultOpen()) {
    // Until the result has finished counting, the press is swallowed without effect.
    if (view_->result.IsCounted()) OnExitFightScene();
    return true;
  }
  // From game over until the result dialog opens the result is still on its way: nothing may leave.
  if (gameOver_ || requesting_) return true;
  // In the lobby the back key leaves the scene from either view; the level view's own back button returns to the
  // bosses.
  if (!isStartFight_) {
    OnExitFightScene();
    return true;
  }
  if (Screen().tabs.IsOpen()) {
    Screen().tabs.CloseUIs();
    return true;
  }
  UiRect& popup = Screen().dialogs.exitPopup;
  if (popup.Object().IsActive()) {
    popup.Object().SetActive(false);
    SetGamePaused(false);
    return true;
  }
  SetGamePaused(true);
  popup.Object().SetActive(true);
  return true;
}

// When BeginExit refuses, nothing is cleaned up or loaded. Without a host, as after a failed
// start, the scene loads the lobby scene itself.
void BossDungeonScene::OnExitFightScene() {
  if (!BeginExit()) return;
  if (fight_) fight_->DoCleanupCurrentGame();
  if (!host_) return LoadLobbyScene(this);
  host_->OnExitFightScene();
}

}  // namespace morvane

#include "dungeon/boss/BossDungeonScene.h"

#include "config/ConfigLookups.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/DungeonHost.h"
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
#include "net/player/DungeonRecords.h"

namespace morvane {
namespace {

void PlayMusic(const std::string& name) {
  if (BGMControl* music = AppContext::HasInstance() ? AppContext::BGMController() : nullptr) music->PlayAudio(name);
}

}  // namespace

BossDungeonScene::~BossDungeonScene() = default;

void BossDungeonScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

void BossDungeonScene::OnFireEnterDungeon(SceneLogic* fromScene, int stage, int level) {
  const ConfigLookups* config = AppContext::GameConfigData();
  if (!config || !config->BossDungeonFightStageConfig().FindBossStage(stage, level)) return;
  ReserveStage(stage, level);
  Load(fromScene);
}

IDungeonHost* BossDungeonScene::Host() const { return Engine::Current().FindService<IDungeonHost>(); }

void BossDungeonScene::OnStart() {
  QORSceneLogic::OnStart();
  if (!view_) return;
  QORTime::SetTimeScale(1);
  host_ = Engine::Current().FindService<IBossDungeonHost>();
  if (std::optional<FightServices> services = host_ ? host_->StartBossDungeon() : std::nullopt) {
    services_.emplace(*services);
  }
  if (!services_) {
    LogError("The boss dungeon has nothing to fight with");
    return;
  }
  fight_ = std::make_unique<BossFight>(*services_);
  BossFight& fight = *fight_;
  NormalDungeonScene::View& screen = view_->fight;
  fight.Init(screen.fight);
  screen.fight.Init(fight.Simulation());
  fight.Simulation().onGameStateChanged.Subscribe(this, [this](FightViewLogicState) { OnGameStateChanged(); });
  fight.Simulation().onCharStateChanged.Subscribe(
      this, [this](CharLogic& character, CharState) { OnCharStateChanged(character); });
  fight.OnGain.Subscribe(this, [this](const FightGain&) { RefreshCounters(); });
  fight.OnEnded.Subscribe(this, [this] { OnGameOver(); });
  fight.OnSkillSpinResult.Subscribe(this, [this](uint64_t score) { view_->fight.skill.OnFireActiveSkill(score); });
  fight.SlotMissions().OnCompleted.Subscribe(this, [this](FightSlotMissions::Mission mission) {
    view_->fight.mission.popup.StartRain(mission.rewardType, mission.rewardCount, [this, mission] {
      if (fight_) fight_->SlotMissions().OnMissionPopup(mission);
    });
  });
  fight.InputLogicContext().OnNeedSpinCount.Subscribe(this, [this] { view_->fight.tabs.ShowFightShopPage(); });
  fight.CurrentFightData().OnUpdateFightPossessions.Subscribe(this, [this] { RefreshCounters(); });
  for (FightPossessionBoxUI* counter : {&screen.counters.gold, &screen.counters.jewel, &screen.counters.medal}) {
    counter->Init(fight.CurrentFightData());
  }
  screen.counters.miniMap.Init(fight.CurrentFightData());
  screen.tabs.Init(*this);
  BindButtons();

  view_->enterDialog.Init(*host_, *services_);
  view_->lobby.Init(
      *host_, *services_, [this](const BossDungeonStageConfig& config, int tries) { OnEnterFight(config, tries); },
      [this] { OnExitFightScene(); }, [this] { OpenCoinPurchase(); },
      [this] { MainScene::Load(this, MainScene::PageIndex::RelicsPage); });
  view_->fightPage.Object().SetActive(false);
  if (const std::optional<Reserved> reserved = std::exchange(reservedStage_, std::nullopt)) {
    view_->lobby.OnFireEnterDungeonUI(reserved->stage, reserved->level);
  } else {
    view_->lobby.OnOpenUI(false);
  }
}

void BossDungeonScene::OnDestroy() {
  QORSceneLogic::OnDestroy();
  if (Engine::Exists()) QORTime::SetTimeScale(1);
  if (fight_) fight_->DoCleanupCurrentGame();
}

void BossDungeonScene::BindButtons() {
  NormalDungeonScene::View& screen = view_->fight;
  screen.pause.action = [this] { OnBackBtn(); };
  screen.dialogs.exitStay.action = [this] {
    view_->fight.dialogs.exitPopup.Object().SetActive(false);
    SetGamePaused(false);
  };
  // Leaving a running fight sends no result; its spent coin stays spent.
  screen.dialogs.exitLeave.action = [this] { OnExitFightScene(); };
  screen.skill.FuncAction = [this](int skill) {
    if (fight_ && isStartFight_ && !gameOver_ && !gamePaused_) fight_->OnClickActiveTypeSkill(skill);
  };
  view_->coins.close.action = [this] { view_->coins.root.Object().SetActive(false); };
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

void BossDungeonScene::OpenCoinPurchase() {
  const std::optional<DungeonCoinPaymentConfig> price = host_->CoinPrice();
  view_->coins.text.SetText(Tr(price ? "fight/boss/buy coin/text" : "fight/boss/buy coin/none left"));
  view_->coins.price.Object().SetActive(price.has_value());
  view_->coins.priceIcon.Object().SetActive(price.has_value());
  if (price) {
    view_->coins.priceIcon.SetSprite(SlotMissionRewardPopup::PossessionSprite(price->priceUnit));
    view_->coins.price.SetText(FormatAmount(price->Price));
  }
  view_->coins.buy.SetInteractable(price.has_value());
  view_->coins.root.Object().SetActive(true);
}

void BossDungeonScene::OnEnterFight(const BossDungeonStageConfig& config, int tryCount) {
  if (!fight_ || requesting_ || isStartFight_) return;
  const std::optional<BossDungeonFightInfo> boss =
      services_->Config.BossDungeonFightStageConfig().FindFightConfig(config.BossStageNumber);
  const UserBossStageInfo* record = host_->Data().FindStageLevel(config.BossStageNumber, config.StageLevel);
  if (!boss || !record) return;
  currentStage_ = &config;
  requesting_ = true;
  if (record->IsCompleteClear()) {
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

void BossDungeonScene::OnGameStart() {
  const UserBossStageInfo* record =
      currentStage_ ? host_->Data().FindStageLevel(currentStage_->BossStageNumber, currentStage_->StageLevel) : nullptr;
  NormalDungeonScene::View& screen = view_->fight;
  if (!record || !fight_->Prepare(host_->MainHeroId(), currentStage_->BossStageNumber, currentStage_->StageLevel,
                                  record->CurrentEnemyIndex)) {
    LogError("The boss level cannot be fought");
    return;
  }
  view_->lobby.OnCloseUI();
  view_->fightPage.Object().SetActive(true);
  QORTime::SetTimeScale(1);
  gameOver_ = clearLevel_ = gamePaused_ = false;
  isStartFight_ = true;
  PlayMusic("bgm/boss");
  screen.intro.OnPrepare();
  screen.input.Init(fight_->SlotInput());
  fight_->SlotInput().Init(&screen.input, &screen.reels);
  fight_->SlotInput().OnStartUp();
  screen.skill.Init(fight_->Hero());
  screen.fader.StartFadein(kStartFadeSeconds, [this] {
    if (fight_ && isStartFight_) fight_->StartGame();
  });
  screen.intro.OnStartupFadeEffect();
  RefreshCounters();
}

void BossDungeonScene::FixedUpdate() {
  if (!fight_ || !isStartFight_ || gameOver_ || gamePaused_) return;
  const float dt = QORTime::FixedDeltaTime();
  fight_->FixedUpdate(dt);
  if (fight_->Simulation().GameState() != FightViewLogicState::None && !fight_->Simulation().IsPlayerDead()) {
    fight_->FixedUpdateInput(dt);
  }
}

void BossDungeonScene::Update() {
  QORSceneLogic::Update();
  if (!fight_ || !isStartFight_ || gameOver_ || gamePaused_) return;
  fight_->Update(QORTime::DeltaTime());
  if (const HeroCharLogic* hero = fight_->Hero()) view_->fight.score.SetValue(hero->ExtraAttackDamage());
  const int left = RoundToInt(std::max(0.0f, fight_->SlotMissions().RefreshTime()));
  view_->fight.mission.time.SetText(FormatText("{0:N0}s", left));
}

void BossDungeonScene::OnGameStateChanged() {
  if (gameOver_ || !fight_) return;
  const FightViewLogicState state = fight_->Simulation().GameState();
  if (state == FightViewLogicState::StageStartup || state == FightViewLogicState::StageChange) {
    view_->fight.counters.miniMap.OnUpdateMinimapInfo(fight_->FightStageMinimapInfo());
  }
  switch (state) {
    case FightViewLogicState::StageChange:
      view_->fight.fader.StartFade(1, 2, [this] {
        if (fight_ && !gameOver_) fight_->CompleteStageChange();
      });
      break;
    case FightViewLogicState::StageGameOver:
      clearLevel_ = true;
      StartRoutine(EndAfterClear());
      break;
    default: break;
  }
  RefreshCounters();
}

Routine BossDungeonScene::EndAfterClear() {
  co_await Seconds{kGameOverDelay};
  if (fight_) fight_->OnGameOver();
}

void BossDungeonScene::OnCharStateChanged(const CharLogic& character) {
  if (gameOver_ || character.IsPlayer()) return;
  if (character.CurState() == CharState::Create && character.CharFightInfo().IsBoss()) StartRoutine(BossEntrance());
  if (character.IsDead()) RefreshCounters();
}

Routine BossDungeonScene::BossEntrance() {
  QORTime::SetTimeScale(kSlowMotionScale);
  view_->fight.bossWarning.OnFireWarningUI(kBossWarningSeconds);
  co_await Seconds{kSlowMotionSeconds};
  if (!gameOver_) QORTime::SetTimeScale(1);
}

void BossDungeonScene::OnGameOver() {
  if (gameOver_ || !isStartFight_) return;
  gameOver_ = true;
  StartRoutine(GameOverRoutine());
}

Routine BossDungeonScene::GameOverRoutine() {
  QORTime::SetTimeScale(kSlowMotionScale);
  co_await Seconds{kSlowMotionSeconds};
  QORTime::SetTimeScale(1);
  fight_->CalcResult();
  host_->SendResult(currentStage_->BossStageNumber, currentStage_->StageLevel, clearLevel_, fight_->CurrentFightData(),
                    Bind(this, [this](bool ok) { OpenResult(ok); }));
}

void BossDungeonScene::OpenResult(bool saved) {
  view_->result.Open(fight_->CurrentFightData(), saved, [this] { OnOpenLobbyUI(); });
}

bool BossDungeonScene::IsResultOpen() const { return view_ && view_->result.Object().IsActive(); }

void BossDungeonScene::OnOpenLobbyUI() {
  OnProcEndNormalFight();
  view_->lobby.OnOpenUI(true);
}

void BossDungeonScene::OnProcEndNormalFight() {
  if (fight_) {
    fight_->SlotInput().OnCloseUp();
    fight_->DoCleanupCurrentGame();
  }
  view_->fight.tabs.CloseUIs();
  view_->fightPage.Object().SetActive(false);
  isStartFight_ = gameOver_ = gamePaused_ = false;
  QORTime::SetTimeScale(1);
  PlayMusic("bgm/main");
}

void BossDungeonScene::RefreshCounters() {
  if (!fight_) return;
  const FightData& record = fight_->CurrentFightData();
  view_->fight.counters.stage.SetText(Translations::Instance().Format(
      "fight/boss/stage", currentStage_ ? currentStage_->StageLevel : 0, std::max(1, record.CurrentSubStage)));
}

void BossDungeonScene::SetGamePaused(bool paused) {
  if (gamePaused_ == paused) return;
  gamePaused_ = paused;
  if (fight_) fight_->SetGamePaused(paused);
}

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
    if (view_->result.IsCounted()) OnExitFightScene();
    return true;
  }
  // From game over until the result dialog opens the result is still on its way: nothing may leave.
  if (gameOver_ || requesting_) return true;
  if (!isStartFight_) {
    view_->lobby.OnBackButtonAction();
    return true;
  }
  if (view_->fight.tabs.IsOpen()) {
    view_->fight.tabs.CloseUIs();
    return true;
  }
  UiRect& popup = view_->fight.dialogs.exitPopup;
  if (popup.Object().IsActive()) {
    popup.Object().SetActive(false);
    SetGamePaused(false);
    return true;
  }
  SetGamePaused(true);
  popup.Object().SetActive(true);
  return true;
}

void BossDungeonScene::OnExitFightScene() {
  if (std::exchange(exited_, true)) return;
  QORTime::SetTimeScale(1);
  if (fight_) fight_->DoCleanupCurrentGame();
  if (host_) host_->OnExitFightScene();
}

void BossDungeonScene::OnCloseFightTabUI() { view_->fight.tabs.CloseUIs(); }

int BossDungeonScene::GetUserPossessionOf(PossessionType type) const {
  return fight_ ? fight_->CurrentFightData().GetPossessionOf(type, FightData::CurrentFight | FightData::CurrentUser)
                : 0;
}

Event<>& BossDungeonScene::OnUpdatePossessionInfo() {
  return fight_ ? fight_->CurrentFightData().OnUpdateFightPossessions : noPossessions_;
}

}  // namespace morvane

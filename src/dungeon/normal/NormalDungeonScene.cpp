#include "dungeon/normal/NormalDungeonScene.h"

#include "dungeon/DungeonHost.h"
#include "dungeon/fight/BossWarningUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightIntroFadeProduction.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FightPossessionBoxUI.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/fight/FlyInRewards.h"
#include "dungeon/normal/NormalDungeonResultDialog.h"
#include "dungeon/pages/FightSceneTabs.h"
#include "dungeon/slot/FightInputControlUI.h"
#include "dungeon/slot/FightSkillButtonControl.h"
#include "dungeon/slot/SlotMachineScoreUI.h"
#include "dungeon/slot/SlotMissionRewardPopup.h"
#include "dungeon/slot/SlotReels.h"
#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/audio/AudioFx.h"
#include "frame/audio/BGMControl.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/scene/LoadingScene.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

constexpr std::string_view kGoldIcon = "sprites/possession/gold";
constexpr std::string_view kJewelIcon = "sprites/possession/jewel";
constexpr std::string_view kTimePieceIcon = "sprites/possession/timepiece";
constexpr std::string_view kMedalIcon = "sprites/possession/heromedal";

std::string_view StoneSprite(NineStoneIds stone) { return SlotReels::SymbolSprite(static_cast<int>(stone)); }

std::string DropSprite(const FightDropItemInfo& item) {
  std::string path;
  if (item.TypeId == RewardItemType::SoulStone) path = FormatText("sprites/hero/hero{0:000}s", item.TypeDefID);
  if (item.TypeId == RewardItemType::PartsConsumItem)
    path = FormatText("sprites/consum_items/{0:00000}", item.TypeDefID);
  return Engine::Current().Service<SpriteLibrary>().Exists(path) ? path : "fight/fx/item";
}

}  // namespace

NormalDungeonScene::~NormalDungeonScene() = default;

void NormalDungeonScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(kSceneName)); }

void NormalDungeonScene::OnStart() {
  QORSceneLogic::OnStart();
  if (!view_) return;
  host_ = Engine::Current().FindService<IDungeonHost>();
  BindButtons();
  // A slow clock must never survive a scene.
  QORTime::SetTimeScale(1);
  if (BGMControl* music = AppContext::HasInstance() ? AppContext::BGMController() : nullptr) {
    music->PlayAudio("bgm/fight");
  }
  const std::optional<FightServices> services = host_ ? host_->StartNormalDungeon() : std::nullopt;
  if (!services) {
    LogError("The normal dungeon has nothing to fight with");
    return;
  }
  fight_ = std::make_unique<NormalFight>(*services);
  NormalFight& fight = *fight_;
  fight.Init(view_->fight);
  view_->fight.Init(fight.Simulation());
  if (!fight.Prepare(host_->MainHeroId())) {
    LogError("The normal dungeon has no hero to fight with");
    return;
  }
  fight.Simulation().onGameStateChanged.Subscribe(this, [this](FightViewLogicState) { OnGameStateChanged(); });
  fight.Simulation().onCharStateChanged.Subscribe(
      this, [this](CharLogic& character, CharState previous) { OnCharStateChanged(character, previous); });
  fight.OnGain.Subscribe(this, [this](const FightGain& gain) { OnGain(gain); });
  fight.OnDropItem.Subscribe(this, [this](const FightDropItemInfo& item, int from) { OnDropItem(item, from); });
  fight.OnEnded.Subscribe(this, [this] { OnGameOver(); });
  fight.OnSkillSpinResult.Subscribe(this, [this](uint64_t score) { view_->skill.OnFireActiveSkill(score); });
  // One subscription for the whole fight: a completed mission is shown and paid once.
  fight.SlotMissions().OnCompleted.Subscribe(
      this, [this](FightSlotMissions::Mission mission) { OnMissionCompleted(mission); });
  fight.SlotMissions().OnStart.Subscribe(this, [this](FightSlotMissions::Mission) { RefreshMission(); });
  for (FightPossessionBoxUI* counter : {&view_->counters.gold, &view_->counters.jewel, &view_->counters.medal}) {
    counter->Init(fight.CurrentFightData());
  }
  view_->counters.miniMap.Init(fight.CurrentFightData());

  fight.InputLogicContext().OnNeedSpinCount.Subscribe(this, [this] { view_->tabs.ShowFightShopPage(); });
  view_->tabs.Init(*this);
  view_->input.Init(fight.SlotInput());
  fight.SlotInput().Init(&view_->input, &view_->reels);
  fight.SlotInput().OnStartUp();
  view_->intro.OnPrepare();
  view_->fader.StartFadein(kStartFadeSeconds, [this] {
    if (fight_) fight_->StartGame();
  });
  view_->skill.Init(fight.Hero());
  view_->skill.FuncAction = [this](int skill) {
    if (fight_ && !gameOver_ && !gamePaused_) fight_->OnClickActiveTypeSkill(skill);
  };
  view_->intro.OnStartupFadeEffect();
  RefreshCounters();
  RefreshMission();
}

void NormalDungeonScene::OnDestroy() {
  QORSceneLogic::OnDestroy();
  // The boss entrance may have slowed the clock; the next scene starts at normal speed whatever happens here.
  if (Engine::Exists()) QORTime::SetTimeScale(1);
  if (fight_) fight_->DoCleanupCurrentGame();
}

void NormalDungeonScene::BindButtons() {
  view_->pause.action = [this] { OnBackKey(); };
  view_->dialogs.exitStay.action = [this] {
    view_->dialogs.exitPopup.Object().SetActive(false);
    if (!resultSent_) SetGamePaused(false);
  };
  view_->dialogs.exitLeave.action = [this] {
    view_->dialogs.exitPopup.Object().SetActive(false);
    OnShowGameResultPopDialog();
  };
}

void NormalDungeonScene::FixedUpdate() {
  if (!fight_ || gameOver_ || gamePaused_) return;
  const float dt = QORTime::FixedDeltaTime();
  fight_->FixedUpdate(dt);
  if (fight_ && fight_->Simulation().GameState() != FightViewLogicState::None && !fight_->Simulation().IsPlayerDead()) {
    fight_->FixedUpdateInput(dt);
  }
}

void NormalDungeonScene::Update() {
  QORSceneLogic::Update();
  if (!fight_ || gameOver_ || gamePaused_) return;
  fight_->Update(QORTime::DeltaTime());
  if (const HeroCharLogic* hero = fight_->Hero()) view_->score.SetValue(hero->ExtraAttackDamage());
  const int left = RoundToInt(std::max(0.0f, fight_->SlotMissions().RefreshTime()));
  view_->mission.time.SetText(FormatText("{0:N0}s", left));
}

void NormalDungeonScene::OnGameStateChanged() {
  if (gameOver_ || !fight_) return;
  const FightViewLogicState state = fight_->Simulation().GameState();
  // The map changes when a stage begins and when a change begins, before the fade.
  if (state == FightViewLogicState::StageStartup || state == FightViewLogicState::StageChange) {
    view_->counters.miniMap.OnUpdateMinimapInfo(fight_->FightStageMinimapInfo());
  }
  switch (state) {
    case FightViewLogicState::StageChange:
      view_->fader.StartFade(kStageFadeDelay, kStageFadeSeconds, [this] {
        if (fight_ && !gameOver_) fight_->CompleteStageChange();
        RefreshCounters();
      });
      break;
    case FightViewLogicState::StageGameOver: StartRoutine(EndAfterClear()); break;
    default: break;
  }
  RefreshCounters();
}

Routine NormalDungeonScene::EndAfterClear() {
  co_await Seconds{kGameOverDelay};
  if (fight_) fight_->OnGameOver();
}

void NormalDungeonScene::OnCharStateChanged(const CharLogic& character, CharState /*previous*/) {
  if (gameOver_ || character.IsPlayer()) return;
  if (character.CurState() == CharState::Create && character.CharFightInfo().IsBoss()) StartRoutine(BossEntrance());
  if (character.IsDead()) RefreshCounters();
}

Routine NormalDungeonScene::BossEntrance() {
  QORTime::SetTimeScale(kBossSlowScale);
  view_->bossWarning.OnFireWarningUI(kBossWarningSeconds);
  AudioFx::Instance()->PlayClip("fx/underground_item", 1);
  co_await Seconds{kBossSlowSeconds};
  QORTime::SetTimeScale(1);
}

Vec2 NormalDungeonScene::FieldPoint(int charId) const {
  if (const FightCharControl* control = view_->fight.CharacterOf(charId)) {
    return view_->fight.WorldToCanvas(control->HeadPosition());
  }
  return view_->fight.WorldToCanvas(view_->fight.FieldCamera().Object().WorldPosition());
}

void NormalDungeonScene::OnGain(const FightGain& gain) {
  // The icon count is the gain over five, at least one; the fly-in makes one icon of every started ten of it.
  const int icons = std::max(1, gain.Count / kGoldPerIcon);
  const Vec2 from = gain.FromCharId > 0 ? FieldPoint(gain.FromCharId) : Vec2{0, 0};
  FlyInRewards& fly = view_->flyIn;
  UiRect& medalTarget = view_->counters.medal.Object().GetOrAdd<UiRect>();
  switch (gain.Type) {
    case PossessionType::Gold:
      fly.FireCoins(from, kGoldIcon, icons, 1, view_->goldTarget);
      AudioFx::Instance()->PlayClip("fx/get_coin", 1);
      break;
    case PossessionType::Jewel: fly.FireCoins(from, kJewelIcon, icons, 1.5f, view_->jewelTarget); break;
    case PossessionType::HeroMedal: fly.FireCoins(from, kMedalIcon, icons, 1, medalTarget); break;
    default: fly.FireCoins(from, kTimePieceIcon, icons, 1, view_->jewelTarget); break;
  }
}

void NormalDungeonScene::OnDropItem(const FightDropItemInfo& item, int fromCharId) {
  // A drop of a monster already gone is only recorded.
  if (!view_->fight.CharacterOf(fromCharId)) return;
  const float scale = item.TypeId == RewardItemType::SoulStone ? 2.0f : 1.2f;
  view_->flyIn.FireDropItem(FieldPoint(fromCharId), DropSprite(item), scale, view_->dropTarget);
}

void NormalDungeonScene::OnMissionCompleted(FightSlotMissions::Mission mission) {
  view_->mission.popup.StartRain(mission.rewardType, mission.rewardCount, [this, mission] {
    if (!fight_) return;
    // Paid as an extra gain; the next mission starts.
    fight_->SlotMissions().OnMissionPopup(mission);
    RefreshMission();
  });
}

void NormalDungeonScene::RefreshMission() {
  if (!fight_) return;
  const FightSlotMissions::Mission& mission = fight_->SlotMissions().CurrentMission();
  view_->mission.panel.Object().SetActive(mission.nineStoneId != NineStoneIds::None);
  view_->mission.stone.SetSprite(StoneSprite(mission.nineStoneId));
  view_->mission.rewardIcon.SetSprite(SlotMissionRewardPopup::PossessionSprite(mission.rewardType));
  view_->mission.reward.SetText(FormatText("x{0:N0}", mission.rewardCount));
}

void NormalDungeonScene::RefreshCounters() {
  if (!fight_) return;
  const FightData& record = fight_->CurrentFightData();
  view_->counters.stage.SetText(
      Translations::Instance().Format("fight/stage", record.CurrentStage, std::max(1, record.CurrentSubStage)));
}

void NormalDungeonScene::SetGamePaused(bool paused) {
  if (gamePaused_ == paused) return;
  gamePaused_ = paused;
  if (fight_) fight_->SetGamePaused(paused);
}

bool NormalDungeonScene::OnBackBtn() {
  if (QORSceneLogic::OnBackBtn()) return true;
  OnBackKey();
  return true;
}

void NormalDungeonScene::OnBackKey() {
  if (view_->tabs.IsOpen()) return view_->tabs.CloseUIs();
  if (view_->dialogs.exitPopup.Object().IsActive()) {
    view_->dialogs.exitPopup.Object().SetActive(false);
    if (!resultSent_) SetGamePaused(false);
    return;
  }
  if (view_->dialogs.result.Object().IsActive()) {
    if (view_->dialogs.result.IsCounted()) OnExitFightScene();
    return;
  }
  // Once the run has ended the back key only leaves, after the server's reply.
  if (gameOver_ || resultSent_) return OnExitFightScene();
  SetGamePaused(true);
  view_->dialogs.exitPopup.Object().SetActive(true);
}

void NormalDungeonScene::OnGameOver() {
  if (gameOver_) return;
  gameOver_ = true;
  if (!resultSent_) OnShowGameResultPopDialog();
}

void NormalDungeonScene::OnShowGameResultPopDialog() {
  // Sent once; the run counts as ended from here on, so nothing resumes it.
  if (resultSent_ || !fight_) return;
  resultSent_ = true;
  gameOver_ = true;
  SetGamePaused(true);
  const FightNormalDungeonResultLogic result = fight_->CalcResult();
  const FightData& record = fight_->CurrentFightData();
  NormalDungeonResultDialog& dialog = view_->dialogs.result;
  dialog.InitFightData(result, record.NumMonstersKilled, record.TemplarsPoint, this, [this] { OnExitFightScene(); });
  dialog.Open();
  if (!host_) return;
  host_->SendNormalDungeonResult(record, Bind(this, [this](bool ok) {
                                   if (resultReply_) return;
                                   resultReply_ = true;
                                   resultError_ = !ok;
                                   view_->dialogs.result.OnRecvDungeonResult(ok);
                                   if (exitRequested_) OnExitFightScene();
                                 }));
}

void NormalDungeonScene::OnCloseFightTabUI() { view_->tabs.CloseUIs(); }

int NormalDungeonScene::GetUserPossessionOf(PossessionType type) const {
  return fight_ ? fight_->CurrentFightData().GetPossessionOf(type, FightData::CurrentFight | FightData::CurrentUser)
                : 0;
}

Event<>& NormalDungeonScene::OnUpdatePossessionInfo() {
  return fight_ ? fight_->CurrentFightData().OnUpdateFightPossessions : noPossessions_;
}

void NormalDungeonScene::OnExitFightScene() {
  // The exit waits for the server's reply to the result, and follows it once it comes.
  exitRequested_ = true;
  if (!resultReply_ || !host_ || std::exchange(exited_, true)) return;
  QORTime::SetTimeScale(1);
  host_->OnExitFightScene();
}

}  // namespace morvane

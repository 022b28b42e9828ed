#include "dungeon/DungeonScene.h"

#include <utility>

#include "config/GameData.h"
#include "dungeon/fight/BossWarningUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FightPossessionBoxUI.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/fight/PossessionFluidAnimFx.h"
#include "dungeon/pages/FightBuffItemUI.h"
#include "dungeon/pages/FightSceneTabs.h"
#include "dungeon/slot/FightInputControlUI.h"
#include "dungeon/slot/FightSkillButtonControl.h"
#include "dungeon/slot/SlotMachineScoreUI.h"
#include "dungeon/slot/SlotMissionRewardPopup.h"
#include "dungeon/slot/SlotReels.h"
#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "frame/audio/AudioFx.h"
#include "frame/audio/BGMControl.h"
#include "frame/context/AppContext.h"
#include "frame/time/QORTime.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/services/Notification.h"
#include "lobby/services/PowerSavingModeLogic.h"

namespace morvane {
namespace {

// Jewels fly as larger icons.
constexpr float kJewelIconScale = 1.5f;

void AnnounceRelicSlot(int slotIndex) {
  auto* notice = AppContext::HasInstance() ? AppContext::Notice<Notification>() : nullptr;
  if (!notice) return;
  const RelicSlotNotice text(slotIndex);
  notice->AddEntry({.title = text.Title, .message = text.Message});
  notice->SetDirty();
}

}  // namespace

void DungeonScene::OnStart() {
  QORSceneLogic::OnStart();
  // A slow clock must never survive a scene.
  QORTime::SetTimeScale(1);
  // The screen stays lit through a fight.
  Engine::Current().Service<Device>().SetKeepAwake(true);
}

void DungeonScene::RehearseTexts() {
  Engine::Current().Service<Painter>().Rehearse([](Painter& painter) { UiSystem::Current().RehearseTexts(painter); });
}

void DungeonScene::OnDestroy() {
  QORSceneLogic::OnDestroy();
  // A boss entrance or a game over may have slowed the clock; the next scene starts at normal speed.
  if (Engine::Exists()) QORTime::SetTimeScale(1);
}

void DungeonScene::SetGamePaused(bool paused) {
  if (gamePaused_ == paused) return;
  gamePaused_ = paused;
  if (!clockStopped_) OnPauseChanged(paused);
}

void DungeonScene::Update() {
  QORSceneLogic::Update();
  const bool stopped = QORTime::TimeScale() <= 0;
  if (stopped == clockStopped_) return;
  clockStopped_ = stopped;
  if (!gamePaused_) OnPauseChanged(stopped);
}

bool DungeonScene::BeginExit() {
  if (std::exchange(exited_, true)) return false;
  QORTime::SetTimeScale(1);
  return true;
}

void DungeonScene::TellCannotStart(std::string_view why, float seconds) {
  LogError(why);
  MessageBox::ShowMessageT("fight/msg/cannot start", seconds);
}

void DungeonScene::VibrateOnFightEnd() {
  const GameData* data = AppContext::HasInstance() ? AppContext::GameConfigData() : nullptr;
  if (!data || !data->GameOption().FightEndVibrate) return;
  if (Device* device = Engine::Current().FindService<Device>()) device->Vibrate();
}

void DungeonScene::WakeFromPowerSaving(PowerSavingModeLogic* logic) {
  if (logic && logic->IsActivePowerSavingMode()) logic->OnFireInputTrigger();
}

void DungeonScene::PlayMusic(std::string_view name) {
  if (BGMControl* music = AppContext::HasInstance() ? AppContext::BGMController() : nullptr) {
    music->PlayAudio(std::string(name));
  }
}

void SlotFightScene::WireFight(SlotFight& fight) {
  slot_ = &fight;
  View& screen = Screen();
  fight.Simulation().onGameStateChanged.Subscribe(this, [this](FightViewLogicState) { OnGameStateChanged(); });
  fight.Simulation().onCharStateChanged.Subscribe(this, [this](CharLogic& character, CharState) {
    if (gameOver_ || character.IsPlayer()) return;
    if (character.CurState() == CharState::Create && character.CharFightInfo().IsBoss()) StartRoutine(BossEntrance());
    if (character.IsDead()) RefreshCounters();
  });
  // The stage's label names the part under way, the boss's own from its entrance on.
  fight.Simulation().OnChangeSubStage.Subscribe(this, [this](int) { RefreshCounters(); });
  fight.OnGain.Subscribe(this, [this](const FightGain& gain) { OnGain(gain); });
  fight.OnSkillSpinResult.Subscribe(this, [this](uint64_t score) { Screen().skill.OnFireActiveSkill(score); });
  // One subscription for the whole scene: a completed mission is shown and paid once.
  fight.SlotMissions().OnCompleted.Subscribe(
      this, [this](FightSlotMissions::Mission mission) { OnMissionCompleted(mission); });
  fight.SlotMissions().OnStart.Subscribe(this, [this](FightSlotMissions::Mission) { RefreshMission(); });
  fight.Runner().OnRelicSlotUnlocked.Subscribe(this, [](int slotIndex) { AnnounceRelicSlot(slotIndex); });
  fight.InputLogicContext().OnNeedSpinCount.Subscribe(this, [this] { Screen().tabs.ShowFightShopPage(); });
  InitCounters();
  screen.buffs.Init(fight.Services().Config, fight.Services().Player);
  screen.tabs.Init(*this);
  screen.skill.FuncAction = [this](int skill) {
    if (slot_ && IsFightTicking()) slot_->OnClickActiveTypeSkill(skill);
  };
}

void SlotFightScene::InitCounters() {
  View& screen = Screen();
  for (FightPossessionBoxUI* counter : {&screen.counters.gold, &screen.counters.jewel, &screen.counters.medal}) {
    counter->Init(slot_->CurrentFightData());
  }
  screen.counters.miniMap.Init(slot_->CurrentFightData());
}

void SlotFightScene::StartInput() {
  View& screen = Screen();
  screen.reels.SetStones(&slot_->NineStoneLogic());
  screen.input.Init(slot_->SlotInput());
  slot_->SlotInput().Init(&screen.input, &screen.reels);
  screen.reels.Open();
  slot_->SlotInput().OnStartUp();
  screen.skill.Init(slot_->Hero());
  RefreshCounters();
  RefreshMission();
}

void SlotFightScene::FixedUpdate() {
  if (!IsFightTicking()) return;
  slot_->FixedUpdate(QORTime::FixedDeltaTime());
  if (slot_->Simulation().GameState() != FightViewLogicState::None && !slot_->Simulation().IsPlayerDead()) {
    slot_->FixedUpdateInput(TicksOnGameClock() ? QORTime::FixedDeltaTime() : EngineClock::kFixedDelta);
  }
}

void SlotFightScene::Update() {
  DungeonScene::Update();
  // A reward completed while a boss's warning, the winners' pose or the curtain has the field is paid in its time,
  // unseen, and shows once they have gone.
  Screen().mission.popup.Hold(!gameOver_ &&
                              (posing_ || Screen().bossWarning.IsShowing() || Screen().fader.CurrentColor().a > 0));
  if (!IsFightTicking()) return;
  slot_->Update(TicksOnGameClock() ? QORTime::DeltaTime() : FrameDelta());
  if (const HeroCharLogic* hero = slot_->Hero()) Screen().score.SetValue(hero->ExtraAttackDamage());
  const int left = RoundToInt(std::max(0.0f, slot_->SlotMissions().RefreshTime()));
  Screen().mission.time.SetText(FormatText("{0:N0}s", left));
}

void SlotFightScene::LateUpdate() {
  DungeonScene::LateUpdate();
  // The slot damage pill lies under the boss warning; its words would read through the warning's as it fades.
  if (HasScreen()) Screen().score.SetQuiet(Screen().bossWarning.IsShowing());
}

void SlotFightScene::OnPauseChanged(bool paused) {
  if (slot_) slot_->SetGamePaused(paused);
}

void SlotFightScene::OnGameStateChanged() {
  if (gameOver_ || !slot_) return;
  const FightViewLogicState state = slot_->Simulation().GameState();
  // The map changes when a stage begins and when a change begins, before the fade.
  if (state == FightViewLogicState::StageStartup || state == FightViewLogicState::StageChange) {
    Screen().counters.miniMap.OnUpdateMinimapInfo(slot_->FightStageMinimapInfo());
  }
  switch (state) {
    case FightViewLogicState::StageChange: StartRoutine(PoseAfterClear(false)); break;
    case FightViewLogicState::StageGameOver:
      OnStageCleared();
      StartRoutine(PoseAfterClear(true));
      break;
    default: break;
  }
  RefreshCounters();
}

// The winners pose at once, on the clear's own time: the curtain starts to fall two seconds after the change, the
// end comes three seconds after the last stage. A boss's warning keeps its time over the controls and above the
// curtain; a reward waits out of sight for both the warning and the pose (and the curtain), and rains once they have
// gone.
Routine SlotFightScene::PoseAfterClear(bool lastStage) {
  posing_ = true;
  if (lastStage) {
    co_await Seconds{kGameOverDelay};
    PayHeldMissions();
    if (slot_) slot_->OnGameOver();
    co_return;
  }
  Screen().fader.StartFade(kStageFadeDelay, kStageFadeSeconds, [this] {
    posing_ = false;
    if (slot_ && !gameOver_) slot_->CompleteStageChange();
    RefreshCounters();
  });
}

Routine SlotFightScene::BossEntrance() {
  // A lair resumed at its boss brings the boss on while the hero is still walking onto the field; the warning waits
  // until the hero stands in view, so that it announces a fight the player can see.
  for (float waited = 0; waited < kMostWaitForHero && !HeroStandsInView(); waited += FrameDelta()) {
    co_await NextFrame{};
  }
  // A fight that ended or cleared its stage meanwhile has nothing left to announce.
  if (gameOver_ || !slot_ || slot_->Simulation().GameState() != FightViewLogicState::Fighting) co_return;
  QORTime::SetTimeScale(kBossSlowScale);
  Screen().bossWarning.OnFireWarningUI(kBossWarningSeconds);
  AudioFx::Instance()->PlayClip("fx/underground_item", 1);
  co_await Seconds{kBossSlowSeconds};
  // Also after a death or a leave meanwhile; only a slow motion of the scene's own ending keeps the clock.
  if (!HoldsSlowMotion()) QORTime::SetTimeScale(1);
}

bool SlotFightScene::HeroStandsInView() const {
  const HeroCharLogic* hero = slot_ ? slot_->Hero() : nullptr;
  return !hero || Screen().fight.StandsInView(hero->CharId());
}

Vec2 SlotFightScene::FieldPoint(int charId) const {
  const FightView& field = Screen().fight;
  if (const FightCharControl* control = field.CharacterOf(charId)) return field.WorldToCanvas(control->HeadPosition());
  return field.WorldToCanvas(field.FieldCamera().Object().WorldPosition());
}

void SlotFightScene::OnGain(const FightGain& gain) {
  // The icon count is the gain over five, at least one; the fly-in makes one icon of every started ten of it.
  const int icons = std::max(1, gain.Count / kGoldPerIcon);
  // A mission's reward flies from the box that announces it.
  const SceneObject* rewardBox = Screen().mission.popup.Object().Find("Info");
  const UiRect* rewardRect = rewardBox ? rewardBox->Get<UiRect>() : nullptr;
  const Vec2 from = gain.FromCharId > 0 ? FieldPoint(gain.FromCharId)
                    : rewardRect        ? rewardRect->CanvasBounds().Center()
                                        : Vec2{0, 0};
  Screen().possessionFluidFx.FireCoins(from, gain.Type, icons,
                                       gain.Type == PossessionType::Jewel ? kJewelIconScale : 1);
  if (gain.Type == PossessionType::Gold) AudioFx::Instance()->PlayClip("fx/get_coin", 1);
}

void SlotFightScene::PayHeldMissions() {
  if (!slot_ || !HasScreen()) return;
  SlotMissionRewardPopup& popup = Screen().mission.popup;
  popup.PayUnpaid();
  // What waited out of sight stays so: the result comes now.
  if (popup.IsHeld()) popup.Object().SetActive(false);
}

void SlotFightScene::OnMissionCompleted(const FightSlotMissions::Mission& mission) {
  Screen().mission.popup.StartRain(mission.rewardType, mission.rewardCount, [this, mission] {
    if (!slot_) return;
    // Paid as a gain; the next mission starts.
    slot_->SlotMissions().OnMissionPopup(mission);
    RefreshMission();
  });
}

void SlotFightScene::RefreshMission() {
  if (!slot_) return;
  const FightSlotMissions::Mission& mission = slot_->SlotMissions().CurrentMission();
  Mission& panel = Screen().mission;
  panel.panel.Object().SetActive(mission.nineStoneId != NineStoneIds::None);
  panel.stone.SetSprite(Screen().reels.SpriteOf(static_cast<int>(mission.nineStoneId)));
  panel.rewardIcon.SetSprite(SlotMissionRewardPopup::PossessionSprite(mission.rewardType));
  panel.reward.SetText(FormatText("x{0:N0}", mission.rewardCount));
}

void SlotFightScene::RefreshCounters() {
  if (slot_) Screen().counters.stage.SetText(StageText(slot_->CurrentFightData()));
}

void SlotFightScene::OnCloseFightTabUI() { Screen().tabs.CloseUIs(); }

void SlotFightScene::CloseWhatTheEndLeavesPointless() {
  PayHeldMissions();
  posing_ = false;
  // At once, with the question the shop asked: nothing of them may lie over the result as it comes in.
  if (HasScreen()) Screen().tabs.CloseUIsAtOnce();
}

int SlotFightScene::GetUserPossessionOf(PossessionType type) const {
  return slot_ ? slot_->CurrentFightData().GetPossessionOf(type, FightData::CurrentFight | FightData::CurrentUser) : 0;
}

Event<>& SlotFightScene::OnUpdatePossessionInfo() {
  return slot_ ? slot_->CurrentFightData().OnUpdateFightPossessions : noPossessions_;
}

SceneLogic::ToastPlace SlotFightScene::ToastPlacement() const {
  if (ShowsResult()) return {.fromTop = true};
  if (!ShowsFight()) return {};
  // A mission's reward and the boss warning take the band while they show.
  if (!HasScreen() || !Screen().toastBand || Screen().mission.popup.IsShowing() || Screen().bossWarning.IsShowing())
    return {.waits = true};
  // A dimmed screen draws nothing but its overlay; toasts show once it lifts.
  if (Screen().powerSaving && Screen().powerSaving->IsActivePowerSavingMode()) return {.waits = true};
  // The winners' pose and the curtain over the field have their turn alone; a toast comes back once it is open.
  if (posing_ || Screen().fader.CurrentColor().a > 0) return {.waits = true};
  // The pages and the exit popup lie over the band; a toast comes once they have gone.
  if (Screen().tabs.IsShown() || Screen().dialogs.exitPopup.Object().IsActive()) return {.waits = true};
  return {.band = Screen().toastBand};
}

}  // namespace morvane

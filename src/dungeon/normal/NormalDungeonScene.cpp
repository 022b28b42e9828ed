#include "dungeon/normal/NormalDungeonScene.h"

#include "config/GameData.h"
#include "config/lobby/AchievementsConfig.h"
#include "dungeon/fight/BossWarningUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightDropItemFluidFx.h"
#include "dungeon/fight/FightIntroFadeProduction.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FightPossessionBoxUI.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/host/DungeonHost.h"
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
#include "frame/ui/ButtonControl.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/services/AchievementsLogic.h"
#include "lobby/services/PowerSavingModeLogic.h"
#include "net/player/AchievementRecords.h"

namespace morvane {
namespace {}  // namespace

NormalDungeonScene::~NormalDungeonScene() = default;

void NormalDungeonScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

std::vector<LoadingScene::PreparationStep> NormalDungeonScene::Preparation() {
  const IDungeonHost* host = Engine::Current().FindService<IDungeonHost>();
  const GameData* data = AppContext::GameConfigData();
  if (!host || !data) return {};
  return FightView::Rehearsal(*data, host->MainHeroId(), kPreparedStages);
}

void NormalDungeonScene::OnStart() {
  SlotFightScene::OnStart();
  if (!HasScreen()) return;
  host_ = Engine::Current().FindService<IDungeonHost>();
  BindButtons();
  PlayMusic("bgm/fight");
  const std::optional<FightServices> services = host_ ? host_->StartNormalDungeon() : std::nullopt;
  if (!services) return CannotStart("The normal dungeon has nothing to fight with");
  fight_ = std::make_unique<NormalFight>(*services);
  NormalFight& fight = *fight_;
  View& screen = Screen();
  fight.Init(screen.fight);
  screen.fight.Init(fight.Simulation());
  if (!fight.Prepare(host_->MainHeroId())) return CannotStart("The normal dungeon has no hero to fight with");
  WireFight(fight);
  // The stage's ribbon shrinks its text to fit: with the first stage shown, its words and numbers are made ready at
  // the sizes that every stage's text takes.
  RefreshCounters();
  fight.OnDropItem.Subscribe(this, [this](const FightDropItemInfo& item, int from) { OnDropItem(item, from); });
  fight.OnEnded.Subscribe(this, [this] { OnGameOver(); });
  screen.intro.OnPrepare();
  StartInput();
  screen.fader.StartFadein(kStartFadeSeconds, [this] {
    if (fight_) fight_->StartGame();
  });
  if (AchievementsLogic* achievements = AppContext::HasInstance() ? AppContext::Achievements() : nullptr) {
    achievements->OnCompletedAchievements.Subscribe(this, [this](int id) { OnCompletedAchievements(id); });
  }
  OnCompletedAchievements(kAchievementsId);
  screen.intro.OnStartupFadeEffect(&screen.fader);
  RehearseTexts();
}

void NormalDungeonScene::CannotStart(std::string_view why) {
  // The bars stay closed over a field and controls that have nothing to do, so the message stays and a button under
  // it is the way out that the player sees.
  TellCannotStart(why, 0);
  Screen().intro.StayClosed();
  if (ButtonControl* leave = Screen().leaveUnstarted) {
    leave->Object().SetActive(true);
    leave->action = [this] { OnExitFightScene(); };
  }
  // No run to send or resume: the back key and the pause button lead straight out, so the exit popup never opens.
  // A fight made but not prepared stays, since the field view already holds its simulation.
  gameOver_ = true;
  resultSent_ = true;
  resultReply_ = true;
  Screen().fader.StartFadein(kStartFadeSeconds, [] {});
}

void NormalDungeonScene::OnCompletedAchievements(int id) {
  if (id != kAchievementsId) return;
  Achievement& panel = Screen().achievement;
  panel.panel.SetAlpha(0);
  const AchievementsLogic* achievements = AppContext::HasInstance() ? AppContext::Achievements() : nullptr;
  const UserAchievementsData* record = achievements ? achievements->GetAchievements(id) : nullptr;
  const AchievementsConfig* config = record && record->IsActive() ? record->Config() : nullptr;
  const int reward = config ? config->GetRewardCount(record->LevelCompletionNotified) : 0;
  if (reward <= 0) return;
  panel.goal.SetText(FormatText("{0:N0}", record->GoalPoint));
  panel.reward.SetText(FormatText("{0:N0}", reward));
  StartRoutine(Tween::Fade(&panel.panel, 1, kAchievementFadeSeconds, Ease::Smooth));
}

void NormalDungeonScene::OnDestroy() {
  SlotFightScene::OnDestroy();
  if (fight_) fight_->DoCleanupCurrentGame();
}

void NormalDungeonScene::BindButtons() {
  Screen().pause.action = [this] { OnBackKey(); };
  Screen().dialogs.exitStay.action = [this] {
    Screen().dialogs.exitPopup.Object().SetActive(false);
    if (!resultSent_) SetGamePaused(false);
  };
  Screen().dialogs.exitLeave.action = [this] {
    Screen().dialogs.exitPopup.Object().SetActive(false);
    OnShowGameResultPopDialog();
  };
}

void NormalDungeonScene::OnDropItem(const FightDropItemInfo& item, int fromCharId) {
  // A drop of a monster already gone is only recorded.
  if (!Screen().fight.CharacterOf(fromCharId)) return;
  const float scale = item.TypeId == RewardItemType::SoulStone ? 2.0f : 1.2f;
  Screen().dropItemFluidFx.FireDropItem(FieldPoint(fromCharId), item, scale);
}

std::string NormalDungeonScene::StageText(const FightData& record) const {
  return Translations::Instance().Format("fight/stage", record.CurrentStage, std::max(1, record.CurrentSubStage));
}

bool NormalDungeonScene::OnBackBtn() {
  if (QORSceneLogic::OnBackBtn()) return true;
  OnBackKey();
  return true;
}

void NormalDungeonScene::OnBackKey() {
  // Power saving first wakes the screen.
  if (PowerSavingModeLogic* mode = Screen().powerSaving; mode && mode->IsActivePowerSavingMode()) {
    return WakeFromPowerSaving(mode);
  }
  if (Screen().tabs.IsOpen()) return Screen().tabs.CloseUIs();
  if (Screen().dialogs.exitPopup.Object().IsActive()) {
    Screen().dialogs.exitPopup.Object().SetActive(false);
    if (!resultSent_) SetGamePaused(false);
    return;
  }
  if (Screen().dialogs.result.Object().IsActive()) {
    if (Screen().dialogs.result.IsCounted()) OnExitFightScene();
    return;
  }
  // Once the run has ended the back key only leaves, after the server's reply.
  if (gameOver_ || resultSent_) return OnExitFightScene();
  SetGamePaused(true);
  Screen().dialogs.exitPopup.Object().SetActive(true);
}

void NormalDungeonScene::OnGameOver() {
  if (gameOver_ || !fight_) return;
  gameOver_ = true;
  VibrateOnFightEnd();
  fight_->Services().Achievements.OnFightGameOver();
  if (!resultSent_) OnShowGameResultPopDialog();
}

void NormalDungeonScene::OnShowGameResultPopDialog() {
  // Sent once; the run counts as ended from here on, so nothing resumes it.
  if (resultSent_ || !fight_) return;
  resultSent_ = true;
  gameOver_ = true;
  SetGamePaused(true);
  CloseWhatTheEndLeavesPointless();
  const FightNormalDungeonResultLogic result = fight_->CalcResult();
  const FightData& record = fight_->CurrentFightData();
  NormalDungeonResultDialog& dialog = Screen().dialogs.result;
  dialog.InitFightData(result, record.NumMonstersKilled, record.TemplarsPoint, this, [this] { OnExitFightScene(); });
  dialog.Open();
  if (!host_) return;
  host_->SendNormalDungeonResult(record, Bind(this, [this](bool ok) {
                                   if (resultReply_) return;
                                   resultReply_ = true;
                                   Screen().dialogs.result.OnRecvDungeonResult(ok);
                                   if (exitRequested_) OnExitFightScene();
                                 }));
}

bool NormalDungeonScene::ShowsResult() const { return HasScreen() && Screen().dialogs.result.Object().IsActive(); }

void NormalDungeonScene::OnExitFightScene() {
  // The exit waits for the server's reply to the result, and follows it once it comes.
  exitRequested_ = true;
  if (!resultReply_ || !BeginExit()) return;
  // Without a host there is no run to close on the server, but the player still goes back to the lobby.
  if (host_) return host_->OnExitFightScene();
  LoadLobbyScene(this);
}

}  // namespace morvane

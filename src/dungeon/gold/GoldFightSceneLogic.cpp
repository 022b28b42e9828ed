/*
 * Runs the fight of one slot, from the curtain to the result panel. Init builds the GoldFight once
 * and subscribes to it, StartFight prepares it for a hero and stage, and the two update methods
 * step it. OnEnded and the StageGameOver state both lead to OnGameOver, which shows the panel; its
 * OK passes the record to the context. The context then answers with OnResultFailed, to offer OK
 * again, or with DoCleanupCurrentGame, which makes the slot ready for another StartFight.
 */
#include "dungeon/gold/GoldFightSceneLogic.h"

#include "dungeon/DungeonScene.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/fight/GoldDungeonCoinFluidFx.h"
#include "dungeon/gold/GoldDungeonResultUI.h"
#include "dungeon/gold/IGoldDungeonContexts.h"
#include "dungeon/slot/SlotMissionRewardPopup.h"
#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/audio/AudioFx.h"
#include "frame/time/QORTime.h"
#include "frame/util/Util.h"

namespace morvane {

GoldFightSceneLogic::GoldFightSceneLogic(View view) : view_(view) {}
GoldFightSceneLogic::~GoldFightSceneLogic() = default;

void GoldFightSceneLogic::Init(const FightServices& services, IGoldDungeonFightLogicContext& context) {
  context_ = &context;
  fight_ = std::make_unique<GoldFight>(services);
  GoldFight& fight = *fight_;
  fight.Init(view_.fight);
  view_.fight.Init(fight.Simulation());
  fight.Simulation().onGameStateChanged.Subscribe(this, [this](FightViewLogicState) { OnGameStateChanged(); });
  fight.OnGain.Subscribe(this, [this](const FightGain& gain) {
    SetActiveBoxUI(gain.Type);
    RefreshCounters();
    FireCoins(gain);
    if (gain.Type == PossessionType::Gold) AudioFx::Instance()->PlayClip("fx/get_coin", 1);
  });
  fight.OnEnded.Subscribe(this, [this] { OnGameOver(); });
  view_.gameUi.SetAlpha(0);
  view_.result.OnCloseUI();
  view_.counters.Object().SetActive(false);
}

bool GoldFightSceneLogic::StartFight(GoldEnterDungeonInfo info) {
  // A failed Prepare returns before any flag or view is changed, and the scene then frees the
  // slot.
  if (!fight_ || !fight_->Prepare(info.HeroId, info.StageIndex)) return false;
  info_ = info;
  // gameStart_ stays false until the simulation reports StageStartup, so Update takes no time off
  // the fight while the curtain is still closed.
  gamePaused_ = gameOver_ = gameStart_ = false;
  isActiveLogic_ = true;
  timeLimit_ = fight_->TimeLeft();
  ShowTime(RoundToInt(timeLimit_));
  // Hidden until the first gain of their currency, when SetActiveBoxUI fades them in.
  for (const Counter& box : view_.boxes) box.group.Object().SetActive(false);
  RefreshCounters();
  view_.gameUi.SetAlpha(1);
  view_.counters.Object().SetActive(true);
  view_.result.OnCloseUI();
  // A fade left from the previous fight's end would pull the alpha down to 0 again.
  fieldUiFade_.Stop();
  view_.fieldUi.SetAlpha(1);
  // The fight begins as the curtain starts to clear.
  view_.fader.StartFadein(kStartFadeSeconds, [this] { fight_->StartGame(); });
  return true;
}

void GoldFightSceneLogic::OnGameStateChanged() {
  if (gameOver_ || !fight_) return;
  switch (fight_->Simulation().GameState()) {
    case FightViewLogicState::StageStartup:
      timeLimit_ = fight_->TimeLeft();
      preTimeLimit_ = RoundToInt(timeLimit_);
      ShowTime(preTimeLimit_);
      gameStart_ = true;
      break;
    // Every wave beaten ends the fight before its time.
    case FightViewLogicState::StageGameOver: OnGameOver(); break;
    default: break;
  }
}

void GoldFightSceneLogic::FixedUpdate() {
  // Unlike Update, this does not wait for gameStart_: the simulation is stepped from StartFight
  // on.
  if (!fight_ || !isActiveLogic_ || gameOver_ || gamePaused_) return;
  fight_->FixedUpdate(QORTime::FixedDeltaTime());
}

void GoldFightSceneLogic::Update() {
  if (!fight_ || gameOver_ || gamePaused_ || !gameStart_) return;
  // Real time: a slow game clock does not lengthen the fight.
  fight_->Update(FrameDelta());
  timeLimit_ = fight_->TimeLeft();
  // The text changes only with the rounded second: going from 29.9 to 29.6 keeps 30 on show, and
  // 29.4 changes it to 29.
  const int seconds = RoundToInt(timeLimit_);
  if (seconds != preTimeLimit_) {
    preTimeLimit_ = seconds;
    ShowTime(seconds);
  }
}

void GoldFightSceneLogic::ShowTime(int seconds) {
  view_.timeLimit.SetText(Util::TimeToString(seconds, DisplayTimeH, DisplayTimeM, DisplayTimeS));
}

void GoldFightSceneLogic::OnGameOver() {
  if (gameOver_ || !fight_ || !isActiveLogic_) return;
  // Set before anything else, so that a second end signal, even one raised by the fight's own
  // OnGameOver below, returns at the guard.
  gameOver_ = true;
  gameStart_ = false;
  DungeonScene::VibrateOnFightEnd();
  fight_->OnGameOver();
  // After the fight's OnGameOver, so that the counters show whatever it may have added to the
  // record.
  RefreshCounters();
  // The panel covers only the middle of the field: what hangs over the fighters goes as it comes.
  fieldUiFade_ = StartRoutine(Tween::Fade(&view_.fieldUi, 0.0f, GoldDungeonResultUI::kFadeSeconds));
  // The action runs on each accepted OK, a resend after ShowRetry included, and reads the record
  // from the fight each time.
  view_.result.OnShowUI(fight_->CurrentFightData(), [this] {
    if (context_ && fight_) context_->OnExitFight(info_.Index, info_.HeroId, fight_->CurrentFightData());
  });
}

void GoldFightSceneLogic::OnResultFailed() {
  if (isActiveLogic_) view_.result.ShowRetry();
}

void GoldFightSceneLogic::DoCleanupCurrentGame() {
  // Cleared first: with isActiveLogic_ false, an end signal raised by the fight's cleanup cannot
  // open the panel again.
  isActiveLogic_ = gamePaused_ = gameOver_ = gameStart_ = false;
  view_.result.OnCloseUI();
  view_.counters.Object().SetActive(false);
  view_.gameUi.SetAlpha(0);
  view_.fader.SetFadeOut();
  if (fight_) fight_->DoCleanupCurrentGame();
}

void GoldFightSceneLogic::SetGamePaused(bool paused) {
  // A repeated call is dropped, so the fight hears only of real changes.
  if (gamePaused_ == paused) return;
  gamePaused_ = paused;
  if (fight_) fight_->SetGamePaused(paused);
}

void GoldFightSceneLogic::SetActiveBoxUI(PossessionType type) {
  for (size_t i = 0; i < kCurrencies.size(); ++i) {
    if (kCurrencies[i] != type) continue;
    CanvasGroup& group = view_.boxes[i].group;
    // Later gains of the same currency leave the box alone; otherwise each would set its alpha to
    // 0 and start the fade over.
    if (group.Object().IsActive()) return;
    group.Object().SetActive(true);
    group.SetAlpha(0);
    StartRoutine(Tween::Fade(&group, 1.0f, kBoxFadeSeconds));
  }
}

void GoldFightSceneLogic::FireCoins(const FightGain& gain) {
  const auto currency = std::ranges::find(kCurrencies, gain.Type);
  // A gain of a type without a counter, or of no amount, sends no icons.
  if (currency == kCurrencies.end() || gain.Count <= 0) return;
  const FightView& field = view_.fight;
  const FightCharControl* monster = field.CharacterOf(gain.FromCharId);
  // When the field no longer has the monster, the icons start from the camera's position instead.
  const Vec2 from =
      field.WorldToCanvas(monster ? monster->HeadPosition() : field.FieldCamera().Object().WorldPosition());
  // Half the gain in icons, at least one; medals and time pieces are drawn larger than gold.
  const int icons = std::max(1, gain.Count / kGainPerIcon);
  const float scale = gain.Type == PossessionType::HeroMedal ? 1.5f : gain.Type == PossessionType::TimePiece ? 1.2f : 1;
  view_.flyIn.FireCoins(from, gain.Type, icons, scale);
}

void GoldFightSceneLogic::RefreshCounters() {
  if (!fight_) return;
  const FightData& record = fight_->CurrentFightData();
  for (size_t i = 0; i < kCurrencies.size(); ++i) {
    // Totals are read afresh from the record, not added up here, so an extra call cannot count a
    // gain twice.
    view_.boxes[i].value.SetText(FormatAmount(record.GetPossessionOf(kCurrencies[i], FightData::CurrentFight)));
  }
}

void GoldFightSceneLogic::OnDestroy() {
  // The object can go while a fight is still running, as when the player leaves the scene, so the
  // fight is cleaned up here too.
  if (fight_) fight_->DoCleanupCurrentGame();
}

}  // namespace morvane

/*
 * Shows an entry for each achievement record and claims rewards through the net client. OnStart
 * ties entries to records, and UpdateView redraws them and counts what can be claimed. Both kinds
 * of claim share `pending_`: it is set before a request and cleared by the answer, which redraws
 * first and then shows what was won. Entries point at the records instead of copying them, so a
 * redraw picks up the new state.
 */
#include "lobby/achievements/AchievementsScene.h"

#include "config/lobby/AchievementsConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/scene/LoadingScene.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/ProgressContorl.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/rewards/AcquireItemWildPopupUI.h"
#include "lobby/services/AchievementsLogic.h"
#include "net/client/NetClientLogic.h"
#include "net/player/AchievementRecords.h"

namespace morvane {

// The callback is looked up at each press, so the scene may set it after the entry has been
// created.
void AchievementsInfoUI::OnCreate() {
  view_.complete.action = [this] {
    if (OnActionCompleted) OnActionCompleted(*this);
  };
}

// A disabled entry lets go of its record, so it counts as not claimable in UpdateView and is
// passed over when all rewards are claimed.
void AchievementsInfoUI::OnDisable() {
  record_ = nullptr;
  view_.icon.SetSprite(nullptr);
}

// Keeps the record's address, so the record has to stay in place while the entry shows it. This
// sets the picture and undoes the look of a finished achievement; the texts and the progress wait
// for OnUpdateView.
void AchievementsInfoUI::InitAchievements(const UserAchievementsData& record) {
  record_ = &record;
  GameResources* resources = GameResources::Instance();
  view_.icon.SetSprite(resources ? resources->GetAchievementsImage(record.Id) : nullptr);
  view_.complete.Object().SetActive(true);
  view_.allCompleted.SetActive(false);
}

bool AchievementsInfoUI::OnUpdateView() {
  // Without a record or its config the entry keeps what it last showed and offers no claim.
  if (!record_) return false;
  const AchievementsConfig* config = record_->Config();
  if (!config) return false;
  // A reached level without a valid reward cannot be claimed, so it offers no live button.
  const bool claimable = record_->IsClaimable();
  const AchievementInfo info = record_->CurrentAchievementInfo();
  view_.rewardIcon.Ui().greyed = !claimable;
  // No level is left to give a goal, so the bar is filled with 1 of 1 and the star takes the claim
  // button's place. The reward's picture and text are left as they were.
  if (record_->IsAllCompletedLevel()) {
    view_.title.SetText(config->Name);
    view_.description.SetText(Tr("achievement/AllCleared"));
    view_.progress.SetProgress(1, 1);
    view_.complete.Object().SetActive(false);
    view_.allCompleted.SetActive(true);
    return false;
  }
  // No-break spaces hold the count together when the title wraps.
  view_.title.SetText(
      FormatText("{0} ({1:N0}\u00a0/\u00a0{2:N0})", config->Name, record_->AchievePoint, info.GoalPoint));
  view_.description.SetText(FormatText(config->DescFmt, info.GoalPoint));
  GameResources* resources = GameResources::Instance();
  view_.rewardIcon.SetSprite(resources ? resources->GetRewardItemImage(info.Rewardtype, info.RewardValueID) : nullptr);
  view_.rewardText.SetText(FormatText("{0:N0}", info.RewardCount));
  view_.progress.SetProgress(record_->AchievePoint, info.GoalPoint);
  view_.complete.SetInteractable(claimable);
  return claimable;
}

void AchievementsScene::Load(SceneLogic* fromScene) { LoadingScene::LoadLevel(fromScene, std::string(SceneName)); }

void AchievementsScene::OnStart() {
  QORSceneLogic::OnStart();
  view_->allCompleted.action = [this] { OnAllCompletedAction(); };
  view_->back.action = [this] { LoadLobbyScene(this); };
  size_t used = 0;
  if (const AchievementsLogic* logic = AppContext::Achievements()) {
    logic->ForEachAchievements([this, &used](const UserAchievementsData& record) {
      // Entries already made are used first and new ones are added when they run out: with none
      // made and three records, three are created. `used` is captured by reference, which relies
      // on the records being visited before the call returns.
      if (used == entries_.size()) entries_.push_back(&view_->makeEntry());
      AchievementsInfoUI& entry = *entries_[used++];
      entry.Object().SetActive(true);
      entry.OnActionCompleted = [this](AchievementsInfoUI& claimed) { OnCompletedAction(claimed); };
      entry.InitAchievements(record);
    });
  }
  UpdateView();
}

void AchievementsScene::UpdateView() {
  int claimable = 0;
  // The call does the redrawing as well as the counting, so it has to run for each entry, not just
  // until enough claims are found.
  for (AchievementsInfoUI* entry : entries_) claimable += entry->OnUpdateView() ? 1 : 0;
  // A single claim is left to the entry's own button. OnAllCompletedAction applies the same limit,
  // so the two have to change together.
  view_->allCompleted.SetInteractable(claimable > 1 && !pending_);
}

void AchievementsScene::OnCompletedAction(AchievementsInfoUI& entry) {
  const UserAchievementsData* record = entry.Achievement();
  NetClientLogic* net = AppContext::NetLogic();
  // Checked again at the press, since the button's state dates from the last redraw and does not
  // take `pending_` into account.
  if (!record || !net || pending_ || !record->IsClaimable()) return;
  // Copied before the request: by the time the answer arrives the record may have moved on to its
  // next level, and the popup has to show the one that was claimed.
  const AchievementInfo info = record->CurrentAchievementInfo();
  const std::string name = record->Config() ? record->Config()->Name : std::string();
  // One claim at a time: a second tap before the answer would claim the same level again.
  pending_ = true;
  const bool answers =
      CallsBack(net->ExecuteCompletedAchievementsAsync(*record, Bind(this, [this, info, name](bool ok) {
        // Cleared before the redraw, because UpdateView reads it and would otherwise keep the
        // button for all claims disabled. This happens on failure too, so the player can try
        // again.
        pending_ = false;
        UpdateView();
        if (!ok) return;
        AcquireItemWildPopupUI::OpenUI(Tr("achievement/achieve fmt", name, info.GoalPoint), kAcquireSeconds,
                                       QORRewardInfo{info.Rewardtype, info.RewardValueID, info.RewardCount});
      })));
  // With no answer to come, nothing else would clear `pending_`, and every later claim in this
  // scene would be refused.
  if (!answers) {
    pending_ = false;
    UpdateView();
  }
}

void AchievementsScene::OnAllCompletedAction() {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net || pending_) return;
  std::vector<const UserAchievementsData*> records;
  for (const AchievementsInfoUI* entry : entries_) {
    const UserAchievementsData* record = entry->Achievement();
    // Entries without a record give null and are skipped.
    if (record && record->IsClaimable()) records.push_back(record);
  }
  if (records.size() <= 1) return;
  // Set before the call, because the answer may arrive during it; set afterwards, it would
  // overwrite the answer's false and block further claims.
  pending_ = true;
  // Answers always, at once when nothing could be sent.
  net->ExecuteCompletedAllAchievementsAsync(records, Bind(this, [this](const std::vector<QORRewardInfo>* rewards) {
                                              pending_ = false;
                                              UpdateView();
                                              // Null means that the claim failed: the scene is
                                              // released and redrawn, but no popup opens.
                                              if (rewards)
                                                AcquireItemWildPopupUI::OpenUI(Tr("achievement/reward"),
                                                                               kAcquireSeconds, *rewards);
                                            }));
}

bool AchievementsScene::OnBackBtn() {
  // The scene's common handling is offered the key first; if it has no use for it, the key leads
  // back to the lobby. Either way it counts as handled.
  if (!SceneLogic::OnBackBtn()) LoadLobbyScene(this);
  return true;
}

}  // namespace morvane

/*
 * Draws the dialog for one level and keeps the number of tries within what entries and coins
 * allow. TryInit stores the level and the action and calls OnUpdateView, which works out the limit
 * and passes a starting count to UpdateTryCountValue; slider and buttons go through that same
 * method. Confirming closes the dialog and then hands level and count to the action. Init must
 * come first, since a redraw without a host does nothing.
 */
#include "dungeon/boss/BossFightEnterDialog.h"

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/GameData.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/boss/BossDungeonHost.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "fight/FightServices.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"
#include "net/player/DungeonRecords.h"

namespace morvane {

void BossFightEnterDialog::Init(IBossDungeonHost& host, const FightServices& services) {
  host_ = &host;
  services_ = &services;
  view_.enter.action = [this] { OnEnterFightAction(); };
  view_.close.action = [this] { Close(); };
  // The buttons may ask for one too many or too few, as UpdateTryCountValue clamps the count.
  view_.tryAdd.action = [this] { UpdateTryCountValue(tryEnterCount_ + 1); };
  view_.tryRemove.action = [this] { UpdateTryCountValue(tryEnterCount_ - 1); };
  view_.trySlider.onValueChanged.Subscribe(this, [this](float value) { TryCountChangeValue(value); });
}

// The level is kept by address, so the configuration entry must outlive the open dialog.
void BossFightEnterDialog::TryInit(const BossDungeonStageConfig& stageInfo, bool sweep, EnterAction action) {
  level_ = &stageInfo;
  sweep_ = sweep;
  action_ = std::move(action);
  Object().SetActive(true);
  OnUpdateView();
}

bool BossFightEnterDialog::IsOpen() const { return Object().IsActive(); }

// With the level cleared, a later OnUpdateView or confirm returns at once; the scene redraws this
// dialog on a new day whether or not it is open.
void BossFightEnterDialog::Close() {
  Object().SetActive(false);
  level_ = nullptr;
  action_ = nullptr;
}

void BossFightEnterDialog::OnUpdateView() {
  if (!level_ || !host_) return;
  const UserBossStageInfo* record = host_->Data().FindStageLevel(level_->BossStageNumber, level_->StageLevel);
  if (!record) return;
  const BossDungeonConfig& settings = services_->Config.BossDungeonSettingConfig();
  const GameData* data = AppContext::GameConfigData();
  GameResources* resources = AppContext::Resources();
  const int coins = host_->EnterCoins();
  const int left = settings.DungeonEnterCount - record->EnterCount;

  view_.title.SetText(Tr(sweep_ ? "fight/boss/sweep/title" : "fight/boss/enter/title"));
  // A fight names the entries left beside the boss; a sweep, which fights no enemy, on the enemy's line.
  const std::string shortName =
      Translations::Instance().GetTextValuef("fight/boss/stage short name/{0}", level_->BossStageNumber);
  view_.dungeonName.SetText(sweep_ ? shortName
                                   : FormatText("{0} ({1} / {2})", shortName, left, settings.DungeonEnterCount));
  view_.entries.SetText(
      Translations::Instance().Format("fight/boss/fight remain coin count fmt", left, settings.DungeonEnterCount));
  view_.entries.Object().SetActive(sweep_);
  view_.enemyInfo.Object().SetActive(!sweep_);
  view_.rewardName.SetText(
      FormatText("{0} X {1}", data ? data->GetRewardItemName(level_->RewardType, level_->RewardDefID) : std::string(),
                 level_->RewardCount));
  if (resources) view_.rewardIcon.SetSprite(resources->GetRewardItemImage(level_->RewardType, level_->RewardDefID));
  view_.enemyInfo.SetText(Translations::Instance().Format("fight/boss/current fight index fmt",
                                                          record->CurrentEnemyIndex, level_->MonsterCount));
  view_.coins.SetText(Translations::Instance().Format("fight/boss/sweep fight remain coin count fmt", coins,
                                                      settings.DefaultCoinCount));
  view_.message.Object().SetActive(false);
  view_.tryRow.Object().SetActive(sweep_);
  view_.enter.SetInteractable(left > 0 && coins > 0);
  LabelOf(view_.enter).SetText(Tr(sweep_ ? "fight/boss/sweep" : "fight/boss/fight"));

  // A sweep with 3 entries left and 2 coins allows 2 tries, a fight with the same amounts 1. More
  // entries used than the day grants makes this negative, which the code below treats as none.
  enableMaxEnterCount_ = sweep_ ? std::min(left, coins) : std::min(1, std::min(left, coins));
  // Starts at 1 whenever there is a choice, so a redraw of the open dialog also drops a count
  // already picked.
  const int tries = enableMaxEnterCount_ < 2 ? std::max(0, enableMaxEnterCount_) : 1;
  // With a single try or none there is nothing to choose: the slider rests at it, greyed.
  const bool choice = enableMaxEnterCount_ >= 2;
  view_.trySlider.Object().SetActive(sweep_);
  view_.trySlider.Object().GetOrAdd<CanvasGroup>().SetInteractable(choice);
  view_.trySlider.Object().GetOrAdd<UiRect>().greyed = !choice;
  // The range never shrinks to a point: a limit of 3 gives 1 to 3, while a limit of 1 or 0 gives 0
  // to 1 with the handle at the right or left end.
  view_.trySlider.SetRange(choice ? 1 : 0, choice ? static_cast<float>(enableMaxEnterCount_) : 1, true);
  UpdateTryCountValue(tries);
}

void BossFightEnterDialog::TryCountChangeValue(float value) { UpdateTryCountValue(static_cast<int>(value)); }

void BossFightEnterDialog::UpdateTryCountValue(int value) {
  // The test for a limit below 1 must come first, because std::clamp is undefined when its upper
  // bound is below its lower one.
  tryEnterCount_ = enableMaxEnterCount_ < 1 ? 0 : std::clamp(value, 1, enableMaxEnterCount_);
  // Its change comes back here with the same count, and goes no further.
  view_.trySlider.SetValue(static_cast<float>(tryEnterCount_));
  view_.tryCount.SetText(Translations::Instance().Format("common/fmt/count", tryEnterCount_));
  // With a limit of 3, a count of 1 leaves only adding open and a count of 3 only removing; at a
  // count of 0 both are disabled.
  view_.tryAdd.SetInteractable(tryEnterCount_ < enableMaxEnterCount_);
  view_.tryRemove.SetInteractable(tryEnterCount_ > 1);
}

void BossFightEnterDialog::OnEnterFightAction() {
  if (!level_ || !host_) return;
  // Coins are read again here, as they may have changed since the last redraw.
  if (host_->EnterCoins() < 1) {
    view_.message.SetText(Tr("fight/boss/message/not enough coin"));
    view_.message.Object().SetActive(true);
    return;
  }
  const int tries = sweep_ ? tryEnterCount_ : 1;
  if (tries <= 0 || !action_) return;
  // Close clears level_ and action_, so both are taken out beforehand. The action runs last, when
  // the dialog is already closed, and moving it out means that one opening fires it at most once.
  const BossDungeonStageConfig& level = *level_;
  EnterAction action = std::move(action_);
  Close();
  action(level, tries);
}

}  // namespace morvane

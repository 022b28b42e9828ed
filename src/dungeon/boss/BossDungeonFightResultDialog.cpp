/*
 * Open resets the dialog, fills it from the record and starts CountUp, which runs the numbers,
 * fades the reward in and sets counted_. That flag and the button's own state both hold the exit
 * back until then. The exit press hides the dialog, drops the record and calls the action that
 * Open was given.
 */
#include "dungeon/boss/BossDungeonFightResultDialog.h"

#include "config/GameData.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/record/FightData.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

void BossDungeonFightResultDialog::Open(const FightData& fightData, bool saved, std::function<void()> exitAction) {
  // A count still running from an earlier showing would otherwise set counted_ and unlock the exit
  // before this fight's numbers are through.
  StopAllRoutines();
  fightData_ = &fightData;
  exitAction_ = std::move(exitAction);
  counted_ = false;
  countUp_.Reset();
  view_.exit.SetInteractable(false);
  view_.exit.action = [this] {
    if (!counted_) return;
    Object().SetActive(false);
    fightData_ = nullptr;
    // The member is emptied before the call, so the action runs at most once per Open, even if the
    // button fires again.
    if (std::function<void()> exit = std::exchange(exitAction_, nullptr)) exit();
  };
  view_.status.SetText(Tr(saved ? "fight/boss/result/saved" : "fight/boss/result/not saved"));
  view_.status.SetColor(saved ? theme::kGood : theme::kBad);

  // Only a relic is shown as the reward, and only when the server took the result.
  const std::optional<FightDropItemInfo> relic = saved ? fightData.GetDropItem(RewardItemType::Relic, 0) : std::nullopt;
  view_.reward.Object().SetActive(relic.has_value());
  if (relic) {
    const GameData* data = AppContext::GameConfigData();
    GameResources* resources = AppContext::Resources();
    if (resources) view_.rewardIcon.SetSprite(resources->GetRewardItemImage(relic->TypeId, relic->TypeDefID));
    view_.rewardName.SetText(data ? data->GetRewardItemName(relic->TypeId, relic->TypeDefID) : std::string());
    view_.rewardCount.SetText(FormatText("X {0:N0}", relic->Count));
    // The panel is active but transparent until CountUp has run the numbers and fades it in.
    view_.reward.SetAlpha(0);
  }
  Object().SetActive(true);
  StartRoutine(CountUp(relic.has_value()));
}

Routine BossDungeonFightResultDialog::CountUp(bool showReward) {
  co_await Seconds{kCountUpDelay};
  if (!fightData_) co_return;
  // Only this fight's kills and gold: the enemies passed in earlier tries are not counted again.
  co_await countUp_.Run(static_cast<double>(fightData_->NumMonstersKilled),
                        fightData_->GetPossessionOf(PossessionType::Gold, FightData::CurrentFight),
                        KillGoldCountUp::Clock::Engine);
  if (showReward) co_await Tween::Fade(&view_.reward, 1.0f, kRewardFadeSeconds);
  counted_ = true;
  view_.exit.SetInteractable(true);
}

}  // namespace morvane

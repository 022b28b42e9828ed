/*
 * Fills one box per configured day from the player's record and sends the claim of the open day.
 * UpdateView alone decides which day is open, and it runs at each opening and after each answer. A
 * tap travels from the box through ReceiveAction to OnReceive, which locks the box, asks the
 * server, and on success opens the popup with the reward.
 */
#include "lobby/rewards/DailyRewardsPopupDialog.h"

#include "config/GameData.h"
#include "config/lobby/LoginRewardConfigs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/time/TimeManager.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/rewards/AcquireItemWildPopupUI.h"
#include "net/client/NetClientLogic.h"
#include "net/player/RewardRecords.h"

namespace morvane {
namespace {

constexpr float kAcquireSeconds = 1.5f;

}  // namespace

void DailyRewardBoxUI::OnCreate() {
  view_.receive.action = [this] {
    if (ReceiveAction) ReceiveAction(*this);
  };
}

void DailyRewardBoxUI::OnEnable() {
  view_.receiveMark.SetActive(false);
  view_.completedMark.SetActive(false);
  view_.disabledMark.SetActive(false);
  view_.receive.SetInteractable(false);
}

void DailyRewardBoxUI::OnDisable() { view_.icon.SetSprite(nullptr); }

bool DailyRewardBoxUI::IsCompleted() const { return view_.completedMark.IsActive(); }

void DailyRewardBoxUI::Lock() { view_.receive.SetInteractable(false); }

// With three days confirmed and the fourth open, days 1 to 3 show as completed, day 4 as
// receivable and the later ones as disabled. If the fourth is not due yet, it shows as disabled
// too.
void DailyRewardBoxUI::OnUpdateItem(const DailyRewardsConfig& config, int confirmSequence, bool receivable) {
  config_ = &config;
  GameResources* resources = GameResources::Instance();
  view_.icon.SetSprite(resources ? resources->GetRewardItemImage(config.ItemType, config.ItemIdentity) : nullptr);
  view_.count.SetText(FormatText("{0:N0}", config.ItemCount));
  view_.day.SetText(Tr("daily/fmt/day", config.Sequence));
  view_.completedMark.SetActive(confirmSequence >= config.Sequence);
  view_.receiveMark.SetActive(receivable);
  view_.receive.SetInteractable(receivable);
  view_.disabledMark.SetActive(confirmSequence < config.Sequence && !receivable);
}

void DailyRewardsPopupDialog::UpdateView() {
  const GameData* data = GameData::Current();
  const NetClientLogic* net = AppContext::NetLogic();
  if (!data || !net) return;
  const IUserDailyRewardInfo& state = net->DailyRewardsInfo();
  const DailyRewardsLogic& days = data->DailyRewardLogic();
  // In a cycle of seven days, 3 confirmed gives 4, while 7 confirmed gives 1.
  const int next = state.ConfirmSequence + 1 <= days.NumSequenceCount() ? state.ConfirmSequence + 1 : 1;
  const bool today = TimeManager::IsOneDayPasses(state.LastConfirmTime);
  size_t used = 0;
  days.ForEachConfig([&](const DailyRewardsConfig& day) {
    // Boxes are kept between refreshes and matched to the days by position; a new one is made only
    // when they run out.
    if (used == boxes_.size()) boxes_.push_back(&makeBox_());
    DailyRewardBoxUI& box = *boxes_[used++];
    // Activation comes before filling: OnEnable clears the marks and the button, and after
    // OnUpdateItem it would wipe what was just set.
    box.Object().SetActive(true);
    box.ReceiveAction = [this](DailyRewardBoxUI& claimed) { OnReceive(claimed); };
    box.OnUpdateItem(day, state.ConfirmSequence, day.Sequence == next && today);
  });
}

void DailyRewardsPopupDialog::OnClose() {
  for (DailyRewardBoxUI* box : boxes_) box->Object().SetActive(false);
}

void DailyRewardsPopupDialog::OnReceive(DailyRewardBoxUI& box) {
  const DailyRewardsConfig* day = box.Config();
  NetClientLogic* net = AppContext::NetLogic();
  if (!day || !net) return;
  // The answer comes later, so the callback carries its own copy of the reward and does not go
  // back to the box.
  const QORRewardInfo reward{day->ItemType, day->ItemIdentity, day->ItemCount};
  // A second tap before the answer would claim the day twice.
  box.Lock();
  const bool answers = CallsBack(net->ExecuteReceiveDailyRewardAsync(
      day->Sequence, Bind(this, [this, reward](bool ok) {
        // A refused claim leaves the day open to be tried again.
        UpdateView();
        if (!ok) return;
        AcquireItemWildPopupUI::OpenUI(Tr("common/dailyrewards"), kAcquireSeconds, reward);
      })));
  // When no answer will call back, nothing else would undo the lock, so the refresh is done here.
  if (!answers) UpdateView();
}

}  // namespace morvane

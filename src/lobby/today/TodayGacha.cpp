/*
 * Carries a daily try from the board to its result: TodayGachaUI shows the board and opens the
 * dialog, the dialog sends the request, and the slot machine logic plays the answer and calls back
 * to unlock the dialog. Relics and stones share this code, and TodayGachaType picks their data,
 * icons and requests. While active_ is set the dialog accepts neither a new try nor its exit.
 * SetupMachine has to come before OnFireSpin, since the spin plays the range and result stored
 * there.
 */
#include "lobby/today/TodayGacha.h"

#include "config/GameData.h"
#include "config/items/GachaConfigs.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/gacha/GachaSlotMachineControl.h"
#include "lobby/widgets/PriceUnitButton.h"
#include "net/client/NetClientLogic.h"
#include "net/player/GachaRecords.h"
#include "net/wire/ProgressData.h"

namespace morvane {
namespace {

constexpr float kDialogSeconds = 0.6f;
constexpr float kLineSeconds = 1;
// One mark fades in for 0.5 s, holds for 0.5 s and fades out for 0.5 s. The next reel's mark
// starts after a gap of 0.2 s, so the marks overlap.
constexpr float kMarkFade = 0.5f;
constexpr float kMarkHold = 0.5f;
constexpr float kMarkGap = 0.2f;
constexpr float kResultTail = 1;

// Here and in the functions below, whatever is not Relic is taken as a stone, so a third kind
// would need its own branch in each.
GachaSlotType SlotTypeOf(TodayGachaType type) {
  return type == TodayGachaType::Relic ? GachaSlotType::Relic : GachaSlotType::NineStone;
}

const Sprite* ItemImage(TodayGachaType type, int item) {
  GameResources* resources = GameResources::Instance();
  if (!resources) return nullptr;
  return type == TodayGachaType::Relic ? resources->GetRelicItemImage(item) : resources->GetNineStoneItemImage(item);
}

std::string ItemName(const GachaSlotInfo& entry) {
  const GameData* data = GameData::Current();
  if (!data) return {};
  const RewardItemType type =
      entry.TypeId == GachaSlotType::Relic ? RewardItemType::Relic : RewardItemType::NineStoneItem;
  return data->GetRewardItemName(type, entry.Identity);
}

}  // namespace

// The pointer leads into the client's own record. The callers fetch it again for each use instead
// of keeping it.
const UserTodayGachaInfo* TodayGachaInfoOf(TodayGachaType type) {
  const NetClientLogic* net = AppContext::NetLogic();
  if (!net) return nullptr;
  const IUserGachaInfo& gacha = net->GachaInfo();
  // The cast gives the conditional one pointer type, to which the other arm then converts.
  return type == TodayGachaType::Relic ? static_cast<const UserTodayGachaInfo*>(&gacha.TodayRelicGacha)
                                       : &gacha.TodayStoneGacha;
}

const TodayGachaConfig* TodayGachaConfigOf(TodayGachaType type) {
  const GameData* data = GameData::Current();
  if (!data) return nullptr;
  return type == TodayGachaType::Relic ? static_cast<const TodayGachaConfig*>(&data->RelicGachaConfigs().Configs)
                                       : &data->NineStoneGachaConfigs();
}

// Returns the reels to their look before a try. It runs whenever the object is enabled and at the
// start of each setup, so nothing of the last result shows through.
void TodayGachaSlotMachineLogic::DoCleanUp() {
  isLineMatch_ = false;
  view_.lineEffect.SetActive(false);
  view_.machine.CloseSlot();
  view_.machine.ClearText();
  for (Image* mark : view_.marks) mark->SetEnabled(false);
  for (Image* value : view_.values) {
    value->SetEnabled(false);
    value->SetSprite(nullptr);
  }
  for (SceneObject* unknown : view_.toDraw) unknown->SetActive(true);
}

// A spin cut short here does not report its end, because the callback is dropped. The dialog
// clears its lock in OnWillOpen for that reason.
void TodayGachaSlotMachineLogic::OnDisable() {
  routine_.Stop();
  end_ = nullptr;
}

void TodayGachaSlotMachineLogic::SetupMachine(std::vector<GachaSlotInfo> range, std::vector<GachaSlotInfo> result,
                                              std::function<void()> end) {
  DoCleanUp();
  // The clean-up has just shown these again, and they must not cover spinning reels.
  for (SceneObject* unknown : view_.toDraw) unknown->SetActive(false);
  result_ = std::move(result);
  end_ = std::move(end);
  range_ = std::move(range);
  isFinishSlot_ = false;
  // Starts as true and falls at the first item that differs from the front one: 7, 7, 7 is a line,
  // 7, 7, 9 is not. Counts play no part. With an empty result the loop does not run, so front() is
  // not touched and the value stays true.
  isLineMatch_ = true;
  for (const GachaSlotInfo& entry : result_) isLineMatch_ = isLineMatch_ && entry.Identity == result_.front().Identity;
}

void TodayGachaSlotMachineLogic::OnFireSpin() {
  // A machine still turning is left alone. Once its reels rest, a routine that is still showing
  // results is stopped and replaced.
  if (!view_.machine.IsStopped()) return;
  routine_.Stop();
  routine_ = StartRoutine(Spin());
}

Routine TodayGachaSlotMachineLogic::Spin() {
  view_.machine.StartSpin(range_);
  // The waits go by time and do not ask whether the reels have stopped, so kStopSeconds must cover
  // their stopping. Results begin about 4 s after the start, or 5 s with a winning line.
  co_await Seconds{kSpinSeconds};
  view_.machine.StopSpin(result_, 1);
  co_await Seconds{kStopSeconds};
  if (isLineMatch_) {
    view_.lineEffect.SetActive(true);
    // The line grows from a fifth of its width to the full width in 0.5 s, then stands for another
    // 0.5 s before the results. It stays on until the next clean-up.
    view_.lineEffect.scale = {0.2f, 1};
    StartRoutine(Tween::Scale(Handle<SceneObject>(view_.lineEffect), 1, kLineSeconds * 0.5f));
    co_await Seconds{kLineSeconds};
  }
  co_await ShowResults();
}

Routine TodayGachaSlotMachineLogic::ShowResults() {
  for (size_t i = 0; i < result_.size(); ++i) {
    // Extra rewards beyond the reels are not shown, and with fewer rewards the last reels stay
    // unmarked.
    if (i >= view_.marks.size() || i >= view_.values.size()) break;
    Image& mark = *view_.marks[i];
    Image& value = *view_.values[i];
    mark.SetEnabled(true);
    value.SetEnabled(true);
    value.SetSprite(result_[i].Count == 1 ? "sprites/lobby/gacha/x1" : "sprites/lobby/gacha/x2");
    // The tween runs on beside this routine and may outlast the images, so it holds handles and
    // tests them at each step.
    const Handle<Image> a(mark);
    const Handle<Image> b(value);
    StartRoutine(Tween::Run(kMarkFade * 2 + kMarkHold, Ease::Linear, [a, b](float t) {
      // The tween's 0 to 1 is turned back into seconds of 1.5: t = 0.2 is 0.3 s and alpha 0.6, t =
      // 0.5 is in the hold with alpha 1, and t = 0.8 is 1.2 s and alpha 0.6 again.
      const float seconds = t * (kMarkFade * 2 + kMarkHold);
      const float alpha = seconds < kMarkFade               ? seconds / kMarkFade
                          : seconds < kMarkFade + kMarkHold ? 1
                                                            : 1 - (seconds - kMarkFade - kMarkHold) / kMarkFade;
      if (a) a->SetAlpha(alpha);
      if (b) b->SetAlpha(alpha);
    }));
    // A text is shown only when it changes, and the last try may have left the same name hidden.
    view_.machine.SetTextAt(static_cast<int>(i), {});
    view_.machine.SetTextAt(static_cast<int>(i), ItemName(result_[i]));
    Engine::Current().Service<Audio>().PlayEffect("fx/underground_item");
    co_await Seconds{kMarkGap};
  }
  co_await Seconds{kResultTail};
  isFinishSlot_ = true;
  // The member is emptied before the call, so the callback runs once and may store a new one
  // through SetupMachine without losing it.
  if (const auto end = std::exchange(end_, nullptr)) end();
}

void TodayGachaPopupDialog::OnOpenDialog(TodayGachaType type) {
  // The kind is set in the setup callback, which must have run before OnWillOpen, as the view is
  // filled from type_ there.
  DialogUISystem::Instance().OpenDialogWithTemplate<TodayGachaPopupDialog>(
      kTemplate, kName, [type](TodayGachaPopupDialog& dialog) { dialog.SetupTodayGachaInfo(type); });
}

void TodayGachaPopupDialog::OnCreate() {
  SetUsingBlurPostEffect(false);
  openTime = kDialogSeconds;
  closeTime = kDialogSeconds;
  view_.price.action = [this] { OnFireSlotMachine(); };
  view_.exit.action = [this] {
    if (!active_) CloseDialog();
  };
}

void TodayGachaPopupDialog::OnWillOpen() {
  active_ = false;
  OnUpdateView();
}

// The condition captures this dialog, so it is taken off the button on closing; OnUpdateView puts
// it back at the next opening.
void TodayGachaPopupDialog::OnWillClose() { view_.price.ExtraCanBuyFunc = nullptr; }

void TodayGachaPopupDialog::OnUpdateView() {
  const UserTodayGachaInfo* info = TodayGachaInfoOf(type_);
  const TodayGachaConfig* config = TodayGachaConfigOf(type_);
  view_.title.SetText(Tr(type_ == TodayGachaType::Relic ? "common/relic" : "common/ninestone"));
  for (size_t i = 0; i < view_.rangeIcons.size(); ++i) {
    Image& icon = *view_.rangeIcons[i];
    const bool has = info && i < info->ItemRange.size();
    icon.Object().SetActive(has);
    icon.SetSprite(has ? ItemImage(type_, info->ItemRange[i]) : nullptr);
  }
  // Title and icons are already set by now: without data the dialog shows its title and no icons,
  // and leaves the remaining parts as they were.
  if (!info || !config) return;
  const int most = config->TodayGachaMaxCount();
  view_.remain.SetText(FormatText("{0}\n( {1} / {2} )", Tr("common/remaincount"), most - info->DailyTryCount, most));
  // The button asks this later, so it looks up the record anew and reads active_ at that moment.
  view_.price.ExtraCanBuyFunc = [this] {
    const UserTodayGachaInfo* now = TodayGachaInfoOf(type_);
    return now && now->IsAvailable() && !active_;
  };
  view_.price.SetPriceInfo(PossessionType::Jewel, info->TryJewelPrice());
  view_.exit.SetInteractable(true);
}

void TodayGachaPopupDialog::OnFireSlotMachine() {
  const UserTodayGachaInfo* info = TodayGachaInfoOf(type_);
  NetClientLogic* net = AppContext::NetLogic();
  if (!info || !net || !info->IsAvailable() || active_) return;
  // The lock is taken before the request goes out, so a second press cannot send another try while
  // the first waits.
  view_.price.SetEnableState(false);
  view_.exit.SetInteractable(false);
  active_ = true;
  // A copy, because the reels must show the board that was tried even if the record has changed
  // when the answer comes.
  std::vector<int> range = info->ItemRange;
  auto done = Bind(this, [this, range](const NetTodayGachaOpenResult* result) {
    OnTryResult(result ? &result->Reward : nullptr, range);
  });
  const bool answers = type_ == TodayGachaType::Relic ? CallsBack(net->ExecuteTryTodayRelicGachaAsync(std::move(done)))
                                                      : CallsBack(net->ExecuteTryTodayStoneGachaAsync(std::move(done)));
  // A try that its checks kept back must not leave the dialog without its exit.
  if (!answers) OnTryResult(nullptr, range);
}

void TodayGachaPopupDialog::OnTryResult(const std::vector<QORRewardInfo>* rewards, std::vector<int> range) {
  if (!rewards) {
    // Cleared before the update, since the price button's condition reads it.
    active_ = false;
    return OnUpdateView();
  }
  active_ = true;
  const GachaSlotType slot = SlotTypeOf(type_);
  std::vector<GachaSlotInfo> entries;
  entries.reserve(range.size());
  // The count of 1 is a filler for the spinning pictures; ×1 or ×2 comes from the result's own
  // count.
  for (const int item : range) entries.push_back({slot, item, 1});
  std::vector<GachaSlotInfo> result;
  for (const QORRewardInfo& reward : *rewards) result.push_back({slot, reward.Identity, reward.Count});
  view_.machine.SetupMachine(std::move(entries), std::move(result), Bind(this, [this] {
                               active_ = false;
                               OnUpdateView();
                             }));
  view_.machine.OnFireSpin();
}

void TodayGachaUI::OnCreate() {
  view_.fire.action = [this] { OnFireOpenGachaSlotMachine(); };
  view_.refresh.action = [this] { OnActionRefreshCount(); };
}

void TodayGachaUI::OnEnable() {
  if (NetClientLogic* net = AppContext::NetLogic())
    net->OnUpdatTodayGacha().Subscribe(this, [this] { OnUpdateView(); });
  // Changes made while the widget was disabled were not heard, so it catches up here.
  OnUpdateView();
}

void TodayGachaUI::OnDisable() {
  if (NetClientLogic* net = AppContext::NetLogic()) net->OnUpdatTodayGacha().Unsubscribe(this);
}

void TodayGachaUI::OnUpdateView() {
  const UserTodayGachaInfo* info = TodayGachaInfoOf(type_);
  const TodayGachaConfig* config = TodayGachaConfigOf(type_);
  if (!info || !config) return;
  for (size_t i = 0; i < view_.slots.size(); ++i) {
    Image& slot = *view_.slots[i];
    const bool has = i < info->ItemRange.size();
    slot.SetSprite(has ? ItemImage(type_, info->ItemRange[i]) : nullptr);
    slot.SetEnabled(has);
    // A board of fewer items shows no empty frames: the row centres what it has.
    if (SceneObject* frame = slot.Object().Parent()) frame->SetActive(has);
  }
  const NetClientLogic* net = AppContext::NetLogic();
  const int most = config->TodayRefreshMaxCount();
  const int price = info->TryRefreshJewelPrice();
  // Exactly enough jewels will do: at a price of 30 with 30 jewels and 4 of 5 refreshes used the
  // button works, and after the fifth it is off. A price of zero or less also turns it off.
  view_.refresh.SetInteractable(info->DailyRefreshCount < most && info->IsAvailable() && price > 0 && net &&
                                net->GetUserPossessionOf(PossessionType::Jewel) >= price);
  view_.refreshCount.SetText(FormatText("( {0} / {1} )", most - info->DailyRefreshCount, most));
  view_.fire.SetInteractable(info->IsAvailable());
}

void TodayGachaUI::OnFireOpenGachaSlotMachine() {
  if (view_.fire.IsInteractable()) TodayGachaPopupDialog::OnOpenDialog(type_);
}

void TodayGachaUI::OnActionRefreshCount() {
  const UserTodayGachaInfo* info = TodayGachaInfoOf(type_);
  const NetClientLogic* net = AppContext::NetLogic();
  if (!view_.refresh.IsInteractable() || !info || !net) return;
  const int price = info->TryRefreshJewelPrice();
  // The button's state dates from the last update and the jewels may have changed since, so both
  // are checked again.
  if (price <= 0 || net->GetUserPossessionOf(PossessionType::Jewel) < price) return;
  // The question is answered later, so the lambda takes the kind by value and does not rely on
  // this widget still being there.
  const TodayGachaType type = type_;
  MessageBox::ShowYesNoMessageT(Tr("shop/fmt/today/refresh", FormatText("{0}", price)), [type](bool yes) {
    NetClientLogic* client = AppContext::NetLogic();
    if (!yes || !client) return;
    if (type == TodayGachaType::Relic) {
      // The answer is ignored here; the widget redraws through its OnUpdatTodayGacha subscription
      // or when it is next enabled.
      client->ExecuteTryTodayRelicGachaRefreshAsync([](bool) {});
    } else {
      client->ExecuteTryTodayStoneGachaRefreshAsync([](bool) {});
    }
  });
}

}  // namespace morvane

/*
 * Fills an offer's card and keeps its button in step with the player's recorded views. InitBoxUI
 * comes first, since without a config OnUpdateView does nothing. OnUpdateView restarts the
 * CountDown routine, which calls OnUpdateTimeLimit until a view is allowed. A click goes to the ad
 * service, and its result comes back through action_.
 */
#include "lobby/services/AdvertisementBoxUI.h"

#include "config/Records.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/resources/GameResources.h"
#include "frame/time/TimeManager.h"
#include "lobby/services/AdvertisementLogic.h"
#include "net/client/NetClientLogic.h"
#include "net/player/RewardRecords.h"

namespace morvane {
namespace {

constexpr float kRewardIconSize = 96;

}  // namespace

AdvertisementBoxUI::AdvertisementBoxUI(View view) : view_(view) {
  defaultButtonText_ = Translations::Instance().GetTextValue("common/ads view");
  view_.tryAdsButton.action = [this] { OnClickShowAdvertisement(); };
}

void AdvertisementBoxUI::InitBoxUI(const AdvertisementConfig& config, ResultAction action) {
  // Only the address is kept, so the config must outlive its use by this box.
  config_ = &config;
  action_ = std::move(action);
  if (view_.itemIcon) {
    GameResources* resources = AppContext::Resources();
    view_.itemIcon->SetSprite(resources ? resources->GetRewardItemImage(config.RewardType, config.RewardDefID)
                                        : nullptr);
  }
  if (view_.nameText) view_.nameText->SetText(config.Name);
  if (view_.descText) view_.descText->SetText(config.Desc);
  OnUpdateView();
}

const UserAdvertisementInfo* AdvertisementBoxUI::UserAdsInfo() const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net && config_ ? net->GetAdvertisementInfo(config_->UniqNumber) : nullptr;
}

void AdvertisementBoxUI::OnUpdateView() {
  if (!config_) return;
  const UserAdvertisementInfo* info = UserAdsInfo();
  // Stopped before either branch, so two countdowns never run together and an old one cannot
  // overwrite the text for tomorrow.
  countDown_.Stop();
  // No record counts as no views. With a limit of 5, a count of 4 still starts the countdown, and
  // 5 locks the button.
  if (!info || info->Count < config_->LimitedTryCount) {
    countDown_ = StartRoutine(CountDown());
  } else {
    SetButton(Translations::Instance().GetTextValue("common/try tomorrow"), false);
  }
}

Routine AdvertisementBoxUI::CountDown() {
  // Sets the button before the first wait, so it does not keep its former state for a frame.
  OnUpdateTimeLimit();
  co_await NextFrame{};
  for (;;) {
    const double left = OnUpdateTimeLimit();
    if (left <= 0) co_return;
    // With 300 seconds left the next look comes after 30 seconds; from 120 down it comes each
    // second.
    co_await Seconds{left > kQuickCheckSeconds ? kSlowCheckSeconds : kQuickCheckStep};
  }
}

double AdvertisementBoxUI::OnUpdateTimeLimit() {
  if (!config_) return 0;
  const UserAdvertisementInfo* info = UserAdsInfo();
  // Without a record the default DateTime stands for the last view.
  const DateTime last = info ? info->UpdateTime : DateTime{};
  const DateTime now = TimeManager::Now();
  if (config_->IsReady(now, last)) {
    SetButton(defaultButtonText_, true);
    return 0;
  }
  // For an interval of 600 seconds and a view 200 seconds ago, 600 + 60 - 200 = 460 seconds are
  // shown.
  const double left = last.AddSeconds(config_->IntervalTime + kShownDelaySeconds) - now;
  const Translations& texts = Translations::Instance();
  SetButton(left > kSecondsPerMinute ? texts.Format("common/fmt/remain mintue", left / kSecondsPerMinute)
                                     : texts.Format("common/fmt/remain secondex", left),
            false);
  return left;
}

void AdvertisementBoxUI::OnClickShowAdvertisement() {
  AdvertisementLogic* ads = AppContext::Advertisement();
  if (!ads) return;
  // The result may come much later, so the handler is bound to this box.
  ads->OnFireAdvertisement(AdvertisementLogic::kRewardedVideo, Bind(this, [this](AdvertisementShowResult result) {
                             if (action_) action_(*this, result);
                           }));
}

void AdvertisementBoxUI::OnDisable() {
  countDown_.Stop();
  // The icon is set again by InitBoxUI, not by OnUpdateView, so a box shown again needs InitBoxUI
  // to get its picture back.
  if (view_.itemIcon) view_.itemIcon->SetSprite(static_cast<const Sprite*>(nullptr));
}

void AdvertisementBoxUI::SetButton(const std::string& text, bool touchable) {
  if (view_.buttonText) view_.buttonText->SetText(text);
  view_.tryAdsButton.SetInteractable(touchable);
}

AdvertisementBoxUI& BuildAdvertisementBox(SceneObject& parent, std::string name) {
  const Box card = Box(parent).Panel(std::move(name), PanelStyle::Card).AsRow().Gap(theme::kPortraitGap);
  Image& icon = card.Icon("Icon", "", kRewardIconSize);
  const Box texts = card.Column("Texts").Grow().Gap(theme::kTextGap);
  Label& title = texts.Text("Name", "", TextRole::Heading).Left();
  Label& desc = texts.Text("Desc", "", TextRole::Caption).Left().Wrap();
  ButtonControl& button = card.Button("TryAdsButton", "", ButtonStyle::Positive).Width(theme::kPairButtonWidth);
  return card.Add<AdvertisementBoxUI>(AdvertisementBoxUI::View{&icon, &title, &desc, button, &LabelOf(button)});
}

}  // namespace morvane

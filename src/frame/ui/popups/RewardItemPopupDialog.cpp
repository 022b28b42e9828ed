/*
 * Lays out the reward popup and fills it in separate steps. Build creates the widgets and leaves
 * the popup inactive; OnCreate finds them again by path, so a name changed in one must change in
 * the other. Show only stores the reward and OnWillOpen copies it to the widgets, so
 * InitRewardInfo has to run before the dialog opens.
 */
#include "frame/ui/popups/RewardItemPopupDialog.h"

#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "frame/ui/popups/PopupLayout.h"

namespace morvane {
namespace {

constexpr float kRewardIconSize = 160;
// The rays behind the reward reach past its icon.
constexpr float kHaloSize = 260;

}  // namespace

SceneObject& RewardItemPopupDialog::Build(SceneObject& parent) {
  const Box window = PopupWindow(parent, kName);
  window.Text("Title", Tr("frame/reward/title"), TextRole::Title);
  const Box halo = window.Stack("Halo").Size(kHaloSize, kHaloSize).AnchorX(0.5f);
  halo.Picture("Rays", theme::kRays).Tint(theme::kRewardRaysTint);
  halo.Icon("Icon", "", kRewardIconSize).Anchor(0.5f, 0.5f);
  window.Text("Count", "", TextRole::Large).Tint(theme::kGold);
  window.Text("Message", "", TextRole::Body).Wrap();
  window.Button("Confirm", Tr("frame/button/ok"), ButtonStyle::Positive).Width(theme::kDialogButtonWidth);
  return FinishPopup<RewardItemPopupDialog>(window);
}

void RewardItemPopupDialog::OnCreate() {
  DialogUI::OnCreate();
  iconImage_ = Object().Find("Window/Halo/Icon")->Get<Image>();
  countText_ = Object().Find("Window/Count")->Get<Label>();
  messageText_ = Object().Find("Window/Message")->Get<Label>();
  Object().Find("Window/Confirm")->Get<ButtonControl>()->action = [this] { CloseDialog(); };
}

// Touches no widget, so it does not need OnCreate to have run. On an open popup the new values
// stay unseen until the next OnWillOpen.
void RewardItemPopupDialog::Show(const Sprite* icon, std::string name, int64_t count) {
  icon_ = icon;
  name_ = std::move(name);
  count_ = count;
}

void RewardItemPopupDialog::OnWillOpen() {
  iconImage_->SetSprite(icon_);
  countText_->SetText(FormatText("X {0:N0}", count_));
  messageText_->SetText(Tr("common/fmt/acquire", name_));
}

}  // namespace morvane

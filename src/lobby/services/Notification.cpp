#include "lobby/services/Notification.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "frame/layout/Box.h"
#include "frame/scene/QORSceneLogic.h"
#include "frame/time/QORTime.h"
#include "frame/ui/anim/AniUtil.h"

namespace morvane {
namespace {

constexpr float kIconSize = 88;
constexpr float kSideMargin = 24;
constexpr float kEdgeMargin = 16;
// A toast that hangs lower than the top edge moves only this far while it fades.
constexpr float kInsetSlideDistance = 40;

// A strip across the screen; Notification puts it at the edge its scene asks for.
NotificationUI& BuildNotificationUI(SceneObject& popupView) {
  const Box strip = Box(popupView)
                        .Panel("NotificationUI", PanelStyle::Window)
                        .AsRow()
                        .Floating()
                        .AnchorY(0)
                        .Margin(kSideMargin, kEdgeMargin, kSideMargin, kEdgeMargin)
                        .Gap(theme::kPortraitGap);
  Image& icon = strip.Icon("Icon", "", kIconSize);
  const Box texts = strip.Column("Texts").Grow().Gap(theme::kTextGap);
  Label& title = texts.Text("Title", "", TextRole::Heading).Left();
  Label& message = texts.Text("Message", "", TextRole::Body).Left().Wrap();
  return strip.Add<NotificationUI>(NotificationUI::View{icon, title, message});
}

}  // namespace

void NotificationUI::Show(const ToastEntry& entry) {
  view_.icon.SetSprite(entry.image);
  // Without a picture the texts take its place.
  view_.icon.Object().SetActive(entry.image != nullptr);
  view_.title.SetText(entry.title);
  view_.message.SetText(entry.message);
}

void Notification::OnBeginScene(QORSceneLogic&) {
  dirty_ = active_ = true;
  checkTime_ = 0;
  loop_.Stop();
  loop_ = StartRoutine(DisplayLoop());
}

void Notification::OnEndScene(QORSceneLogic&) {
  active_ = false;
  if (NotificationUI* widget = widget_.Get()) widget->Object().Destroy();
  widget_ = nullptr;
  loop_.Stop();
}

void Notification::AddEntry(Entry entry) {
  if (!entry.id.empty() && HasEntry(entry.id)) return;
  entries_.push_back(std::move(entry));
  onEntryAdded.Fire();
}

bool Notification::HasEntry(const std::string& id) const {
  return std::ranges::any_of(entries_, [&](const Entry& entry) { return entry.id == id; });
}

void Notification::Update() {
  if (!dirty_ || !active_) return;
  if (checkTime_ < CheckTimeDelay) {
    checkTime_ += FrameDelta();
    return;
  }
  dirty_ = false;
  onCheckUpdate.Fire();
}

bool Notification::PrepareWidget() {
  if (!widget_) {
    SceneLogic* scene = SceneLogic::Current();
    if (!scene) return false;
    widget_ = &BuildNotificationUI(scene->PopupView());
  }
  widget_->Object().MoveToFront();
  return true;
}

Routine Notification::DisplayLoop() {
  for (;;) {
    co_await NextFrame{};
    const SceneLogic* scene = SceneLogic::Current();
    if (scene && scene->ToastPlacement().waits) continue;
    if (active_ && !entries_.empty() && PrepareWidget()) co_await ShowToast(entries_.front(), entries_.size() > 1);
  }
}

Routine Notification::ShowToast(Entry entry, bool moreWaiting) {
  if (!widget_) co_return;
  SceneObject& banner = widget_->Object();
  const SceneLogic* scene = SceneLogic::Current();
  const SceneLogic::ToastPlace at = scene ? scene->ToastPlacement() : SceneLogic::ToastPlace{};
  banner.GetOrAdd<UiRect>().EditStyle().anchor.y = at.fromTop ? 0 : 1;
  // From beyond the screen's edge; or, in from it past the scene's own widgets there, moving a short way into its
  // place as it fades in, so that it never passes over them. Down is positive.
  const bool inset = at.inset > 0;
  const float inward = at.fromTop ? 1 : -1;
  const float slide = inset ? kInsetSlideDistance : kSlideDistance;
  const auto place = [this, at, inset, inward, slide](float share) {
    NotificationUI* widget = widget_.Get();
    if (!widget) return;
    widget->Object().position = {0, inward * at.inset + (inset ? inward : -inward) * slide * share};
    widget->Object().GetOrAdd<CanvasGroup>().SetAlpha(inset ? 1 - share : 1);
  };
  banner.SetActive(true);
  place(1);
  widget_->Show(entry);
  co_await AniUtil::RunTime(kSlideInSeconds, [&](float f) { place((1 - f) * (1 - f)); });
  co_await Seconds{kStaySeconds};
  co_await AniUtil::RunTime(moreWaiting ? kHurriedSlideOutSeconds : kSlideOutSeconds, [&](float f) { place(f * f); });
  if (widget_ && active_ && !entries_.empty()) entries_.erase(entries_.begin());
  if (widget_ && entries_.empty()) widget_->Object().SetActive(false);
}

}  // namespace morvane

#include "lobby/services/Notification.h"

#include <algorithm>

#include "engine/base/TextFormat.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "frame/layout/Box.h"
#include "frame/layout/Theme.h"
#include "frame/scene/QORSceneLogic.h"
#include "frame/time/QORTime.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"

namespace morvane {
namespace {

constexpr float kIconSize = 88;
constexpr float kCompactIconSize = 56;
constexpr float kSideMargin = 24;
constexpr float kEdgeMargin = 16;
constexpr float kMiddle = 0.5f;
// A compact toast's frame: its gold rim at full size, and at the sides the reach of its corner ornaments at the
// height of a first or last line. Its picture and texts stay within.
constexpr float kCompactTrimX = 26;
constexpr float kCompactTrimY = 14;
// Between its icon and its texts.
constexpr float kCompactGap = 10;

// A toast that is one line over a low band: at the sides the reach of its round corners at the height of a line's
// top and bottom; above and below the inner edge of its gold rim, which its picture draws 6 pixels below its top and
// 8 above its foot (under the rim lies its shadow), and a pixel more there for the last line's descenders. Its
// picture and texts stay within, the ink of their letters clear of the rim.
constexpr float kLineTrimX = 12;
constexpr float kLineTrimTop = 6;
constexpr float kLineTrimBottom = 9;
// The lines of a grown toast's message sit closer than a paragraph's, so that two fit between the ticker's foot and
// the top bar's buttons.
constexpr float kGrownLineSpacing = 0.82f;
constexpr float kLineIconSize = 36;
// Between its picture, its title and its message.
constexpr float kLineGap = 8;

void AddInner(const Box& strip, float trimX, float trimTop, float trimBottom) {
  // What the frame leaves inside its trim, for the play scripts to hold the texts to.
  strip.Stack("Inner").Floating().Margin(trimX, trimTop, trimX, trimBottom);
}

// A strip across the screen, which Notification puts at the edge its scene asks for; or, compact, a smaller one that
// fits a band of the scene; or a single line as tall as a low band.
NotificationUI& BuildNotificationUI(SceneObject& popupView, Notification::Look look) {
  if (look == Notification::Look::Line) {
    const Box strip = Box(popupView)
                          .Panel("NotificationUI", PanelStyle::CardLit)
                          .AsRow()
                          .Floating()
                          .AnchorY(0)
                          .Padding(kLineTrimX, kLineTrimTop, kLineTrimX, kLineTrimBottom)
                          .Gap(kLineGap);
    AddInner(strip, kLineTrimX, kLineTrimTop, kLineTrimBottom);
    Image& icon = strip.Icon("Icon", "", kLineIconSize);
    const Box texts = strip.Row("Texts").Grow().Gap(kLineGap);
    Label& title = texts.Text("Title", "", TextRole::Small).Tint(theme::kGold).Left();
    Label& message = texts.Text("Message", "", TextRole::Caption).Left().Wrap().Grow();
    // Two even lines where one will not do.
    message.EditStyle().balance = true;
    return strip.Add<NotificationUI>(NotificationUI::View{icon, title, message});
  }
  const bool compact = look == Notification::Look::Compact;
  Box strip = Box(popupView)
                  .Panel("NotificationUI", PanelStyle::Window)
                  .AsRow()
                  .Floating()
                  .AnchorY(0)
                  .Margin(kSideMargin, kEdgeMargin, kSideMargin, kEdgeMargin)
                  .Gap(compact ? kCompactGap : theme::kPortraitGap);
  if (compact) {
    strip = strip.Padding(kCompactTrimX, kCompactTrimY);
    AddInner(strip, kCompactTrimX, kCompactTrimY, kCompactTrimY);
  }
  Image& icon = strip.Icon("Icon", "", compact ? kCompactIconSize : kIconSize);
  const Box texts = strip.Column("Texts").Grow().Gap(compact ? 0 : theme::kTextGap);
  Label& title = texts.Text("Title", "", compact ? TextRole::Small : TextRole::Heading).Left();
  Label& message = texts.Text("Message", "", compact ? TextRole::Caption : TextRole::Body).Left().Wrap();
  return strip.Add<NotificationUI>(NotificationUI::View{icon, title, message});
}

Notification::Look LookFor(const SceneLogic::ToastPlace& place) {
  if (!place.band) return Notification::Look::Strip;
  return place.line ? Notification::Look::Line : Notification::Look::Compact;
}

SceneLogic::ToastPlace CurrentPlace() {
  const SceneLogic* scene = SceneLogic::Current();
  if (!scene) return {};
  SceneLogic::ToastPlace place = scene->ToastPlacement();
  // An overlay covers the scene's own place, its lists running to the bottom edge: a toast shows in the overlay's
  // band, and waits while the last one fades out.
  if (const OverlayDialogUISystem* overlays = OverlayDialogUISystem::Find(); overlays && overlays->IsShowingDialog()) {
    const OverlayDialogUI* top = overlays->CurrentDialog();
    place = top ? SceneLogic::ToastPlace{.band = top->ToastBand()} : SceneLogic::ToastPlace{.waits = true};
  }
  // A band lies on the scene itself, below its dialogs; a toast over it would cover the open one, so it waits until
  // the last has faded out.
  const DialogUISystem* modal = DialogUISystem::Find();
  if (place.band && modal && modal->IsShowingDialog()) place.waits = true;
  return place;
}

}  // namespace

bool NotificationUI::MessageOverflows() { return view_.message.Layout().Overflows(); }

void NotificationUI::SetMessageSmallest(bool smallest) {
  TextStyle& style = view_.message.EditStyle();
  TextStyle& title = view_.title.EditStyle();
  if (!fullSize_) fullSize_ = {style.size, title.size};
  style.size = smallest ? style.minSize : fullSize_->first;
  title.size = smallest ? title.minSize : fullSize_->second;
  style.lineSpacing = smallest ? kGrownLineSpacing : 1;
}

void NotificationUI::JoinTitle() {
  view_.title.Object().SetActive(false);
  view_.message.SetText(FormatText("<color={0}FF>{1}</color>  {2}", theme::ColorTag(theme::kGold), title_, message_));
}

void NotificationUI::Show(const ToastEntry& entry) {
  view_.icon.SetSprite(entry.image);
  // Without a picture the texts take its place.
  view_.icon.Object().SetActive(entry.image != nullptr);
  SetMessageSmallest(false);
  title_ = entry.title;
  message_ = entry.message;
  view_.title.Object().SetActive(true);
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

bool Notification::PrepareWidget(Look look) {
  if (widget_ && look_ != look) {
    widget_->Object().Destroy();
    widget_ = nullptr;
  }
  if (!widget_) {
    SceneLogic* scene = SceneLogic::Current();
    if (!scene) return false;
    widget_ = &BuildNotificationUI(scene->PopupView(), look);
    look_ = look;
  }
  widget_->Object().MoveToFront();
  return true;
}

Routine Notification::DisplayLoop() {
  for (;;) {
    co_await NextFrame{};
    const SceneLogic::ToastPlace at = CurrentPlace();
    if (at.waits) continue;
    if (active_ && !entries_.empty() && PrepareWidget(LookFor(at)))
      co_await ShowToast(entries_.front(), entries_.size() > 1);
  }
}

Routine Notification::ShowToast(Entry entry, bool moreWaiting) {
  if (!widget_) co_return;
  const SceneLogic::ToastPlace at = CurrentPlace();
  SceneObject& banner = widget_->Object();
  LayoutStyle& style = banner.GetOrAdd<UiRect>().EditStyle();
  // Over the band, wherever the scene's layout puts it (also after the window changes), in the middle of its height.
  // A line as tall as the band grows upwards once its message, laid out in the frame before, is found not to fit one
  // line at the smallest size: by as many lines as the message needs, up to the scene's ceiling. A message that
  // overflows even that room takes the title into its own lines, which then run across the whole toast.
  Rect overBand;
  bool grown = false;
  bool joined = false;
  bool placedGrown = false;
  // Frames until the last change of the texts has been laid out.
  int settling = 0;
  const auto followBand = [this, &at, &overBand, &grown, &joined, &placedGrown, &settling](bool laidOut) {
    const SceneLogic* scene = SceneLogic::Current();
    NotificationUI* widget = widget_.Get();
    if (!at.band || !scene || !widget) return;
    if (settling > 0) --settling;
    if (at.line && laidOut && settling == 0 && !joined && widget->MessageOverflows()) {
      if (grown) {
        joined = true;
        widget->JoinTitle();
      } else {
        grown = true;
        widget->SetMessageSmallest(true);
      }
      settling = 2;
    }
    const Rect room = scene->PopupView().GetOrAdd<UiRect>().CanvasBounds();
    const Rect band = at.band->CanvasBounds();
    if (band == overBand && grown == placedGrown) return;
    overBand = band;
    placedGrown = grown;
    UiRect& rect = widget->Object().GetOrAdd<UiRect>();
    LayoutStyle& fitted = rect.EditStyle();
    fitted.anchor.y = kMiddle;
    fitted.margin = {band.x - room.x, band.y - room.y, room.Max().x - band.Max().x, room.Max().y - band.Max().y};
    fitted.minSize.y = at.line ? band.height : 0;
    fitted.maxSize.y = band.height;
    if (grown) {
      // Upwards from the band's foot, into what the scene leaves above it.
      fitted.anchor.y = 1;
      fitted.margin.top = 0;
      // No higher than the foot of what the scene keeps in sight above the band: more lines than that room holds
      // shrink to fit it.
      fitted.maxSize.y = at.ceiling ? band.Max().y - at.ceiling->CanvasBounds().Max().y : 1e9f;
    }
    rect.Invalidate();
  };
  if (at.band) {
    followBand(false);
  } else {
    style.anchor.y = at.fromTop ? 0 : 1;
    style.margin = {kSideMargin, kEdgeMargin, kSideMargin, kEdgeMargin};
    style.maxSize.y = 1e9f;
  }
  banner.GetOrAdd<UiRect>().Invalidate();
  // From beyond the screen's edge; or, over a band or down from the top, fading in where it stays, so that it never
  // passes over what lies around the band, nor is seen cut by the top edge over what lies below it. Down is positive.
  const bool inPlace = at.band != nullptr || at.fromTop;
  const auto place = [this, inPlace](float share) {
    NotificationUI* widget = widget_.Get();
    if (!widget) return;
    widget->Object().position = {0, inPlace ? 0 : kSlideDistance * share};
    widget->Object().GetOrAdd<CanvasGroup>().SetAlpha(inPlace ? 1 - share : 1);
  };
  banner.SetActive(true);
  widget_->Show(entry);
  // In, a stay, and out again; the entry stays first in the queue when the place changes meanwhile, and shows again
  // from the beginning where the scene now wants it.
  const float out = moreWaiting ? kHurriedSlideOutSeconds : kSlideOutSeconds;
  const float stayEnds = kSlideInSeconds + kStaySeconds;
  for (float time = 0;; time += FrameDelta()) {
    if (time < kSlideInSeconds) {
      const float f = time / kSlideInSeconds;
      place((1 - f) * (1 - f));
    } else if (time < stayEnds) {
      place(0);
    } else {
      const float f = std::min(1.0f, (time - stayEnds) / out);
      place(f * f);
      if (f >= 1) break;
    }
    co_await NextFrame{};
    if (!widget_) co_return;
    if (!(CurrentPlace() == at)) {
      widget_->Object().SetActive(false);
      co_return;
    }
    followBand(true);
  }
  if (widget_ && active_ && !entries_.empty()) entries_.erase(entries_.begin());
  if (widget_ && entries_.empty()) widget_->Object().SetActive(false);
}

}  // namespace morvane

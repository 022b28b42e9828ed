#include "frame/views/FrontScreenView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "frame/layout/Box.h"
#include "frame/ui/UIRectChange.h"

namespace morvane {
namespace {

constexpr float kTrimThickness = 4;
constexpr float kShadowThickness = 10;

float ScreenRatio() {
  const Vec2 size = UiSystem::Current().ScreenSize();
  return size.y > 0 ? size.x / size.y : 0;
}

// A bar of the frame along one screen edge: `across` 0 for the left and right edges, 1 for the top and bottom ones;
// `end` 0 for the left or top edge, 1 for the other. It has the dark ground of the screens, with a gold trim on the
// side that faces the stage and a shadow that falls onto the stage.
SceneObject& BuildBar(const Box& frame, const char* name, int across, float end) {
  const auto anchored = [across](const Box& box, float where) {
    return across == 0 ? box.AnchorX(where) : box.AnchorY(where);
  };
  const auto thick = [across](const Box& box, float thickness) {
    return across == 0 ? box.Width(thickness) : box.Height(thickness);
  };
  const Box bar = anchored(frame.Stack(name).Floating(), end).BlockTouches();
  bar.Picture("Ground", theme::kBackdrop, Image::Fit::Cover).Tint(theme::kSideBar);
  const float inner = 1 - end;
  const float towardsStage = inner > 0.5f ? 1.0f : -1.0f;
  const Box shadow = thick(anchored(bar.Solid("Shadow", theme::kSideBarShadow).Floating(), inner), kShadowThickness);
  const float shift = towardsStage * kShadowThickness;
  shadow.Offset(across == 0 ? shift : 0, across == 0 ? 0 : shift);
  thick(anchored(bar.Solid("Trim", theme::kGold).Floating(), inner), kTrimThickness);
  // Over all of the bar; off until SetShade.
  bar.Solid("Shade", theme::kInk).Floating().Object().SetActive(false);
  return bar.Object();
}

}  // namespace

FrontScreenView& FrontScreenView::Build(SceneObject& sceneRoot) {
  Canvas& canvas = Canvas::Create(sceneRoot, "FrontScreenView", kCanvasOrder);
  canvas.SetCoversScreen(true);
  const Box frame(canvas.Object());
  SceneObject& left = BuildBar(frame, "Left", 0, 0);
  SceneObject& right = BuildBar(frame, "Right", 0, 1);
  SceneObject& top = BuildBar(frame, "Top", 1, 0);
  SceneObject& bottom = BuildBar(frame, "Bottom", 1, 1);
  return frame.Add<FrontScreenView>(&frame.Group(), left, right, top, bottom);
}

void FrontScreenView::OnCreate() {
  Object().GetOrAdd<UIRectChange>().RectTransformDimensionsChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

void FrontScreenView::Refresh() {
  if (!mainCanvasGroup_) return;
  const float ratio = ScreenRatio();
  if (ratio == currentAspectRatio_) return;
  const bool wide = static_cast<double>(ratio) > kWideRatio;
  const bool tall = ratio < kTallRatio;
  mainCanvasGroup_->SetAlpha(wide || tall ? 1 : 0);
  left_.SetActive(wide);
  right_.SetActive(wide);
  top_.SetActive(tall);
  bottom_.SetActive(tall);
  currentAspectRatio_ = ratio;
  PlaceBars();
}

void FrontScreenView::SetShade(float alpha) {
  if (alpha == shade_) return;
  shade_ = alpha;
  for (SceneObject* bar : {&left_, &right_, &top_, &bottom_}) {
    SceneObject& shade = *bar->Find("Shade");
    shade.SetActive(alpha > 0);
    shade.Get<Image>()->SetColor(theme::kInk.WithA(alpha));
  }
}

void FrontScreenView::PlaceBars() {
  const Canvas* canvas = Object().GetInParents<Canvas>();
  if (!canvas || canvas->Scale() <= 0) return;
  const Rect stage = UiSystem::Current().Stage();
  const Vec2 room = stage.Min() / canvas->Scale();
  for (SceneObject* side : {&left_, &right_}) side->Ui()->EditStyle().size.x = room.x;
  for (SceneObject* edge : {&top_, &bottom_}) edge->Ui()->EditStyle().size.y = room.y;
}

void CanvasAspectRatioHelper::AdoptCanvases() {
  for (Canvas* canvas : UiSystem::Current().Canvases()) {
    // The frame's own canvas keeps its fit: its bars are measured in its units.
    if (!canvas->Object().Get<FrontScreenView>()) canvas->Object().GetOrAdd<CanvasAspectRatioHelper>();
  }
}

void CanvasAspectRatioHelper::OnCreate() {
  Object().GetOrAdd<UIRectChange>().RectTransformDimensionsChanged.Add(this, [this] { Refresh(); });
  Refresh();
}

void CanvasAspectRatioHelper::Refresh() {
  Canvas* canvas = Object().Get<Canvas>();
  const float ratio = ScreenRatio();
  if (!canvas || ratio == currentAspectRatio_) return;
  canvas->SetMatch(static_cast<double>(ratio) > FrontScreenView::kWideRatio ? Canvas::Match::Height
                                                                            : Canvas::Match::Width);
  currentAspectRatio_ = ratio;
}

}  // namespace morvane

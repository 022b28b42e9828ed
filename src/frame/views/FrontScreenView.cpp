#include "frame/views/FrontScreenView.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSystem.h"
#include "frame/layout/Box.h"

namespace morvane {
namespace {

constexpr float kBarThickness = 48;

float ScreenRatio() {
  const Vec2 size = UiSystem::Current().ScreenSize();
  return size.y > 0 ? size.x / size.y : 0;
}

}  // namespace

FrontScreenView& FrontScreenView::Build(SceneObject& canvas) {
  const Box frame = Box(canvas).Stack("FrontScreenView").Floating();
  const auto bar = [&](const char* name, float x, float y, bool across) {
    const Box strip = frame.Picture(name, theme::SpriteOf(PanelStyle::Strip)).Floating().Anchor(x, y);
    return across ? strip.Height(kBarThickness) : strip.Width(kBarThickness);
  };
  SceneObject& left = bar("Left", 0, 0.5f, false).Object();
  SceneObject& right = bar("Right", 1, 0.5f, false).Object();
  SceneObject& top = bar("Top", 0.5f, 0, true).Object();
  SceneObject& bottom = bar("Bottom", 0.5f, 1, true).Object();
  return frame.Add<FrontScreenView>(&frame.Group(), left, right, top, bottom);
}

void FrontScreenView::OnCreate() {
  UiSystem::Current().OnScreenResized().Add(this, [this] { Refresh(); });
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
}

void CanvasAspectRatioHelper::OnCreate() {
  UiSystem::Current().OnScreenResized().Add(this, [this] { Refresh(); });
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

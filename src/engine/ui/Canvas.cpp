/*
 * Fits a UI root to the whole screen or the stage. Scale compares that area with kReferenceSize,
 * the rectangle is sized in the scaled units, and ToScreen maps it back to the area.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiSystem.h"

namespace morvane {

Canvas& Canvas::Create(SceneObject& parent, std::string name, int order) {
  return UiRect::Create(parent, std::move(name)).Object().Add<Canvas>(order);
}

void Canvas::SetMatch(Match match) {
  match_ = match;
  FitToScreen();
}

void Canvas::SetCoversScreen(bool covers) {
  coversScreen_ = covers;
  FitToScreen();
}

Rect Canvas::Area() const {
  const UiSystem& ui = UiSystem::Current();
  const Vec2 screen = ui.ScreenSize();
  return coversScreen_ ? Rect{0, 0, screen.x, screen.y} : ui.Stage();
}

Affine Canvas::ToScreen() const { return Affine::Translation(Area().Min()) * Affine::Scaling(Vec2(Scale())); }

float Canvas::Scale() const {
  const Vec2 ratio = Area().Size() / kReferenceSize;
  // The last case takes the smaller ratio, so that the reference size fits both ways: 2 and 1.5
  // give 1.5.
  return match_ == Match::Width ? ratio.x : match_ == Match::Height ? ratio.y : std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() { Ui().SetSize(Area().Size() / Scale()); }

void Canvas::OnCreate() {
  // FitToScreen needs the rectangle, so it must exist first.
  Object().GetOrAdd<UiRect>();
  UiSystem::Current().AddCanvas(*this);
  FitToScreen();
}

}  // namespace morvane

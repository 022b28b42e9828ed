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

float Canvas::Scale() const {
  const Vec2 ratio = UiSystem::Current().ScreenSize() / kReferenceSize;
  return match_ == Match::Width ? ratio.x : match_ == Match::Height ? ratio.y : std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen() { Ui().SetSize(UiSystem::Current().ScreenSize() / Scale()); }

void Canvas::OnCreate() {
  Object().GetOrAdd<UiRect>();
  UiSystem::Current().AddCanvas(*this);
  FitToScreen();
}

}  // namespace morvane

#include "frame/ui/anim/GroundFirstFade.h"

#include <array>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace morvane {
namespace {

// What the layouts call a popup's framed window.
constexpr std::array<std::string_view, 2> kWindowNames{"Window", "MainView"};

}  // namespace

void GroundFirstFade::OnCreate() { alpha_ = Object().GetOrAdd<CanvasGroup>().Alpha(); }

SceneObject* GroundFirstFade::PopupWindowOf(SceneObject& dialog) {
  for (SceneObject* child : dialog.Children()) {
    for (const std::string_view name : kWindowNames) {
      if (child->Name() == name) return child;
    }
  }
  return nullptr;
}

void GroundFirstFade::SetComingIn(bool comingIn) {
  comingIn_ = comingIn;
  if (comingIn || !window_) return;
  const float shown = Object().GetOrAdd<CanvasGroup>().Alpha();
  outScale_ = alpha_ > 0 ? shown / alpha_ : 1;
}

void GroundFirstFade::SetAlpha(float alpha) {
  alpha_ = Clamp01(alpha);
  if (window_) return SetPopupAlpha();
  Object().GetOrAdd<CanvasGroup>().SetAlpha(Clamp01(alpha_ / groundShare_));
  const float content = Clamp01((alpha_ - groundShare_) / (1 - groundShare_));
  const std::vector<SceneObject*> children = Object().Children();
  for (size_t i = 1; i < children.size(); ++i) children[i]->GetOrAdd<CanvasGroup>().SetAlpha(content);
}

void GroundFirstFade::SetPopupAlpha() {
  // The whole popup, its shade with it, comes up together; going out it fades together from what was shown.
  const float whole = comingIn_ ? Clamp01(alpha_ / groundShare_) : Clamp01(alpha_ * outScale_);
  Object().GetOrAdd<CanvasGroup>().SetAlpha(whole);
}

}  // namespace morvane

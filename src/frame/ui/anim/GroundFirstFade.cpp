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

void GroundFirstFade::SetAlpha(float alpha) {
  rising_ = Clamp01(alpha) > alpha_;
  alpha_ = Clamp01(alpha);
  if (window_) return SetPopupAlpha();
  Object().GetOrAdd<CanvasGroup>().SetAlpha(Clamp01(alpha_ / groundShare_));
  const float content = Clamp01((alpha_ - groundShare_) / (1 - groundShare_));
  const std::vector<SceneObject*> children = Object().Children();
  for (size_t i = 1; i < children.size(); ++i) children[i]->GetOrAdd<CanvasGroup>().SetAlpha(content);
}

void GroundFirstFade::SetPopupAlpha() {
  // The whole popup comes up with its window; what lies behind the window is held back to the fade's own alpha.
  // Going out, all of it fades together: the window never stands alone over a screen whose blur has gone.
  const float whole = rising_ ? Clamp01(alpha_ / groundShare_) : alpha_;
  Object().GetOrAdd<CanvasGroup>().SetAlpha(whole);
  const float behind = whole > 0 ? Clamp01(alpha_ / whole) : 0;
  bool before = true;
  for (SceneObject* child : Object().Children()) {
    before = before && child != window_.Get();
    if (before) child->GetOrAdd<CanvasGroup>().SetAlpha(behind);
  }
}

}  // namespace morvane

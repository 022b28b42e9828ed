#include "frame/ui/anim/GroundFirstFade.h"

#include "engine/base/Math.h"
#include "engine/ui/CanvasGroup.h"

namespace morvane {

void GroundFirstFade::OnCreate() { alpha_ = Object().GetOrAdd<CanvasGroup>().Alpha(); }

void GroundFirstFade::SetAlpha(float alpha) {
  alpha_ = Clamp01(alpha);
  Object().GetOrAdd<CanvasGroup>().SetAlpha(Clamp01(alpha_ / groundShare_));
  const float content = Clamp01((alpha_ - groundShare_) / (1 - groundShare_));
  const std::vector<SceneObject*> children = window_ ? window_->Children() : Object().Children();
  for (size_t i = window_ ? 0 : 1; i < children.size(); ++i) children[i]->GetOrAdd<CanvasGroup>().SetAlpha(content);
}

}  // namespace morvane

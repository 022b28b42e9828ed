#include "frame/ui/anim/ViewFade.h"

#include "engine/ui/CanvasGroup.h"

namespace morvane {

void ViewFade::In(Component& view) {
  SceneObject& object = view.Object();
  if (object.IsActive() && !closing_) return;
  const bool wasShown = object.IsActive();
  closing_ = false;
  object.SetActive(true);
  CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
  const float from = wasShown ? group.Alpha() : 0.0f;
  group.SetAlpha(from);
  if (holdsTouches_) group.SetInteractable(false);
  fade_.Stop();
  AniUtil::EndFunc done;
  if (holdsTouches_) done = [&group] { group.SetInteractable(true); };
  fade_ = AniUtil::StartSmoothLerp(
      view, seconds_, [&group, from](float t) { group.SetAlpha(from + (1 - from) * t); }, std::move(done));
}

void ViewFade::Out(Component& view) {
  SceneObject& object = view.Object();
  if (!object.IsActive()) return;
  closing_ = true;
  CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
  if (holdsTouches_) group.SetInteractable(false);
  // From where it stands, also when it is hidden as it fades in.
  const float from = group.Alpha();
  fade_.Stop();
  fade_ = AniUtil::StartSmoothLerp(
      view, seconds_, [&group, from](float t) { group.SetAlpha(from * (1 - t)); },
      [this, &object] {
        closing_ = false;
        object.SetActive(false);
      });
}

}  // namespace morvane

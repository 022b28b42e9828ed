#include "frame/layout/ScrollCue.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"

namespace morvane {

void ScrollCue::LateUpdate() {
  const float offset = view_.list.Offset();
  const bool more = view_.list.MaxOffset() - offset > kSlack;
  const bool before = offset > kSlack;
  if (view_.below.IsActive() != more) view_.below.SetActive(more);
  if (view_.above.IsActive() != before) view_.above.SetActive(before);
}

}  // namespace morvane

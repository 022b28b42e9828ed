/*
 * Compares sizes at each late update; the starting -1, -1 makes the first real size fire too.
 */
#include "frame/ui/UIRectChange.h"

#include "engine/ui/UiRect.h"

namespace morvane {

void UIRectChange::LateUpdate() {
  const UiRect* rect = Object().Ui();
  if (!rect || rect->Size() == size_) return;
  size_ = rect->Size();
  RectTransformDimensionsChanged.Fire();
}

}  // namespace morvane

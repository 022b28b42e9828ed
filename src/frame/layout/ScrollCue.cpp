#include "frame/layout/ScrollCue.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"

namespace morvane {

namespace {

void Show(SceneObject& object, bool shown) {
  if (object.IsActive() != shown) object.SetActive(shown);
}

}  // namespace

void ScrollCue::LateUpdate() {
  const float offset = view_.list.Offset();
  const bool more = view_.list.MaxOffset() - offset > kSlack;
  const bool before = offset > kSlack;
  // Measured against the whole view, room and all, so that giving the room or taking it back cannot turn the answer.
  const UiRect& window = view_.list.Window();
  const float length = view_.list.Content().Size().y + window.Style().padding.Total().y;
  Show(view_.room, length - Object().Ui()->Size().y > kSlack);
  Show(view_.below, more);
  Show(view_.sign, more);
  Show(view_.above, before);
  // Below the end of the rows, where a list that pads its rows keeps them off the edge.
  UiRect& sign = *view_.sign.Ui();
  const float inset = view_.list.Content().Style().padding.right;
  if (sign.Style().margin.right != inset) sign.EditStyle().margin.right = inset;
}

}  // namespace morvane

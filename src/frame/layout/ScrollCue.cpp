#include "frame/layout/ScrollCue.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "frame/layout/Theme.h"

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
  // Measured against the whole view, room and all, so that folding the room cannot turn the answer.
  const UiRect& window = view_.list.Window();
  const float length = view_.list.Content().Size().y + window.Style().padding.Total().y;
  const float past = length - Object().Ui()->Size().y;
  // Over the last stretch of the list the room folds away as far as the rows come up, so that the last row comes to
  // rest on the view's lower edge with no empty strip below it; the rows go on following the finger meanwhile.
  const float room = past > kSlack ? std::clamp(past - offset, 0.0f, theme::kScrollSignRoom) : 0;
  Show(view_.room, room > 0);
  if (UiRect& rect = *view_.room.Ui(); room > 0 && rect.Style().size.y != room) rect.EditStyle().size.y = room;
  Show(view_.below, more);
  // Only while the room can hold it whole.
  Show(view_.sign, more && room >= theme::kScrollSignSize);
  Show(view_.above, before);
  // Below the end of the rows, where a list that pads its rows keeps them off the edge.
  UiRect& sign = *view_.sign.Ui();
  const float inset = view_.list.Content().Style().padding.right;
  if (sign.Style().margin.right != inset) sign.EditStyle().margin.right = inset;
}

}  // namespace morvane

// The signs that a list goes on past its edge: at an edge with rows beyond it, a shade that they fade into, and below
// the lower edge a chevron. The shades take no touches, so the rows under them stay tappable; both signs go once the
// list has nothing more that way. A list longer than the whole view keeps a room for the chevron below its window of
// rows, so that the chevron never lies on a row, and folds it away over the last stretch of rows; one that fits gives
// that room to its rows. The chevron keeps to the right end of the rows, inside the padding that the list gives them.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class ScrollView;

class ScrollCue final : public Component {
 public:
  // Rows hidden by less than this past an edge give no sign.
  static constexpr float kSlack = 4;

  struct View {
    const ScrollView& list;
    SceneObject& above;
    SceneObject& below;
    SceneObject& room;
    SceneObject& sign;
  };

  explicit ScrollCue(View view) : view_(view) {}

 protected:
  void LateUpdate() override;

 private:
  View view_;
};

}  // namespace morvane

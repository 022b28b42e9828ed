// The signs that a list goes on past its edge: at an edge with rows beyond it, a shade that they fade into, and at
// the lower edge a chevron in it. Neither takes touches, so the rows under them stay tappable; both go once the
// list has nothing more that way.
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
  };

  explicit ScrollCue(View view) : view_(view) {}

 protected:
  void LateUpdate() override;

 private:
  View view_;
};

}  // namespace morvane

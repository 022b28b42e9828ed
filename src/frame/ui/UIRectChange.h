// Tells whoever listens when its rectangle's size changes, as the layout or the screen resizes it.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace morvane {

class UIRectChange : public Component {
 public:
  Event<> RectTransformDimensionsChanged;

 protected:
  void LateUpdate() override;

 private:
  Vec2 size_{-1, -1};
};

}  // namespace morvane

// A text in the world, centred on its object.
#pragma once

#include "engine/gfx/TextLayout.h"
#include "engine/world/WorldGraphic.h"

namespace morvane {

class WorldText : public WorldGraphic {
 public:
  void SetText(std::string_view text, const TextStyle& style);

 protected:
  void Draw(Painter& painter, const Affine& transform, const Paint& look) override;

 private:
  TextLayout layout_;
};

}  // namespace morvane

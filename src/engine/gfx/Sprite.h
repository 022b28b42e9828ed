// A picture under assets/, described but not yet rasterised. Sprites belong to the SpriteLibrary.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Math.h"

namespace morvane {

struct Sprite {
  // The resource path, without an extension.
  std::string path;
  // In reference pixels: the width and height of the root svg element, or of the PNG.
  Vec2 size{0, 0};
  // The nine-slice margins in reference pixels, from data-slice="left top right bottom" on the root svg element.
  Insets border;
  // The point that a world sprite or a rig part hangs on, as fractions of the size from the top left corner. From
  // data-pivot="x y", which is in reference pixels.
  Vec2 pivot{0.5f, 0.5f};

  bool IsSliced() const { return border != Insets{}; }
  // The sprite's rectangle with its pivot at the origin, y down.
  Rect AroundPivot() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }

  // For the painter: the file, and a hash of its name.
  std::string file;
  bool isVector = true;
  uint64_t key = 0;
};

}  // namespace morvane

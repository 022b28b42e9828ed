// Premultiplied pixels in memory, on their way into a texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace morvane {

struct GlyphBitmap;
struct Sprite;

struct Bitmap {
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
  };

  // At `scale` pixels to a reference pixel; a PNG keeps its own size. Empty, and reported, when the file is broken.
  static Bitmap FromSprite(const Sprite& sprite, float scale);
  // White, inside a clear margin of one pixel.
  static Bitmap FromGlyph(const GlyphBitmap& glyph);

  // The part that is not clear, with one clear pixel around it where there is one.
  Rect VisibleArea() const;
  // A copy of `area` with its edge repeated once on every side, so that filtering never reads a neighbour in an atlas.
  Bitmap Padded(const Rect& area) const;

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace morvane

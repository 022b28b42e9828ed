// The game's fonts, with fallback to one that covers Hangul. Measures and rasterises glyphs; needs no GL context.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gfx/TextStyle.h"

namespace morvane {

struct GlyphId {
  uint16_t font = 0;
  uint16_t index = 0;
};

struct GlyphMetrics {
  GlyphId id;
  // As a fraction of the text size.
  float advance = 0;
};

// Coverage, one byte a pixel, top row first. `left` and `top` lead from the pen to the first pixel, y down.
struct GlyphBitmap {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<uint8_t> coverage;
};

class FontLibrary {
 public:
  // Drawn as a space, but no line breaks at it.
  static constexpr char32_t kNoBreakSpace = 0xa0;

  FontLibrary();
  ~FontLibrary();

  // A character that no font has is shown as a question mark.
  GlyphMetrics Glyph(FontFace face, char32_t character);
  // As a fraction of the text size.
  float Kerning(GlyphId left, GlyphId right);
  // The glyph at `size` pixels, grown on every side by `spread` pixels (for outlines and bold).
  GlyphBitmap Rasterise(GlyphId glyph, float size, float spread);

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace morvane

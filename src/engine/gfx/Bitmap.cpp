/*
 * Decodes sprite files and glyph coverage into tightly packed premultiplied RGBA, and cuts padded
 * pieces out of the result. Sprites pass through an SDL surface, which is freed once its pixels
 * are copied. VisibleArea and Padded work in whole pixels of the same bitmap, so the rectangle
 * from one suits the other unless it is empty.
 */
#include "engine/gfx/Bitmap.h"

#include <SDL_image.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Sprite.h"

namespace morvane {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePointer DecodeSprite(const Sprite& sprite, float scale) {
  SurfacePointer decoded(nullptr, &SDL_FreeSurface);
  if (SDL_RWops* file = SDL_RWFromFile(sprite.file.c_str(), "rb")) {
    // Only the longer side is given: the other follows from it, with less rounding error.
    const int side = std::max(1, RoundToInt(std::max(sprite.size.x, sprite.size.y) * scale));
    const bool isWide = sprite.size.x >= sprite.size.y;
    // The side is at least 1 because 0 means "not given" to the SVG loader.
    decoded.reset(sprite.isVector ? IMG_LoadSizedSVG_RW(file, isWide ? side : 0, isWide ? 0 : side)
                                  : IMG_LoadPNG_RW(file));
    // The loaders leave the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(file);
  }
  // FromSprite reads bytes as r, g, b, a, so any other layout is converted. A failed conversion
  // leaves null, which counts as a broken file.
  if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    decoded.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  return decoded;
}

}  // namespace

Bitmap Bitmap::FromSprite(const Sprite& sprite, float scale) {
  const SurfacePointer surface = DecodeSprite(sprite, scale);
  if (!surface) {
    ReportMissing("sprite", sprite.path);
    return {};
  }
  Bitmap bitmap{surface->w, surface->h, {}};
  if (sprite.isVector) {
    // The decoder rounds the shorter side up. A last row that is only partly covered would show as a seam.
    const Vec2 exact = sprite.size / std::max(sprite.size.x, sprite.size.y) *
                       std::round(std::max(sprite.size.x, sprite.size.y) * scale);
    // A 100 by 33 sprite at scale 1.5 is exactly 150 by 49.5, so 49 rows are kept. The 0.01 saves
    // a full row when float error gives 48.9999, and the upper bound keeps the copy inside the
    // surface.
    bitmap.width = std::clamp(FloorToInt(exact.x + 0.01f), 1, surface->w);
    bitmap.height = std::clamp(FloorToInt(exact.y + 0.01f), 1, surface->h);
  }
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  Pixel* out = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are found by pitch, since a surface may pad them and `width` may have been cut.
    const uint8_t* in = static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, in += 4) {
      // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      const int alpha = in[3];
      *out++ = {static_cast<uint8_t>((in[0] * alpha + 127) / 255), static_cast<uint8_t>((in[1] * alpha + 127) / 255),
                static_cast<uint8_t>((in[2] * alpha + 127) / 255), in[3]};
    }
  }
  return bitmap;
}

Bitmap Bitmap::FromGlyph(const GlyphBitmap& glyph) {
  Bitmap bitmap{glyph.width + 2, glyph.height + 2, {}};
  bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const uint8_t coverage = glyph.coverage[y * glyph.width + x];
      // Premultiplied white equals its alpha in every channel.
      bitmap.pixels[(y + 1) * bitmap.width + x + 1] = {coverage, coverage, coverage, coverage};
    }
  }
  return bitmap;
}

Rect Bitmap::VisibleArea() const {
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const Pixel* row = pixels.data() + static_cast<ptrdiff_t>(y) * width;
    int first = 0, last = width - 1;
    while (first < width && row[first].a == 0) ++first;
    // Skipping clear rows also guarantees that the scan from the right meets a pixel to stop at.
    if (first == width) continue;
    while (row[last].a == 0) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (bottom < 0) return {};
  // The far corner is exclusive: visible columns 3 to 5 give 2 to 7, five columns with the margin.
  return Rect::FromCorners(Vec2(left - 1, top - 1), Vec2(right + 2, bottom + 2))
      .Intersect(Rect::FromCorners({0, 0}, Vec2(width, height)));
}

// `area` must lie within the bitmap and hold at least one pixel, as the edge reads rely on both.
Bitmap Bitmap::Padded(const Rect& area) const {
  const int left = RoundToInt(area.x), top = RoundToInt(area.y);
  const int columns = RoundToInt(area.width), rows = RoundToInt(area.height);
  Bitmap padded{columns + 2, rows + 2, {}};
  padded.pixels.reserve(static_cast<size_t>(padded.width) * padded.height);
  for (int y = -1; y <= rows; ++y) {
    // Clamping repeats the outer rows: with three rows, the source order is 0, 0, 1, 2, 2.
    const Pixel* row = pixels.data() + static_cast<ptrdiff_t>(top + std::clamp(y, 0, rows - 1)) * width + left;
    padded.pixels.push_back(row[0]);
    padded.pixels.insert(padded.pixels.end(), row, row + columns);
    padded.pixels.push_back(row[columns - 1]);
  }
  return padded;
}

}  // namespace morvane

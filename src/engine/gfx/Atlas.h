// Keeps rasterised sprites and glyphs in textures: small ones together on shelves in a few large pages, very large ones
// alone. When its memory is used up it starts again from nothing, so a Region is good only until the next request.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/QuadBatch.h"

namespace morvane {

struct Bitmap;

class Atlas {
 public:
  struct Region {
    // 0 when there is nothing to draw.
    unsigned texture = 0;
    Rect uv;
    // What `uv` shows. Of a sprite: the part that is not clear, in fractions of the whole. Of a glyph: pixels from the
    // pen.
    Rect area;
  };

  // The batch is flushed before a texture is deleted.
  explicit Atlas(QuadBatch& batch);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas() { Drop(); }

  // `scale` is in pixels to a reference pixel; the caller keeps the number of different scales small.
  const Region& SpriteRegion(const Sprite& sprite, float scale);
  const Region& GlyphRegion(FontLibrary& fonts, GlyphId glyph, float size, float spread);
  const Region& WhiteRegion();
  void Drop();
  // Call between frames. Pictures spread over more pages than a frame needs cost draw calls, so then it starts again.
  void Compact();

 private:
  struct Shelf {
    unsigned texture;
    int top, height, used;
  };

  Region Store(const Bitmap& bitmap, const Rect& area);
  Shelf& FindShelf(int width, int height);
  unsigned AddTexture(int width, int height);

  QuadBatch& batch_;
  int pageSide_ = 0;
  std::vector<unsigned> textures_;
  int64_t pixelsHeld_ = 0;
  int pages_ = 0;
  // How many the first frame after a drop filled; 0 during that frame.
  int pagesNeeded_ = 0;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint64_t, Region> sprites_, glyphs_;
  Region white_;
};

}  // namespace morvane

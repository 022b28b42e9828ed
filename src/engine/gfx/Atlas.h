// Keeps rasterised sprites and glyphs in textures: small ones together on shelves in a few pages, very large ones
// alone. A page starts low and grows taller as its shelves fill, so that it holds little more than what is on
// it. When the memory budget would be passed, the large pictures that have not been drawn for longest are let go
// first; only when that is not enough does it start again from nothing. A Region is good only until the next request.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/QuadBatch.h"

namespace morvane {

struct Bitmap;

struct AtlasStats {
  int pages = 0;
  int alone = 0;
  // In the textures that the atlas holds, pages and pictures alone together.
  int64_t pixels = 0;
  // Sprites and glyphs rasterised since the atlas was made, and the glyphs among them.
  int64_t rasterised = 0;
  int64_t glyphsRasterised = 0;
};

class Atlas {
 public:
  // Two full pages. The renderer keeps its own copy of every texture in memory, so this bounds what the pictures
  // cost the process.
  static constexpr int64_t kPixelBudget = int64_t{2} * 4096 * 4096;
  static constexpr int kMostStepsUp = 4;

  struct Region {
    // 0 when there is nothing to draw.
    unsigned texture = 0;
    Rect uv;
    // What `uv` shows. Of a sprite: the part that is not clear, in fractions of the whole. Of a glyph: pixels from the
    // pen.
    Rect area;
    // Whether it has a texture to itself.
    bool alone = false;
  };

  // The batch is flushed before a texture is deleted or moved. `pixelBudget` bounds the pixels of all its textures.
  explicit Atlas(QuadBatch& batch, int64_t pixelBudget = kPixelBudget);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas() { Drop(); }

  // `scale` is in pixels to a reference pixel; the caller keeps the number of different scales small, each `step`
  // times the one below it (at most kMostStepsUp to a doubling).
  const Region& SpriteRegion(const Sprite& sprite, float scale, float step = 2);
  const Region& GlyphRegion(FontLibrary& fonts, GlyphId glyph, float size, float spread);
  const Region& WhiteRegion();
  void Drop();
  // Call between frames. Pictures spread over more pages than a frame needs cost draw calls, so then it starts again.
  void Compact();
  AtlasStats Stats() const;

 private:
  struct Shelf {
    size_t page;
    int top, height, used;
  };
  struct Page {
    unsigned texture;
    int height;
  };
  // A picture with a texture of its own, and the frame in which it was last drawn.
  struct Alone {
    std::unordered_map<uint64_t, Region>* owner;
    uint64_t key;
    int64_t pixels;
    int64_t lastDrawn;
  };

  Region Store(const Bitmap& bitmap, const Rect& area, std::unordered_map<uint64_t, Region>* owner, uint64_t key);
  Shelf& FindShelf(int width, int height);
  bool GrowPage(size_t page, int height);
  unsigned AddTexture(int width, int height);
  // Lets go of pictures alone, least recently drawn first, or of everything, until `pixels` more fit the budget.
  void MakeRoom(int64_t pixels);
  void Release(unsigned texture);

  QuadBatch& batch_;
  int pageSide_ = 0;
  int64_t pixelBudget_;
  std::vector<Page> pages_;
  std::unordered_map<unsigned, Alone> alone_;
  int64_t pixelsHeld_ = 0;
  int64_t rasterised_ = 0;
  int64_t glyphsRasterised_ = 0;
  int64_t frame_ = 0;
  // How many pages the first frame after a drop filled; 0 during that frame.
  size_t pagesNeeded_ = 0;
  std::vector<Shelf> shelves_;
  std::unordered_map<uint64_t, Region> sprites_, glyphs_;
  Region white_;
};

}  // namespace morvane

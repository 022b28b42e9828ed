#include "engine/gfx/Atlas.h"

#include <GLES2/gl2.h>

#include <bit>

#include "engine/base/Numeric.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Sprite.h"

namespace morvane {
namespace {

constexpr int kAtlasPageSide = 4096;
constexpr int64_t kAtlasPixelBudget = int64_t{3} * kAtlasPageSide * kAtlasPageSide;
// A picture that covers more than this share of a page gets a texture of its own.
constexpr int kPicturesInPageAtLeast = 32;
// Glyph sizes and spreads are kept to a quarter of a pixel.
constexpr float kGlyphSteps = 4;
constexpr float kLargestGlyph = 512;

}  // namespace

Atlas::Atlas(QuadBatch& batch) : batch_(batch) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pageSide_);
  pageSide_ = std::min(pageSide_, kAtlasPageSide);
}

const Atlas::Region& Atlas::SpriteRegion(const Sprite& sprite, float scale) {
  const uint64_t key = sprite.key ^ (sprite.isVector ? std::bit_cast<uint32_t>(scale) : 0);
  if (const auto known = sprites_.find(key); known != sprites_.end()) return known->second;

  const float largestScale = static_cast<float>(pageSide_ - 2) / std::max(sprite.size.x, sprite.size.y);
  const Bitmap bitmap = Bitmap::FromSprite(sprite, std::min(scale, largestScale));
  Region region;
  if (const Rect visible = bitmap.VisibleArea(); !visible.IsEmpty()) {
    const Vec2 size(bitmap.width, bitmap.height);
    region = Store(bitmap, visible);
    region.area = Rect::FromCorners(visible.Min() / size, visible.Max() / size);
  }
  return sprites_[key] = region;
}

const Atlas::Region& Atlas::GlyphRegion(FontLibrary& fonts, GlyphId glyph, float size, float spread) {
  const auto steps = [](float pixels) { return Truncate<uint16_t>(pixels * kGlyphSteps + 0.5f); };
  const uint64_t key = std::bit_cast<uint64_t>(std::array{glyph.font, glyph.index, steps(size), steps(spread)});
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;

  const float magnify = std::max(1.0f, (size + spread) / kLargestGlyph);
  const GlyphBitmap coverage =
      fonts.Rasterise(glyph, steps(size) / kGlyphSteps / magnify, steps(spread) / kGlyphSteps / magnify);
  Region region;
  if (!coverage.coverage.empty()) {
    const Bitmap bitmap = Bitmap::FromGlyph(coverage);
    const Vec2 corner(coverage.left - 1, coverage.top - 1), extent(bitmap.width, bitmap.height);
    region = Store(bitmap, Rect::FromCorners({0, 0}, extent));
    region.area = Rect::FromCorners(corner * magnify, (corner + extent) * magnify);
  }
  return glyphs_[key] = region;
}

const Atlas::Region& Atlas::WhiteRegion() {
  if (!white_.texture) white_ = Store({1, 1, {{255, 255, 255, 255}}}, {0, 0, 1, 1});
  return white_;
}

void Atlas::Drop() {
  batch_.Flush();
  glDeleteTextures(static_cast<GLsizei>(textures_.size()), textures_.data());
  textures_.clear();
  shelves_.clear();
  sprites_.clear();
  glyphs_.clear();
  white_ = {};
  pixelsHeld_ = 0;
  pages_ = pagesNeeded_ = 0;
}

void Atlas::Compact() {
  if (pagesNeeded_ == 0) pagesNeeded_ = pages_;
  if (pages_ > pagesNeeded_) Drop();
}

Atlas::Region Atlas::Store(const Bitmap& bitmap, const Rect& area) {
  const Bitmap padded = bitmap.Padded(area);
  unsigned texture = 0;
  int x = 0, y = 0;
  Vec2 textureSize(padded.width, padded.height);
  if (std::ssize(padded.pixels) > pageSide_ * pageSide_ / kPicturesInPageAtLeast ||
      std::max(padded.width, padded.height) > pageSide_ / 2) {
    texture = AddTexture(padded.width, padded.height);
  } else {
    Shelf& shelf = FindShelf(padded.width, padded.height);
    texture = shelf.texture;
    x = std::exchange(shelf.used, shelf.used + padded.width);
    y = shelf.top;
    textureSize = Vec2(pageSide_, pageSide_);
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE, padded.pixels.data());
  const Vec2 corner(x + 1, y + 1);
  return {texture, Rect::FromCorners(corner / textureSize, (corner + area.Size()) / textureSize), {0, 0, 1, 1}};
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
  // Shelves come in a few heights, four to each doubling, so that similar pictures share them.
  const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  const int shelfHeight = (height + step - 1) / step * step;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == shelfHeight && shelf.used + width <= pageSide_) return shelf;
  }
  if (!shelves_.empty()) {
    const Shelf last = shelves_.back();
    const int top = last.top + last.height;
    if (top + shelfHeight <= pageSide_) return shelves_.emplace_back(Shelf{last.texture, top, shelfHeight, 0});
  }
  const unsigned page = AddTexture(pageSide_, pageSide_);
  ++pages_;
  return shelves_.emplace_back(Shelf{page, 0, shelfHeight, 0});
}

unsigned Atlas::AddTexture(int width, int height) {
  const int64_t pixels = int64_t{width} * height;
  if (pixelsHeld_ + pixels > kAtlasPixelBudget) Drop();
  pixelsHeld_ += pixels;
  return textures_.emplace_back(CreateTexture(width, height, nullptr));
}

}  // namespace morvane

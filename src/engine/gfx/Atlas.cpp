/*
 * Serves pictures from a cache of textures. A request looks up its key and, on a miss, rasterises
 * the picture and passes it to Store, which uploads it to a shelf or to a texture of its own. New
 * textures and taller pages are charged to pixelsHeld_, and MakeRoom may first release large
 * pictures or drop everything, so references to shelves, pages and regions must not be kept across
 * such a call. Compact moves the frame number on, by which the large pictures age. All of it needs
 * a current GL context.
 */
#include "engine/gfx/Atlas.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <bit>

#include "engine/base/Numeric.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Sprite.h"

namespace morvane {
namespace {

constexpr int kAtlasPageSide = 4096;
// A page grows by this many rows at a time, until it is square.
constexpr int kPageRows = 64;
// A picture that covers more than this share of a page gets a texture of its own.
constexpr int kPicturesInPageAtLeast = 32;
// Glyph sizes and spreads are kept to a quarter of a pixel.
constexpr float kGlyphSteps = 4;
constexpr float kLargestGlyph = 512;

}  // namespace

Atlas::Atlas(QuadBatch& batch, int64_t pixelBudget) : batch_(batch), pixelBudget_(pixelBudget) {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pageSide_);
  pageSide_ = std::min(pageSide_, kAtlasPageSide);
}

const Atlas::Region& Atlas::SpriteRegion(const Sprite& sprite, float scale, float step) {
  // The bits of the scale are part of a vector sprite's key, so scales must match exactly to hit.
  // Any other sprite has one key, and its first picture serves all scales.
  const auto keyAt = [&](float at) { return sprite.key ^ (sprite.isVector ? std::bit_cast<uint32_t>(at) : 0); };
  const uint64_t key = keyAt(scale);
  const auto known = [&](uint64_t at) -> const Region* {
    const auto found = sprites_.find(at);
    if (found == sprites_.end()) return nullptr;
    // Marks the picture as used in this frame, which keeps MakeRoom from releasing it singly.
    if (found->second.alone) alone_.at(found->second.texture).lastDrawn = frame_;
    return &found->second;
  };
  if (const Region* region = known(key)) return *region;
  // What shrinks, dying or fading away or for good, may as well use a larger picture that is already there, up to
  // twice its size: a few of the caller's steps above it, reached by the same multiplications as the caller's, or a
  // doubling.
  if (sprite.isVector) {
    float larger = scale;
    // With a step of 1.25 at scale 1 this tries 1.25, 1.5625 and 1.953125, and the line after the
    // loop tries 2. With the default step of 2 the loop does not run.
    for (int i = 0; i < kMostStepsUp && larger * step < scale * 2; ++i) {
      larger *= step;
      if (const Region* region = known(keyAt(larger))) return *region;
    }
    if (const Region* region = known(keyAt(scale * 2))) return *region;
  }

  ++rasterised_;
  // The two pixels leave room for the margin that Store puts around the picture, so even the
  // largest one fits a texture.
  const float largestScale = static_cast<float>(pageSide_ - 2) / std::max(sprite.size.x, sprite.size.y);
  const Bitmap bitmap = Bitmap::FromSprite(sprite, std::min(scale, largestScale));
  Region region;
  // A sprite with nothing visible is cached as well, with texture 0, and is not rasterised again.
  if (const Rect visible = bitmap.VisibleArea(); !visible.IsEmpty()) {
    const Vec2 size(bitmap.width, bitmap.height);
    region = Store(bitmap, visible, &sprites_, key);
    region.area = Rect::FromCorners(visible.Min() / size, visible.Max() / size);
  }
  // Entered only after Store, which may have emptied the map to make room.
  return sprites_[key] = region;
}

const Atlas::Region& Atlas::GlyphRegion(FontLibrary& fonts, GlyphId glyph, float size, float spread) {
  const auto steps = [](float pixels) { return Truncate<uint16_t>(pixels * kGlyphSteps + 0.5f); };
  // The cast compiles only while the four parts are 16 bits each and fill the key exactly.
  const uint64_t key = std::bit_cast<uint64_t>(std::array{glyph.font, glyph.index, steps(size), steps(spread)});
  if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
    if (known->second.alone) alone_.at(known->second.texture).lastDrawn = frame_;
    return known->second;
  }

  ++rasterised_;
  ++glyphsRasterised_;
  // A glyph beyond the limit is rasterised smaller and its area scaled back up: size 1000 with
  // spread 24 gives 2, so it is drawn at 500 and 12.
  const float magnify = std::max(1.0f, (size + spread) / kLargestGlyph);
  const GlyphBitmap coverage =
      fonts.Rasterise(glyph, steps(size) / kGlyphSteps / magnify, steps(spread) / kGlyphSteps / magnify);
  Region region;
  if (!coverage.coverage.empty()) {
    const Bitmap bitmap = Bitmap::FromGlyph(coverage);
    const Vec2 corner(coverage.left - 1, coverage.top - 1), extent(bitmap.width, bitmap.height);
    region = Store(bitmap, Rect::FromCorners({0, 0}, extent), &glyphs_, key);
    region.area = Rect::FromCorners(corner * magnify, (corner + extent) * magnify);
  }
  return glyphs_[key] = region;
}

const Atlas::Region& Atlas::WhiteRegion() {
  // Without an owner the pixel always goes on a page, never alone, since Release needs an owner to
  // erase from.
  if (!white_.texture) white_ = Store({1, 1, {{255, 255, 255, 255}}}, {0, 0, 1, 1}, nullptr, 0);
  return white_;
}

void Atlas::Drop() {
  // Quads still waiting in the batch may use these textures, so they are drawn first.
  batch_.Flush();
  for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
  for (const auto& [texture, alone] : alone_) glDeleteTextures(1, &texture);
  pages_.clear();
  alone_.clear();
  shelves_.clear();
  sprites_.clear();
  glyphs_.clear();
  white_ = {};
  pixelsHeld_ = 0;
  pagesNeeded_ = 0;
}

void Atlas::Compact() {
  ++frame_;
  // Records the pages of the first frame after a drop. If that was one page and later frames add a
  // second, everything is dropped and the next frame stores just what it asks for.
  if (pagesNeeded_ == 0) pagesNeeded_ = pages_.size();
  if (pages_.size() > pagesNeeded_) Drop();
}

AtlasStats Atlas::Stats() const {
  return {static_cast<int>(pages_.size()), static_cast<int>(alone_.size()), pixelsHeld_, rasterised_,
          glyphsRasterised_};
}

Atlas::Region Atlas::Store(const Bitmap& bitmap, const Rect& area, std::unordered_map<uint64_t, Region>* owner,
                           uint64_t key) {
  const Bitmap padded = bitmap.Padded(area);
  unsigned texture = 0;
  int x = 0, y = 0;
  Vec2 textureSize(padded.width, padded.height);
  // With a page side of 4096 the limit is 524288 pixels, about 724 by 724, or a side above 2048.
  const bool alone = owner && (std::ssize(padded.pixels) > pageSide_ * pageSide_ / kPicturesInPageAtLeast ||
                               std::max(padded.width, padded.height) > pageSide_ / 2);
  if (alone) {
    texture = AddTexture(padded.width, padded.height);
    alone_[texture] = {owner, key, std::ssize(padded.pixels), frame_};
  } else {
    Shelf& shelf = FindShelf(padded.width, padded.height);
    // Read after FindShelf, because growing a page replaces its texture.
    texture = pages_[shelf.page].texture;
    x = std::exchange(shelf.used, shelf.used + padded.width);
    y = shelf.top;
    textureSize = Vec2(pageSide_, pages_[shelf.page].height);
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE, padded.pixels.data());
  // The picture itself begins one pixel inside the padded one, so `uv` leaves the margin out.
  const Vec2 corner(x + 1, y + 1);
  return {texture, Rect::FromCorners(corner / textureSize, (corner + area.Size()) / textureSize), {0, 0, 1, 1}, alone};
}

Atlas::Shelf& Atlas::FindShelf(int width, int height) {
  // Shelves come in a few heights, four to each doubling, so that similar pictures share them.
  const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  // A height of 100 has a step of 64 / 4 = 16 and gets a shelf of 112. Below 64 the step is 8, so
  // 20 gets 24.
  const int shelfHeight = (height + step - 1) / step * step;
  // A taller shelf with room serves as well, as long as it wastes less than a third of its height: the lowest such.
  Shelf* lowest = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= shelfHeight && shelf.height * 2 <= shelfHeight * 3;
    if (fits && shelf.used + width <= pageSide_ && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
  }
  if (lowest) return *lowest;
  if (!shelves_.empty()) {
    // A copy, since GrowPage may drop everything, shelves included. Only the last shelf has free
    // rows below it.
    const Shelf last = shelves_.back();
    const int top = last.top + last.height;
    if (top + shelfHeight <= pageSide_ && GrowPage(last.page, top + shelfHeight)) {
      return shelves_.emplace_back(Shelf{last.page, top, shelfHeight, 0});
    }
  }
  const int pageHeight = std::min((shelfHeight + kPageRows - 1) / kPageRows * kPageRows, pageSide_);
  const unsigned texture = AddTexture(pageSide_, pageHeight);
  // Added after AddTexture, which may clear the pages; the new shelf's index is taken from the
  // size that results.
  pages_.push_back({texture, pageHeight});
  return shelves_.emplace_back(Shelf{pages_.size() - 1, 0, shelfHeight, 0});
}

bool Atlas::GrowPage(size_t index, int height) {
  const Page page = pages_[index];
  if (height <= page.height) return true;
  const int grown = std::min((height + kPageRows - 1) / kPageRows * kPageRows, pageSide_);
  const int64_t added = int64_t{pageSide_} * (grown - page.height);
  if (pixelsHeld_ + added > pixelBudget_) {
    MakeRoom(added);
    // Letting go of everything took the page with it.
    if (pages_.empty()) return false;
  }

  // The old picture moves into the lower part of a taller texture.
  batch_.Flush();
  // The caller's framebuffer is put back after the copy, so drawing goes on where it was.
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  GLuint reader = 0;
  glGenFramebuffers(1, &reader);
  glBindFramebuffer(GL_FRAMEBUFFER, reader);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, 0);
  const unsigned texture = CreateTexture(pageSide_, grown, nullptr);
  // Reads from the framebuffer and writes to the bound texture, so the new texture must still be
  // bound from its creation.
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, pageSide_, page.height);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  glDeleteFramebuffers(1, &reader);
  glDeleteTextures(1, &page.texture);
  pixelsHeld_ += added;
  pages_[index] = {texture, grown};

  // Growing from 64 rows to 128 halves `uv` vertically: row 32 was at 0.5 and is now at 0.25. The
  // width stays, so x does too.
  const float shrink = static_cast<float>(page.height) / static_cast<float>(grown);
  const auto move = [&](Region& region) {
    if (region.texture != page.texture) return;
    region.texture = texture;
    region.uv.y *= shrink;
    region.uv.height *= shrink;
  };
  for (auto* regions : {&sprites_, &glyphs_}) {
    for (auto& [key, region] : *regions) move(region);
  }
  move(white_);
  return true;
}

unsigned Atlas::AddTexture(int width, int height) {
  const int64_t pixels = int64_t{width} * height;
  // Comes before the addition, because a drop sets pixelsHeld_ to zero.
  MakeRoom(pixels);
  pixelsHeld_ += pixels;
  return CreateTexture(width, height, nullptr);
}

void Atlas::MakeRoom(int64_t pixels) {
  while (pixelsHeld_ + pixels > pixelBudget_) {
    const auto oldest = std::ranges::min_element(
        alone_, [](const auto& a, const auto& b) { return a.second.lastDrawn < b.second.lastDrawn; });
    // What this frame draws stays.
    if (oldest == alone_.end() || oldest->second.lastDrawn >= frame_) return Drop();
    Release(oldest->first);
  }
}

void Atlas::Release(unsigned texture) {
  const auto found = alone_.find(texture);
  if (found == alone_.end()) return;
  batch_.Flush();
  glDeleteTextures(1, &texture);
  // The cached region goes with its texture, so the next request rasterises again instead of using
  // a deleted texture.
  found->second.owner->erase(found->second.key);
  pixelsHeld_ -= found->second.pixels;
  alone_.erase(found);
}

}  // namespace morvane

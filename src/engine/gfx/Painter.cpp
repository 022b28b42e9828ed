#include "engine/gfx/Painter.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include "engine/base/Numeric.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/QuadBatch.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/TextLayout.h"

namespace morvane {
namespace {

constexpr Rect kWholePicture{0, 0, 1, 1};
// The window's rows, once copied, run from the bottom up.
constexpr Rect kWholePictureFlipped{0, 1, 1, -1};

// A picture is rasterised again, larger, once it would be magnified by more than this.
constexpr float kToleratedMagnification = 1.15f;
constexpr float kSmallestRasterZoom = 0.125f, kLargestRasterZoom = 8;
// No sprite is rasterised above the window's scale into more pixels than this.
constexpr float kLargestZoomedArea = 1500 * 1500;
constexpr float kBoldSpread = 0.025f;
// Rehearsed drawing is not clipped.
constexpr float kUnbounded = 1e9f;

// The blur works on a copy this many times smaller than a reference pixel; its steps are in pixels of that copy.
constexpr float kBlurReduction = 5;
constexpr std::array kBlurSteps = {0.5f, 1.0f, 1.5f};

float ScaleOf(const Affine& transform) {
  return std::sqrt(std::abs(transform.a * transform.d - transform.b * transform.c));
}

// Pictures larger than this many pixels are rasterised in finer steps: a step of two would cost them up to four
// times the pixels, and the time, that they need.
constexpr float kFineStepsFrom = 512 * 512;
// Four to each doubling.
const float kFineStep = std::sqrt(std::sqrt(2.0f));

// The window's scale times a power of two: whatever grows or shrinks on screen needs only a few rasterisations.
float RasterScale(float wanted, float pixelScale, float step = 2) {
  float scale = pixelScale * kSmallestRasterZoom;
  while (scale * kToleratedMagnification < wanted && scale < pixelScale * kLargestRasterZoom) scale *= step;
  return scale;
}

// Where `part` of the rectangle `from` lies when `from` is stretched over `to`.
Rect MapPart(const Rect& part, const Rect& from, const Rect& to) {
  const Vec2 factor = to.Size() / from.Size();
  return {to.x + (part.x - from.x) * factor.x, to.y + (part.y - from.y) * factor.y, part.width * factor.x,
          part.height * factor.y};
}

}  // namespace

struct Painter::Backend {
  QuadBatch batch;
  Atlas atlas{batch};
  unsigned frameCopy = 0;
  Vec2 frameCopySize{0, 0};
  std::array<RenderTexture, 2> blurred;
  bool rehearsing = false;

  ~Backend() { glDeleteTextures(1, &frameCopy); }

  // `stretch` is the size at which the whole sprite appears, in local units.
  const Atlas::Region& RegionFor(const Sprite& sprite, const Affine& transform, Vec2 stretch, float pixelScale) {
    const float area = sprite.size.x * sprite.size.y;
    const float wanted = ScaleOf(transform) * std::sqrt(std::abs(stretch.x * stretch.y) / area);
    float step = 2;
    float scale = RasterScale(wanted, pixelScale);
    if (area * scale * scale > kFineStepsFrom) {
      step = kFineStep;
      scale = RasterScale(wanted, pixelScale, step);
    }
    while (scale > pixelScale && area * scale * scale > kLargestZoomedArea) scale /= 2;
    return atlas.SpriteRegion(sprite, scale, step);
  }

  void AddPart(const Atlas::Region& region, const Affine& transform, const Rect& dest, const Rect& source,
               QuadBatch::Ink ink, const Rect& clip) {
    if (rehearsing) return;
    const Rect shown = source.Intersect(region.area);
    if (shown.IsEmpty()) return;
    batch.AddRect(region.texture, transform, MapPart(shown, source, dest), MapPart(shown, region.area, region.uv), ink,
                  clip);
  }

  // Fills the target with the mean of four copies of a texture, each moved diagonally by `offset` in texture units.
  void AddAveraged(unsigned texture, const Rect& uv, Vec2 offset, const Rect& target) {
    batch.Clear(Color::Black());
    const QuadBatch::Ink quarter({.tint = {1, 1, 1, 0.25f}, .additive = true});
    for (const Vec2 side : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
      const Rect moved{uv.x + side.x * offset.x, uv.y + side.y * offset.y, uv.width, uv.height};
      batch.AddRect(texture, {}, target, moved, quarter, target);
    }
  }
};

Painter::Painter() : clips_(1) {}
Painter::~Painter() = default;

void Painter::BeginFrame(Vec2 targetSize, float pixelScale, Color background) {
  if (!backend_) backend_ = std::make_unique<Backend>();
  if (pixelScale != pixelScale_) DropAtlases();
  backend_->atlas.Compact();
  pixelScale_ = pixelScale;
  frameSize_ = targetSize;
  clips_.assign(1, Rect::FromCorners({0, 0}, targetSize));
  UseTarget(nullptr);
  backend_->batch.Clear(background);
  backend_->batch.stats = {};
}

void Painter::EndFrame() { backend_->batch.Flush(); }

void Painter::DrawSprite(const Sprite& sprite, const Affine& transform, const Rect& dest, const Paint& paint) {
  DrawSpritePart(sprite, transform, dest, kWholePicture, paint);
}

void Painter::DrawSpritePart(const Sprite& sprite, const Affine& transform, const Rect& dest, const Rect& source,
                             const Paint& paint) {
  if (source.IsEmpty() || !Shows(transform, dest, paint)) return;
  const auto& region = backend_->RegionFor(sprite, transform, dest.Size() / source.Size(), pixelScale_);
  backend_->AddPart(region, transform, dest, source, QuadBatch::Ink(paint), Clip());
}

void Painter::DrawSliced(const Sprite& sprite, const Affine& transform, const Rect& dest, const Paint& paint,
                         float borderScale) {
  if (!sprite.IsSliced()) return DrawSprite(sprite, transform, dest, paint);
  if (dest.IsEmpty() || !Shows(transform, dest, paint)) return;
  const auto& region = backend_->RegionFor(sprite, transform, sprite.size * borderScale, pixelScale_);

  const Vec2 before{sprite.border.left, sprite.border.top}, after{sprite.border.right, sprite.border.bottom};
  Vec2 fit(borderScale);
  for (const int axis : {0, 1}) {
    const float borders = before[axis] + after[axis];
    if (borders * borderScale > dest.Size()[axis]) fit[axis] = dest.Size()[axis] / borders;
  }
  const std::array<Vec2, 4> to = {dest.Min(), dest.Min() + before * fit, dest.Max() - after * fit, dest.Max()};
  std::array<Vec2, 4> from = {Vec2(0), before / sprite.size, 1.0f - after / sprite.size, Vec2(1)};
  // Borders that meet leave no middle to stretch; the line between them serves as one.
  for (const int axis : {0, 1}) from[2][axis] = std::max(from[2][axis], from[1][axis] + 1e-4f);

  const QuadBatch::Ink ink(paint);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const std::array<Vec2, 4>& lines) {
        return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
      };
      backend_->AddPart(region, transform, cell(to), cell(from), ink, Clip());
    }
  }
}

void Painter::DrawRadial(const Sprite& sprite, const Affine& transform, const Rect& dest, float amount,
                         const Paint& paint) {
  if (!Shows(transform, dest, paint)) return;
  const auto& region = backend_->RegionFor(sprite, transform, dest.Size(), pixelScale_);
  if (!region.texture || backend_->rehearsing) return;
  const auto onEdge = [&](float turn) {
    const Vec2 direction{std::sin(std::copysign(turn, amount) * 2 * kPi), -std::cos(turn * 2 * kPi)};
    return 0.5f + direction * (0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  const Affine toTarget = transform * Affine::Compose(dest.Min(), 0, dest.Size());
  // Only the sprite's visible area is in the atlas, and the rest must not be sampled.
  const Rect clip = Clip().Intersect(toTarget.Bounds(region.area));
  const auto corner = [&](Vec2 point) {
    return QuadBatch::Corner{toTarget.Apply(point), MapPart({point.x, point.y, 0, 0}, region.area, region.uv).Min()};
  };
  constexpr float kOctant = 0.125f;
  const float end = std::min(std::abs(amount), 1.0f);
  for (float turn = 0; turn < end; turn += kOctant) {
    const QuadBatch::Corner last = corner(onEdge(std::min(turn + kOctant, end)));
    backend_->batch.AddCorners(region.texture, {corner(Vec2(0.5f)), corner(onEdge(turn)), last, last},
                               QuadBatch::Ink(paint), clip);
  }
}

void Painter::FillRect(const Affine& transform, const Rect& dest, const Paint& paint) {
  if (!Shows(transform, dest, paint) || backend_->rehearsing) return;
  const auto& white = backend_->atlas.WhiteRegion();
  backend_->batch.AddRect(white.texture, transform, dest, white.uv, QuadBatch::Ink(paint), Clip());
}

void Painter::DrawText(const TextLayout& text, const Affine& transform, const Paint& paint) {
  const float shownScale = ScaleOf(transform);
  if ((paint.tint.a <= 0 && !backend_->rehearsing) || shownScale <= 0) return;
  const float scale = RasterScale(shownScale, pixelScale_);
  // Text at rest is put on whole pixels, where it is sharpest.
  const bool snaps = transform.b == 0 && transform.c == 0 && std::abs(shownScale - scale) < scale * 0.001f;
  const Affine glyphToTarget = transform * Affine::Scaling(Vec2(1 / scale));
  const float startX = snaps ? std::round(transform.tx) - transform.tx : 0;
  const TextStyle& style = text.Style();

  const auto drawGlyphs = [&](bool outline) {
    Color inkColor = Color::Clear();
    QuadBatch::Ink ink(paint.Tinted(inkColor));
    for (const TextLayout::PlacedGlyph& glyph : text.Glyphs()) {
      if (glyph.character <= ' ') continue;
      const Color color = outline ? style.outlineColor.WithA(style.outlineColor.a * glyph.color.a) : glyph.color;
      if (color != inkColor) {
        inkColor = color;
        // Glyphs are white, so grey and flash have to work on their colour instead.
        const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        const Color shown =
            Lerp(Lerp(color, {light, light, light, color.a}, paint.grey), {1, 1, 1, color.a}, paint.flash);
        ink = QuadBatch::Ink({.tint = shown * paint.tint, .additive = paint.additive});
      }
      const float spread = (outline ? style.outlineWidth : 0) + (glyph.bold ? glyph.size * kBoldSpread : 0);
      const auto& region = backend_->atlas.GlyphRegion(*text.Fonts(), glyph.id, glyph.size * scale, spread * scale);
      if (!region.texture || backend_->rehearsing) continue;
      Affine placed = glyphToTarget;
      const Vec2 pen = transform.Apply(glyph.position);
      placed.tx = pen.x + startX;
      placed.ty = snaps ? std::floor(pen.y + 0.5f) : pen.y;
      backend_->batch.AddRect(region.texture, placed, region.area, region.uv, ink, Clip());
    }
  };
  if (style.outlineWidth > 0) drawGlyphs(true);
  drawGlyphs(false);
}

void Painter::DrawTexture(const RenderTexture& texture, const Affine& transform, const Rect& dest, const Paint& paint) {
  if (!texture.HasPicture() || backend_->rehearsing) return;
  backend_->batch.AddRect(texture.texture_, transform, dest, kWholePicture, QuadBatch::Ink(paint), Clip());
}

void Painter::PushClip(const Rect& clip) { clips_.push_back(clip.Intersect(Clip())); }

void Painter::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void Painter::BeginTexture(RenderTexture& texture, Color background) {
  UseTarget(&texture);
  backend_->batch.Clear(background);
  clips_.push_back(Rect::FromCorners({0, 0}, texture.Size()));
}

void Painter::EndTexture() {
  PopClip();
  UseTarget(nullptr);
}

void Painter::Capture(RenderTexture& texture) {
  if (backend_->rehearsing) return;
  CopyFrame();
  BeginTexture(texture);
  backend_->AddAveraged(backend_->frameCopy, kWholePictureFlipped, 0.25f / texture.Size(), Clip());
  EndTexture();
}

void Painter::BlurBackdrop(float amount) {
  if (amount <= 0 || backend_->rehearsing) return;
  const Vec2 size = frameSize_ / (kBlurReduction * pixelScale_);
  for (RenderTexture& texture : backend_->blurred) texture.Resize(CeilToInt(size.x), CeilToInt(size.y));
  RenderTexture *from = &backend_->blurred[0], *to = &backend_->blurred[1];
  Capture(*from);
  for (const float step : kBlurSteps) {
    BeginTexture(*to);
    backend_->AddAveraged(from->texture_, kWholePicture, step * Clamp01(amount) / from->Size(), Clip());
    EndTexture();
    std::swap(from, to);
  }
  // Even the smallest step is blurred by the reduction, so a slight blur is the copy shown faintly.
  DrawTexture(*from, {}, clips_.front(), {.tint = Color::White().WithA(amount * 2)});
}

void Painter::DropAtlases() {
  if (backend_) backend_->atlas.Drop();
}

void Painter::Rehearse(const std::function<void(Painter&)>& draw) {
  // Without a window there is nowhere to rasterise into, nor anything to show.
  if (!backend_ && !SDL_GL_GetCurrentContext()) return;
  if (!backend_) backend_ = std::make_unique<Backend>();
  if (backend_->rehearsing) return draw(*this);
  ++rehearsals_;
  backend_->rehearsing = true;
  const std::vector<Rect> clips = std::exchange(clips_, {Rect::FromCorners(Vec2(-kUnbounded), Vec2(kUnbounded))});
  draw(*this);
  clips_ = clips;
  backend_->rehearsing = false;
}

PaintStats Painter::Stats() const { return backend_ ? backend_->batch.stats : PaintStats{}; }

AtlasStats Painter::Atlases() const { return backend_ ? backend_->atlas.Stats() : AtlasStats{}; }

bool Painter::Shows(const Affine& transform, const Rect& dest, const Paint& paint) const {
  if (backend_->rehearsing) return !dest.IsEmpty();
  return paint.tint.a > 0 && !transform.Bounds(dest).Intersect(Clip()).IsEmpty();
}

void Painter::UseTarget(RenderTexture* texture) {
  backend_->batch.Flush();
  if (texture) texture->Allocate();
  backend_->batch.SetTarget(texture ? texture->framebuffer_ : 0, texture ? texture->Size() : frameSize_);
}

void Painter::CopyFrame() {
  backend_->batch.Flush();
  const int width = RoundToInt(frameSize_.x), height = RoundToInt(frameSize_.y);
  if (std::exchange(backend_->frameCopySize, frameSize_) != frameSize_) {
    glDeleteTextures(1, &backend_->frameCopy);
    backend_->frameCopy = CreateTexture(width, height, nullptr, /*hasAlpha=*/false);
  }
  glBindTexture(GL_TEXTURE_2D, backend_->frameCopy);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
}

}  // namespace morvane

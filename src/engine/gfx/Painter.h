// The one renderer. It draws in the order of the calls, in target pixels with y down, and gathers everything that
// shares a texture into one draw call. Sprites and glyphs are rasterised into common atlases when first drawn, at
// about the size they appear. A GL context is needed from the first BeginFrame until the painter is destroyed.
//
// In each Draw call `dest` is a rectangle in local units, and `transform` leads from those to target pixels.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/gfx/Paint.h"

namespace morvane {

class RenderTexture;
class TextLayout;
struct Sprite;

struct PaintStats {
  int drawCalls = 0;
  int quads = 0;
};

struct AtlasStats;

class Painter {
 public:
  Painter();
  ~Painter();

  // `pixelScale` is the number of target pixels to a reference pixel; when it changes, the atlases are made anew.
  void BeginFrame(Vec2 targetSize, float pixelScale, Color background = Color::Black());
  void EndFrame();

  void DrawSprite(const Sprite& sprite, const Affine& transform, const Rect& dest, const Paint& paint = {});
  // Stretches only `source`, given as fractions of the sprite from its top left corner, over `dest`.
  void DrawSpritePart(const Sprite& sprite, const Affine& transform, const Rect& dest, const Rect& source,
                      const Paint& paint = {});
  // Nine-sliced: the borders keep their size times `borderScale`, and shrink together where `dest` is too small.
  void DrawSliced(const Sprite& sprite, const Affine& transform, const Rect& dest, const Paint& paint = {},
                  float borderScale = 1);
  // The sector of the sprite from twelve o'clock through `amount` of a turn; anticlockwise when negative.
  void DrawRadial(const Sprite& sprite, const Affine& transform, const Rect& dest, float amount,
                  const Paint& paint = {});
  void FillRect(const Affine& transform, const Rect& dest, const Paint& paint);
  // The tint multiplies the text's own colours.
  void DrawText(const TextLayout& text, const Affine& transform, const Paint& paint = {});
  void DrawTexture(const RenderTexture& texture, const Affine& transform, const Rect& dest, const Paint& paint = {});

  // Limits drawing to a rectangle in target pixels, within the clip before it. Costs no draw call.
  void PushClip(const Rect& clip);
  void PopClip();
  const Rect& Clip() const { return clips_.back(); }

  // Sends drawing to a cleared texture until EndTexture. Does not nest.
  void BeginTexture(RenderTexture& texture, Color background = Color::Clear());
  void EndTexture();
  // Copies the frame as drawn so far into `texture`, scaled to its size.
  void Capture(RenderTexture& texture);
  // Blurs the frame as drawn so far. `amount` runs from 0 (sharp) to 1.
  void BlurBackdrop(float amount);

  // Forgets everything rasterised, to free memory between scenes. What is still in use comes back when drawn.
  void DropAtlases();
  // Runs `draw` so that everything it would draw is rasterised, and nothing is drawn: not clipped, and also what is
  // transparent. Screens call it ahead of the frames that show their pictures, so that those frames need not wait
  // for the rasteriser. Works before the first BeginFrame, at the window's scale of the last one; does nothing before
  // there is a window.
  void Rehearse(const std::function<void(Painter&)>& draw);
  // Target pixels to a reference pixel, as of the last BeginFrame.
  float PixelScale() const { return pixelScale_; }
  // Counted since BeginFrame.
  PaintStats Stats() const;
  // How many rehearsals have run (a rehearsal within one counts with it).
  int64_t Rehearsals() const { return rehearsals_; }
  // What is rasterised now.
  AtlasStats Atlases() const;

 private:
  struct Backend;

  bool Shows(const Affine& transform, const Rect& dest, const Paint& paint) const;
  void UseTarget(RenderTexture* texture);
  void CopyFrame();

  std::unique_ptr<Backend> backend_;
  std::vector<Rect> clips_;
  Vec2 frameSize_{0, 0};
  float pixelScale_ = 1;
  int64_t rehearsals_ = 0;
};

}  // namespace morvane

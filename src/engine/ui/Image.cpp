/*
 * Draws a sprite or a solid rectangle, whole or in part. Draw gets the sprite's place from
 * FittedArea; a radial fill is then a single call, while a straight fill is an ordinary drawing
 * under a clip. Only Contain asks for room in the layout.
 */
#include "engine/ui/Image.h"

#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"

namespace morvane {

void Image::SetSprite(const Sprite* sprite) {
  // Only Contain asks for the sprite's size, so under the other fits a new sprite leaves the
  // layout as it is.
  if (std::exchange(sprite_, sprite) != sprite && fit_ == Fit::Contain) Ui().Invalidate();
}

void Image::SetSprite(std::string_view path) { SetSprite(Engine::Current().Service<SpriteLibrary>().Find(path)); }

void Image::SetFit(Fit fit) {
  fit_ = fit;
  Ui().Invalidate();
}

void Image::Draw(const DrawContext& context) {
  if (amount_ <= 0 || (!sprite_ && !solid_)) return;
  Painter& painter = context.painter;
  const Rect area = FittedArea(context.size);
  if (sprite_ && (fill_ == Fill::Clockwise || fill_ == Fill::Anticlockwise)) {
    const float turn = fill_ == Fill::Clockwise ? amount_ : -amount_;
    return painter.DrawRadial(*sprite_, context.transform, area, turn, context.paint);
  }

  const bool cut = amount_ < 1 || fit_ == Fit::Cover;
  if (cut) {
    const Vec2 size = context.size;
    // BottomToTop at 0.25 shows the lowest 50 of a box 200 high, from y 150. At full amount this
    // is the whole box, which cuts what Cover lets stick out.
    const Rect shown = fill_ == Fill::LeftToRight ? Rect{0, 0, size.x * amount_, size.y}
                                                  : Rect{0, size.y * (1 - amount_), size.x, size.y * amount_};
    painter.PushClip(context.transform.Bounds(shown));
  }
  if (!sprite_) {
    painter.FillRect(context.transform, area, context.paint);
  } else if (sprite_->IsSliced()) {
    painter.DrawSliced(*sprite_, context.transform, area, context.paint);
  } else {
    painter.DrawSprite(*sprite_, context.transform, area, context.paint);
  }
  if (cut) painter.PopClip();
}

float Image::PreferredWidth() { return sprite_ && fit_ == Fit::Contain ? sprite_->size.x : 0; }

float Image::PreferredHeight(float width) {
  return sprite_ && fit_ == Fit::Contain ? sprite_->size.y * std::min(1.0f, width / sprite_->size.x) : 0;
}

Rect Image::FittedArea(Vec2 size) const {
  if (!sprite_ || fit_ == Fit::Stretch || sprite_->IsSliced()) return {0, 0, size.x, size.y};
  // A 100 by 50 sprite in a 200 by 200 box has ratios 2 and 4: Contain makes it 200 by 100, Cover
  // 400 by 200, both centred.
  const Vec2 ratio = size / sprite_->size;
  const Vec2 fitted = sprite_->size * (fit_ == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
  return Rect::FromCorners((size - fitted) / 2.0f, (size + fitted) / 2.0f);
}

}  // namespace morvane

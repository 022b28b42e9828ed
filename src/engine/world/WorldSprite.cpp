/*
 * Lays the picture around its pivot and draws it whole, as a part, or as two parts when it is
 * scrolled.
 */
#include "engine/world/WorldSprite.h"

#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"

namespace morvane {

void WorldSprite::SetSprite(std::string_view path) { sprite_ = Engine::Current().Service<SpriteLibrary>().Find(path); }

void WorldSprite::Draw(Painter& painter, const Affine& transform, const Paint& look) {
  if (!sprite_) return;
  const Vec2 extent = size ? *size * kPixelsPerUnit : sprite_->size;
  const Rect dest = Rect::FromCorners(-sprite_->pivot * extent, (1.0f - sprite_->pivot) * extent);
  if (dest.width == 0 || dest.height == 0) return;
  // A part goes before scrolling: with one set, `scroll` has no effect.
  if (source != Rect{0, 0, 1, 1}) return painter.DrawSpritePart(*sprite_, transform, dest, source, look);
  if (scroll == 0) return painter.DrawSprite(*sprite_, transform, dest, look);

  // The floor keeps the cut from 0 up to 1 for negative values too: -0.25 gives 0.75, so the left
  // quarter shows the picture from 0.75 to 1 and the rest shows 0 to 0.75.
  const float cut = scroll - std::floor(scroll);
  const Rect left{dest.x, dest.y, dest.width * (1 - cut), dest.height};
  painter.DrawSpritePart(*sprite_, transform, left, {cut, 0, 1 - cut, 1}, look);
  painter.DrawSpritePart(*sprite_, transform, Rect::FromCorners({left.Max().x, dest.y}, dest.Max()), {0, 0, cut, 1},
                         look);
}

}  // namespace morvane

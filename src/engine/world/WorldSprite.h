// A sprite in the world, hung on its pivot.
#pragma once

#include <optional>
#include <string_view>

#include "engine/world/WorldGraphic.h"

namespace morvane {

struct Sprite;

class WorldSprite : public WorldGraphic {
 public:
  const Sprite* GetSprite() const { return sprite_; }
  // nullptr shows nothing.
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
  void SetSprite(std::string_view path);

  // In units. Without one, the sprite has its own size at kPixelsPerUnit.
  std::optional<Vec2> size;
  // Slides the picture to the left by this share of its width, wrapping it round: a strip of endless scenery.
  float scroll = 0;
  // The part of the picture shown, in fractions of its size from its top left corner.
  Rect source{0, 0, 1, 1};

 protected:
  void Draw(Painter& painter, const Affine& transform, const Paint& look) override;

 private:
  const Sprite* sprite_ = nullptr;
};

}  // namespace morvane

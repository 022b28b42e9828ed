// A sprite in a UI rectangle. A sprite with a border is nine-sliced; any other is stretched, or fitted when the image
// keeps its aspect. Without a sprite nothing is drawn, unless the image is solid.
#pragma once

#include <string_view>

#include "engine/ui/Graphic.h"

namespace morvane {

struct Sprite;

class Image : public Graphic {
 public:
  enum class Fit { Stretch, Contain, Cover };
  enum class Fill { LeftToRight, BottomToTop, Clockwise, Anticlockwise };

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  // By resource path; the empty path shows nothing.
  void SetSprite(std::string_view path);
  // Without a sprite, paints the rectangle in the image's colour.
  void SetSolid(bool solid) { solid_ = solid; }
  // With Contain the sprite's own size is also what the image asks for.
  void SetFit(Fit fit);

  void SetFill(Fill fill) { fill_ = fill; }
  float FillAmount() const { return amount_; }
  void SetFillAmount(float amount) { amount_ = amount > 0 ? std::min(amount, 1.0f) : 0; }

 protected:
  void Draw(const DrawContext& context) override;
  float PreferredWidth() override;
  float PreferredHeight(float width) override;

 private:
  Rect FittedArea(Vec2 size) const;

  const Sprite* sprite_ = nullptr;
  Fit fit_ = Fit::Stretch;
  Fill fill_ = Fill::LeftToRight;
  float amount_ = 1;
  bool solid_ = false;
};

}  // namespace morvane

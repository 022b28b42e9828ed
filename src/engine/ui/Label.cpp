#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"

namespace morvane {

void Label::SetText(std::string_view text) {
  if (text_ == text) return;
  text_ = text;
  Changed();
}

void Label::SetStyle(const TextStyle& style) {
  EditStyle() = style;
  SetColor(style.color);
}

TextStyle& Label::EditStyle() {
  Changed();
  return style_;
}

void Label::SetOutlineEnabled(bool enabled) {
  if (std::exchange(outlined_, enabled) != enabled) box_.reset();
}

float Label::PreferredWidth() {
  if (!naturalSize_) naturalSize_ = LayOut({0, 0}).Size();
  return std::ceil(naturalSize_->x);
}

float Label::PreferredHeight(float width) {
  const bool fitsUnbroken = width >= PreferredWidth();
  return std::ceil(fitsUnbroken || !style_.wrap ? naturalSize_->y : LayOut({width, 1e6f}).Size().y);
}

void Label::Draw(const DrawContext& context) {
  if (text_.empty()) return;
  // The text stands in the middle of its box, from top to bottom.
  constexpr float kVerticalAnchor = 0.5f;
  const TextLayout& layout = LayOut(context.size);
  const Vec2 offset{0, (context.size.y - layout.Size().y) * kVerticalAnchor};
  Paint paint = context.paint;
  paint.tint = Color::White().WithA(paint.tint.a);
  context.painter.DrawText(layout, context.transform * Affine::Translation(offset), paint);
}

const TextLayout& Label::LayOut(Vec2 box) {
  // A single line may stand a little proud of a low box; only its width makes it shrink.
  if (!style_.wrap) box.y = 0;
  const Color color = GetColor().WithA(1);
  if (box_ == box && builtColor_ == color) return layout_;
  box_ = box;
  builtColor_ = color;
  TextStyle style = style_;
  style.color = color;
  if (!outlined_) style.outlineWidth = 0;
  layout_.Build(Engine::Current().Service<FontLibrary>(), text_, style, box);
  return layout_;
}

void Label::Rehearse(Painter& painter, const Affine& transform) const {
  constexpr std::string_view kNumberSigns = "0123456789,.:/%+-";
  FontLibrary& fonts = Engine::Current().Service<FontLibrary>();
  TextStyle style = style_;
  if (!outlined_) style.outlineWidth = 0;
  const std::string signs = text_ + std::string(kNumberSigns);
  TextLayout layout;
  layout.Build(fonts, signs, style);
  painter.DrawText(layout, transform);
  // A counter's number may grow to any width: each size that the layout shrinks it to, in whole steps down to the
  // smallest, also as it swells.
  if (countSwell_) {
    const bool shrinks = !style.wrap && style.minSize > 0;
    for (float size = style.size;; size = std::max(style.minSize, std::ceil(size) - 1)) {
      TextStyle shrunk = style;
      shrunk.size = size;
      layout.Build(fonts, signs, shrunk);
      painter.DrawText(layout, transform);
      if (*countSwell_ != Vec2{1, 1}) painter.DrawText(layout, transform * Affine::Scaling(*countSwell_));
      if (!shrinks || size <= style.minSize) break;
    }
    return;
  }
  // A line too wide for its box shrinks to fit, and as the numbers in it change, a wider one may shrink it further:
  // the letters and signs are ready at each size from the one the text takes now down to the one its widest digits
  // would take.
  const float width = Ui().Size().x;
  if (style.wrap || style.minSize <= 0 || text_.empty() || width <= 0) return;
  layout.Build(fonts, text_, style, {width, 0});
  const float largest = layout.FontSize();
  float smallest = largest;
  for (char digit = '0'; digit <= '9'; ++digit) {
    std::string numbers = text_;
    std::ranges::replace_if(
        numbers, [](char c) { return c >= '0' && c <= '9'; }, digit);
    layout.Build(fonts, numbers, style, {width, 0});
    smallest = std::min(smallest, layout.FontSize());
  }
  for (float size = largest; size >= smallest && size < style.size; size = std::ceil(size) - 1) {
    TextStyle shrunk = style;
    shrunk.size = size;
    layout.Build(fonts, signs, shrunk);
    painter.DrawText(layout, transform);
  }
}

void Label::Changed() {
  box_.reset();
  naturalSize_.reset();
  const Vec2 size = Ui().Style().size;
  if (size.x < 0 || size.y < 0) Ui().Invalidate();
}

}  // namespace morvane

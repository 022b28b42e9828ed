#include "engine/ui/Label.h"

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
  TextStyle style = style_;
  if (!outlined_) style.outlineWidth = 0;
  TextLayout layout;
  layout.Build(Engine::Current().Service<FontLibrary>(), text_ + std::string(kNumberSigns), style);
  painter.DrawText(layout, transform);
}

void Label::Changed() {
  box_.reset();
  naturalSize_.reset();
  const Vec2 size = Ui().Style().size;
  if (size.x < 0 || size.y < 0) Ui().Invalidate();
}

}  // namespace morvane

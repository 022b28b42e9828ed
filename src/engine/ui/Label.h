// A text in a UI rectangle, centred vertically unless told otherwise. The graphic's colour is the text's colour;
// colour tags override it and keep only its alpha.
#pragma once

#include <string>
#include <string_view>

#include "engine/gfx/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace morvane {

class Painter;

class Label : public Graphic {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);

  const TextStyle& Style() const { return style_; }
  // Also takes the style's colour as the graphic's.
  void SetStyle(const TextStyle& style);
  // The colour is changed with SetColor, not here.
  TextStyle& EditStyle();
  void SetOutlineEnabled(bool enabled);

  // The text as it is set in the present rectangle.
  const TextLayout& Layout() { return LayOut(Ui().Size()); }
  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  // Draws the text, and the digits and signs that a number in its place would show, for Painter::Rehearse.
  void Rehearse(Painter& painter, const Affine& transform) const;
  // Marks a label whose number changes as it is shown, a counter: Rehearse then draws its digits and signs at every
  // size down to the smallest that it shrinks to as the number grows, and at each also stretched to `swell`, as far as
  // the counter's own animation makes it.
  void ShowsCount(Vec2 swell = {1, 1}) { countSwell_ = swell; }

 protected:
  void Draw(const DrawContext& context) override;

 private:
  const TextLayout& LayOut(Vec2 box);
  void Changed();

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  // What layout_ was built for.
  std::optional<Vec2> box_;
  Color builtColor_;
  std::optional<Vec2> naturalSize_;
  bool outlined_ = true;
  std::optional<Vec2> countSwell_;
};

}  // namespace morvane

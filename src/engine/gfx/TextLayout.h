// A text broken into lines and placed glyphs, ready to be measured or drawn. The origin is the top left corner of its
// box, y down; placing it vertically is the caller's job. Building again reuses the memory. Any bytes are safe.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/gfx/FontLibrary.h"
#include "engine/gfx/Markup.h"
#include "engine/gfx/TextStyle.h"

namespace morvane {

class TextLayout {
 public:
  struct PlacedGlyph {
    GlyphId id;
    // The pen, on the baseline.
    Vec2 position;
    float size;
    float advance;
    Color color;
    char32_t character;
    bool bold;
  };

  // A side of `box` that is 0 has no limit. Without a width, lines are aligned within the widest of them.
  void Build(FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box = {0, 0});

  // The widest line, and the height of all lines. An empty text is one line high.
  Vec2 Size() const { return size_; }
  int LineCount() const { return lineCount_; }
  // Whether the text is larger than its box even after best fit.
  bool Overflows() const { return overflows_; }
  // The size of the text once it has shrunk to fit its box.
  float FontSize() const { return fontSize_; }

  std::span<const PlacedGlyph> Glyphs() const { return glyphs_; }
  const TextStyle& Style() const { return style_; }
  FontLibrary* Fonts() const { return fonts_; }

 private:
  void Shape(std::string_view text);
  size_t FindLineEnd(size_t begin, float width) const;
  int CountLines(float width) const;
  float BalancedWidth(float width) const;
  void KeepLastWordCompany(float width);
  void Arrange(Vec2 box);
  void Resize(float fontSize);

  FontLibrary* fonts_ = nullptr;
  TextStyle style_;
  std::vector<PlacedGlyph> glyphs_;
  // Where each line ends, as a glyph index.
  std::vector<size_t> lineEnds_;
  Vec2 size_{0, 0};
  float fontSize_ = 0;
  int lineCount_ = 0;
  bool overflows_ = false;
};

}  // namespace morvane

#include "engine/gfx/TextLayout.h"

#include <algorithm>
#include <array>

#include "engine/base/Utf8.h"

namespace morvane {
namespace {

// Fractions of the text size, the same for every font, so that capitals sit in the middle of their line.
constexpr float kLineHeight = 1.22f;
constexpr float kBaseline = 0.96f;
constexpr float kBoldExtraAdvance = 0.04f;
// Lets a text fit a box made from its own measured size, whatever the rounding on the way.
constexpr float kFitTolerance = 0.05f;

// The values of nested tags of one kind. Nesting deeper than anyone needs replaces the innermost value.
template <class T>
class TagStack {
 public:
  explicit TagStack(T outermost) { values_[0] = outermost; }

  T Top() const { return values_[depth_]; }
  void Apply(const MarkupTag& tag, T value) {
    if (tag.closes) {
      depth_ -= depth_ > 0;
    } else {
      depth_ += depth_ + 1 < values_.size();
      values_[depth_] = value;
    }
  }

 private:
  std::array<T, 8> values_{};
  size_t depth_ = 0;
};

bool IsBlankCharacter(char32_t character) { return character == ' ' || character == '\n'; }

}  // namespace

void TextLayout::Build(FontLibrary& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
  fonts_ = &fonts;
  style_ = style;
  fontSize_ = style.size;
  Shape(text);
  Arrange(box);
  while (overflows_ && style.minSize > 0 && fontSize_ > style.minSize) {
    Resize(std::max(style.minSize, std::ceil(fontSize_) - 1));
    Arrange(box);
  }
}

void TextLayout::Shape(std::string_view text) {
  TagStack<Color> colors(style_.color);
  TagStack<float> sizes(style_.size);
  TagStack<bool> bold(false);
  glyphs_.clear();
  for (size_t at = 0; at < text.size();) {
    if (const auto tag = style_.rich ? ReadMarkupTag(text.substr(at)) : std::nullopt) {
      switch (tag->kind) {
        case MarkupTag::Kind::Color: colors.Apply(*tag, tag->color.WithA(tag->color.a * style_.color.a)); break;
        case MarkupTag::Kind::Size: sizes.Apply(*tag, tag->size); break;
        case MarkupTag::Kind::Bold: bold.Apply(*tag, true); break;
      }
      at += tag->length;
      continue;
    }
    char32_t character = DecodeUtf8(text, at);
    if (character == '\t') character = ' ';
    if (character == kMarkupEscape || (character < ' ' && character != '\n')) continue;

    const GlyphMetrics metrics = fonts_->Glyph(style_.face, IsBlankCharacter(character) ? ' ' : character);
    const float size = sizes.Top();
    if (!glyphs_.empty()) glyphs_.back().advance += fonts_->Kerning(glyphs_.back().id, metrics.id) * size;
    const float advance = character == '\n' ? 0 : (metrics.advance + (bold.Top() ? kBoldExtraAdvance : 0)) * size;
    glyphs_.push_back({metrics.id, {0, 0}, size, advance, colors.Top(), character, bold.Top()});
  }
}

// A line keeps the blanks that end it, which may hang over the width.
size_t TextLayout::FindLineEnd(size_t begin, float width) const {
  size_t afterBlank = begin;
  float x = 0;
  for (size_t at = begin; at < glyphs_.size(); ++at) {
    const PlacedGlyph& glyph = glyphs_[at];
    x += glyph.advance;
    if (glyph.character == '\n') return at + 1;
    if (glyph.character == ' ') {
      afterBlank = at + 1;
    } else if (width > 0 && x > width + kFitTolerance && at > begin) {
      return afterBlank > begin ? afterBlank : at;
    }
  }
  return glyphs_.size();
}

int TextLayout::CountLines(float width) const {
  int lines = 0;
  for (size_t begin = 0;; begin = FindLineEnd(begin, width)) {
    ++lines;
    if (begin >= glyphs_.size()) return lines;
  }
}

// The narrowest width that breaks the text into no more lines than `width` does, and breaks no word that `width`
// leaves whole.
float TextLayout::BalancedWidth(float width) const {
  const int lines = CountLines(width);
  if (lines <= 1) return width;
  float widestWord = 0;
  float word = 0;
  for (const PlacedGlyph& glyph : glyphs_) {
    word = IsBlankCharacter(glyph.character) ? 0 : word + glyph.advance;
    widestWord = std::max(widestWord, word);
  }
  constexpr int kSteps = 12;
  float narrow = std::min(widestWord, width);
  float wide = width;
  for (int step = 0; step < kSteps; ++step) {
    const float middle = (narrow + wide) / 2;
    (CountLines(middle) <= lines ? wide : narrow) = middle;
  }
  return wide;
}

// A last line of one word takes the word before it along, where the line before keeps another and the two still fit
// the box.
void TextLayout::KeepLastWordCompany(float width) {
  const size_t lines = lineEnds_.size();
  if (lines < 2) return;
  const size_t lastBegin = lineEnds_[lines - 2];
  const size_t before = lines > 2 ? lineEnds_[lines - 3] : 0;
  const auto blankAt = [this](size_t at) { return IsBlankCharacter(glyphs_[at].character); };
  for (size_t at = lastBegin; at < lineEnds_.back(); ++at) {
    if (blankAt(at) && at + 1 < lineEnds_.back()) return;
  }
  if (glyphs_[lastBegin - 1].character == '\n') return;
  // The start of the line before's last word, after a blank that is not at the line's end.
  size_t moved = lastBegin;
  while (moved > before && blankAt(moved - 1)) --moved;
  while (moved > before && !blankAt(moved - 1)) --moved;
  if (moved <= before) return;
  float x = 0, lineWidth = 0;
  for (size_t at = moved; at < lineEnds_.back(); ++at) {
    x += glyphs_[at].advance;
    if (!blankAt(at)) lineWidth = x;
  }
  if (lineWidth <= width + kFitTolerance) lineEnds_[lines - 2] = moved;
}

void TextLayout::Arrange(Vec2 box) {
  const float alignment = style_.align == TextAlign::Left ? 0 : style_.align == TextAlign::Center ? 0.5f : 1;
  size_ = {0, 0};
  lineCount_ = 0;
  float top = 0;
  float breakWidth = style_.wrap ? box.x : 0;
  const bool balance = style_.balance && breakWidth > 0;
  if (balance) breakWidth = BalancedWidth(breakWidth);
  lineEnds_.clear();
  for (bool more = true; more;) {
    const size_t begin = lineEnds_.empty() ? 0 : lineEnds_.back();
    const size_t end = FindLineEnd(begin, breakWidth);
    more = end < glyphs_.size() || (end > begin && glyphs_[end - 1].character == '\n');
    lineEnds_.push_back(end);
  }
  if (balance) KeepLastWordCompany(box.x);

  size_t begin = 0;
  for (const size_t end : lineEnds_) {
    ++lineCount_;
    const std::span line = std::span(glyphs_).subspan(begin, end - begin);
    begin = end;

    float lineSize = line.empty() ? fontSize_ : 0, x = 0, width = 0;
    for (PlacedGlyph& glyph : line) {
      glyph.position.x = x;
      x += glyph.advance;
      if (!IsBlankCharacter(glyph.character)) width = x;
      lineSize = std::max(lineSize, glyph.size);
    }
    for (PlacedGlyph& glyph : line) glyph.position = {glyph.position.x - width * alignment, top + lineSize * kBaseline};
    size_ = {std::max(size_.x, width), top + lineSize * kLineHeight};
    top += lineSize * kLineHeight * style_.lineSpacing;
  }

  const float anchor = (box.x > 0 ? box.x : size_.x) * alignment;
  for (PlacedGlyph& glyph : glyphs_) glyph.position.x += anchor;
  // A single line may use the blank space above and below its letters.
  const float height = lineCount_ == 1 ? size_.y / kLineHeight : size_.y;
  overflows_ = (box.x > 0 && size_.x > box.x + kFitTolerance) || (box.y > 0 && height > box.y + kFitTolerance);
}

void TextLayout::Resize(float fontSize) {
  const float factor = fontSize / fontSize_;
  for (PlacedGlyph& glyph : glyphs_) {
    glyph.size *= factor;
    glyph.advance *= factor;
  }
  fontSize_ = fontSize;
}

}  // namespace morvane

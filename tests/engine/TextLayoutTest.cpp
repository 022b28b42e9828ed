#include "engine/gfx/TextLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/scene/Engine.h"

namespace morvane {
namespace {

// The text of each line, from the glyphs' baselines.
std::vector<std::string> LinesOf(const TextLayout& layout) {
  std::map<float, std::u32string> lines;
  for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) lines[glyph.position.y] += glyph.character;
  std::vector<std::string> texts;
  for (auto& [baseline, line] : lines) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
    std::string text;
    for (const char32_t character : line) AppendUtf8(text, character);
    texts.push_back(text);
  }
  return texts;
}

// A balanced name takes no more lines than the width needs, leaves no word alone on its last line when the others
// could share it, and breaks no word that fits a line.
TEST(TextLayoutTest, ABalancedTextBreaksIntoEvenLinesOfWholeWords) {
  Engine engine;
  FontLibrary& fonts = engine.Service<FontLibrary>();
  constexpr float kWidth = 170;
  const TextStyle balanced{.size = 21, .align = TextAlign::Center, .wrap = true, .balance = true};
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"Heart of the Mountain", {"Heart of", "the Mountain"}},
      {"Rootmaw's Acorn", {"Rootmaw's", "Acorn"}},
      {"Wayfarer's Compass", {"Wayfarer's", "Compass"}},
      {"Whetstone", {"Whetstone"}},
      {"Chalice of Dawn", {"Chalice of Dawn"}},
  };
  TextLayout layout;
  for (const auto& [text, lines] : cases) {
    layout.Build(fonts, text, balanced, {kWidth, 0});
    EXPECT_EQ(LinesOf(layout), lines) << text;
    EXPECT_FALSE(layout.Overflows()) << text;
  }
  // A word wider than the box is still broken, as without balancing.
  constexpr std::string_view kLong = "Mmmmmmmmmmmmmmmmmm";
  TextStyle plain = balanced;
  plain.balance = false;
  layout.Build(fonts, kLong, plain, {kWidth, 0});
  const int lines = layout.LineCount();
  layout.Build(fonts, kLong, balanced, {kWidth, 0});
  EXPECT_GT(lines, 1);
  EXPECT_EQ(layout.LineCount(), lines);
}

}  // namespace
}  // namespace morvane

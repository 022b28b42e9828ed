/*
 * Chooses a font for each character, measures it and renders it to coverage bytes through
 * FreeType. Glyph returns an id naming the font that really has the character, and Kerning and
 * Rasterise take that id. Metrics are fractions of the em, so one cache entry serves every text
 * size. The calls share faces and one stroker whose settings they change, so they must not overlap
 * on several threads.
 */
#include "engine/gfx/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numeric.h"

namespace morvane {
namespace {

// A face starts looking for a character at its own font and goes on down the list.
constexpr std::array kFontFiles = {
    "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf",
    "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
    "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
};
constexpr size_t kTitleFont = 0, kBodyFont = 1;
// FreeType counts in sixty-fourths of a pixel.
constexpr float kFixedUnit = 64;

}  // namespace

struct FontLibrary::Fonts {
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::array<FT_Face, kFontFiles.size()> faces{};
  std::array<bool, kFontFiles.size()> tried{};
  std::unordered_map<uint32_t, GlyphMetrics> metrics;

  FT_Face Face(size_t font) {
    // The font is marked as tried before it is opened, so a missing file is reported once and its
    // face stays null.
    if (!std::exchange(tried[font], true) && FT_New_Face(library, kFontFiles[font], 0, &faces[font]) != 0) {
      ReportMissing("font", kFontFiles[font]);
    }
    return faces[font];
  }

  std::optional<GlyphMetrics> Measure(size_t firstFont, char32_t character) {
    for (size_t step = 0; step < faces.size(); ++step) {
      // The search wraps round: body text tries fonts 1, 2, then 0.
      const size_t font = (firstFont + step) % faces.size();
      const FT_Face face = Face(font);
      const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
      // Index 0 means the font lacks the character. Loading unscaled needs no size set and gives
      // the advance in font units: 600 in an em of 1000 becomes 0.6.
      if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) continue;
      // Some fonts list characters that they have no drawing for.
      if (face->glyph->outline.n_points == 0 && character != ' ') continue;
      return GlyphMetrics{{static_cast<uint16_t>(font), static_cast<uint16_t>(index)},
                          static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
    }
    return std::nullopt;
  }
};

FontLibrary::FontLibrary() : fonts_(std::make_unique<Fonts>()) {
  if (FT_Init_FreeType(&fonts_->library) == 0) FT_Stroker_New(fonts_->library, &fonts_->stroker);
}

FontLibrary::~FontLibrary() {
  // The stroker goes first because it belongs to the library. Closing the library also frees the
  // faces.
  FT_Stroker_Done(fonts_->stroker);
  FT_Done_FreeType(fonts_->library);
}

GlyphMetrics FontLibrary::Glyph(FontFace face, char32_t character) {
  // A no-break space looks like a space; only line breaking tells them apart.
  if (character == kNoBreakSpace) character = ' ';
  const size_t font = face == FontFace::Title ? kTitleFont : kBodyFont;
  // The key holds the font where the search starts, not the one found. With three fonts, 'A' (65)
  // gets 195 for titles and 196 for body text, so keys never collide.
  const auto [entry, isNew] = fonts_->metrics.try_emplace(character * kFontFiles.size() + font);
  if (isNew) {
    auto metrics = fonts_->Measure(font, character);
    if (!metrics) metrics = fonts_->Measure(font, '?');
    // Failures are cached too: if even '?' is missing, the entry keeps font 0, index 0 and no
    // advance.
    entry->second = metrics.value_or(GlyphMetrics{});
  }
  return entry->second;
}

float FontLibrary::Kerning(GlyphId left, GlyphId right) {
  // The face is not opened here, since measuring a glyph has already done so. Glyphs from
  // different fonts have no common kerning table and get 0.
  const FT_Face face = fonts_->faces[left.font];
  FT_Vector kerning{};
  if (left.font != right.font || !face || !FT_HAS_KERNING(face)) return 0;
  FT_Get_Kerning(face, left.index, right.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / face->units_per_EM;
}

GlyphBitmap FontLibrary::Rasterise(GlyphId id, float size, float spread) {
  GlyphBitmap result;
  const FT_Face face = fonts_->Face(id.font);
  FT_Glyph glyph = nullptr;
  // Each step runs only if the one before succeeded, so on failure no glyph is held and the empty
  // result is returned.
  if (!face || FT_Set_Char_Size(face, 0, RoundToInt(size * kFixedUnit), 0, 0) != 0 ||
      FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return result;
  }
  if (spread > 0) {
    FT_Stroker_Set(fonts_->stroker, RoundToInt(spread * kFixedUnit), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // The outer border alone replaces the glyph; rendered filled, it is the same shape grown by
    // `spread`. A spread of 1.5 pixels is a radius of 96.
    FT_Glyph_StrokeBorder(&glyph, fonts_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = rendered->bitmap;
    // FreeType measures `top` upwards from the baseline, so it is negated for y down.
    result = {rendered->left, -rendered->top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), {}};
    for (int y = 0; y < result.height; ++y) {
      // Source rows may be padded to the pitch; they are stored without gaps, as Bitmap::FromGlyph
      // indexes them by width.
      const uint8_t* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  // Rendering swaps the bitmap glyph into the same pointer, so this frees whichever glyph is left,
  // also when rendering failed.
  FT_Done_Glyph(glyph);
  return result;
}

}  // namespace morvane

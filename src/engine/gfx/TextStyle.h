// How a text is set. Lengths are in reference pixels.
#pragma once

#include "engine/base/Math.h"

namespace morvane {

enum class FontFace { Body, Title };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
  float size = 24;
  FontFace face = FontFace::Body;
  Color color{};
  Color outlineColor = Color::Black();
  float outlineWidth = 0;
  TextAlign align = TextAlign::Left;
  // Breaks lines at the box's width: between words, or inside a word that is too long for a line.
  bool wrap = false;
  // With wrap: breaks into as many lines as the box's width needs, but each as even as it can be, so that no word is
  // left alone on a last line that others could share.
  bool balance = false;
  // Obeys <color=#RRGGBB[AA]|name>, <size=N> and <b>. Anything else between angle brackets is shown as it stands.
  bool rich = true;
  // Best fit: when above 0, a text too large for its box shrinks, but not below this size.
  float minSize = 0;
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace morvane

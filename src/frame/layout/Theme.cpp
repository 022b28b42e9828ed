/*
 * Turns the theme's roles, styles and grades into what is drawn: text styles, sprite paths,
 * paddings and colours. Roles and styles index their tables directly by enumerator value with no
 * range check, so a table and its enum must change together, in the same order. Grades come in as
 * plain numbers, so they are checked first and fall back to a neutral colour.
 */
#include "frame/layout/Theme.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace morvane::theme {
namespace {

struct TextLook {
  float size;
  FontFace face;
  Color color;
  // Width only; StyleOf gives every role the same outline colour, kInk.
  float outline;
  bool wraps;
};

// In the order of TextRole.
constexpr TextLook kTextLooks[] = {
    {68, FontFace::Title, kGold, 5, false},    {36, FontFace::Title, kGold, 3, false},
    {28, FontFace::Title, kGold, 2.5f, false}, {26, FontFace::Body, kText, 0, true},
    {26, FontFace::Body, kText, 2.5f, false},  {42, FontFace::Body, kText, 3.5f, false},
    {28, FontFace::Body, kText, 3, false},     {22, FontFace::Body, kMuted, 0, true},
    {21, FontFace::Body, kText, 2.5f, false},
};

struct PanelLook {
  std::string_view sprite;
  Insets padding;
};

// In the order of PanelStyle.
constexpr PanelLook kPanelLooks[] = {
    {"sprites/ui/window", {32, 32, 32, 32}},   {"sprites/ui/card", {16, 14, 16, 16}},
    {"sprites/ui/card_lit", {16, 14, 16, 16}}, {"sprites/ui/inset", {12, 12, 12, 12}},
    {"sprites/ui/pill", {16, 6, 16, 6}},       {"sprites/ui/strip", {16, 12, 16, 12}},
    {"sprites/ui/ribbon", {60, 10, 60, 20}},
};

// Clamping keeps the result within 0 to 255, so it fits two hex digits; 0.286 gives 72.93, rounded
// to 73, or 49 in hex.
int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

// Grades count from 1 while kGradeLooks counts from 0: with six looks, 1 to 6 pass, and 0 or 7 do
// not.
bool IsGrade(int grade) { return grade >= 1 && grade <= static_cast<int>(kGradeLooks.size()); }

}  // namespace

TextStyle StyleOf(TextRole role) {
  // TextRole::Value is 4, so it reads the fifth row: size 26, outline 2.5, no wrapping.
  const TextLook& look = kTextLooks[static_cast<int>(role)];
  return {.size = look.size,
          .face = look.face,
          .color = look.color,
          .outlineColor = kInk,
          .outlineWidth = look.outline,
          .align = TextAlign::Center,
          .wrap = look.wraps,
          .minSize = kSmallestText};
}

std::string_view SpriteOf(PanelStyle style) { return kPanelLooks[static_cast<int>(style)].sprite; }

std::string_view SpriteOf(ButtonStyle style) {
  constexpr std::string_view kSprites[] = {"sprites/ui/button_primary", "sprites/ui/button_secondary",
                                           "sprites/ui/button_positive", "sprites/ui/button_danger",
                                           "sprites/ui/button_info"};
  // The array is local, but the returned view points at a string literal, which outlives the call.
  return kSprites[static_cast<int>(style)];
}

std::string_view SpriteOf(BarStyle style) {
  constexpr std::string_view kSprites[] = {"sprites/ui/bar_gold", "sprites/ui/bar_green", "sprites/ui/bar_blue",
                                           "sprites/ui/bar_red", "sprites/ui/bar_purple"};
  return kSprites[static_cast<int>(style)];
}

Insets PaddingOf(PanelStyle style) { return kPanelLooks[static_cast<int>(style)].padding; }

std::string ColorTag(Color color) {
  // Exactly the hash sign, six hex digits and the terminating null; alpha is left out.
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
  return text;
}

// A text coloured by grade and the grade's mark take the same colour from here.
Color GradeColor(int grade) { return IsGrade(grade) ? kGradeLooks[static_cast<size_t>(grade - 1)].color : kLocked; }

Color GradeMarkOffColor(int grade) {
  // The check must come before the subtraction, or grade 0 would index far past the array; grade 2
  // reads index 1, kMagicLook.
  return IsGrade(grade) ? kGradeLooks[static_cast<size_t>(grade - 1)].markOff : kSwitchedOff;
}

}  // namespace morvane::theme

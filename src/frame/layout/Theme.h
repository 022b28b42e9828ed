// The game's look in one place: its colours, text roles, measures and the pictures of its chrome.
#pragma once

#include <string_view>

#include "engine/gfx/TextStyle.h"

namespace morvane {

enum class TextRole {
  Banner,   // A word across the screen.
  Title,    // The name of a screen or dialog.
  Heading,  // The name of a section or card.
  Body,     // Sentences; wraps.
  Value,    // A number or a short outlined label.
  Large,    // A number that matters most.
  Button,
  Caption,  // A quiet remark; wraps.
  Small,    // An outlined number on an icon or bar.
};

enum class PanelStyle {
  Window,   // The gold frame of a dialog.
  Card,     // A raised row or tile.
  CardLit,  // The same, selected or ready.
  Inset,    // A sunken well.
  Pill,     // A counter.
  Strip,    // A bar across the screen.
  Ribbon,   // Behind a title.
};

enum class ButtonStyle { Primary, Secondary, Positive, Danger, Info };
enum class BarStyle { Gold, Green, Blue, Red, Purple };

namespace theme {

constexpr Color kInk = Color::Hex(0x140c26);
constexpr Color kNight = Color::Hex(0x17122f);
constexpr Color kText = Color::Hex(0xf6efdd);
constexpr Color kMuted = Color::Hex(0xb7acdc);
constexpr Color kGold = Color::Hex(0xffd266);
constexpr Color kGood = Color::Hex(0x7be382);
constexpr Color kBad = Color::Hex(0xff6f75);
constexpr Color kInfo = Color::Hex(0x7cc6ff);
// Over a scene, behind a dialog.
constexpr Color kShade = Color::Hex(0x090614, 0.66f);
// Behind a full-screen show that the scene would only distract from.
constexpr Color kDeepShade = Color::Hex(0x090614, 0.9f);

constexpr float kTouchSize = 72;
constexpr float kButtonHeight = 80;
constexpr float kSmallestText = 20;
constexpr float kGap = 12;
constexpr float kMargin = 20;
// The ribbon that carries the title of every screen and dialog.
constexpr float kTitleBarHeight = 84;

// Further pictures are in sprites/ui/icon/: alert, back, check, clock, close, gear, heart, help, home, left, lock,
// minus, play, plus, right, star, up. The white ones below are meant to be tinted.
constexpr std::string_view kBackdrop = "sprites/ui/backdrop";
constexpr std::string_view kGlow = "sprites/ui/glow";
constexpr std::string_view kRays = "sprites/ui/rays";
constexpr std::string_view kRounded = "sprites/ui/rounded";
constexpr std::string_view kOutline = "sprites/ui/outline";
// Turns while the game waits.
constexpr std::string_view kSpinner = "sprites/ui/spinner";

TextStyle StyleOf(TextRole role);
std::string_view SpriteOf(PanelStyle style);
std::string_view SpriteOf(ButtonStyle style);
std::string_view SpriteOf(BarStyle style);
Insets PaddingOf(PanelStyle style);
// By item grade, from 0 (none) to 6 (legend).
Color GradeColor(int grade);

}  // namespace theme
}  // namespace morvane

// The game's look in one place: its colours, text roles, measures and the pictures of its chrome.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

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
// Behind a portrait or an icon in its frame.
constexpr Color kWell = Color::Hex(0x241c46);
// What is left of a draining gauge over its icon.
constexpr Color kGaugeShade = Color::Hex(0x090614, 0.7f);
// The empty part of a gauge that fills over a copy of its own picture.
constexpr Color kGaugeTrack = Color::White().WithA(0.3f);
// A count that has reached what it needs.
constexpr Color kFull = Color::Hex(0xffe27a);
// What is locked, or failed; a sentence about it, lighter so that it still reads.
constexpr Color kLocked = Color::Hex(0x6b6b6b);
// An attribute line of a relic or stone that is not in force yet.
constexpr Color kAttrOff = Color::Hex(0x8a8a8a);
constexpr Color kLockedCaption{0.67f, 0.67f, 0.67f, 1};
// The item grades, Normal to Legend: the colour of each, and of its mark where it is switched off. What is no grade
// is drawn as locked, and its switched-off mark in the grey of Normal's.
constexpr Color kGradeNormal{1, 1, 1, 1};
constexpr Color kGradeMagic{0.071f, 0.788f, 0.055f, 1};
constexpr Color kGradeRare{0.075f, 0.51f, 0.929f, 1};
constexpr Color kGradeEpic{1, 0.894f, 0, 1};
constexpr Color kGradeHero{0.706f, 0, 1, 1};
constexpr Color kGradeLegend{1, 0.212f, 0, 1};
constexpr Color kSwitchedOff{0.286f, 0.286f, 0.286f, 1};
constexpr Color kGradeMagicOff{0, 0.294f, 0.039f, 1};
constexpr Color kGradeRareOff{0.055f, 0.161f, 0.302f, 1};
constexpr Color kGradeEpicOff{0.38f, 0.231f, 0, 1};
constexpr Color kGradeHeroOff{0.345f, 0.008f, 0.294f, 1};
constexpr Color kGradeLegendOff{0.239f, 0.012f, 0.012f, 1};
// What has been reached, as a boss's fight: the green of Magic.
constexpr Color kReached = kGradeMagic;
// The line drawn across a machine's winning row, and the rays behind a reward.
constexpr Color kWinLine = kGold.WithA(0.8f);
constexpr Color kRaysTint = kGold.WithA(0.25f);
// The rays behind a reward shown on its own, and the glow behind the hero on the hero page.
constexpr Color kRewardRaysTint = kGold.WithA(0.5f);
constexpr Color kHeroGlowTint = kGold.WithA(0.35f);
// A tint that leaves a picture in its own colours.
constexpr Color kUntinted = Color::White();
// The bars beside the stage of a wide screen: the backdrop tinted, and the shadow that they cast on the stage.
constexpr Color kSideBar = Color::Hex(0x5a4d8c);
constexpr Color kSideBarShadow = Color::Hex(0x090614, 0.55f);
// The frame around a slot cell or grid that a result shows.
constexpr Color kSlotFrame{1, 0.9216f, 0.0157f, 1};
// A fighter that is struck flashes red; its shadow on the ground.
constexpr Color kHitFlash{1, 0.35f, 0.35f, 1};
constexpr Color kGroundShadow = Color::Black().WithA(0.55f);
// Sparks: a bright head, and the trail or the ring, which cool from the first colour to the second as they fade.
constexpr Color kSparkHead{1, 0.95f, 0.7f, 1};
constexpr Color kTrailHot{1, 0.85f, 0.4f, 1};
constexpr Color kTrailCool{1, 0.45f, 0.15f, 1};
constexpr Color kSparkHot{1, 0.9f, 0.6f, 1};
constexpr Color kSparkCool{1, 0.5f, 0.2f, 1};

constexpr float kTouchSize = 72;
constexpr float kButtonHeight = 80;
constexpr float kSmallestText = 20;
constexpr float kGap = 12;
constexpr float kMargin = 20;
// The ribbon that carries the title of every screen and dialog. One that holds buttons beside its title leaves
// them its height.
constexpr float kTitleBarHeight = 84;
constexpr float kTitleBarInset = (kTitleBarHeight - kTouchSize) / 2;
constexpr float kTitleBarSide = 16;
// Between the lines of one block of text, as a name over its amount.
constexpr float kLineGap = 2;
// Between the texts of a card, one under another, and the rows of a list of attributes.
constexpr float kTextGap = 4;
// Between an icon and the number or word beside it.
constexpr float kIconGap = 4;
// Between the rows of a list, the tiles of a grid and the buttons or slots of a row.
constexpr float kRowGap = 8;
// A screen's own place for a compact toast: its title and a two-line message inside its frame.
constexpr float kToastBandHeight = 112;
// Between the small boxes of a deck or a well, the reels of a machine and the cards of a list of tasks.
constexpr float kBoxGap = 6;
// Between the parts of a dialog's window, and between buttons side by side.
constexpr float kDialogGap = 24;
constexpr float kButtonGap = 24;
// A dialog that tells about one thing: its width, the gap between its parts, and the gap between its picture and
// the texts beside it.
constexpr float kDetailDialogWidth = 660;
constexpr float kDetailGap = 14;
constexpr float kPortraitGap = 16;
// A dialog that asks or tells one short thing: a fight's entry, its result and what it sells, an alert, a sign-in
// window and a sheet of the store.
constexpr float kResultDialogWidth = 620;
// The width of a button at the end of a list's row, of one beside other controls, of each button of a pair side by
// side, of a dialog's one button, and of a button alone under what it acts on.
constexpr float kRowButtonWidth = 150;
constexpr float kButtonWidth = 200;
constexpr float kPairButtonWidth = 220;
constexpr float kDialogButtonWidth = 260;
constexpr float kWideButtonWidth = 300;
// A button beside a list or a panel of the fight's inventory, wider than one at a row's end.
constexpr float kSideButtonWidth = 170;
// Above and below the column of a lobby page or an overlay over it.
constexpr float kPagePadding = 12;
// A dialog that lists many things in a grid, as the materials or what a draw can give: its height, and each entry.
constexpr float kCatalogueHeight = 1000;
constexpr float kCatalogueEntry = 124;
// The level's pill on a portrait.
constexpr float kLevelPillHeight = 40;
// The warning sign at the top of an alert.
constexpr float kAlertIcon = 96;
// A counter's pill in a row.
constexpr float kPillHeight = 52;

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
// The colour as a rich-text tag's value, "#RRGGBB".
std::string ColorTag(Color color);
// By item grade, from 0 (none) to 6 (legend).
Color GradeColor(int grade);
Color GradeMarkOffColor(int grade);
template <class Grade>
requires std::is_enum_v<Grade> Color GradeColor(Grade grade) { return GradeColor(static_cast<int>(grade)); }
template <class Grade>
requires std::is_enum_v<Grade> Color GradeMarkOffColor(Grade grade) {
  return GradeMarkOffColor(static_cast<int>(grade));
}

}  // namespace theme
}  // namespace morvane

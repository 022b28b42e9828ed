// The game's look in one place: its colours, text roles, measures and the pictures of its chrome.
#pragma once

#include <array>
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
// The number on the switched-off pill of a grade not reached yet: greyer than a reached one's, and still legible on
// the pill of every grade.
constexpr Color kLockedGradeNumber = Color::Hex(0xbcbcbc);
constexpr Color kLockedCaption{0.67f, 0.67f, 0.67f, 1};
// An item grade's colour, and that of its mark where it is switched off.
struct GradeLook {
  Color color;
  Color markOff;
};
// The item grades, Normal to Legend. What is no grade is drawn as locked, and its switched-off mark in the grey of
// Normal's.
constexpr GradeLook kNormalLook{{1, 1, 1, 1}, {0.286f, 0.286f, 0.286f, 1}};
constexpr GradeLook kMagicLook{{0.071f, 0.788f, 0.055f, 1}, {0, 0.294f, 0.039f, 1}};
constexpr GradeLook kRareLook{{0.075f, 0.51f, 0.929f, 1}, {0.055f, 0.161f, 0.302f, 1}};
constexpr GradeLook kEpicLook{{1, 0.894f, 0, 1}, {0.38f, 0.231f, 0, 1}};
constexpr GradeLook kHeroLook{{0.706f, 0, 1, 1}, {0.345f, 0.008f, 0.294f, 1}};
constexpr GradeLook kLegendLook{{1, 0.212f, 0, 1}, {0.239f, 0.012f, 0.012f, 1}};
constexpr std::array<GradeLook, 6> kGradeLooks{kNormalLook, kMagicLook, kRareLook, kEpicLook, kHeroLook, kLegendLook};
constexpr Color kSwitchedOff = kNormalLook.markOff;
// What has been reached, as a boss's fight: the green of Magic.
constexpr Color kReached = kMagicLook.color;
// The line drawn across a machine's winning row, and the rays behind a reward.
constexpr Color kWinLine = kGold.WithA(0.8f);
constexpr Color kRaysTint = kGold.WithA(0.25f);
// The rays behind a reward shown on its own, and the glow behind the hero on the hero page.
constexpr Color kRewardRaysTint = kGold.WithA(0.5f);
constexpr Color kHeroGlowTint = kGold.WithA(0.35f);
// A tint that leaves a picture in its own colours.
constexpr Color kUntinted = Color::White();
// A text that a state recolours (locked, short, full, switched off), as it is drawn when none applies.
constexpr Color kPlainText = Color::White();
// A changed text flashes toward this.
constexpr Color kTextHighlight{0, 1, 0, 1};
// What a screen fades through, what a field's curtain and the bars that open a fight are.
constexpr Color kCurtain = Color::Black();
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
// A button that shows a price under a caption, beside another.
constexpr float kPriceButtonWidth = 300;
// A popup of the kit that tells or asks something in a few lines, unless it gives its own width.
constexpr float kPopupWidth = 600;
// A window that confirms one thing taken, with its picture.
constexpr float kConfirmDialogWidth = 460;
// A button beside a list or a panel of the fight's inventory, wider than one at a row's end.
constexpr float kSideButtonWidth = 170;
// Above and below the column of a lobby page or an overlay over it.
constexpr float kPagePadding = 12;
// A dialog that lists many things in a grid, as the materials or what a draw can give: its height, and each entry.
constexpr float kCatalogueHeight = 1000;
constexpr float kCatalogueEntry = 124;
constexpr float kCatalogueIcon = kCatalogueEntry - 24;
// The level's pill on a portrait.
constexpr float kLevelPillHeight = 40;
// The warning sign at the top of an alert.
constexpr float kAlertIcon = 96;
// A counter's pill in a row.
constexpr float kPillHeight = 52;
// The shade at an edge of a list with more rows beyond it, short and light, so that the rows under it stay readable
// and their buttons keep their colours; and the chevron at the right end of the room that a list longer than its
// window keeps below the rows, a little apart from them.
constexpr float kScrollShadeHeight = 40;
constexpr float kScrollSignSize = 36;
constexpr float kScrollSignRoom = kScrollSignSize + kTextGap;

// The sides of the squares that pictures are fitted into. Beside a text or a number: one beside a line of text, one
// beside a small outlined number (a counter's in its pill), one beside a large number (a price to pay, an amount won),
// and a counter's in the pill of a title bar.
constexpr float kInlineIcon = 40;
constexpr float kValueIcon = 36;
constexpr float kAmountIcon = 48;
constexpr float kTitlePillIcon = 44;
// A currency or a picture on a button's face, beside the button's text or price. Pick by the face: a button of the
// common height and width, with one line (kButtonIcon); a price that fills the face alone, larger (kPriceAloneIcon);
// a price under the button's caption, where two lines share the face (kCaptionedPriceIcon); a button narrower than
// the common one, as the buy button at the end of a row of a fight's shop (kNarrowButtonIcon).
constexpr float kButtonIcon = 40;
constexpr float kPriceAloneIcon = 44;
constexpr float kCaptionedPriceIcon = 34;
constexpr float kNarrowButtonIcon = 36;
// What a task's row offers, beside its amount.
constexpr float kPrizeIcon = 44;
// At the start of a row: a plain list's, a card's, that of an item offered or got, and before a bar.
constexpr float kRowIcon = 48;
constexpr float kCardIcon = 72;
constexpr float kGoodsIcon = 80;
constexpr float kBarIcon = 56;
// A mark of one clearing among others, and the clock of a timer in its pill.
constexpr float kMarkIcon = 32;
constexpr float kTimerIcon = 32;
// The pictures in the fight's corner: the map's and the goal's.
constexpr float kHudIcon = 30;
// The stones of the fight's guide and of its mission.
constexpr float kGuideStoneIcon = 64;
constexpr float kMissionStoneIcon = 52;
// A lobby tab's picture over its caption.
constexpr float kTabIcon = 76;
// Locks: alone over a place that is shut, at the end of a row, over a box, and on the corner of a picture.
constexpr float kLockIcon = 72;
constexpr float kRowLockIcon = 48;
constexpr float kBoxLockIcon = 56;
constexpr float kCornerLockIcon = 44;
// The mark of a claimed task in place of its button; a login day's reward and the stamp over it once taken; the
// check over a daily reward taken.
constexpr float kDoneMarkIcon = 64;
constexpr float kDayIcon = 76;
constexpr float kDayStamp = 90;
constexpr float kDayCheck = 70;
// A reward shown on its own: in its window, and on a result's lit card.
constexpr float kRewardIcon = 140;
constexpr float kResultRewardIcon = 88;
// A boss lair's picture in its row, and in the banner of a stage that opens.
constexpr float kStageThumbnail = 96;
constexpr float kStageBannerPicture = 220;
// The picture at the head of a dialog about one thing: a templar's hero, another player's hero, an item in its frame
// and a part being made in its frame.
constexpr float kTemplarHeroIcon = 140;
constexpr float kOtherHeroIcon = 130;
constexpr float kItemFrame = 170;
constexpr float kItemIcon = 140;
constexpr float kCraftFrame = 150;
constexpr float kCraftIcon = 124;
// Materials: one in its slot, raised over its count; the one chosen, in its card; one in a recipe's row.
constexpr float kMaterialIcon = 96;
constexpr float kChosenMaterialIcon = 110;
constexpr float kRecipeIcon = 64;
// A skill's picture on its backing.
constexpr float kSkillFrame = 104;
constexpr float kSkillIcon = 96;
// The share of a round button's face that its picture takes.
constexpr float kRoundButtonPicture = 0.56f;
// Boxes that frame an item's picture: a drawn or won item revealed on its own; a stone's on the stone page and in its
// dialog; one of a group of stones, and one in the list of stones to put in a group.
constexpr float kRevealedItemBox = 140;
constexpr float kStoneBox = 170;
constexpr float kGroupStoneBox = 118;
constexpr float kListStoneBox = 130;
// The side of one mark of an item's grade: under an item at the head of its dialog, on a relic's box, on a hero part's
// box, on the smaller boxes of another player's items, and under a relic that has just gone up.
constexpr float kGradeMark = 22;
constexpr float kRelicBoxGradeMark = 18;
constexpr float kPartGradeMark = 16;
constexpr float kSmallGradeMark = 14;
constexpr float kLevelUpGradeMark = 40;
// A line of a result's count, as its kills or its gold, with its picture: in the Value role beside an inline icon,
// and in the Large role beside an amount's icon.
constexpr float kCountLineHeight = 60;
constexpr float kLargeCountLineHeight = 72;
// A row of what a fight's pages sell or hold.
constexpr float kGoodsRowHeight = 112;

// Further pictures are in sprites/ui/icon/: alert, back, check, clock, close, down, gear, heart, help, home, left,
// lock, minus, play, plus, right, star, up. The white ones below are meant to be tinted.
constexpr std::string_view kBackdrop = "sprites/ui/backdrop";
constexpr std::string_view kGlow = "sprites/ui/glow";
constexpr std::string_view kRays = "sprites/ui/rays";
constexpr std::string_view kRounded = "sprites/ui/rounded";
constexpr std::string_view kOutline = "sprites/ui/outline";
// Turns while the game waits.
constexpr std::string_view kSpinner = "sprites/ui/spinner";
// What a list's rows fade into at its upper and its lower edge, and the sign of more rows below.
constexpr std::string_view kShadeTop = "sprites/ui/shade_top";
// Denser at its edge, for a grid whose row is cut there.
constexpr std::string_view kFadeTop = "sprites/ui/fade_top";
constexpr std::string_view kShadeBottom = "sprites/ui/shade_bottom";
constexpr std::string_view kMoreBelowSign = "sprites/ui/icon/down";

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

/*
 * Lays out the try dialog and the board widget and passes references to their parts to the logic
 * classes. The dialog is put together from the inside out: a slot control on each reel, the
 * machine control on their row, the slot machine logic on the panel, and the dialog last, as each
 * takes parts made before it. Pictures that depend on the day's board or on a result are created
 * empty and filled in at run time.
 */
#include "lobby/today/TodayGachaLayout.h"

#include "config/items/GachaConfigs.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/popups/PopupLayout.h"
#include "lobby/gacha/GachaSlotMachineControl.h"
#include "lobby/widgets/LobbyLayout.h"

namespace morvane {
namespace {

// Taken from the config class, so the layout follows the number of reels set there.
constexpr int kReels = TodayGachaConfig::TodayGachaReelCount;
constexpr float kCell = 150;
constexpr float kRangeIcon = 76;
constexpr float kSlotIcon = 70;
// The well around a slot's icon, and the machine's padding, the value over each cell and the winning line.
constexpr float kSlotFrame = 12;
constexpr float kMachinePadding = 16;
constexpr float kValueWidth = 90;
constexpr float kValueHeight = 60;
constexpr float kToDrawIcon = 72;
constexpr float kWinLineHeight = 10;
// Two lines of small text.
constexpr float kCaption = 52;

}  // namespace

SceneObject& TodayGachaPopupDialog::Build(SceneObject& parent) {
  const Box window = PopupWindow(parent, kName, theme::kDetailDialogWidth);
  // The dialog draws no blur behind it, so it brings its own shade: the page's headings would show at its edges.
  Box(*window.Object().Parent()).Solid("Shade", theme::kShade).Object().SetSiblingIndex(0);
  Label& title = TitleOf(window.TitleBar("Ribbon", ""));
  const Box range = window.Row("Range").Justify(0.5f).Gap(theme::kRowGap);
  std::array<Image*, kRangeIcons> icons{};
  // The star reaches the image behind the layout helper, and its address goes into the array. The
  // position in the array is the position in the board's range, so icon 0 shows the first item.
  for (size_t i = 0; i < icons.size(); ++i) icons[i] = &*range.Icon(FormatText("Icon{0}", i), "", kRangeIcon);

  const Box machine = window.Panel("Machine", PanelStyle::Inset).Padding(kMachinePadding);
  const Box reels = machine.Row("Reels").Justify(0.5f).Gap(theme::kDetailGap);
  // The three lists grow together, one entry for each reel, so index i means the same reel in all
  // of them and in the result.
  std::vector<Image*> marks;
  std::vector<Image*> values;
  std::vector<SceneObject*> toDraw;
  for (int i = 0; i < kReels; ++i) {
    // A reel's cell, with the name of the item it stopped on under it.
    const Box reel = reels.Column(FormatText("Reel{0}", i)).Width(kCell).Gap(theme::kBoxGap);
    const Box cell = reel.Stack("Cell").Size(kCell, kCell);
    cell.Picture("Back", theme::SpriteOf(PanelStyle::Card));
    // Before a try the reel is still to be drawn, not a missing picture.
    toDraw.push_back(
        &cell.Icon("ToDraw", "sprites/ui/icon/help", kToDrawIcon).Tint(theme::kMuted).Anchor(0.5f, 0.5f).Object());
    // Just the two moving images are clipped to the cell. The mark and the value are added to the
    // cell afterwards, so they lie over the window and are not cut by it.
    const Box window_ = cell.Stack("Window").Clip();
    Image& first = window_.Picture("Image1", "", Image::Fit::Contain);
    Image& second = window_.Picture("Image2", "", Image::Fit::Contain);
    // The control is given the same kCell that sizes the cell, so the two must change together.
    reel.Add<GachaSlotControl>(first, second, kCell);
    // Marks and values are created switched on; DoCleanUp turns them off when the logic is
    // enabled.
    marks.push_back(&*cell.Picture("Mark", theme::kGlow).Tint(theme::kGold));
    values.push_back(&*cell.Picture("Value", "", Image::Fit::Contain).Size(kValueWidth, kValueHeight).Anchor(1, 1));
    // The fixed height belongs to the stack and the hidden text sits inside it, so the reel keeps
    // its size when a name appears.
    reel.Stack("Caption").Height(kCaption).Text("Text", "", TextRole::Small).Wrap().Hidden();
  }
  // Added after the loop, when the row it receives already holds its reels.
  GachaSlotMachineControl& slots = reels.Add<GachaSlotMachineControl>(reels.Object());
  // Floating takes the line out of the panel's flow, so it crosses the middle of the reels and
  // does not take a place below them.
  const Box line = machine.Solid("LineEffect", theme::kWinLine).Height(kWinLineHeight).Floating().AnchorY(0.5f);
  TodayGachaSlotMachineLogic& logic = machine.Add<TodayGachaSlotMachineLogic>(
      TodayGachaSlotMachineLogic::View{slots, line.Object(), marks, values, toDraw});

  Label& remain = window.Text("GachaRemainCount", "", TextRole::Caption).Wrap();
  const Box buttons = window.Row("Buttons").Justify(0.5f).Gap(theme::kButtonGap);
  ButtonControl& exit =
      buttons.Button("ExitBtn", Tr("shop/gacha/exit"), ButtonStyle::Secondary).Width(theme::kPairButtonWidth);
  PriceUnitButton& price = PriceButton(buttons, "PriceUnitBtn", theme::kDialogButtonWidth);
  // Filled by position: title and remain are both labels, so an exchange would compile.
  return FinishPopup<TodayGachaPopupDialog>(window, View{title, remain, logic, icons, exit, price});
}

TodayGachaUI& BuildTodayGachaWidget(Box parent, TodayGachaType type) {
  // Affects just the name and the heading; the rest of the difference between the kinds comes from
  // the type handed to the widget.
  const bool relic = type == TodayGachaType::Relic;
  const Box card = parent.Panel(relic ? "TodayRelicGacha" : "TodayStoneGacha", PanelStyle::CardLit).Gap(theme::kRowGap);
  card.Text("Title", Tr(relic ? "shop/today/relic" : "shop/today/stone"), TextRole::Heading).Left();
  const Box slots = card.Row("ItemSlotRoot").Gap(theme::kRowGap).Justify(0.5f);
  std::array<Image*, TodayGachaUI::kSlots> images{};
  for (size_t i = 0; i < images.size(); ++i) {
    // Names run from Item01 to Item05. Each box is 70 + 12 = 82 wide, which leaves 6 around the
    // centred icon. The icon must stay a direct child of this box, because OnUpdateView hides an
    // empty slot's frame through the image's parent.
    const Box slot = slots.Stack(FormatText("Item{0:00}", i + 1)).Size(kSlotIcon + kSlotFrame, kSlotIcon + kSlotFrame);
    slot.Picture("Back", theme::SpriteOf(PanelStyle::Inset));
    images[i] = &*slot.Icon("Image", "", kSlotIcon).Anchor(0.5f, 0.5f);
  }
  const Box row = card.Row("Buttons").Gap(theme::kGap);
  ButtonControl& refresh =
      row.Button("RefreshCountButton", Tr("shop/today/refresh"), ButtonStyle::Info).Width(theme::kButtonWidth);
  // The count of new boards left today, under what it counts.
  const Box refreshes = row.Column("Refreshes").Gap(0).Grow();
  refreshes.Text("Caption", Tr("shop/today/refreshes left"), TextRole::Small).Tint(theme::kMuted);
  Label& count = refreshes.Text("RefreshCount", "", TextRole::Small);
  ButtonControl& fire =
      row.Button("FireActionButton", Tr("shop/today/try"), ButtonStyle::Positive).Width(theme::kButtonWidth);
  return card.Add<TodayGachaUI>(type, TodayGachaUI::View{images, refresh, fire, count});
}

}  // namespace morvane

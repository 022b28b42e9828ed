#include "lobby/chest/ChestLayout.h"

#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "lobby/chest/ChestScreens.h"
#include "lobby/widgets/LobbyLayout.h"
#include "lobby/widgets/RevealBurst.h"

namespace morvane {
namespace {

constexpr float kGridBox = 100;
// The well of all that the chests gave shows two rows of five, each box with its count under it; more scroll.
constexpr ResultGrid kGrid{kGridBox + kItemCountHeight, theme::kRowGap, 5, 2};
// The chest status card's inner margin, across and down.
constexpr float kStatusPaddingX = 8;
constexpr float kStatusPaddingY = 4;
constexpr float kBurstSize = 440;
constexpr float kCardBurstSize = 320;
constexpr float kHaloSize = 640;
// The opening chest's stage, the chest on it and the card that shows what it gave; the chest that was just won.
constexpr float kOpenStageHeight = 520;
constexpr float kOpenChestSize = 320;
constexpr float kCardWidth = 360;
// The card comes up above the chest's lid, which sits on the stage's floor, and rises from there.
constexpr float kCardAnchorY = 0.25f;
constexpr float kAcquiredChestSize = 300;
// The rays turn behind the whole show, past the screen's edges.
constexpr float kRaysSize = 900;
// The status row's column of chests left today.
constexpr float kTodayWidth = 136;

OpenChestRewardBoxUI& MakeGridBox(Box grid) {
  const Box box = ItemBox(grid, "Reward", kGridBox);
  SceneObject& object = box.Object();
  return box.Add<OpenChestRewardBoxUI>(OpenChestRewardBoxUI::View{
      *object.Find("Icon")->Get<Image>(), *object.Find("Frame")->Get<Image>(), *object.Find("Count")->Get<Label>()});
}

OpenChestViewUI& BuildOpenView(Box parent, Image& rays) {
  const Box view = parent.Column("OpenChestView").Gap(theme::kGap).Justify(0.5f).Hidden();
  const Box stage = view.Stack("Stage").Height(kOpenStageHeight);
  Image& chest = stage.Picture("Chest", "", Image::Fit::Contain).Size(kOpenChestSize, kOpenChestSize).Anchor(0.5f, 1);
  Image& halo = stage.Picture("Halo", theme::kGlow).Size(kHaloSize, kHaloSize).Anchor(0.5f, 0.5f).Floating();
  halo.SetAdditive(true);
  const Box card = stage.Panel("Card", PanelStyle::CardLit)
                       .Width(kCardWidth)
                       .Anchor(0.5f, kCardAnchorY)
                       .Gap(theme::kTextGap)
                       .Hidden();
  // The card's amount stands on a line of its own under the picture and its name.
  const Box art = ItemBox(card, "Item", theme::kRevealedItemBox, false);
  art.AnchorX(0.5f);
  // The reward's light lies on the card's face, behind the reward's picture.
  SceneObject& item = art.Object();
  RevealBurst& burst = BuildRevealBurst(art, "Burst", kCardBurstSize);
  burst.Object().SetSiblingIndex(0);
  Label& amount = card.Text("Amount", "", TextRole::Large);
  Label& name = card.Text("Name", "", TextRole::Heading);
  Label& position = card.Text("Position", "", TextRole::Caption).Tint(theme::kMuted);
  Label& nameEx = card.Text("NameEx", "", TextRole::Heading);
  OpenChestRewardBoxUI& cardBox = card.Add<OpenChestRewardBoxUI>(OpenChestRewardBoxUI::View{
      *item.Find("Icon")->Get<Image>(), *item.Find("Frame")->Get<Image>(), amount, &name, &position, &nameEx});
  const Box grid = ResultWell(view, "Grid", ResultWellHeight(kGrid, kGrid.rows));
  SceneObject& gridPanel = *grid.Object().Parent();
  const Box content = ContentOf(grid.List("List")).AsGrid(kGrid.columns).Gap(theme::kRowGap);
  const Box buttons = view.Stack("Buttons").Height(theme::kButtonHeight);
  ButtonControl& confirm =
      buttons.Button("ConfirmButton", Tr("chest/open"), ButtonStyle::Positive).Width(theme::kWideButtonWidth);
  ButtonControl& next =
      buttons.Button("ConfirmNextChestBtn", Tr("chest/next"), ButtonStyle::Primary).Width(theme::kWideButtonWidth);
  return view.Add<OpenChestViewUI>(OpenChestViewUI::View{
      chest, cardBox, [content]() -> OpenChestRewardBoxUI& { return MakeGridBox(content); }, confirm, next, &burst,
      &gridPanel, &rays, &halo, [&gridPanel](size_t rewards) { FitResultWell(gridPanel, kGrid, rewards); }});
}

AcquireChestViewUI& BuildAcquireView(Box parent) {
  const Box view = parent.Column("AcquireChestView").Gap(theme::kGap).Justify(0.5f).Hidden();
  view.Text("Title", Tr("chest/acquire"), TextRole::Title);
  const Box stage = view.Stack("ChestStage").Size(kAcquiredChestSize, kAcquiredChestSize).AnchorX(0.5f);
  RevealBurst& burst = BuildRevealBurst(stage, "Burst", kBurstSize);
  Image& icon = stage.Icon("ChestIcon", "", kAcquiredChestSize);
  Label& name = view.Text("ChestName", "", TextRole::Heading);
  ButtonControl& confirm =
      view.Button("ConfirmButton", Tr("chest/confirm"), ButtonStyle::Positive).Width(theme::kWideButtonWidth);
  return view.Add<AcquireChestViewUI>(AcquireChestViewUI::View{icon, name, confirm, &burst});
}

}  // namespace

OpenChestPopupUI& BuildChestPopup(Box screen) {
  const Box popup = screen.Stack("ChestPopup").Floating().BlockTouches();
  // Solid, as behind a draw: the lobby's headings and buttons would otherwise read through the show and compete
  // with its own button.
  popup.Solid("Shade", theme::kInk);
  Image& rays =
      popup.Picture("Rays", theme::kRays).Tint(theme::kRaysTint).Size(kRaysSize, kRaysSize).Anchor(0.5f, 0.4f);
  const Box column = popup.Column("Column").Padding(theme::kMargin).Justify(0.5f);
  OpenChestViewUI& open = BuildOpenView(column, rays);
  AcquireChestViewUI& acquire = BuildAcquireView(column);
  return popup.Add<OpenChestPopupUI>(open, acquire);
}

UserChestStatusUI& BuildChestStatus(Box parent, OpenChestPopupUI& popup) {
  const Box widget = parent.Panel("ChestStatus", PanelStyle::Card)
                         .AsRow()
                         .Gap(theme::kRowGap)
                         .Padding(kStatusPaddingX, kStatusPaddingY)
                         .Grow();
  Image& icon = widget.Icon("ChestIcon", "", theme::kCardIcon);
  const Box texts = widget.Column("Texts").Grow().Gap(0);
  const Box top = texts.Row("Top").Gap(theme::kIconGap);
  Label& name = top.Text("ChestName", "", TextRole::Value).Left().Grow();
  const Box progress = texts.Row("Progress").Gap(theme::kIconGap);
  Label& points = progress.Text("AchievePoint", "", TextRole::Value).Tint(theme::kGold);
  Label& message = progress.Text("Message", Tr("chest/points left"), TextRole::Caption).Left().Grow();
  // The chests that can still be opened today, apart from the points, which are this chest's own.
  const Box today = widget.Column("Today").Gap(0).Width(kTodayWidth);
  today.Text("Caption", Tr("chest/today"), TextRole::Small);
  Label& remain = today.Text("RemainCount", "", TextRole::Small);
  ButtonControl& open =
      widget.Button("OpenChestBtn", Tr("chest/open"), ButtonStyle::Positive).Width(theme::kRowButtonWidth);
  return widget.Add<UserChestStatusUI>(
      UserChestStatusUI::View{icon, name, points, message, remain, open, progress.Object(), popup});
}

}  // namespace morvane

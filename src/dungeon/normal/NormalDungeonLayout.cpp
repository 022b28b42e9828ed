// The layout of the scene "NormalDungeon": the field on top, the reels and the spin panel below, and the two dialogs.
#include "dungeon/FightScreenLayout.h"
#include "dungeon/fight/BossWarningUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightDropItemFluidFx.h"
#include "dungeon/fight/FightIntroFadeProduction.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FightPossessionBoxUI.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/fight/PossessionFluidAnimFx.h"
#include "dungeon/fight/UIFx.h"
#include "dungeon/normal/NormalDungeonResultDialog.h"
#include "dungeon/normal/NormalDungeonScene.h"
#include "dungeon/pages/FightBuffItemUI.h"
#include "dungeon/pages/FightGuidePageUI.h"
#include "dungeon/pages/FightInventoryPageUI.h"
#include "dungeon/pages/FightSceneTabs.h"
#include "dungeon/pages/FightShopPageUI.h"
#include "dungeon/slot/FightInputControlUI.h"
#include "dungeon/slot/FightSkillButtonControl.h"
#include "dungeon/slot/SlotMachineScoreUI.h"
#include "dungeon/slot/SlotMissionRewardPopup.h"
#include "dungeon/slot/SlotReels.h"
#include "engine/rig/RigGraphic.h"
#include "engine/ui/BackdropBlur.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/world/CameraView.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/Widgets.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/pages/PagesUI.h"
#include "frame/ui/pages/TabUI.h"
#include "frame/ui/popups/RewardItemPopupDialog.h"
#include "lobby/services/PowerSavingModeLogic.h"
#include "lobby/widgets/PriceUnitButton.h"

namespace morvane {
namespace {

constexpr float kControlsHeight = 564;
constexpr float kHudHeight = 260;
// The field below the counters holds, from the top down: the fighters' heads and health bars, and low on the right,
// clear of the buffs on the left, the mission's reward or a toast. Above the result, room is left for a toast.
constexpr float kHeadRoom = 186;
constexpr float kToastBandWidth = 400;
// Where the way out of a fight that cannot start sits, as a share of the screen's height: below the message.
constexpr float kUnstartedLeaveY = 0.75f;
// The boss warning hangs over the seam between the field and the controls, on the right: from the grass below every
// standing fighter's feet, robe and claws, right of where the hero's blade reaches as it whirls, down over the
// controls' rim and the slot damage pill, to the pill's foot. For its few seconds it hides that pill: a boss's
// entrance is watched on the field, where every blow shows its own number. Its bold stripes frame its words.
constexpr float kWarningWidth = 296;
constexpr float kWarningBand = 14;
constexpr float kWarningStrip = 122;
constexpr float kWarningSide = 10;
// Room under the second line for its descenders, and as much above the headline.
constexpr float kWarningInset = 12;
// The stripes' picture is 128 by 40; shown at the band's height, its tiles keep that shape.
constexpr float kWarningTile = kWarningBand * 128 / 40;
constexpr float kResultIcon = 44;
// Room beside its icon for the coins a player can hold ("Use 1 of 99,999").
constexpr float kMultiplyButtonWidth = 270;
constexpr float kMissionRewardWidth = 320;
constexpr float kCounterWidth = 120;
constexpr float kCounterPadding = 10;
constexpr float kCounterIcon = 32;
// The mission's reward sits a little above the field's lower edge.
constexpr float kMissionRewardLift = 14;
// The grass below every standing fighter's face, the lowest hero's and a low monster's too, where a mission's coins
// rain from the field's left edge over the buffs to their box.
constexpr float kMissionRainHeight = 68;
constexpr float kMissionRewardSide = 16;
constexpr float kMissionRewardTop = 6;
// The buffs and the toasts' band, on the grass, keep a little above the field's lower edge.
constexpr float kBuffsLift = 8;
constexpr float kToastBandLift = 4;
constexpr float kSkillButtonHeight = 104;
constexpr float kSkillButtonIcon = 72;
constexpr float kScoreRowHeight = 84;
// The counters, the stage and the mini map, below the top edge.
constexpr float kHudTop = 14;
constexpr float kStageRibbonHeight = 52;
// The column on the left below the counters: as wide as three page buttons side by side, a little nearer the edge
// than the counters.
constexpr float kSideWidth = 224;
constexpr float kSideLeft = 12;
constexpr float kSideGap = 4;
constexpr float kTabSize = theme::kTouchSize;
constexpr float kTabGap = (kSideWidth - 3 * kTabSize) / 2;
// The pages open below the page buttons, which stay usable: below the counters, the column's stage, map and buttons.
constexpr float kPagesTop = kHudTop + theme::kTouchSize + theme::kRowGap + kStageRibbonHeight + kSideGap +
                            theme::kPillHeight + kSideGap + kTabSize + kSideGap;
constexpr float kMiniMapPadding = 8;
constexpr float kMiniMapWindowInset = 2;
constexpr float kMiniMapWindow = FightMiniMapUI::kFaceSide + 2 * kMiniMapWindowInset;
constexpr float kMiniMapBarHeight = 16;
constexpr float kMiniMapWayGap = 2;
constexpr float kMiniMapIcon = 20;
constexpr float kGoalHeight = 52;
constexpr float kGoalRim = 3;
constexpr float kGoalIcon = 22;
// Beside the battery the goal's pill keeps its rim thin, so that its largest numbers fit.
constexpr float kGoalPadding = 8;
// The spin panel: the reels on the left, the mission, score, skill and spin on the right.
constexpr float kColumnsGap = 14;
constexpr float kControlsGap = 10;
constexpr float kMissionHeight = 76;
constexpr float kMissionGap = 6;
constexpr float kMissionCaptionWidth = 88;
constexpr float kMissionTimeWidth = 64;
constexpr float kSpinHeight = 120;
constexpr float kBetItemWidth = 86;
constexpr float kCountsGap = 6;
constexpr float kClockSize = 34;
constexpr float kBetWidth = 76;
// The spin panel's right column, from the slot damage pill at its top down to the spin counts; the panel centres it
// between its rims.
constexpr float kRightColumnHeight =
    kMissionHeight + kSkillButtonHeight + kSpinHeight + theme::kTouchSize + theme::kPillHeight + 4 * kControlsGap;
// The boss warning's foot lies this far below the field's lower edge, at the slot damage pill's foot: below the
// controls' rim, the room that centres the column, and the pill.
constexpr float kWarningBelowField =
    theme::kMargin + (kControlsHeight - 2 * theme::kMargin - kRightColumnHeight) / 2 + kMissionHeight;

FightPossessionBoxUI& Counter(Box row, std::string name, std::string_view icon, PossessionType possession) {
  // The counters share the row, so that a seven-figure amount keeps clear of its icon.
  const Widget<Image> pill = row.Panel(std::move(name), PanelStyle::Pill)
                                 .AsRow()
                                 .MinSize(kCounterWidth, theme::kPillHeight)
                                 .Grow()
                                 .Height(theme::kPillHeight)
                                 .AnchorY(0)
                                 .Padding(kCounterPadding, 0)
                                 .Gap(theme::kLineGap);
  Image& glow = *pill.Picture("Glow", theme::kRounded).Floating();
  pill.Icon("Icon", icon, kCounterIcon);
  Label& value = pill.Text("Value", "0", TextRole::Small).Right().Grow();
  return pill.Add<FightPossessionBoxUI>(possession, value, glow);
}

NormalDungeonScene::Dialogs BuildDialogs(Box screen) {
  const FightExitPopup exit = BuildFightExitPopup(screen, "fight/exit/text", true);
  const Box result = screen.Stack("GameResultDialog").BlockTouches().Hidden();
  result.Add<BackdropBlur>();
  result.Solid("Shade", theme::kShade);
  // Below the band where a toast comes down from the top edge over the result.
  const Box window = result.Panel("Window", PanelStyle::Window)
                         .Width(theme::kResultDialogWidth)
                         .Margin(0, kHeadRoom, 0, 0)
                         .AnchorY(0.5f)
                         .Gap(theme::kDetailGap);
  window.TitleBar("Ribbon", Tr("fight/result/title"));
  // The caption and its icon above, the value below at the right: a run's gains grow long ("1,095 + 9 (0.9%)"), and
  // each keeps the whole width of the card.
  const auto line = [&window](std::string name, const LocalizedString& caption, std::string_view icon) -> Label& {
    const Box card = window.Panel(std::move(name), PanelStyle::Card).Gap(0);
    const Box head = card.Row("Head").Gap(theme::kGap);
    head.Icon("Icon", icon, kResultIcon);
    head.Text("Caption", caption, TextRole::Heading).Left().Grow();
    return card.Text("Value", "0000", TextRole::Large).Right();
  };
  Label& kills = line("Kills", Tr("fight/result/kills"), "fight/fx/burst");
  Label& medals = line("Medals", Tr("fight/result/medals"), "sprites/possession/heromedal");
  Label& gold = line("Gold", Tr("fight/result/gold bonus"), "sprites/possession/gold");
  Label& points = line("Templars", Tr("fight/result/templars"), "sprites/attr/TemplarsPointAddPer");

  const Box multiply = window.Panel("Multiply", PanelStyle::Inset).AsRow().Gap(theme::kGap);
  multiply.Text("Caption", Tr("fight/result/multiply"), TextRole::Caption).Left().Grow().Wrap();
  const Box coinFace = multiply.ButtonFace("UseCoin", ButtonStyle::Info).Width(kMultiplyButtonWidth);
  coinFace.Icon("Icon", "sprites/attr/TemplarsPointAddPer", theme::kButtonIcon);
  Label& kept = coinFace.Text("Label", "", TextRole::Button);
  ButtonControl& useCoin = coinFace.Tappable();
  const Box priceFace = multiply.ButtonFace("Price", ButtonStyle::Positive).Width(kMultiplyButtonWidth);
  Image& priceIcon = priceFace.Icon("Icon", "sprites/possession/jewel", theme::kButtonIcon);
  Label& priceText = priceFace.Text("Label", "", TextRole::Button);
  PriceUnitButton& price = priceFace.Add<PriceUnitButton>(&priceIcon, &priceText);

  Label& status = window.Text("Status", Tr("fight/result/sending"), TextRole::Caption);
  const Widget<ButtonControl> exitButton = window.Button("Exit", Tr("fight/result/exit"), ButtonStyle::Primary);
  NormalDungeonResultDialog& dialog = result.Add<NormalDungeonResultDialog>(
      NormalDungeonResultDialog::View{exitButton, useCoin, price, kills, medals, gold, points, kept, status});
  return {exit.root, exit.leave, exit.stay, dialog};
}

// Over the seam of the field and the controls, on the right.
BossWarningUI& BuildBossWarning(Box screen) {
  // A boss, tall or not, walks in while the warning shows and raises its head, level and bar anywhere over the sky
  // right of the hero; hung below every fighter's feet, over the seam, the warning covers none of them.
  const Box warning = screen.Column("BossWarning")
                          .Width(kWarningWidth)
                          .Anchor(1, 1)
                          .Margin(0, 0, theme::kMargin, kControlsHeight - kWarningBelowField)
                          .Gap(0)
                          .Hidden();
  // One tile more than the band holds, so that the band stays full as its tiles scroll by a tile's width.
  constexpr int kTiles = static_cast<int>(kWarningWidth / kWarningTile) + 2;
  const auto band = [&warning](std::string name) -> SceneObject& {
    const Box clip = warning.Stack(std::move(name)).Height(kWarningBand).Clip();
    const Box tiles = clip.Row("Tiles").Gap(0).Floating().Anchor(0, 0);
    for (int i = 0; i < kTiles; ++i) tiles.Picture("Tile", "fight/warning_stripe").Size(kWarningTile, kWarningBand);
    return tiles.Object();
  };
  SceneObject& top = band("Top");
  const Box strip = warning.Panel("Strip", PanelStyle::Strip)
                        .Height(kWarningStrip)
                        .Padding(kWarningSide, kWarningInset)
                        .Gap(0)
                        .Justify(0.5f);
  // The headline as large as a banner's word: what a player sees at once.
  strip.Text("Title", Tr("fight/boss warning"), TextRole::Banner).Tint(theme::kBad);
  strip.Text("Text", Tr("fight/boss warning/text"), TextRole::Value);
  SceneObject& bottom = band("Bottom");
  return warning.Add<BossWarningUI>(BossWarningUI::View{warning.Group(), top, bottom, kWarningTile});
}

// The coins rain on the grass below the fighters' feet, over the buffs and up to the reward's box, so that the
// fighters' faces, levels and bars and the counters stay in sight and the box hides none of the rain; the reward shows
// low on the right, where the boss warning shows (it waits for the warning).
SlotMissionRewardPopup& BuildMissionPopup(Box field) {
  const Box popup = field.Stack("MissionReward").Margin(0, kHudHeight, 0, 0).Hidden();
  const Box rain = popup.Stack("Rain")
                       .Height(kMissionRainHeight)
                       .AnchorY(1)
                       .Margin(theme::kMargin, 0, theme::kMargin + kMissionRewardWidth + theme::kGap, 0)
                       .Clip();
  const Box box = popup.Panel("Info", PanelStyle::Window)
                      .Width(kMissionRewardWidth)
                      .Anchor(1, 1)
                      .Margin(0, 0, theme::kMargin, kMissionRewardLift)
                      .Padding(kMissionRewardSide, kMissionRewardTop)
                      .Gap(0);
  box.Text("Title", Tr("fight/mission complete"), TextRole::Heading);
  const Box row = box.Row("Reward").Justify(0.5f);
  Image& icon = row.Icon("Icon", "sprites/possession/gold", theme::kAmountIcon);
  Label& text = row.Text("Value", "", TextRole::Large);
  return popup.Add<SlotMissionRewardPopup>(
      SlotMissionRewardPopup::View{popup.Group(), box.Ui(), icon, text, rain.Ui()});
}

// The bars close over the whole screen, the field and the controls below it, so that the screen opens as one. Each
// reaches past the middle of the tallest stage.
FightIntroFadeProduction& BuildIntroBars(Box screen) {
  constexpr float kBarHeight = 760;
  // Wider than any window.
  constexpr float kBarWidth = 4096;
  const Box bars = screen.Stack("Intro");
  const Box top = bars.Solid("Top", theme::kCurtain).Anchor(0.5f, 0).Size(kBarWidth, kBarHeight);
  const Box bottom = bars.Solid("Bottom", theme::kCurtain).Anchor(0.5f, 1).Size(kBarWidth, kBarHeight);
  return bars.Add<FightIntroFadeProduction>(FightIntroFadeProduction::View{top.Ui(), bottom.Ui(), kBarHeight});
}

FightSkillButtonControl& BuildSkillButton(Box parent) {
  const Box face = parent.ButtonFace("Skill", ButtonStyle::Info).Height(kSkillButtonHeight).Gap(theme::kGap);
  const Widget<Image> glow = face.Picture("Ready", theme::kGlow).Floating().Tint(theme::kInfo);
  glow->SetAdditive(true);
  const Box iconSlot = face.Stack("IconSlot").Size(kSkillButtonIcon, kSkillButtonIcon);
  Image& icon = iconSlot.Icon("Icon", "sprites/ui/icon/star", kSkillButtonIcon);
  const Widget<Image> gauge = iconSlot.Picture("Gauge", theme::kRounded).Tint(theme::kGaugeShade);
  gauge->SetFill(Image::Fill::BottomToTop);
  const Box texts = face.Column("Texts").Gap(0);
  texts.Text("Label", Tr("fight/skill"), TextRole::Button);
  Label& status = texts.Text("Status", "", TextRole::Small).Hidden();
  ButtonControl& button = face.Tappable();
  return face.Add<FightSkillButtonControl>(FightSkillButtonControl::View{button, icon, gauge, glow, status});
}

// A page of the fight's strip: its window, with its title, its content and the button that closes the pages.
struct FightPageFrame {
  Box page;
  Box content;
  ButtonControl& close;
};

// A page whose window fits what it holds is no taller than its content, and scrolls once that is taller than the
// room; the others take all the room.
FightPageFrame PageFrame(Box strip, std::string name, const LocalizedString& title, bool fitsContent = false) {
  const Box page = strip.Stack(std::move(name)).Floating();
  const Box window = page.Panel("Window", PanelStyle::Window)
                         .Width(kReferenceSize.x - 2 * theme::kMargin)
                         .AnchorX(0.5f)
                         .Margin(0, 0, 0, theme::kMargin);
  if (fitsContent) window.AnchorY(0);
  window.Text("Title", title, TextRole::Title);
  window.Divider();
  const Box content = window.Column("Content").Grow().Gap(theme::kGap);
  ButtonControl& close =
      *window.Button("Close", Tr("fight/pages/close"), ButtonStyle::Secondary).Height(theme::kTouchSize);
  return {page, content, close};
}

FightTabButton& TabButton(Box row, std::string name, std::string_view icon) {
  const Box tab = row.Stack(std::move(name)).Size(kTabSize, kTabSize).BlockTouches();
  // The glow reaches out around the round face, which would hide it otherwise.
  constexpr float kGlowReach = 22;
  Image& glow = tab.Picture("Glow", theme::kGlow)
                    .Tint(theme::kGold)
                    .Floating()
                    .Margin(-kGlowReach, -kGlowReach, -kGlowReach, -kGlowReach);
  glow.SetAdditive(true);
  tab.Icon("Face", "sprites/ui/button_round", kTabSize).Icon("Icon", icon, kTabSize * theme::kRoundButtonPicture);
  return tab.Add<FightTabButton>(glow);
}

FightSceneTabs& BuildFightPages(Box screen, Box tabRow, UiRect*& inventoryTab) {
  // Below the counters and the tabs, which stay usable, and down over the reels, so that a page shows a good part
  // of its list while the fight goes on.
  const Box container = screen.Stack("FightPages").Margin(0, kPagesTop, 0, 0).Clip();
  // Solid and over all the pages block, also below a short window: nothing of the reels shows at the sides of a page
  // or under it, where it would look live but take no tap.
  const Widget<Image> shade = container.Solid("Shade", theme::kInk);
  const Box strip = container.Stack("Strip");

  const FightPageFrame shop = PageFrame(strip, "ShopPage", Tr("fight/shop/title"));
  const Box shopRows = ContentOf(shop.content.List("List")).Gap(theme::kRowGap);
  FightShopPageUI& shopPage = shop.page.Add<FightShopPageUI>(shopRows.Ui());

  // The satchel holds a few kinds of item at most: its window is as tall as they are.
  const FightPageFrame bag = PageFrame(strip, "InventoryPage", Tr("fight/inventory/title"), true);
  const Box bagRows = ContentOf(bag.content.List("List")).Gap(theme::kRowGap);
  FightInventoryPageUI& bagPage = bag.page.Add<FightInventoryPageUI>(bagRows.Ui());

  const FightPageFrame guideFrame = PageFrame(strip, "GuidePage", Tr("fight/guide/title"));
  const Box guide = guideFrame.content;
  const Box switches = guide.Row("Switches");
  const Widget<ButtonControl> scoreButton =
      switches.Button("Scores", Tr("fight/guide/scores"), ButtonStyle::Info).Grow();
  const Widget<ButtonControl> detailButton =
      switches.Button("Lines", Tr("fight/guide/lines"), ButtonStyle::Info).Grow();
  const Box views = guide.Stack("Views").Grow();
  const Widget<ScrollView> scoreList = views.List("ScoreView");
  const Box scoreView = ContentOf(scoreList).Gap(theme::kRowGap);
  FightGuidePageUI::Rows rows{};
  for (int i = 0; i < 9; ++i) {
    const Box row = scoreView.Panel("Stone", PanelStyle::Card).AsRow().Height(kScoreRowHeight).Gap(theme::kGap);
    rows.icons[i] = &*row.Icon("Icon", SlotReels::SymbolSprite(i + 1), theme::kGuideStoneIcon);
    rows.names[i] = &*row.Text("Name", "", TextRole::Heading).Left().Grow();
    rows.scores[i] = &*row.Text("Score", "", TextRole::Value).Right();
  }
  const Widget<ScrollView> detailList = views.List("DetailView");
  const Box detail = ContentOf(detailList).Gap(theme::kGap);
  for (std::string_view key : {"fight/guide/rule/full", "fight/guide/rule/king", "fight/guide/rule/swords",
                               "fight/guide/rule/potion", "fight/guide/rule/betting", "fight/guide/rule/skill"}) {
    detail.Panel("Rule", PanelStyle::Card).Text("Text", Tr(key), TextRole::Body).Left().Wrap();
  }
  FightGuidePageUI& guidePage = guideFrame.page.Add<FightGuidePageUI>(
      FightGuidePageUI::Views{scoreButton, detailButton, scoreList.Group(), detailList.Group(), rows});

  const std::array<std::pair<const char*, const char*>, FightSceneTabs::kPageCount> kTabs{
      {{"ShopTab", "sprites/lobby/tab/shop"},
       {"InventoryTab", "sprites/fight_usingitem/60003"},
       {"GuideTab", "sprites/ui/icon/help"}}};
  for (const auto& [name, icon] : kTabs) TabButton(tabRow, name, icon);
  inventoryTab = &tabRow.Object().Find("InventoryTab")->GetOrAdd<UiRect>();
  TabUI& tabUi = tabRow.Add<TabUI>();
  PagesUI& pages = container.Add<PagesUI>(strip.Object());
  return tabRow.Add<FightSceneTabs>(FightSceneTabs::View{tabUi,
                                                         pages,
                                                         strip.Object(),
                                                         {&shopPage, &bagPage, &guidePage},
                                                         {&shop.close, &bag.close, &guideFrame.close},
                                                         shade.Group()});
}

}  // namespace

NormalDungeonScene::View BuildSlotFightScreen(SceneObject& root, SceneObject& mainView) {
  const Box screen(mainView);
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box page = screen.Column("Page").Gap(0);

  // The field, with its widgets, counters and curtain.
  const Box field = page.Stack("Field").Grow().Clip();
  const FightField fieldParts = BuildFightField(field, root, "World");
  FightView& fightView = fieldParts.view;
  CameraView& cameraView = fieldParts.camera;

  const Box hud = field.Column("Hud")
                      .Width(kReferenceSize.x)
                      .AnchorX(0.5f)
                      .Padding(theme::kMargin, kHudTop, theme::kMargin, 0)
                      .Gap(theme::kRowGap);
  // The tallest bosses raise their heads, as they strike and as they win, nearly to the top of the field right of the
  // hero: the buttons, which reach lower than the counters, keep to the left above the hero, and the counters keep to
  // the top of the row.
  const Box top = hud.Row("Top").Gap(theme::kRowGap);
  const Widget<ButtonControl> powerSaving = top.IconButton("PowerSaving", "sprites/ui/icon/moon");
  const Widget<ButtonControl> pause = top.IconButton("Pause", "sprites/ui/icon/close");
  FightPossessionBoxUI& gold = Counter(top, "Gold", "sprites/possession/gold", PossessionType::Gold);
  FightPossessionBoxUI& jewel = Counter(top, "Jewel", "sprites/possession/jewel", PossessionType::Jewel);
  FightPossessionBoxUI& medal = Counter(top, "Medal", "sprites/possession/heromedal", PossessionType::HeroMedal);
  // Below the counters the field's top belongs to the fighters: the tallest bosses raise their heads nearly to the
  // counters, right of the hero's. The stage, the map, the page buttons and the goal keep to a narrow column on the
  // left, above the hero's head also while the hero walks in from the field's left edge.
  const Box side =
      hud.Column("Side").Width(kSideWidth).AnchorX(0).Margin(kSideLeft - theme::kMargin, 0, 0, 0).Gap(kSideGap);
  Label& stage = side.Panel("Stage", PanelStyle::Ribbon)
                     .Height(kStageRibbonHeight)
                     .Width(kSideWidth)
                     .Text("Text", "", TextRole::Heading);
  const Box map = side.Panel("MiniMap", PanelStyle::Pill)
                      .AsRow()
                      .Height(theme::kPillHeight)
                      .Width(kSideWidth)
                      .Gap(theme::kIconGap)
                      .Padding(kMiniMapPadding, 0);
  // The boss last met and the one ahead, each in a small window of its own on either end of the stage's bar.
  const auto face = [&map](std::string name) -> RigGraphic& {
    const Box window = map.Panel(std::move(name), PanelStyle::Inset)
                           .AsStack()
                           .Size(kMiniMapWindow, kMiniMapWindow)
                           .Padding(kMiniMapWindowInset)
                           .Clip();
    RigGraphic& rig = window.Stack("Face").Add<RigGraphic>();
    rig.frozen = true;
    return rig;
  };
  RigGraphic& preBoss = face("PreBoss");
  // Between the faces the run's kills stand over the stage's way to its boss: a slim gauge, unlit ahead and lit by the
  // stage's kills from the left, so that it reads as the stage ahead when it is empty and the number reads on the
  // pill's ground whatever the gauge shows.
  const Box way = map.Column("Gauge").Grow().Gap(kMiniMapWayGap).Justify(0.5f);
  const Box killsRow = way.Row("Kills").Gap(theme::kIconGap).Justify(0.5f);
  killsRow.Icon("Icon", "fight/fx/burst", kMiniMapIcon);
  Label& kills = killsRow.Text("Value", "0", TextRole::Small);
  kills.ShowsCount();
  const Widget<Slider> progress = way.Bar("Progress", BarStyle::Gold).Height(kMiniMapBarHeight);
  progress->SetRange(0, 1);
  const Widget<Image> road = progress.Picture("Road", theme::SpriteOf(BarStyle::Gold)).Tint(theme::kGaugeTrack);
  road.Object().SetSiblingIndex(0);
  RigGraphic& nextBoss = face("NextBoss");
  FightMiniMapUI& miniMap =
      map.Add<FightMiniMapUI>(FightMiniMapUI::View{progress->FillImage(), kills, preBoss, nextBoss});
  const Box tabRow = side.Row("Tabs").Gap(kTabGap);
  // The kills that the best run's next reward asks for and its jewels, and beside them, since a long run on auto
  // drains the phone, its battery.
  const Box goalRow = side.Row("GoalRow").Gap(kSideGap);
  // Under the mini map's kills, which show the same burst, a caption says what these are.
  const Box goal =
      goalRow.Panel("Achievement", PanelStyle::Pill).Height(kGoalHeight).Grow().Padding(kGoalPadding, kGoalRim).Gap(0);
  goal.Text("Caption", Tr("fight/goal/caption"), TextRole::Small);
  const Box goalNumbers = goal.Row("Numbers").Gap(theme::kIconGap).Justify(0.5f);
  goalNumbers.Icon("KillIcon", "fight/fx/burst", kGoalIcon);
  Label& goalPoint = goalNumbers.Text("Point", "", TextRole::Value);
  goalNumbers.Icon("RewardIcon", "sprites/possession/jewel", kGoalIcon);
  Label& goalReward = goalNumbers.Text("Reward", "", TextRole::Value);
  goalPoint.ShowsCount();
  goalReward.ShowsCount();
  CanvasGroup& goalPanel = goal.Group();
  goalPanel.SetAlpha(0);
  ScreenTopExpandAreaUI::Build(goalRow.Object());
  // Big fighters' levels and bars, and the numbers over them, stay below the counters and clear of the column.
  fightView.KeepClearOf({&top.Ui(), &side.Ui()});

  // The buffs held, low on the field's left, above the grass.
  const Box buffRow =
      field.Row("Buffs").Gap(theme::kIconGap).Floating().Anchor(0, 1).Offset(theme::kMargin, -kBuffsLift);
  FightBuffItemUI& buffs = buffRow.Add<FightBuffItemUI>(buffRow.Ui());
  // Toasts show on the grass right of the buffs, below the fighters' feet, where a mission's reward shows too.
  const Box toastBand = field.Stack("ToastBand")
                            .Floating()
                            .Anchor(1, 1)
                            .Size(kToastBandWidth, theme::kToastBandHeight)
                            .Offset(-theme::kMargin, -kToastBandLift);
  // Drops jump about on the field, under its words and counters, and an open page hides them.
  const Box drops = UnderFieldWidgets(field, "DropLayer");
  SlotMissionRewardPopup& missionPopup = BuildMissionPopup(field);
  Fader& fader = field.Solid("Curtain", theme::kCurtain).Add<Fader>(*field.Object().Find("Curtain")->Get<Image>());

  // The reels and the spin panel.
  const Box controls = page.Panel("Controls", PanelStyle::Window)
                           .AsRow()
                           .Size(kReferenceSize.x, kControlsHeight)
                           .AnchorX(0.5f)
                           .Padding(theme::kMargin)
                           .Gap(kColumnsGap);
  const Box left = controls.Column("Left").Gap(kControlsGap);
  const Box mission = left.Panel("Mission", PanelStyle::Card).AsRow().Height(kMissionHeight).Gap(kMissionGap);
  mission.Text("Caption", Tr("fight/mission"), TextRole::Small).Width(kMissionCaptionWidth);
  Image& missionStone = mission.Icon("Stone", SlotReels::SymbolSprite(1), theme::kMissionStoneIcon);
  Image& missionRewardIcon = mission.Icon("RewardIcon", "sprites/possession/gold", theme::kValueIcon);
  Label& missionReward = mission.Text("Reward", "", TextRole::Value).Grow();
  Label& missionTime = mission.Text("Time", "", TextRole::Small).Width(kMissionTimeWidth);
  missionReward.ShowsCount();
  missionTime.ShowsCount();
  SlotReels& reels = BuildSlotReels(left);

  const Box right = controls.Column("Right").Grow().Gap(kControlsGap).Clip();
  const Box scoreSlot = right.Stack("ScoreSlot").Height(kMissionHeight);
  const Box scoreCard = scoreSlot.Panel("Score", PanelStyle::Inset).Gap(0);
  const Widget<Image> scoreFx = scoreCard.Picture("Fx", "fight/reel/line_glow").Floating();
  scoreFx->SetAdditive(true);
  Label& caption = scoreCard.Text("Caption", Tr("fight/slot damage"), TextRole::Small);
  Label& score = scoreCard.Text("Value", "0", TextRole::Value).Tint(theme::kGold);
  score.ShowsCount();
  SlotMachineScoreUI& scorePanel = scoreCard.Add<SlotMachineScoreUI>(score, &*scoreFx, &caption);
  FightSkillButtonControl& skill = BuildSkillButton(right);
  const Widget<ButtonControl> spin = right.Button("Spin", Tr("fight/spin"), ButtonStyle::Primary).Height(kSpinHeight);
  const Box autoRow = right.Row("AutoRow").Gap(0);
  const Widget<Toggle> autoSpin = autoRow.Toggle("Auto", Tr("fight/auto")).Grow();
  // The betting-up item that the next spin uses; a tap puts it away.
  const Box itemChip = autoRow.Panel("BetItem", PanelStyle::Pill)
                           .AsRow()
                           .Size(kBetItemWidth, theme::kTouchSize)
                           .Gap(0)
                           .Padding(theme::kIconGap);
  Image& itemIcon = itemChip.Icon("Icon", "", theme::kButtonIcon);
  Label& itemCount = itemChip.Text("Count", "", TextRole::Value);
  itemCount.ShowsCount();
  ButtonControl& itemButton = itemChip.Tappable();
  const Box counts = right.Row("Counts").Gap(kCountsGap);
  const Box spinsPill =
      counts.Panel("Spins", PanelStyle::Pill).AsRow().Height(theme::kPillHeight).Grow().Gap(theme::kIconGap);
  // The clock fills round towards the next spin.
  const Box gauge = spinsPill.Stack("Gauge").Size(kClockSize, kClockSize);
  gauge.Icon("Clock", "sprites/ui/icon/clock", kClockSize).Tint(theme::kGaugeTrack);
  Image& rechargeGauge = gauge.Icon("Fill", "sprites/ui/icon/clock", kClockSize).Tint(theme::kGold);
  rechargeGauge.SetFill(Image::Fill::Clockwise);
  rechargeGauge.SetFillAmount(0);
  Label& spins = spinsPill.Text("Value", "", TextRole::Value).Grow();
  spins.ShowsCount();
  const Widget<ButtonControl> charge = counts.IconButton("SpinCharge", "sprites/ui/icon/plus", theme::kPillHeight);
  // The bet is only shown here (the shop's items raise it), so it is a plain caption and value, not a framed box
  // that would look like a button.
  const Box bet = counts.Row("Bet").Height(theme::kPillHeight).Width(kBetWidth).Gap(theme::kIconGap);
  bet.Text("Caption", Tr("fight/bet"), TextRole::Small).Tint(theme::kMuted);
  Label& betting = bet.Text("Value", "x1", TextRole::Value).Left().Grow();
  betting.ShowsCount();
  FightInputControlUI& input = right.Add<FightInputControlUI>(FightInputControlUI::View{
      *spin, LabelOf(*spin), *autoSpin, spins, rechargeGauge, *charge, betting, itemButton, itemIcon, itemCount});

  FightIntroFadeProduction& intro = BuildIntroBars(screen);
  // Over the intro's bars too: a boss that opens a fight is announced while they part.
  BossWarningUI& warning = BuildBossWarning(screen);
  // An open page stands over the warning: a player who opened the shop as a boss walked in keeps its prices in sight.
  UiRect* inventoryTab = nullptr;
  FightSceneTabs& tabs = BuildFightPages(screen, tabRow, inventoryTab);
  // Over the closed bars, below the message that tells why, when the fight cannot start.
  const Widget<ButtonControl> leaveUnstarted = screen.Stack("Unstarted")
                                                   .Button("Leave", Tr("fight/result/exit"))
                                                   .Anchor(0.5f, kUnstartedLeaveY)
                                                   .Width(theme::kWideButtonWidth)
                                                   .Hidden();
  // The gains fly from the field into their counters' icons, passing under every word and digit on the way.
  const Box fly = UnderFieldWidgets(field, "FlyLayer");
  screen.Stack("EffectLayer").Add<UIFx>();
  const NormalDungeonScene::Dialogs dialogs = BuildDialogs(screen);
  // The reward of an ad watched in the field shop.
  SceneObject& modal = Canvas::Create(root, DialogUISystem::kName, DialogUISystem::kFallbackOrder).Object();
  RewardItemPopupDialog::Build(DialogUISystem::AddTo(modal).Object());
  // Dimming the fight stops drawing the field and the screen until a touch brings them back.
  PowerSavingModeLogic& dimmer = BuildPowerSavingOverlay(root);
  dimmer.SetTurnOff({&cameraView, mainView.GetInParents<Canvas>()});
  powerSaving->action = [&dimmer] { dimmer.OnFireEnterPowerSavingMode(); };
  CanvasGroup& missionGroup = mission.Group();
  // Flying up to the counters and the satchel, the gains and drops climb over the hero's face.
  PossessionFluidAnimFx& gains = fly.Add<PossessionFluidAnimFx>(
      fly.Ui(), std::vector{FluidFx::TargetOf(PossessionType::Gold, gold.Object()),
                            FluidFx::TargetOf(PossessionType::Jewel, jewel.Object()),
                            FluidFx::TargetOf(PossessionType::HeroMedal, medal.Object())});
  gains.KeepOffFacesOf(fightView);
  FightDropItemFluidFx& dropFx = drops.Add<FightDropItemFluidFx>(drops.Ui(), *inventoryTab);
  dropFx.KeepOffFacesOf(fightView);
  return NormalDungeonScene::View{
      .fight = fightView,
      .fader = fader,
      .intro = intro,
      .reels = reels,
      .input = input,
      .skill = skill,
      .score = scorePanel,
      .pause = pause,
      .bossWarning = warning,
      .possessionFluidFx = gains,
      .dropItemFluidFx = dropFx,
      .tabs = tabs,
      .counters = {gold, jewel, medal, stage, miniMap},
      .mission = {missionGroup, missionStone, missionRewardIcon, missionReward, missionTime, missionPopup},
      .dialogs = dialogs,
      .buffs = buffs,
      .achievement = {goalPanel, goalPoint, goalReward},
      .powerSaving = &dimmer,
      .toastBand = &toastBand.Ui(),
      .leaveUnstarted = &*leaveUnstarted,
  };
}

void NormalDungeonScene::Build(SceneObject& root) {
  NormalDungeonScene& scene = root.Add<NormalDungeonScene>();
  scene.SetView(BuildSlotFightScreen(root, scene.MainView()));
}

}  // namespace morvane

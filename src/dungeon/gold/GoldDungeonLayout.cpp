// The layout of the scene "GoldlDungeonScene": a title bar, then three slots one above the other. Each slot is a
// field of its own with the time and the counters over it, the result panel, and the card laid over it while free.
#include "dungeon/FightScreenLayout.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/fight/GoldDungeonCoinFluidFx.h"
#include "dungeon/fight/UIFx.h"
#include "dungeon/gold/GoldDungeonFightSlotInfoUI.h"
#include "dungeon/gold/GoldDungeonResultUI.h"
#include "dungeon/gold/GoldDungeonScene.h"
#include "dungeon/gold/GoldFightSceneLogic.h"
#include "engine/ui/BackdropBlur.h"
#include "engine/ui/Canvas.h"
#include "engine/world/CameraView.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "lobby/services/PowerSavingModeLogic.h"

namespace morvane {
namespace {

constexpr float kHeroSize = 112;
constexpr float kHeroLevelWidth = 175;
// Above and below the hero's portrait on its button.
constexpr float kHeroFaceRoom = 16;
// The time left is widest at a fight's start, a whole minute ("01  :  00"); the three counters share the rest of the
// row, each wide enough for six digits at full size and seven where it shrinks.
constexpr float kTimeWidth = 168;
constexpr float kCounterWidth = 164;
constexpr float kThumbWidth = 160;
constexpr float kThumbHeight = 90;
constexpr float kThumbInset = 4;
// A fight's card: its frame, and the two heroes that it offers side by side.
constexpr float kCardSide = 18;
constexpr float kCardTop = 14;
constexpr float kHeroGap = 24;
// Each fight's counters, along its lower edge.
constexpr float kHudBottom = 10;
constexpr float kCountersGap = 6;
// Between the title bar and the three fights.
constexpr float kPageGap = 6;
constexpr float kResultWidth = 560;
constexpr float kResultPadding = 16;

GoldDungeonFightSlotInfoUI::HeroEntry BuildHeroEntry(Box heroes, int number) {
  const Box face = heroes.ButtonFace("Hero" + std::to_string(number), ButtonStyle::Secondary)
                       .Size(kHeroSize + kHeroLevelWidth, kHeroSize + kHeroFaceRoom)
                       .AsRow()
                       .Gap(theme::kRowGap);
  Image& icon = face.Icon("Icon", "sprites/hero/unknown", kHeroSize);
  const Box level = face.Column("Level").Gap(0).Grow();
  // "Not joined" takes two lines where a level takes one.
  Label& levelText = level.Text("Text", "", TextRole::Heading).Wrap();
  return {icon, face.Tappable(), level.Group(), levelText};
}

GoldFightSceneLogic::Counter BuildCounter(Box counters, std::string name, std::string_view icon) {
  const Box pill =
      counters.Panel(std::move(name), PanelStyle::Pill).AsRow().Height(theme::kPillHeight).Width(kCounterWidth);
  pill.Icon("Icon", icon, theme::kValueIcon);
  Label& value = pill.Text("Value", "0", TextRole::Value).Grow();
  value.ShowsCount();
  return {pill.Group(), value};
}

GoldDungeonResultUI& BuildResult(Box slot) {
  const Box panel = slot.Stack("Result").BlockTouches().Hidden();
  panel.Solid("Shade", theme::kShade);
  // In the middle of the room above the vault's counters, so that its frame and corners keep clear of them.
  const Box window = panel.Panel("Window", PanelStyle::Window)
                         .Width(kResultWidth)
                         .Anchor(0.5f, 0.5f)
                         .Margin(0, 0, 0, theme::kPillHeight + kHudBottom)
                         .Gap(theme::kRowGap)
                         .Padding(kResultPadding);
  const KillGoldCountUp::Lines counts = KillGoldCountUp::Build(
      window, Tr("fight/gold/result/kills"), Tr("fight/gold/result/gold"),
      {.height = theme::kCountLineHeight, .iconSize = theme::kInlineIcon, .value = TextRole::Value});
  Label& status = window.Text("Status", "", TextRole::Small).Tint(theme::kBad).Wrap().Hidden();
  const Widget<ButtonControl> ok =
      window.Button("OK", Tr("fight/gold/result/ok"), ButtonStyle::Primary).Height(theme::kTouchSize);
  return panel.Add<GoldDungeonResultUI>(GoldDungeonResultUI::View{panel.Group(), counts, status, ok});
}

GoldDungeonFightSlotInfoUI& BuildCard(Box slot) {
  const Box card = slot.Stack("Card");
  const Box frame =
      card.Panel("Frame", PanelStyle::Window).Padding(kCardSide, kCardTop, kCardSide, kCardTop).Gap(theme::kRowGap);
  const Box header = frame.Row("Header").Gap(theme::kPortraitGap);
  const Box thumb =
      header.Panel("Thumb", PanelStyle::Inset).Size(kThumbWidth, kThumbHeight).Padding(kThumbInset).Clip();
  const Widget<Image> picture = thumb.Picture("Picture", "fight/bg/bg-001", Image::Fit::Cover)
                                    .Size(kThumbWidth - 2 * kThumbInset, kThumbHeight - 2 * kThumbInset);
  Label& name = header.Text("Name", "", TextRole::Title).Left().Grow();

  const Box lock = frame.Column("LockView").Grow().Justify(0.5f).Gap(theme::kRowGap);
  lock.Icon("Lock", "sprites/ui/icon/lock", theme::kLockIcon);
  Label& lockMessage = lock.Text("Message", "", TextRole::Heading).Wrap();

  const Box active = frame.Column("ActiveView").Grow().Gap(theme::kRowGap);
  const Box ticketRow = active.Row("Tickets").Gap(theme::kGap);
  ticketRow.Icon("Icon", "fight/gold/ticket", theme::kInlineIcon);
  ticketRow.Text("Caption", Tr("fight/gold/tickets"), TextRole::Heading);
  Label& tickets = ticketRow.Text("Count", "", TextRole::Value).Left().Grow();
  const Widget<ButtonControl> buy = ticketRow.Button("BuyTicket", Tr("fight/gold/buy ticket"), ButtonStyle::Positive);
  buy.Width(theme::kPairButtonWidth);
  const Box heroes = active.Row("HeroView").Gap(kHeroGap).Justify(0.5f).Grow();
  const std::array<GoldDungeonFightSlotInfoUI::HeroEntry, GoldDungeonFightSlotInfoUI::kHeroEntries> entries{
      BuildHeroEntry(heroes, 1), BuildHeroEntry(heroes, 2)};
  return card.Add<GoldDungeonFightSlotInfoUI>(
      GoldDungeonFightSlotInfoUI::View{card.Group(),
                                       picture,
                                       name,
                                       tickets,
                                       buy,
                                       lock.Ui(),
                                       lockMessage,
                                       active.Ui(),
                                       entries,
                                       {&header.Group(), &lock.Group(), &active.Group()}});
}

GoldFightSceneLogic& BuildSlot(Box page, SceneObject& worlds, int index) {
  const Box slot = page.Stack("Slot" + std::to_string(index + 1)).Grow().Clip();
  const FightField field = BuildFightField(slot, worlds, "World" + std::to_string(index + 1));
  FightView& fightView = field.view;
  fightView.KeepLevelsOverFigures();
  // The coins fall onto the ground above the counters, so that none lies over a count while it waits, and then fly
  // into the counters' icons under the counters, which keep their numbers readable all the while; the fighters'
  // levels, bars and numbers are drawn over them too.
  const Box fly = UnderFieldWidgets(slot, "FlyLayer").Margin(0, 0, 0, theme::kPillHeight + kHudBottom);
  const Box hud = slot.Row("Hud").Padding(theme::kGap, 0, theme::kGap, kHudBottom).Gap(theme::kRowGap).Anchor(0, 1);
  const Box time =
      hud.Panel("Time", PanelStyle::Pill).AsRow().Height(theme::kPillHeight).Width(kTimeWidth).Gap(theme::kIconGap);
  time.Icon("Icon", "sprites/ui/icon/clock", theme::kTimerIcon);
  Label& timeText = time.Text("Value", "", TextRole::Value).Grow();
  timeText.ShowsCount();
  hud.Spacer();
  const Box counters = hud.Row("Counters").Gap(kCountersGap);
  const std::array<GoldFightSceneLogic::Counter, 3> boxes{
      BuildCounter(counters, "Gold", "sprites/possession/gold"),
      BuildCounter(counters, "Medal", "sprites/possession/heromedal"),
      BuildCounter(counters, "TimePiece", "sprites/possession/timepiece")};
  // The fighters' levels and numbers keep above the time and the counters.
  fightView.KeepClearOf({&hud.Ui()});
  // The time and the counters come in from black with the field.
  const Widget<Image> curtain = slot.Solid("Curtain", theme::kCurtain);
  Fader& fader = curtain.Add<Fader>(*curtain);

  GoldDungeonResultUI& result = BuildResult(slot);
  GoldDungeonCoinFluidFx& coins = fly.Add<GoldDungeonCoinFluidFx>(
      fly.Ui(), std::vector{FluidFx::TargetOf(PossessionType::Gold, boxes[0].group.Object()),
                            FluidFx::TargetOf(PossessionType::HeroMedal, boxes[1].group.Object()),
                            FluidFx::TargetOf(PossessionType::TimePiece, boxes[2].group.Object())});
  // The low monsters' faces come down to the ground that the coins run along.
  coins.KeepOffFacesOf(fightView);
  return slot.Add<GoldFightSceneLogic>(GoldFightSceneLogic::View{fightView, fader, hud.Group(), timeText, counters.Ui(),
                                                                 boxes, result, coins, field.overlay.Group()});
}

}  // namespace

void GoldDungeonScene::Build(SceneObject& root) {
  GoldDungeonScene& scene = root.Add<GoldDungeonScene>();
  SceneObject& worlds = root.CreateChild("Worlds");
  const Box screen = scene.MainView();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box page = screen.Column("Page").Gap(kPageGap);
  const Box title =
      page.TitleBar("TitleBar").AsRow().Padding(theme::kTitleBarSide, theme::kTitleBarInset).Gap(theme::kGap);
  title.Margin(theme::kMargin, theme::kMargin, theme::kMargin, 0);
  const Widget<ButtonControl> back = title.IconButton("Back", "sprites/ui/icon/back");
  title.Text("Title", Tr("fight/gold/title"), TextRole::Title).Grow();
  const Widget<ButtonControl> powerSaving = title.IconButton("PowerSaving", "sprites/ui/icon/moon");

  std::array<GoldFightSceneLogic*, GoldDungeonScene::SlotMaxCount> fights{};
  std::array<GoldDungeonFightSlotInfoUI*, GoldDungeonScene::SlotMaxCount> cards{};
  for (int i = 0; i < GoldDungeonScene::SlotMaxCount; ++i) {
    fights[i] = &BuildSlot(page, worlds, i);
    cards[i] = &BuildCard(Box(*page.Object().Find("Slot" + std::to_string(i + 1))));
  }
  // Every fight's fighters and counters reach from edge to edge of its vault, and the cards' hero buttons fill the
  // vaults between fights: toasts show below the last vault, where nothing else is.
  const Box toastBand = page.Stack("ToastBand").Height(theme::kToastBandHeight);
  toastBand.Margin(theme::kMargin, 0, theme::kMargin, theme::kGap);
  screen.Stack("EffectLayer").Add<UIFx>();

  const Box ticket = screen.Stack("GoldDungeonBuyTicketDialog").BlockTouches().Hidden();
  ticket.Add<BackdropBlur>();
  ticket.Solid("Shade", theme::kShade);
  const Box ticketWindow =
      ticket.Panel("Window", PanelStyle::Window).Width(theme::kResultDialogWidth).AnchorY(0.5f).Gap(theme::kDetailGap);
  ticketWindow.Text("Title", Tr("fight/gold/buy ticket/title"), TextRole::Title);
  Label& ticketText = ticketWindow.Text("Text", "", TextRole::Body).Wrap();
  const Box priceRow = ticketWindow.Row("Price").Justify(0.5f).Gap(theme::kRowGap);
  Image& priceIcon = priceRow.Icon("Icon", "sprites/possession/jewel", theme::kAmountIcon);
  Label& price = priceRow.Text("Value", "", TextRole::Large);
  Label& ticketsLeft = ticketWindow.Text("Left", "", TextRole::Caption);
  const Box ticketButtons = ticketWindow.Row("Buttons");
  const Widget<ButtonControl> close =
      ticketButtons.Button("Close", Tr("fight/gold/buy ticket/close"), ButtonStyle::Secondary).Grow();
  const Widget<ButtonControl> buy =
      ticketButtons.Button("Buy", Tr("fight/gold/buy ticket/buy"), ButtonStyle::Positive).Grow();

  const FightExitPopup exit = BuildFightExitPopup(screen, "fight/gold/exit/text", false);

  PowerSavingModeLogic& dimmer = BuildPowerSavingOverlay(root);
  std::vector<Component*> fields{screen.Object().GetInParents<Canvas>()};
  for (GoldFightSceneLogic* fight : fights) fields.push_back(fight->Object().Get<CameraView>());
  dimmer.SetTurnOff(std::move(fields));
  powerSaving->action = [&dimmer] { dimmer.OnFireEnterPowerSavingMode(); };

  scene.SetView(GoldDungeonScene::View{
      .fights = fights,
      .cards = cards,
      .back = back,
      .ticket = {ticket.Ui(), ticketText, priceIcon, price, ticketsLeft, buy, close},
      .exit = exit,
      .powerSaving = &dimmer,
      .toastBand = &toastBand.Ui(),
  });
}

}  // namespace morvane

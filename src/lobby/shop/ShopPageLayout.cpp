#include "lobby/shop/ShopPageLayout.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "lobby/MainScene.h"
#include "lobby/gacha/GachaItemOpenUI.h"
#include "lobby/gacha/LobbyGachaPageView.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/services/AdvertisementBoxUI.h"
#include "lobby/shop/LobbyShopItemBoxUI.h"
#include "lobby/shop/ShopBuyItemButton.h"
#include "lobby/shop/ShopPageUI.h"
#include "lobby/today/TodayGachaLayout.h"
#include "lobby/widgets/LobbyLayout.h"
#include "lobby/widgets/PriceUnitButton.h"
#include "lobby/widgets/RevealBurst.h"

#include <memory>
#include <vector>

namespace morvane {
namespace {

constexpr std::array<const char*, 4> kCategoryTexts{"shop/tab/gacha", "shop/tab/special", "shop/tab/recommend",
                                                    "shop/tab/normal"};
constexpr float kPlainIcon = 120;
constexpr float kImageIcon = 200;
constexpr float kResultBoxSize = 110;
// The well under the picked items that holds all that a draw gave shows two rows of five, each box with its count
// under it, and scrolls for more. A box swells as its find comes, and the well leaves room for that.
constexpr float kResultCell = kResultBoxSize + kItemCountHeight;
constexpr ResultGrid kResultGrid{kResultCell, theme::kRowGap, 5, 2,
                                 (GachaItemOpenUI::kPunchScale - 1) / 2 * kResultCell};
// A plain box's buy button, at the end of its row beside the texts.
constexpr float kPlainBuyWidth = 190;
// The gacha list's margin beside and above its cards.
constexpr float kGachaListPaddingX = 20;
constexpr float kGachaListPaddingY = 8;
// Four names side by side fill the row without a gap, and the boxes above them still stand apart: wide enough that a
// short name of two words keeps to one line.
constexpr float kPickupNameWidth = 170;
constexpr float kPickupBurstSize = 260;
// Two lines of small text under a revealed item.
constexpr float kPickupNameHeight = 2 * kItemCountHeight;
constexpr float kCaptionedButtonHeight = 116;
// The drawn item's stage while a draw opens, with the rays and the glow that reach past it.
constexpr float kOpeningSize = 360;
constexpr float kOpeningRays = 520;
constexpr float kOpeningGlow = 460;
// The line that tells when the next draw opens by itself, over its buttons.
constexpr float kAutoMessageHeight = 40;
// A draw card's picture, and the button under it as wide.
constexpr float kCardSideWidth = 130;

// Keeps the command views' records for as long as the overlay lives.
struct CommandViews : Component {
  std::vector<std::unique_ptr<GachaItemOpenUI::CommandView>> views;
};

ShopBuyItemButton& BuyButton(Box parent, float width) {
  const Widget<Image> face = parent.ButtonFace("Buy").Width(width).Height(theme::kButtonHeight);
  const Box cash = face.Row("Cash").Justify(0.5f);
  Label& cashPrice = cash.Text("Price", "", TextRole::Button).Verbatim();
  const Box noneCash = face.Row("NoneCash").Justify(0.5f).Gap(theme::kIconGap);
  Image& unit = noneCash.Icon("Unit", "", theme::kButtonIcon);
  Label& price = noneCash.Text("Price", "", TextRole::Button);
  return face.Add<ShopBuyItemButton>(
      ShopBuyItemButton::View{cash.Object(), noneCash.Object(), unit, price, cashPrice, face});
}

LobbyShopItemBoxUI& MakeImageBox(Box content) {
  const Box box = content.Panel("ImageBox", PanelStyle::CardLit).Gap(theme::kRowGap);
  Image& icon = box.Icon("Icon", "", kImageIcon).AnchorX(0.5f);
  Label& name = box.Text("Name", "", TextRole::Heading).Wrap();
  Label& remain = box.Text("Remain", "", TextRole::Caption).Tint(theme::kGold);
  ShopBuyItemButton& buy = BuyButton(box, theme::kWideButtonWidth);
  box.Object().Find("Buy")->Ui()->EditStyle().anchor.x = 0.5f;
  return box.Add<LobbyShopItemBoxUI>(LobbyShopItemBoxUI::View{icon, name, remain, buy}, true);
}

LobbyShopItemBoxUI& MakePlainBox(Box content) {
  const Box box = content.Panel("PlainBox", PanelStyle::Card).AsRow().Gap(theme::kGap);
  Image& icon = box.Icon("Icon", "", kPlainIcon);
  const Box texts = box.Column("Texts").Grow().Gap(theme::kTextGap);
  Label& name = texts.Text("Name", "", TextRole::Heading).Left().Wrap();
  Label& desc = texts.Text("Desc", "", TextRole::Caption).Left().Wrap();
  ShopBuyItemButton& buy = BuyButton(box, kPlainBuyWidth);
  return box.Add<LobbyShopItemBoxUI>(LobbyShopItemBoxUI::View{icon, name, desc, buy}, false);
}

LobbyShopGoodsPageView& BuildGoods(Box area) {
  const Box goods = area.Column("Goods").Floating().Gap(theme::kGap).Hidden();
  const Box heading = goods.Panel("Heading", PanelStyle::Strip).Gap(theme::kLineGap);
  Label& title = heading.Text("Title", "", TextRole::Heading);
  Label& tip = heading.Text("Tip", "", TextRole::Caption).Wrap();
  const Box well = goods.Stack("Well").Grow();
  const Widget<ScrollView> list = well.List("List");
  const Box empty =
      well.Text("Empty", Tr("shop/empty"), TextRole::Body).Tint(theme::kMuted).Anchor(0.5f, 0.3f).Hidden();
  const Box content = ContentOf(*list).Padding(theme::kMargin, 0);
  ButtonControl& home =
      goods.Button("GoHome", Tr("shop/home"), ButtonStyle::Secondary).Width(theme::kWideButtonWidth).AnchorX(0.5f);
  home.action = [] { MainScene::Load(SceneLogic::Current(), LobbyPage::DungeonsPage); };
  return goods.Add<LobbyShopGoodsPageView>(LobbyShopGoodsPageView::View{
      title, tip, *list, [content]() -> LobbyShopItemBoxUI& { return MakeImageBox(content); },
      [content]() -> LobbyShopItemBoxUI& { return MakePlainBox(content); },
      [content]() -> AdvertisementBoxUI& { return BuildAdvertisementBox(content.Object(), "AdBox"); }, empty.Object()});
}

GachaItemOpenUI::ResultBox& MakeResultBox(Box parent, std::string name, float size) {
  const Box box = ItemBox(parent, std::move(name), size);
  SceneObject& object = box.Object();
  return box.Add<GachaItemOpenUI::ResultBox>(*object.Find("Icon")->Get<Image>(), *object.Find("Frame")->Get<Image>(),
                                             object.Find("Count")->Get<Label>());
}

// A drawn item as it is revealed: its box in the row that scales in, and under it, in a row of its own that keeps its
// size, its name.
GachaItemOpenUI::ResultBox& MakePickupBox(Box boxes, Box captions, size_t index) {
  const Box slot = boxes.Stack(FormatText("Pickup{0}", index)).Width(kPickupNameWidth);
  const Box item = slot.Stack("Item").Size(theme::kRevealedItemBox, theme::kRevealedItemBox).AnchorX(0.5f);
  RevealBurst& burst = BuildRevealBurst(item, "Burst", kPickupBurstSize);
  SceneObject& box = ItemBox(item, "Box", theme::kRevealedItemBox, false).Object();
  // Each name keeps the gap of the grid's boxes from its neighbours', also when it fills its line.
  const Box caption = captions.Column(FormatText("Caption{0}", index))
                          .Width(kPickupNameWidth)
                          .AnchorY(0)
                          .Gap(0)
                          .Padding(theme::kRowGap / 2, 0);
  Widget<Label> label = caption.Text("Name", "", TextRole::Small).Wrap();
  // A name too long for one line takes two of even length, not one word left alone on the second. At the smallest
  // size a name of two short words still fits one line within its gap.
  label->EditStyle().balance = true;
  label->EditStyle().size = theme::kSmallestText;
  return slot.Add<GachaItemOpenUI::ResultBox>(*box.Find("Icon")->Get<Image>(), *box.Find("Frame")->Get<Image>(),
                                              nullptr, &*label, &burst, &caption.Object());
}

// Embers that rise through the light of the opening for as long as it plays.
std::vector<ParticleEmitter> EmberEmitters() {
  return {ParticleEmitter{.sprite = "fight/fx/burst",
                          .rate = 18,
                          .loop = true,
                          .offset = {0, 60},
                          .area = {300, 120},
                          .life = {1, 1.8f},
                          .direction = {-115, -65},
                          .speed = {40, 110},
                          .size = {14, 28},
                          .endScale = 0.2f,
                          .spin = {-90, 90},
                          .fadeIn = 0.2f,
                          .fadeOut = 0.6f}};
}

// The overlay covers the whole screen, the bars above and below the pages included, so it hangs under the scene's
// view. It still goes with its page: it slides along when the pages slide, and is hidden while the page is off the
// screen or hidden, as it was when it lay inside the page.
struct FollowPage : Component {
  FollowPage(SceneObject& overlayHost, SceneObject& screenView) : host(overlayHost), screen(screenView) {}

  void OnEnable() override { Follow(); }
  void OnDisable() override {
    if (host) host->SetActive(false);
  }
  void LateUpdate() override { Follow(); }

  void Follow() {
    if (!host || !screen) return;
    const Rect page = Object().Ui()->CanvasBounds();
    const Rect view = screen->Ui()->CanvasBounds();
    const float shift = page.Min().x - view.Min().x;
    host->position.x = shift;
    host->SetActive(std::abs(shift) < view.Size().x);
  }

  Handle<SceneObject> host;
  Handle<SceneObject> screen;
};

SceneObject& ScreenOf(SceneObject& page) {
  for (SceneObject* object = &page; object; object = object->Parent()) {
    if (object->Name() == "MainView") return *object;
  }
  return page;
}

GachaItemOpenUI::CommandView& MakeCommandView(Box parent, std::string name, bool withPoint,
                                              std::vector<std::unique_ptr<GachaItemOpenUI::CommandView>>& keep) {
  const Box view = parent.Row(std::move(name)).Justify(0.5f).Gap(theme::kGap).Hidden();
  ButtonControl& exit =
      view.Button("ExitBtn", Tr("shop/gacha/exit"), ButtonStyle::Secondary).Width(theme::kPairButtonWidth);
  Label* oneMoreText = nullptr;
  PriceUnitButton& oneMore =
      PriceButton(view, "OneMoreBtn", theme::kPriceButtonWidth, withPoint ? &oneMoreText : nullptr);
  // The count of today's draws takes two lines above the price.
  if (withPoint) oneMore.Object().Ui()->EditStyle().size.y = kCaptionedButtonHeight;
  ButtonControl* point = nullptr;
  Label* pointText = nullptr;
  if (withPoint) {
    const Widget<ButtonControl> button =
        view.Button("OneMorePointBtn", "", ButtonStyle::Positive).Width(theme::kWideButtonWidth);
    LabelOf(*button).Object().SetActive(false);
    pointText = &*button.Text("Message", "", TextRole::Button);
    point = &*button;
  }
  keep.push_back(std::make_unique<GachaItemOpenUI::CommandView>(
      GachaItemOpenUI::CommandView{view.Object(), exit, oneMore, point, pointText, oneMoreText}));
  return *keep.back();
}

}  // namespace

GachaItemOpenUI& BuildGachaOpening(Box page) {
  SceneObject& screen = ScreenOf(page.Object());
  Box host = page;
  if (&screen != &page.Object()) {
    host = Box(screen).Stack("GachaOpenHost").Floating();
    page.Add<FollowPage>(host.Object(), screen);
  }
  const Box overlay = host.Stack("GachaOpen").Floating().BlockTouches();
  // Solid: the names of the drawn items would otherwise lie over the faint texts of the page.
  overlay.Solid("Shade", theme::kInk);
  const Box column = overlay.Column("Column").Padding(theme::kMargin).Gap(theme::kGap).Justify(0.5f);
  const Box opening = column.Stack("Opening").Size(kOpeningSize, kOpeningSize).AnchorX(0.5f);
  Image& rays = opening.Picture("Rays", theme::kRays).Size(kOpeningRays, kOpeningRays).Anchor(0.5f, 0.5f).Floating();
  Image& glow = opening.Picture("Glow", theme::kGlow).Size(kOpeningGlow, kOpeningGlow).Anchor(0.5f, 0.5f).Floating();
  rays.SetAdditive(true);
  glow.SetAdditive(true);
  ParticleGraphic& embers = opening.Stack("Embers").Add<ParticleGraphic>(EmberEmitters());
  Image& art = opening.Picture("Art", "", Image::Fit::Contain);

  // The boxes and their names keep their places whichever of them is shown.
  const Box finds = column.Stack("Finds").Height(theme::kRevealedItemBox + theme::kTextGap + kPickupNameHeight);
  const Box pickup = finds.Row("PickupView").Justify(0.5f).Gap(0).AnchorY(0).Height(theme::kRevealedItemBox);
  const Box names = finds.Row("PickupNames").Justify(0.5f).Gap(0).AnchorY(1).Height(kPickupNameHeight);
  std::array<GachaItemOpenUI::ResultBox*, GachaItemOpenUI::kPickupBoxes> pickups{};
  for (size_t i = 0; i < pickups.size(); ++i) pickups[i] = &MakePickupBox(pickup, names, i);

  const Box well = ResultWell(column, "ResultView", ResultWellHeight(kResultGrid, kResultGrid.rows));
  SceneObject& results = *well.Object().Parent();
  const Box grid =
      ContentOf(well.List("Grid")).AsGrid(kResultGrid.columns).Gap(theme::kRowGap).Padding(0, kResultGrid.swell);

  const Box commands = column.Stack("Commands").Height(theme::kButtonHeight + kAutoMessageHeight);
  auto& keep = overlay.Add<CommandViews>().views;
  std::array<GachaItemOpenUI::CommandView*, 4> views{
      &MakeCommandView(commands, "CommandNineStoneDefault", false, keep),
      &MakeCommandView(commands, "CommandNineStoneMultiple", false, keep),
      &MakeCommandView(commands, "CommandRelicGold", false, keep),
      &MakeCommandView(commands, "CommandRelicJewel", true, keep)};
  const Box autoNext = commands.Column("CommandAutoNextPickupResultView").Gap(theme::kRowGap).Hidden();
  // The message pulses on its own, apart from the buttons under it.
  Label& message = autoNext.Stack("MessageRoot").Height(kAutoMessageHeight).Text("Message", "", TextRole::Value);
  const Box autoRow = autoNext.Row("Buttons").Justify(0.5f).Gap(theme::kGap);
  ButtonControl& next =
      autoRow.Button("NextPickupBtn", Tr("shop/gacha/next"), ButtonStyle::Positive).Width(theme::kPairButtonWidth);
  ButtonControl& skip =
      autoRow.Button("SkipPickupBtn", Tr("shop/gacha/skip"), ButtonStyle::Secondary).Width(theme::kPairButtonWidth);

  return overlay.Add<GachaItemOpenUI>(GachaItemOpenUI::View{
      {opening.Object(), art, rays, glow, embers},
      pickup.Object(),
      &names.Object(),
      pickups,
      results,
      [grid]() -> GachaItemOpenUI::ResultBox& { return MakeResultBox(grid, "Result", kResultBoxSize); },
      views,
      autoNext.Object(),
      message,
      next,
      skip,
      [&results](size_t finds) { FitResultWell(results, kResultGrid, finds); }});
}

namespace {

// A draw's card: its picture, with a button under it that shows what the draw can give, its title and text.
Box GachaCardBox(Box parent, std::string name, std::string_view picture, const LocalizedString& title,
                 const LocalizedString& text, std::function<void()> showPool) {
  const Box card = parent.Panel(std::move(name), PanelStyle::Card).AsRow().Gap(theme::kGap);
  const Box side = card.Column("Side").Gap(theme::kTextGap);
  side.Icon("Picture", picture, kCardSideWidth);
  ButtonControl& info = side.Button("PoolInfoBtn", Tr("shop/gacha/pool"), ButtonStyle::Info).Width(kCardSideWidth);
  info.action = std::move(showPool);
  const Box texts = card.Column("Texts").Grow().Gap(theme::kTextGap);
  texts.Text("Title", title, TextRole::Heading).Left();
  texts.Text("Text", text, TextRole::Caption).Left().Wrap();
  return card;
}

std::function<void()> RelicPool(bool isJewelGacha) {
  return [isJewelGacha] {
    if (const auto& show = Engine::Current().Service<LobbyPages>().showRelicPool) show(isJewelGacha);
  };
}

void StonePool() {
  if (const auto& show = Engine::Current().Service<LobbyPages>().showStonePool) show();
}

LobbyGachaPageView& BuildGacha(Box area, GachaItemOpenUI& opening) {
  const Box view = area.Column("Gacha").Floating().Hidden();
  const Widget<ScrollView> list = view.List("List");
  const Box content = ContentOf(*list).Gap(theme::kGap).Padding(kGachaListPaddingX, kGachaListPaddingY);

  BuildTodayGachaWidget(content, TodayGachaType::Relic);
  BuildTodayGachaWidget(content, TodayGachaType::NineStone);
  const Box stones = GachaCardBox(content, "StoneGacha", "sprites/lobby/tab/stone", Tr("shop/gacha/stone/title"),
                                  Tr("shop/gacha/stone/text"), StonePool);
  const Box stoneButtons = stones.Column("Buttons").Gap(theme::kRowGap);
  PriceUnitButton& stone = PriceButton(stoneButtons, "NineStoneGachaBtn", theme::kButtonWidth);
  stoneButtons.Text("Count", Tr("shop/fmt/gacha/trycount", 1), TextRole::Small);
  PriceUnitButton& multiple = PriceButton(stoneButtons, "NineStoneMultipleGachaBtn", theme::kButtonWidth);
  stoneButtons.Text("MultipleCount", Tr("shop/fmt/gacha/trycount", 11), TextRole::Small);

  const Box gold = GachaCardBox(content, "GoldGacha", "sprites/lobby/tab/relic", Tr("shop/gacha/gold/title"),
                                Tr("shop/gacha/gold/text"), RelicPool(false));
  const Box goldButtons = gold.Column("Buttons").Gap(theme::kRowGap);
  Label& level = goldButtons.Text("Level", "", TextRole::Value).Tint(theme::kGold);
  PriceUnitButton& relicGold = PriceButton(goldButtons, "RelicGoldGachaBtn", theme::kButtonWidth);
  goldButtons.Text("Count", Tr("shop/fmt/gacha/trycount", 1), TextRole::Small);

  const Box jewel = GachaCardBox(content, "JewelGacha", "sprites/shop_item/relic_pack", Tr("shop/gacha/jewel/title"),
                                 Tr("shop/gacha/jewel/text"), RelicPool(true));
  const Box jewelButtons = jewel.Column("Buttons").Gap(theme::kRowGap);
  Label& tries = jewelButtons.Text("Tries", "", TextRole::Small);
  PriceUnitButton& relicJewel = PriceButton(jewelButtons, "RelicJewelGachaBtn", theme::kButtonWidth);
  const Widget<ButtonControl> free =
      jewelButtons.Button("FreeRelicJewelGachaBtn", "", ButtonStyle::Positive).Width(theme::kButtonWidth);
  LabelOf(*free).Object().SetActive(false);
  Label& coins = free.Text("Message", "", TextRole::Button);

  AdvertisementBoxUI& advertisement = BuildAdvertisementBox(content, "AdvertisementUI");
  return view.Add<LobbyGachaPageView>(LobbyGachaPageView::View{stone, multiple, relicGold, relicJewel, *free, level,
                                                               tries, coins, opening, &advertisement, &*list});
}

}  // namespace

void ShopPageUI::Build(Box page) {
  const Box column = page.Column("Shop").Gap(theme::kGap).Padding(0, theme::kGap, 0, 0);
  const Box tabs = column.Row("Categories").Gap(theme::kRowGap).Padding(theme::kMargin, 0);
  std::array<ButtonControl*, 4> buttons{};
  std::array<Label*, 4> texts{};
  for (size_t i = 0; i < kCategoryTexts.size(); ++i) {
    const Widget<ButtonControl> button =
        tabs.Button(FormatText("Category{0}", i), Tr(kCategoryTexts[i]), ButtonStyle::Secondary).Grow();
    buttons[i] = &*button;
    texts[i] = &LabelOf(*button);
  }
  const Box area = column.Stack("Area").Grow();
  LobbyShopGoodsPageView& goods = BuildGoods(area);
  GachaItemOpenUI& opening = BuildGachaOpening(page);
  LobbyGachaPageView& gacha = BuildGacha(area, opening);
  page.Add<ShopPageUI>(View{buttons, texts, goods, gacha});
}

}  // namespace morvane

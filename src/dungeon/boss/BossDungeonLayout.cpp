// The layout of the scene "BossDungeonScene": the lobby with its boss and level views over the normal dungeon's fight
// screen, which stays hidden until a fight starts, and the lobby's dialogs.
#include "dungeon/boss/BossDungeonFightResultDialog.h"
#include "dungeon/boss/BossDungeonLobbyUI.h"
#include "dungeon/boss/BossDungeonScene.h"
#include "dungeon/boss/BossFightEnterDialog.h"
#include "dungeon/boss/MonsterCharViewUI.h"
#include "dungeon/normal/NormalDungeonScene.h"
#include "engine/rig/RigGraphic.h"
#include "engine/ui/BackdropBlur.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"

namespace morvane {
namespace {

constexpr float kPreviewHeight = 360;
constexpr float kPreviewPadding = 14;
// The boss stands in the preview clear of its name above and of the frame's edges.
constexpr Insets kMonsterRoom{40, 90, 40, 24};
constexpr float kRewardHeight = 96;
constexpr float kResultRewardHeight = 110;
constexpr float kTriesGap = 16;
// A fixed width keeps the minus and plus buttons in place while the number between them changes.
constexpr float kTriesWidth = 160;
constexpr float kCoinPillHeight = 60;
constexpr float kCoinPillWidth = 190;
constexpr float kBannerWidth = 560;
constexpr std::string_view kCoinIcon = "fight/boss/coin";

// Builds the shell that the three dialogs share: a hidden stack that blocks touches, with blur,
// shade and the window from back to front. It returns the inner window, not the dialog, so a
// builder reaches the dialog through window.Object().Parent(). Showing or hiding has to act on
// that parent; on the window alone it would leave blur and shade as they are.
Box DialogWindow(Box screen, std::string name) {
  const Box dialog = screen.Stack(std::move(name)).BlockTouches().Hidden();
  dialog.Add<BackdropBlur>();
  dialog.Solid("Shade", theme::kShade);
  return dialog.Panel("Window", PanelStyle::Window)
      .Width(theme::kResultDialogWidth)
      .AnchorY(0.5f)
      .Gap(theme::kDetailGap);
}

BossFightEnterDialog& BuildEnterDialog(Box screen) {
  const Box window = DialogWindow(screen, "FightEnterDialog");
  Label& title = window.Text("Title", "", TextRole::Title);
  Label& name = window.Text("Name", "", TextRole::Heading);
  const Box reward = window.Panel("Reward", PanelStyle::Card).AsRow().Height(kRewardHeight).Gap(theme::kGap);
  Image& rewardIcon = reward.Icon("Icon", "sprites/possession/gold", theme::kCardIcon);
  Label& rewardName = reward.Text("Name", "", TextRole::Heading).Left().Grow().Wrap();
  Label& enemy = window.Text("Enemy", "", TextRole::Body);
  Label& entries = window.Text("Entries", "", TextRole::Body);
  const Box coinRow = window.Row("Coins").Justify(0.5f).Gap(theme::kRowGap);
  coinRow.Icon("Icon", kCoinIcon, theme::kInlineIcon);
  Label& coins = coinRow.Text("Value", "", TextRole::Body);
  // The whole row goes into the View beside its buttons and count, so the three can be addressed
  // together. The slider lies outside it and is passed on its own.
  const Box tries = window.Row("Tries").Justify(0.5f).Gap(kTriesGap);
  const Widget<ButtonControl> remove = tries.IconButton("Remove", "sprites/ui/icon/minus");
  Label& count = tries.Text("Count", "", TextRole::Large).Width(kTriesWidth);
  const Widget<ButtonControl> add = tries.IconButton("Add", "sprites/ui/icon/plus");
  Slider& slider = window.Slider("TrySlider");
  Label& message = window.Text("Message", "", TextRole::Body).Tint(theme::kBad).Wrap().Hidden();
  const Box buttons = window.Row("Buttons");
  const Widget<ButtonControl> close = buttons.Button("Close", Tr("fight/boss/close"), ButtonStyle::Secondary).Grow();
  const Widget<ButtonControl> enter = buttons.Button("Enter", Tr("fight/boss/fight"), ButtonStyle::Positive).Grow();
  // The component sits on the dialog object rather than on the window, so its Object() covers blur
  // and shade as well. The View is filled by position: plus comes before minus here, the reverse
  // of their order in the row.
  return window.Object().Parent()->Add<BossFightEnterDialog>(
      BossFightEnterDialog::View{title, name, rewardIcon, rewardName, enemy, entries, coins, tries.Ui(), slider, count,
                                 add, remove, message, enter, close});
}

// Unlike the other two builders this adds no component: it returns the widgets in a plain struct,
// which the scene receives through SetView.
BossDungeonScene::CoinDialog BuildCoinDialog(Box screen) {
  const Box window = DialogWindow(screen, "BuyEnterCoinDialog");
  window.Text("Title", Tr("fight/boss/buy coin/title"), TextRole::Title);
  Label& text = window.Text("Text", "", TextRole::Body).Wrap();
  const Box priceRow = window.Row("Price").Justify(0.5f).Gap(theme::kRowGap);
  Image& priceIcon = priceRow.Icon("Icon", "sprites/possession/jewel", theme::kAmountIcon);
  Label& price = priceRow.Text("Value", "", TextRole::Large);
  Label& left = window.Text("Left", "", TextRole::Caption);
  const Box buttons = window.Row("Buttons");
  const Widget<ButtonControl> close = buttons.Button("Close", Tr("fight/boss/close"), ButtonStyle::Secondary).Grow();
  const Widget<ButtonControl> buy = buttons.Button("Buy", Tr("fight/boss/buy coin/buy"), ButtonStyle::Positive).Grow();
  return {*window.Object().Parent()->Ui(), priceIcon, price, text, left, buy, close};
}

// Rows stand in the window in the order they are added, so the kill and gold lines come above the
// reward, the status and the exit button.
BossDungeonFightResultDialog& BuildResultDialog(Box screen) {
  const Box window = DialogWindow(screen, "BossResultDialog");
  window.TitleBar("Ribbon", Tr("fight/boss/result/title"));
  const KillGoldCountUp::Lines counts = KillGoldCountUp::Build(
      window, Tr("fight/boss/result/kills"), Tr("fight/boss/result/gold"),
      {.height = theme::kLargeCountLineHeight, .iconSize = theme::kAmountIcon, .value = TextRole::Large});
  const Box reward = window.Panel("Reward", PanelStyle::CardLit).AsRow().Height(kResultRewardHeight).Gap(theme::kGap);
  Image& icon = reward.Icon("Icon", "sprites/possession/gold", theme::kResultRewardIcon);
  const Box texts = reward.Column("Texts").Grow().Gap(theme::kLineGap);
  Label& name = texts.Text("Name", "", TextRole::Heading).Left();
  Label& count = texts.Text("Count", "", TextRole::Value).Left();
  Label& status = window.Text("Status", "", TextRole::Caption).Wrap();
  const Widget<ButtonControl> exit = window.Button("Exit", Tr("fight/boss/result/exit"), ButtonStyle::Primary);
  // The reward's group fades its icon and texts as one. Name, count and status are all Label
  // references bound by position, so a swapped pair would still compile and put texts in the wrong
  // place.
  return window.Object().Parent()->Add<BossDungeonFightResultDialog>(
      BossDungeonFightResultDialog::View{exit, counts, reward.Group(), icon, name, count, status});
}

}  // namespace

// Builds from back to front: the fight screen, then the lobby, then the dialogs, so that later
// parts cover earlier ones. SetView comes last because it needs references to all of them.
void BossDungeonScene::Build(SceneObject& root) {
  BossDungeonScene& scene = root.Add<BossDungeonScene>();
  const Box screen = scene.MainView();
  const NormalDungeonScene::View fight = BuildSlotFightScreen(root, screen);
  // The name has to match the page that BuildSlotFightScreen makes under this screen, as the found
  // object is dereferenced at once.
  SceneObject& fightPage = *screen.Object().Find("Page");

  // Blocking touches keeps taps on the lobby from reaching the fight screen below it.
  const Box lobby = screen.Stack("Lobby").BlockTouches();
  lobby.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box page = lobby.Column("Page").Gap(theme::kRowGap);
  const Box title =
      page.TitleBar("TitleBar").AsRow().Padding(theme::kTitleBarSide, theme::kTitleBarInset).Gap(theme::kGap);
  title.Margin(theme::kMargin, theme::kMargin, theme::kMargin, 0);
  const Widget<ButtonControl> back = title.IconButton("Back", "sprites/ui/icon/back");
  title.Text("Title", Tr("fight/boss/title"), TextRole::Title).Grow();
  const Box coinPill =
      title.Panel("Coins", PanelStyle::Pill).AsRow().Height(kCoinPillHeight).Width(kCoinPillWidth).Gap(theme::kIconGap);
  coinPill.Icon("Icon", kCoinIcon, theme::kTitlePillIcon);
  // The label must stay a direct child of the pill: InitLeaveOnly hides the pill through the
  // label's parent.
  Label& coins = coinPill.Text("Value", "", TextRole::Value).Grow();
  const Widget<ButtonControl> buyCoins = title.IconButton("BuyCoin", "sprites/ui/icon/plus");

  // Both views share one stack and so the same area, which lets the lobby fade one out while the
  // other fades in. They are built active; Init hides them.
  const Box views = page.Stack("Views").Grow().Padding(theme::kMargin, 0, theme::kMargin, theme::kMargin);
  const Box bossView = views.Column("BossView").Gap(theme::kGap);
  bossView.Text("Caption", Tr("fight/boss/choose"), TextRole::Heading);
  const Box bossList = ContentOf(bossView.List("List")).Gap(theme::kGap);

  const Box levelView = views.Column("LevelView").Gap(theme::kGap);
  // Clipping keeps a boss that is larger than its room from drawing over the views around it.
  const Box preview = levelView.Panel("Preview", PanelStyle::Inset).Height(kPreviewHeight).AsStack().Clip();
  Image& backdrop = preview.Picture("Backdrop", "", Image::Fit::Cover);
  preview.Picture("Glow", theme::kGlow).Tint(theme::kBad);
  const Box monster =
      preview.Stack("Monster").Margin(kMonsterRoom.left, kMonsterRoom.top, kMonsterRoom.right, kMonsterRoom.bottom);
  monster.Add<RigGraphic>();
  MonsterCharViewUI& rig = monster.Add<MonsterCharViewUI>();
  const Box previewTop = preview.Row("Top").Anchor(0, 0).Padding(kPreviewPadding).Gap(theme::kGap);
  Label& levelTitle = previewTop.Text("Name", "", TextRole::Title).Left().Grow();
  const Widget<ButtonControl> relics = previewTop.Button("Relics", Tr("fight/boss/relics"), ButtonStyle::Info);
  relics.Width(theme::kButtonWidth);
  // RedrawLevels searches upwards from this content for its ScrollView to reset the scroll, so the
  // content has to stay inside the list.
  const Box levelList = ContentOf(levelView.List("List")).Gap(theme::kGap);
  // The band keeps its height in the column even when it holds nothing, so a message does not push
  // the views around.
  const Box toastBand = page.Stack("ToastBand").Height(theme::kToastBandHeight);
  toastBand.Margin(theme::kMargin, 0, theme::kMargin, theme::kGap);

  // The banner hangs on the lobby, outside the page, so the views' fades do not touch it. The View
  // gets both the outer stack, which is faded, and the inner panel, which is scaled.
  const Box banner = lobby.Stack("NewStageBanner").Hidden();
  const Box bannerPanel = banner.Panel("Window", PanelStyle::CardLit)
                              .Width(kBannerWidth)
                              .AnchorY(0.4f)
                              .Gap(theme::kRowGap)
                              .Padding(theme::kMargin);
  bannerPanel.Text("Caption", Tr("fight/boss/new stage"), TextRole::Title);
  Image& bannerStage = bannerPanel.Icon("Stage", "", theme::kStageBannerPicture);
  Label& bannerName = bannerPanel.Text("Name", "", TextRole::Heading);

  // Built before the lobby's component, whose View refers to it.
  BossFightEnterDialog& enter = BuildEnterDialog(screen);
  // The one back button is passed twice, for the boss view and for the level view. Both actions
  // land on the same widget, so they have to be set to the same behaviour, and OnBackButtonAction
  // decides by the active view.
  BossDungeonLobbyUI& lobbyUi = lobby.Add<BossDungeonLobbyUI>(
      BossDungeonLobbyUI::View{bossView.Group(),
                               bossList.Ui(),
                               back,
                               levelView.Group(),
                               levelTitle,
                               backdrop,
                               rig,
                               levelList.Ui(),
                               back,
                               relics,
                               coins,
                               buyCoins,
                               enter,
                               {banner.Group(), bannerPanel.Ui(), bannerStage, bannerName}});
  const BossDungeonScene::CoinDialog coinDialog = BuildCoinDialog(screen);
  BossDungeonFightResultDialog& result = BuildResultDialog(screen);
  scene.SetView(
      BossDungeonScene::BossView{fight, *fightPage.Ui(), lobbyUi, enter, result, coinDialog, &toastBand.Ui()});
}

}  // namespace morvane

// The layout of the lobby scene "MainScene": the top bar, the news ticker, the five page slots filled by their
// registered builders, the tab bar and the notice page.
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/pages/PagesUI.h"
#include "frame/ui/pages/TabUI.h"
#include "lobby/MainScene.h"
#include "lobby/chest/ChestLayout.h"
#include "lobby/events/EventPopups.h"
#include "lobby/notice/NoticeTicker.h"
#include "lobby/notice/NoticeViewPopup.h"
#include "lobby/pages/LobbyPageUI.h"
#include "lobby/rewards/RewardLayouts.h"
#include "lobby/services/AlarmIconControl.h"
#include "lobby/widgets/PossessionBoxUI.h"

namespace morvane {
namespace {

// Includes kTabPadding: 132 less 24 above and 4 below leaves 104 for a tab's icon and caption.
constexpr float kTabHeight = 132;
// The tabs sit low in their strip, clear of its top edge.
constexpr Insets kTabPadding{8, 24, 8, 4};
// Above and below the row of event buttons under the ticker.
constexpr float kExtrasPadding = 6;
// One line of news; the lobby's toasts show over it, one line as tall, and grow upwards to two lines beneath the top
// bar's buttons.
constexpr float kTickerHeight = 48;
constexpr float kCurrencyIcon = 44;
// Six buttons with five gaps take 6 * 88 + 5 * 18 = 618 across; a seventh would make it 724.
constexpr float kTopButtonSize = 88;
constexpr float kTopButtonGap = 18;
constexpr float kCurrencyHeight = 56;
constexpr float kEventButtonSize = 84;
// Centred on the button's face, which leaves (84 - 64) / 2 = 10 on each side.
constexpr float kEventIcon = 64;
// The notice's window, its page and the button that opens the page in a browser.
constexpr float kNoticeWidth = 640;
constexpr float kNoticePageHeight = 620;
constexpr float kBrowserButtonWidth = 360;
// The notice page leaves this much of the reference screen around it.
constexpr WebViewMargins kNoticeMargins{40, 200, 40, 260};

// The name goes to the page's slot as it is and to its tab with "Tab" in front, as in
// "TabShopPage". The text is a translation key, looked up when the tab is built.
struct PageEntry {
  const char* name;
  const char* tabIcon;
  const char* tabText;
};

// The rows follow the values of LobbyPage, because Build turns a row's index into the page whose
// builder it runs, and badges are looked up the other way round. Moving a row alone would put a
// page under another page's name, icon and badge. A row too many does not compile, but a row too
// few does and leaves null pointers at the end.
constexpr std::array<PageEntry, kLobbyPageCount> kPages{{
    {"RelicsPage", "sprites/lobby/tab/relic", "main/tab/relics"},
    {"HerosPage", "sprites/lobby/tab/hero", "main/tab/heroes"},
    {"DungeonsPage", "sprites/lobby/tab/dungeon", "main/tab/dungeons"},
    {"NineStonePage", "sprites/lobby/tab/stone", "main/tab/stones"},
    {"ShopPage", "sprites/lobby/tab/shop", "main/tab/shop"},
}};

struct CurrencyEntry {
  PossessionType possession;
  const char* icon;
};

// The order here is the order along the top bar. The size is written out, so a fourth currency
// needs it raised too.
constexpr std::array<CurrencyEntry, 3> kCurrencies{{
    {PossessionType::Gold, "sprites/possession/gold"},
    {PossessionType::Jewel, "sprites/possession/jewel"},
    {PossessionType::HeroMedal, "sprites/possession/heromedal"},
}};

// Meant for the buttons of BuildTopBar, whose `add` gives each one a "Badge" with this control.
// Both lookups are dereferenced unchecked, so renaming the badge there means renaming it here.
AlarmIconControl& BadgeOf(const ButtonControl& button) {
  return *button.Object().Find("Badge")->Get<AlarmIconControl>();
}

// Returns references to buttons that the scene's object tree owns; the actions are set later, in
// MainScene::BindButtons.
MainScene::TopBar BuildTopBar(Box screen) {
  const Box bar = screen.Panel("TopBar", PanelStyle::Strip).AsColumn().Gap(theme::kRowGap);
  const Box currencies = bar.Row("Currencies").Gap(theme::kGap);
  for (size_t i = 0; i < kCurrencies.size(); ++i) {
    const Widget<Image> pill = currencies.Panel(FormatText("Currency{0}", i), PanelStyle::Pill)
                                   .AsRow()
                                   .Grow()
                                   .Height(kCurrencyHeight)
                                   .Gap(theme::kIconGap);
    pill.Icon("Icon", kCurrencies[i].icon, kCurrencyIcon);
    Label& amount = pill.Text("Amount", "0", TextRole::Value).Right().Grow();
    // The control is told its currency and gets the label to write to, so the "0" above is just a
    // starting text and the scene does not handle the amounts itself.
    pill.Add<PossessionBoxUI>(kCurrencies[i].possession, amount, &*pill);
  }

  const Box buttons = bar.Row("Buttons").Justify(0.5f).Gap(kTopButtonGap);
  const auto add = [&buttons](const char* name, std::string_view icon) -> ButtonControl& {
    const Widget<ButtonControl> button = buttons.IconButton(name, icon, kTopButtonSize);
    button.Badge("Badge").Add<AlarmIconControl>();
    return button;
  };
  // Designated initialisers have to follow the order in which TopBar declares its members, and
  // they are evaluated in that order. Each one creates its button, so reordering the struct also
  // reorders the buttons on the screen.
  return {
      .achievements = add("AchievementsBtn", "sprites/lobby/icon/trophy"),
      .notice = add("NoticeBtn", "sprites/lobby/icon/notice"),
      .mailBox = add("MailBoxBtn", "sprites/lobby/icon/mail"),
      .dailyRewards = add("DailyRewardsBtn", "sprites/lobby/icon/gift"),
      .rank = add("RankBtn", "sprites/lobby/icon/rank"),
      .setting = add("SettingBtn", "sprites/ui/icon/gear"),
  };
}

// The returned rectangle is the strip's own, not the text's. It ends up in View::ticker, where
// MainScene::ToastPlacement uses it as the band for toasts.
const UiRect& BuildTicker(Box screen) {
  // Clipped, so that a piece of news longer than the strip does not run out over its edges.
  const Box strip = screen.Panel("Ticker", PanelStyle::Inset).Height(kTickerHeight).Padding(0).Clip();
  Label& text = strip.Text("Text", "", TextRole::Caption).Left().Height(kTickerHeight).Anchor(0, 0.5f).Verbatim();
  text.Object().position.x = 0;
  strip.Add<NoticeTicker>(text);
  return strip.Ui();
}

// Fills `badges` with one entry for each page, at the page's own index. The array and kPages both
// have kLobbyPageCount elements, so no entry stays null.
TabUI& BuildTabs(Box screen, std::array<AlarmIconControl*, kLobbyPageCount>& badges) {
  const Box tabs = screen.Panel("Tabs", PanelStyle::Strip).AsRow().Height(kTabHeight).Padding(kTabPadding);
  for (size_t i = 0; i < kPages.size(); ++i) {
    const PageEntry& entry = kPages[i];
    const Box tab = tabs.Stack(FormatText("Tab{0}", entry.name)).Grow().Tall().BlockTouches();
    const Box face = tab.Column("Face").Justify(0.5f).Gap(0);
    // Created before the icon and the caption, so that it lies behind them. MainTabButton below
    // receives it together with the caption's group.
    Image& glow = face.Picture("Glow", theme::kGlow).Tint(theme::kGold).Floating();
    badges[i] = &face.Icon("Icon", entry.tabIcon, theme::kTabIcon).Badge("Badge").Add<AlarmIconControl>();
    const Widget<Label> caption = face.Text("Label", Tr(entry.tabText), TextRole::Small);
    tab.Add<MainTabButton>(&caption.Group(), &glow);
  }
  return tabs.Add<TabUI>();
}

// Builds the notice page hidden; the notice button of the top bar opens it. The shade fills the
// screen behind the window, and the popup blocks touches, so taps beside the window do not reach
// the lobby.
NoticeViewPopup& BuildNotice(Box screen) {
  const Box popup = screen.Stack("NoticePopup").BlockTouches().Hidden();
  popup.Solid("Shade", theme::kShade);
  const Box window = popup.Panel("Window", PanelStyle::Window).Width(kNoticeWidth).AnchorY(0.5f).Gap(theme::kDetailGap);
  window.TitleBar("Ribbon", Tr("main/notice/title"));

  const Box frame = window.Stack("WebView").Height(kNoticePageHeight);
  const Box stand = frame.Panel("Stand", PanelStyle::Inset).Gap(theme::kDialogGap).Justify(0.5f);
  stand.Text("Hint", Tr("main/web/hint"), TextRole::Body).Wrap();
  Label& address = stand.Text("Address", "", TextRole::Caption).Tint(theme::kInfo).Wrap().Verbatim();
  ButtonControl& browser =
      stand.Button("OpenBrowser", Tr("main/web/open"), ButtonStyle::Info).Width(kBrowserButtonWidth);
  const Box webButtons = stand.Row("WebButtons").Justify(0.5f).Gap(theme::kGap);
  ButtonControl& home = webButtons.IconButton("GoHome", "sprites/ui/icon/home");
  ButtonControl& exitWeb = webButtons.IconButton("ExitWeb", "sprites/ui/icon/close");
  // The first three members are all button references, so swapping two of them would still compile
  // and give a button another one's task. The last is the whole stand with the hint, the address
  // and the browser button.
  WebViewUI& web = frame.Add<WebViewUI>(WebViewUI::View{exitWeb, home, browser, address, stand.Object()},
                                        kNoticeMargins, std::string());

  const Box footer = window.Row("Footer").Gap(theme::kGap);
  Toggle& today = footer.Toggle("TodayNotOpen", Tr("main/notice/today")).Grow();
  ButtonControl& close =
      footer.Button("Close", Tr("main/notice/close"), ButtonStyle::Secondary).Width(theme::kButtonWidth);
  NoticeViewPopup& notice = popup.Add<NoticeViewPopup>(web, today);
  // The reference stays good for as long as the button can be pressed, since the button lies
  // inside the popup that carries the control. The back key closes the page through the same
  // CloseUI.
  close.action = [&notice] { notice.CloseUI(); };
  return notice;
}

}  // namespace

// Creation order matters twice here. Within the lobby column it stacks the parts from top to
// bottom: top bar, ticker, extras, pages, tabs. On the screen it decides what covers what: the
// chest popup and the notice come after the column and so lie over it, the notice uppermost.
void MainScene::Build(SceneObject& root) {
  MainScene& scene = root.Add<MainScene>();
  const Box screen = scene.MainView();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box lobby = screen.Column("Lobby").Gap(0);
  const MainScene::TopBar top = BuildTopBar(lobby);
  const UiRect& ticker = BuildTicker(lobby);
  const Box extras = lobby.Row("Extras").Gap(theme::kRowGap).Padding(theme::kMargin, kExtrasPadding);
  // These two buttons are not part of the View, so BindButtons gives them no action;
  // EventButtonControl, told its kind and given its badge, looks after each of them.
  const auto eventButton = [&extras](const char* name, std::string_view icon, EventButtonControl::Kind kind) {
    const Box button = extras.Stack(name).Size(kEventButtonSize, kEventButtonSize).BlockTouches();
    button.Picture("Face", theme::SpriteOf(ButtonStyle::Secondary));
    button.Icon("Icon", icon, kEventIcon).Anchor(0.5f, 0.5f);
    const Box badge = button.Badge("Badge");
    button.Add<EventButtonControl>(kind, &badge.Add<AlarmIconControl>());
  };
  eventButton("EventLoginBtn", "sprites/lobby/icon/gift", EventButtonControl::Kind::Login);
  eventButton("EventQuestBtn", "sprites/lobby/icon/notice", EventButtonControl::Kind::Quest);

  // Takes the height that the rows with their own sizes leave over. The slots lie in a strip
  // inside it, and clipping hides the part of the strip that is outside the area.
  const Box area = lobby.Stack("Pages").Grow().Clip();
  const Box strip = area.Stack("Strip");
  const LobbyPages& registry = Engine::Current().Service<LobbyPages>();
  for (size_t i = 0; i < kPages.size(); ++i) {
    const Box slot = strip.Stack(kPages[i].name).Floating();
    // Builders have to be registered before the lobby is built, as an unregistered page leaves its
    // slot empty. For i = 3 the slot is "NineStonePage" and the builder is the one registered for
    // the page with value 3.
    registry.Build(static_cast<LobbyPage>(i), slot);
    // A builder may have put a page control of its own on the slot. A slot without one, such as
    // that of an unregistered page, gets the plain control, whose defaults let the back key lead
    // home.
    if (!slot.Object().Get<PageUI>()) slot.Add<LobbyPageUI>();
  }
  // Added once the slots are filled and each has its page control, so that it finds them complete.
  PagesUI& pages = area.Add<PagesUI>(strip.Object());
  // Null until BuildTabs fills it, so `tabBadge` below may be called only after that.
  std::array<AlarmIconControl*, kLobbyPageCount> tabBadges{};
  TabUI& tabs = BuildTabs(lobby, tabBadges);
  const auto tabBadge = [&tabBadges](LobbyPage page) -> AlarmIconControl& {
    return *tabBadges[static_cast<size_t>(page)];
  };

  // The popup has to exist first, because the status card keeps a reference to it. The card joins
  // the extras row after the two event buttons, while the popup hangs on the screen and can cover
  // the whole lobby.
  BuildChestStatus(extras, BuildChestPopup(screen));
  NoticeViewPopup& notice = BuildNotice(screen);
  // Dialogs get a canvas of their own under the root, with its own drawing order, instead of a
  // place in the lobby's screen.
  SceneObject& dialogs = Canvas::Create(root, DialogUISystem::kName, DialogUISystem::kFallbackOrder).Object();
  BuildRewardDialogs(DialogUISystem::AddTo(dialogs).Object());
  // Three badges come from the top bar and three from the tabs, gathered so that whoever sets them
  // need not know where each one sits.
  const MainScene::Badges badges{
      .achievements = BadgeOf(top.achievements),
      .relics = tabBadge(LobbyPage::RelicsPage),
      .heroes = tabBadge(LobbyPage::HerosPage),
      .nineStones = tabBadge(LobbyPage::NineStonePage),
      .mailBox = BadgeOf(top.mailBox),
      .dailyReward = BadgeOf(top.dailyRewards),
  };
  // Last, because the view is made of references and every part has to exist by now. The object
  // tree owns the parts; the scene just points at them.
  scene.SetView(MainScene::View{pages, tabs, top, notice, badges, ticker});
}

}  // namespace morvane

#include "lobby/MainSceneLayout.h"

#include "engine/ui/BackdropBlur.h"
#include "engine/ui/Toggle.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "lobby/CurrencyBar.h"
#include "lobby/MainScene.h"
#include "lobby/notice/NoticeTicker.h"
#include "lobby/notice/NoticeViewPopup.h"

namespace morvane {
namespace {

constexpr float kTabRaise = 20;
constexpr float kTabHeight = 132;
constexpr float kTickerHeight = 44;
constexpr float kCurrencyIcon = 44;
constexpr float kTopButtonSize = 88;
// The notice page leaves this much of the reference screen around it.
constexpr WebViewMargins kNoticeMargins{40, 200, 40, 260};

struct PageEntry {
  const char* name;
  const char* tabIcon;
  const char* tabText;
};

constexpr std::array<PageEntry, kLobbyPageCount> kPages{{
    {"RelicsPage", "sprites/lobby/tab/relic", "main/tab/relics"},
    {"HerosPage", "sprites/lobby/tab/hero", "main/tab/heroes"},
    {"DungeonsPage", "sprites/lobby/tab/dungeon", "main/tab/dungeons"},
    {"NineStonePage", "sprites/lobby/tab/stone", "main/tab/stones"},
    {"ShopPage", "sprites/lobby/tab/shop", "main/tab/shop"},
}};

constexpr std::array<const char*, CurrencyBar::kShown.size()> kCurrencyIcons{
    "sprites/lobby/currency/gold", "sprites/lobby/currency/jewel", "sprites/lobby/currency/medal"};

// A tab that rises and shows its name while its page is current, and blends between the two as the pages move.
class LobbyTabButton : public ButtonControl {
 public:
  LobbyTabButton(SceneObject& face, CanvasGroup& caption) : face_(face), caption_(caption) {}

  void SetHighlighted(bool highlighted) override { SetBlendedHighlight(highlighted ? 1 : 0); }
  void SetBlendedHighlight(float blend) override {
    face_.position.y = -kTabRaise * Clamp01(blend);
    caption_.SetAlpha(Lerp(0.55f, 1, Clamp01(blend)));
    face_.scale = Vec2{1, 1} * Lerp(0.9f, 1.05f, Clamp01(blend));
  }

 private:
  SceneObject& face_;
  CanvasGroup& caption_;
};

MainScene::TopBar BuildTopBar(Box screen) {
  const Box bar = screen.Panel("TopBar", PanelStyle::Strip).AsColumn().Gap(8);
  const Box currencies = bar.Row("Currencies").Gap(theme::kGap);
  std::array<Label*, CurrencyBar::kShown.size()> amounts{};
  for (size_t i = 0; i < amounts.size(); ++i) {
    const Box pill = currencies.Panel(FormatText("Currency{0}", i), PanelStyle::Pill).AsRow().Grow().Height(56).Gap(6);
    pill.Icon("Icon", kCurrencyIcons[i], kCurrencyIcon);
    amounts[i] = &*pill.Text("Amount", "0", TextRole::Value).Right().Grow();
  }
  currencies.Add<CurrencyBar>(amounts);

  const Box buttons = bar.Row("Buttons").Justify(0.5f).Gap(18);
  const auto add = [&buttons](const char* name, std::string_view icon) -> ButtonControl& {
    const Widget<ButtonControl> button = buttons.IconButton(name, icon, kTopButtonSize);
    button.Badge("Badge");
    return button;
  };
  return {
      .achievements = add("AchievementsBtn", "sprites/lobby/icon/trophy"),
      .notice = add("NoticeBtn", "sprites/lobby/icon/notice"),
      .mailBox = add("MailBoxBtn", "sprites/lobby/icon/mail"),
      .dailyRewards = add("DailyRewardsBtn", "sprites/lobby/icon/gift"),
      .rank = add("RankBtn", "sprites/lobby/icon/rank"),
      .setting = add("SettingBtn", "sprites/ui/icon/gear"),
  };
}

void BuildTicker(Box screen) {
  const Box strip = screen.Panel("Ticker", PanelStyle::Inset).Height(kTickerHeight).Padding(0).Clip();
  Label& text = strip.Text("Text", "", TextRole::Caption).Left().Height(kTickerHeight).Anchor(0, 0.5f).Verbatim();
  text.Object().position.x = 0;
  strip.Add<NoticeTicker>(text);
}

std::array<ButtonControl*, kLobbyPageCount> BuildTabs(Box screen) {
  const Box tabs = screen.Panel("Tabs", PanelStyle::Strip).AsRow().Height(kTabHeight).Padding(8, 4);
  std::array<ButtonControl*, kLobbyPageCount> buttons{};
  for (size_t i = 0; i < kPages.size(); ++i) {
    const Box tab = tabs.Stack(FormatText("Tab{0}", kPages[i].name)).Grow().Tall().BlockTouches();
    const Box face = tab.Column("Face").Justify(0.5f).Gap(0);
    face.Icon("Icon", kPages[i].tabIcon, 76);
    const Widget<Label> caption = face.Text("Label", Tr(kPages[i].tabText), TextRole::Small);
    buttons[i] = &tab.Add<LobbyTabButton>(face.Object(), caption.Group());
  }
  return buttons;
}

NoticeViewPopup& BuildNotice(Box screen) {
  const Box popup = screen.Stack("NoticePopup").BlockTouches().Hidden();
  popup.Solid("Shade", theme::kShade);
  const Box window = popup.Panel("Window", PanelStyle::Window).Width(640).AnchorY(0.5f).Gap(16);
  window.Panel("Ribbon", PanelStyle::Ribbon).Height(84).Text("Title", Tr("main/notice/title"), TextRole::Title);

  const Box frame = window.Stack("WebView").Height(620);
  const Box stand = frame.Panel("Stand", PanelStyle::Inset).Gap(20).Justify(0.5f);
  stand.Text("Hint", Tr("main/web/hint"), TextRole::Body).Wrap();
  Label& address = stand.Text("Address", "", TextRole::Caption).Tint(theme::kInfo).Wrap().Verbatim();
  ButtonControl& browser = stand.Button("OpenBrowser", Tr("main/web/open"), ButtonStyle::Info).Width(360);
  const Box webButtons = stand.Row("WebButtons").Justify(0.5f).Gap(theme::kGap);
  ButtonControl& home = webButtons.IconButton("GoHome", "sprites/ui/icon/home");
  ButtonControl& exitWeb = webButtons.IconButton("ExitWeb", "sprites/ui/icon/close");
  WebViewUI& web = frame.Add<WebViewUI>(WebViewUI::View{exitWeb, home, browser, address, stand.Object()},
                                        kNoticeMargins, std::string());

  const Box footer = window.Row("Footer").Gap(theme::kGap);
  Toggle& today = footer.Toggle("TodayNotOpen", Tr("main/notice/today")).Grow();
  ButtonControl& close = footer.Button("Close", Tr("main/notice/close"), ButtonStyle::Secondary).Width(200);
  NoticeViewPopup& notice = popup.Add<NoticeViewPopup>(web, today);
  close.action = [&notice] { notice.CloseUI(); };
  return notice;
}

SceneObject& BuildQuestion(Box screen, ButtonControl*& yes, ButtonControl*& no) {
  const Box question = screen.Stack("QuitQuestion").BlockTouches().Hidden();
  question.Add<BackdropBlur>();
  question.Solid("Shade", theme::kShade);
  const Box window = question.Panel("Window", PanelStyle::Window).Width(560).AnchorY(0.5f).Gap(28);
  window.Text("Text", Tr("message/exitgame"), TextRole::Body).Wrap();
  const Box row = window.Row("Answers").Justify(0.5f).Gap(24);
  no = &*row.Button("No", Tr("main/quit/no"), ButtonStyle::Secondary).Width(200);
  yes = &*row.Button("Yes", Tr("main/quit/yes"), ButtonStyle::Danger).Width(200);
  return question;
}

}  // namespace

void BuildMainScene(SceneObject& root) {
  MainScene& scene = root.Add<MainScene>();
  const Box screen = scene.MainView();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box lobby = screen.Column("Lobby").Gap(0);
  const MainScene::TopBar top = BuildTopBar(lobby);
  BuildTicker(lobby);

  const Box pages = lobby.Stack("Pages").Grow();
  const LobbyPages& registry = Engine::Current().Service<LobbyPages>();
  std::array<SceneObject*, kLobbyPageCount> slots{};
  for (size_t i = 0; i < kPages.size(); ++i) {
    const Box slot = pages.Stack(kPages[i].name);
    registry.Build(static_cast<LobbyPage>(i), slot);
    slots[i] = &slot.Object();
  }
  const std::array<ButtonControl*, kLobbyPageCount> tabs = BuildTabs(lobby);

  NoticeViewPopup& notice = BuildNotice(screen);
  ButtonControl* yes = nullptr;
  ButtonControl* no = nullptr;
  SceneObject& question = BuildQuestion(screen, yes, no);
  scene.SetView(MainScene::View{slots, tabs, top, notice, question, *yes, *no});
}

}  // namespace morvane

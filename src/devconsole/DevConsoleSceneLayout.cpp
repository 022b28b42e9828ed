#include <array>

#include "devconsole/DevConsoleScene.h"
#include "devconsole/DevInputPopupDialog.h"
#include "devconsole/DevLogHistoryPieceUI.h"
#include "devconsole/DevLogHistoryView.h"
#include "devconsole/DevUserGameDataView.h"
#include "devconsole/DevViewMain.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/PopupLayout.h"

namespace morvane {
namespace {

constexpr float kRowHeight = 96;
constexpr float kFilterWidth = 120;
constexpr int kSoulStoneHeroes = 4;

Box Section(Box page, std::string name, std::string_view title) {
  const Box card = page.Panel(std::move(name), PanelStyle::Card).Gap(10);
  card.Text("Title", title, TextRole::Heading).Left();
  return card;
}

// A view and the scrolled column of its content.
std::pair<Box, Box> ViewPage(Box views, std::string name) {
  const Box view = views.Column(std::move(name));
  return {view, ContentOf(view.List("Scroll")).Gap(theme::kGap)};
}

void BuildMainView(Box views) {
  const auto [view, page] = ViewPage(views, "main");
  const Box status = Section(page, "Status", Tr("dev/main/status"));
  status.Text("ConfigLabel", Tr("dev/main/config"), TextRole::Caption).Left();
  Label& config = status.Text("ConfigStatus", "", TextRole::Value).Left().Verbatim();
  status.Text("TranslationsLabel", Tr("dev/main/translations"), TextRole::Caption).Left();
  Label& translations = status.Text("TranslationsStatus", "", TextRole::Value).Left().Verbatim().Wrap();
  const Box reloads = status.Row("Reloads").Gap(theme::kGap);
  ButtonControl& reloadConfig =
      reloads.Button("DownloadConfig", Tr("dev/main/reload config"), ButtonStyle::Info).Grow();
  ButtonControl& reloadTexts =
      reloads.Button("DownloadTranslation", Tr("dev/main/reload translations"), ButtonStyle::Info).Grow();

  const Box facts = Section(page, "Facts", Tr("dev/main/facts"));
  Label& etc = facts.Text("EtcText", "", TextRole::Caption).Left().Wrap();

  const Box views2 = Section(page, "Views", Tr("dev/main/views"));
  const Box links = views2.Grid("Links", 2).Gap(theme::kGap);

  const Box wipe = Section(page, "Wipe", Tr("dev/main/wipe"));
  const Box wipes = wipe.Row("Wipes").Gap(theme::kGap);
  ButtonControl& removeConfig =
      wipes.Button("RemoveConfigFile", Tr("dev/main/remove downloaded"), ButtonStyle::Secondary).Grow();
  ButtonControl& removeAll = wipes.Button("RemoveDeviceData", Tr("dev/main/remove all"), ButtonStyle::Danger).Grow();
  view.Add<DevViewMain>(
      DevViewMain::View{config, translations, etc, links.Object(), reloadConfig, reloadTexts, removeConfig, removeAll});
}

DevLogHistoryPieceUI& MakeLogPiece(Box rows) {
  const Box row = rows.Panel("Piece", PanelStyle::Card).AsRow().Gap(theme::kGap).Height(kRowHeight);
  Image& icon = row.Icon("Icon", "", 48);
  const Box texts = row.Column("Texts").Grow();
  Label& title = texts.Text("TitleText", "", TextRole::Body).Left().Wrap();
  Label& message = texts.Text("MessageText", "", TextRole::Caption).Left().Verbatim().Wrap();
  ButtonControl& tap = row.Tappable();
  return row.Add<DevLogHistoryPieceUI>(DevLogHistoryPieceUI::View{row.Ui(), icon, title, message, tap});
}

void BuildLogView(Box views) {
  const Box view = views.Column("LogHistory").Gap(theme::kGap);
  const Box filters = view.Row("LogTypeBtns").Gap(8).Justify(0.5f);
  const std::array<std::pair<const char*, const char*>, 5> names{{{"ClearBtn", "dev/log/clear"},
                                                                  {"AllBtn", "dev/log/all"},
                                                                  {"ErrorBtn", "dev/log/error"},
                                                                  {"WarningBtn", "dev/log/warning"},
                                                                  {"LogBtn", "dev/log/log"}}};
  std::array<ButtonControl*, 5> buttons{};
  for (size_t i = 0; i < names.size(); ++i) {
    buttons[i] = &*filters.Button(names[i].first, Tr(names[i].second), ButtonStyle::Secondary).Width(kFilterWidth);
  }
  const Box rows = ContentOf(view.List("Scroll")).Gap(8);
  DevLogHistoryView& logs =
      view.Add<DevLogHistoryView>([rows]() -> DevLogHistoryPieceUI& { return MakeLogPiece(rows); });
  buttons[0]->action = [&logs] { logs.Clear(); };
  buttons[1]->action = [&logs] { logs.Show(std::nullopt); };
  buttons[2]->action = [&logs] { logs.Show(LogLevel::Error); };
  buttons[3]->action = [&logs] { logs.Show(LogLevel::Warning); };
  buttons[4]->action = [&logs] { logs.Show(LogLevel::Info); };
}

void BuildUserDataView(Box views) {
  const auto [view, page] = ViewPage(views, "PlayerDataConfig");
  const Box money = Section(page, "Currencies", Tr("dev/data/currencies"));
  const Box row1 = money.Row("Row1").Gap(theme::kGap);
  ButtonControl& gold = row1.Button("SetGoldBtn", Tr("dev/data/gold"), ButtonStyle::Primary).Grow();
  ButtonControl& jewel = row1.Button("SetJewelBtn", Tr("dev/data/jewel"), ButtonStyle::Primary).Grow();
  const Box row2 = money.Row("Row2").Gap(theme::kGap);
  ButtonControl& time = row2.Button("SetTimePiece", Tr("dev/data/timepiece"), ButtonStyle::Primary).Grow();
  ButtonControl& medal = row2.Button("SetMedalBtn", Tr("dev/data/medal"), ButtonStyle::Primary).Grow();
  ButtonControl& all = money.Button("SetAllItemsCountBtn", Tr("dev/data/all items"), ButtonStyle::Info);

  const Box souls = Section(page, "HeroSoulStone", Tr("dev/data/soul stones"));
  std::vector<DevUserGameDataView::SoulStoneRow> rows;
  for (int hero = 1; hero <= kSoulStoneHeroes; ++hero) {
    const Box row = souls.Row(FormatText("Entry{0}", hero)).Gap(theme::kGap);
    row.Icon("Icon", FormatText("sprites/hero/hero{0:000}s", hero), 72);
    row.Text("Name", Tr(FormatText("hero/name/{0}", hero)), TextRole::Body).Left().Grow();
    Label& count = row.Text("Count", "", TextRole::Value).Verbatim().Width(140);
    ButtonControl& set = row.Button("Button", Tr("dev/data/set"), ButtonStyle::Primary).Width(140);
    rows.push_back({hero, count, set});
  }
  view.Add<DevUserGameDataView>(DevUserGameDataView::View{gold, jewel, time, medal, all, std::move(rows)});
}

void BuildInputDialog(SceneObject& root) {
  SceneObject& canvas = Canvas::Create(root, DialogUISystem::kName, DialogUISystem::kFallbackOrder).Object();
  const DialogUISystem& modal = DialogUISystem::AddTo(canvas);
  const Box window = PopupWindow(modal.Object(), DevInputPopupDialog::kName);
  window.Text("Title", Tr("dev/input/title"), TextRole::Title);
  TextInput& input = window.Input("Input_Field", Tr("dev/input/placeholder"));
  const Box row = window.Row("Buttons").Justify(0.5f).Gap(24);
  ButtonControl& cancel = row.Button("CancelBtn", Tr("dev/input/cancel"), ButtonStyle::Secondary).Width(220);
  ButtonControl& ok = row.Button("OkBtn", Tr("dev/input/ok"), ButtonStyle::Positive).Width(220);
  FinishPopup<DevInputPopupDialog>(window, input, ok, cancel);
}

}  // namespace

void DevConsoleScene::Build(SceneObject& root) {
  DevConsoleScene& scene = root.Add<DevConsoleScene>();
  const Box screen = scene.MainView();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box frame = screen.Column("Frame").Padding(theme::kMargin).Gap(theme::kGap);
  const Box top = frame.Row("Top").Gap(theme::kGap);
  ButtonControl& back = top.IconButton("Back", "sprites/ui/icon/back");
  back.action = [&scene] { scene.OnBackBtn(); };
  top.Panel("Ribbon", PanelStyle::Ribbon).Grow().Height(84).Text("Title", Tr("dev/title"), TextRole::Title);
  const Box views = frame.Stack("Views").Grow();
  BuildMainView(views);
  BuildUserDataView(views);
  BuildLogView(views);
  scene.SetViewsRoot(views.Object());
  BuildInputDialog(root);
}

}  // namespace morvane

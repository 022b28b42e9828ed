/*
 * Builds the object tree of the console scene: a titled frame with a stack of seven views and a
 * toast band, and the input dialog on a canvas of its own. The function for each view lays out its
 * widgets, then attaches the view component and passes it references to the widgets it works with.
 * The scrolled lists of items, monsters and log entries start empty; their views receive a
 * function that makes one row at a time inside the scrolled column. The order of the calls in
 * Build sets the view indices that the scene uses later.
 */
#include <array>

#include "devconsole/DevConsoleScene.h"
#include "devconsole/DevInputPopupDialog.h"
#include "devconsole/DevItemListView.h"
#include "devconsole/DevLogHistoryPieceUI.h"
#include "devconsole/DevLogHistoryView.h"
#include "devconsole/DevMonsterConfigView.h"
#include "devconsole/DevUserGameDataView.h"
#include "devconsole/DevViewMain.h"
#include "engine/base/TextFormat.h"
#include "engine/rig/RigGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/layout/ScreenLayout.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/popups/PopupLayout.h"

namespace morvane {
namespace {

constexpr float kRowHeight = 96;
constexpr float kFilterWidth = 120;
// Soul stone rows are made for heroes 1 to this number, the last included.
constexpr int kSoulStoneHeroes = 4;
constexpr float kItemIconSize = 72;
constexpr float kSetButtonWidth = 140;
constexpr float kStageHeight = 400;
// A fixed width, so that the counts and the buttons after them line up from row to row, whatever
// the number of digits.
constexpr float kCountWidth = 180;
constexpr Insets kScaleTextInset{16, 12, 0, 0};

// A view and the scrolled column of its content.
std::pair<Box, Box> ViewPage(Box views, std::string name) {
  const Box view = views.Column(std::move(name));
  return {view, ContentOf(view.List("Scroll")).Gap(theme::kGap)};
}

// Labels whose text is known only at run time start empty here and are handed to DevViewMain,
// together with the still empty Links grid.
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
  // Mind the order: config and translations are both labels, and the last four arguments are all
  // buttons, so a swapped pair would compile and could put a wipe behind a reload button.
  view.Add<DevViewMain>(
      DevViewMain::View{config, translations, etc, links.Object(), reloadConfig, reloadTexts, removeConfig, removeAll});
}

// Makes one log entry with an icon beside a title and a message. The whole row is the tap target,
// so it needs no button of its own.
DevLogHistoryPieceUI& MakeLogPiece(Box rows) {
  const Box row = rows.Panel("Piece", PanelStyle::Card).AsRow().Gap(theme::kGap).Height(kRowHeight);
  Image& icon = row.Icon("Icon", "", theme::kRowIcon);
  const Box texts = row.Column("Texts").Grow();
  Label& title = texts.Text("TitleText", "", TextRole::Body).Left().Wrap();
  Label& message = texts.Text("MessageText", "", TextRole::Caption).Left().Verbatim().Wrap();
  ButtonControl& tap = row.Tappable();
  return row.Add<DevLogHistoryPieceUI>(DevLogHistoryPieceUI::View{row.Ui(), icon, title, message, tap});
}

void BuildLogView(Box views) {
  const Box view = views.Column("LogHistory").Gap(theme::kGap);
  const Box filters = view.Row("LogTypeBtns").Gap(theme::kRowGap).Justify(0.5f);
  // The actions below pick the buttons by index, so moving or adding an entry here means changing
  // the indices there, and an added one the array sizes too.
  const std::array<std::pair<const char*, const char*>, 5> names{{{"ClearBtn", "dev/log/clear"},
                                                                  {"AllBtn", "dev/log/all"},
                                                                  {"ErrorBtn", "dev/log/error"},
                                                                  {"WarningBtn", "dev/log/warning"},
                                                                  {"LogBtn", "dev/log/log"}}};
  std::array<ButtonControl*, 5> buttons{};
  for (size_t i = 0; i < names.size(); ++i) {
    buttons[i] = &*filters.Button(names[i].first, Tr(names[i].second), ButtonStyle::Secondary).Width(kFilterWidth);
  }
  // Made after the filter row, which places the filters above the list and outside its scrolled
  // part.
  const Box rows = ContentOf(view.List("Scroll")).Gap(theme::kRowGap);
  // rows is captured by value, since the view can call this function after BuildLogView has
  // returned.
  DevLogHistoryView& logs =
      view.Add<DevLogHistoryView>([rows]() -> DevLogHistoryPieceUI& { return MakeLogPiece(rows); });
  // The filters can be wired only now, because their actions need the view that was just added.
  buttons[0]->action = [&logs] { logs.Clear(); };
  buttons[1]->action = [&logs] { logs.Show(std::nullopt); };
  buttons[2]->action = [&logs] { logs.Show(LogLevel::Error); };
  buttons[3]->action = [&logs] { logs.Show(LogLevel::Warning); };
  buttons[4]->action = [&logs] { logs.Show(LogLevel::Info); };
}

// A row with a picture, a name, a count and the button that sets it.
DevUserGameDataView::CountRow CountRowIn(Box parent, std::string name, std::string_view sprite, std::string_view title,
                                         std::string buttonName) {
  const Box row = parent.Row(std::move(name)).Gap(theme::kGap);
  row.Icon("Icon", sprite, kItemIconSize);
  row.Text("Name", title, TextRole::Body).Left().Grow();
  Label& count = row.Text("Count", "", TextRole::Value).Verbatim().Right().Width(kCountWidth);
  ButtonControl& set =
      row.Button(std::move(buttonName), Tr("dev/data/set"), ButtonStyle::Primary).Width(kSetButtonWidth);
  // Only the count and the button go back to the caller; the picture and the name are final once
  // the row is made.
  return {count, set};
}

void BuildUserDataView(Box views) {
  const auto [view, page] = ViewPage(views, "PlayerDataConfig");
  const Box money = Section(page, "Currencies", Tr("dev/data/currencies"));
  const DevUserGameDataView::CountRow gold =
      CountRowIn(money, "Gold", "sprites/possession/gold", Tr("possession/gold"), "SetGoldBtn");
  const DevUserGameDataView::CountRow jewel =
      CountRowIn(money, "Jewel", "sprites/possession/jewel", Tr("possession/jewel"), "SetJewelBtn");
  const DevUserGameDataView::CountRow time =
      CountRowIn(money, "TimePiece", "sprites/possession/timepiece", Tr("possession/timepiece"), "SetTimePiece");
  const DevUserGameDataView::CountRow medal =
      CountRowIn(money, "HeroMedal", "sprites/possession/heromedal", Tr("possession/heromedal"), "SetMedalBtn");
  ButtonControl& all = money.Button("SetAllItemsCountBtn", Tr("dev/data/all items"), ButtonStyle::Info);

  const Box souls = Section(page, "HeroSoulStone", Tr("dev/data/soul stones"));
  std::vector<DevUserGameDataView::SoulStoneRow> rows;
  // The hero's number ties the row together: hero 1 gets the row Entry1 and the text hero/name/1,
  // and the number is stored beside the row's count and button so that the view can tell the rows
  // apart.
  for (int hero = 1; hero <= kSoulStoneHeroes; ++hero) {
    const DevUserGameDataView::CountRow row =
        CountRowIn(souls, FormatText("Entry{0}", hero), FormatText("sprites/hero/hero{0:000}s", hero),
                   Tr(FormatText("hero/name/{0}", hero)), "Button");
    rows.push_back({hero, row.count, row.button});
  }
  // The four currency rows share one type, so only their position tells them apart: gold, jewel,
  // time, medal.
  view.Add<DevUserGameDataView>(DevUserGameDataView::View{gold, jewel, time, medal, all, std::move(rows)});
}

// A row of an item list: the item's picture, its name and count, and the button that sets the count.
DevItemListView::Row MakeItemRow(Box rows) {
  // The row starts without picture, name or count; the caller gets references to these parts, to
  // the button and to the row's own object.
  const Box row = rows.Panel("Entry", PanelStyle::Card).AsRow().Gap(theme::kGap);
  Image& icon = row.Icon("Icon", "", kItemIconSize);
  const Box texts = row.Column("Texts").Grow();
  Label& name = texts.Text("Name", "", TextRole::Body).Left().Verbatim().Wrap();
  Label& count = texts.Text("Count", "", TextRole::Caption).Left().Verbatim();
  ButtonControl& set = row.Button("Button", Tr("dev/data/set"), ButtonStyle::Primary).Width(kSetButtonWidth);
  return {row.Object(), icon, name, count, set};
}

// ListView must be constructible from a function that returns a row of MakeItemRow. The stones and
// relics pages differ only in this type and in their name.
template <class ListView>
void BuildItemListView(Box views, std::string name) {
  const auto [view, rows] = ViewPage(views, std::move(name));
  // The capture copies the Box out of the structured binding, so the function does not depend on
  // this call's local variables.
  view.Add<ListView>([rows = rows]() { return MakeItemRow(rows); });
}

void BuildConsumableView(Box views) {
  // Laid out by hand instead of through ViewPage, because the two command buttons go between the
  // column and its list and so do not scroll away.
  const Box view = views.Column("Consumables").Gap(theme::kGap);
  const Box commands = view.Row("CommandRect").Gap(theme::kGap).Justify(0.5f);
  ButtonControl& parts = commands.Button("HeroParts", Tr("dev/items/materials"), ButtonStyle::Info).Grow();
  ButtonControl& prob = commands.Button("HeroPartProb", Tr("dev/items/buff items"), ButtonStyle::Info).Grow();
  const Box rows = ContentOf(view.List("Scroll")).Gap(theme::kGap);
  view.Add<DevConsumableView>([rows]() { return MakeItemRow(rows); }, parts, prob);
}

// Name and Id share the left column, ResId and Scale the right one. As in the log, the row itself
// is the tap target.
DevMonsterConfigView::Row MakeMonsterRow(Box rows) {
  const Box row = rows.Panel("Entry", PanelStyle::Card).AsRow().Gap(theme::kGap);
  const Box left = row.Column("Left").Grow();
  Label& name = left.Text("Name", "", TextRole::Body).Left().Verbatim();
  Label& id = left.Text("Id", "", TextRole::Caption).Left().Verbatim();
  const Box right = row.Column("Right").Grow();
  Label& resId = right.Text("ResId", "", TextRole::Caption).Left().Verbatim();
  Label& scale = right.Text("Scale", "", TextRole::Caption).Left().Verbatim();
  return {row.Object(), name, id, resId, scale, row.Tappable()};
}

void BuildMonsterView(Box views) {
  const Box view = views.Column("Monsters").Gap(theme::kGap);
  // A stack lays its children over each other, so the scale text, added last, lies on top of the
  // preview. Clip keeps a monster larger than the stage from being drawn over the tools below.
  const Box stage = view.Panel("FightViewObject", PanelStyle::Card).AsStack().Height(kStageHeight).Clip();
  RigGraphic& preview = stage.Stack("MonsterAnimation").Add<RigGraphic>();
  preview.origin = {0.5f, 0.95f};
  Label& scaleText = stage.Text("ScaleText", "", TextRole::Caption).Verbatim().Anchor(0, 0).Margin(kScaleTextInset);
  const Box tools = view.Row("Tools").Gap(theme::kGap);
  ButtonControl& find = tools.Button("FindCharButton", Tr("dev/monsters/find"), ButtonStyle::Info).Grow();
  ButtonControl& scale = tools.Button("SetScaleButton", Tr("dev/monsters/scale"), ButtonStyle::Info).Grow();
  const Box pages = view.Row("Pages").Gap(theme::kGap);
  ButtonControl& previous = pages.Button("PreViewBtn", Tr("dev/monsters/previous"), ButtonStyle::Secondary).Grow();
  ButtonControl& next = pages.Button("NextViewBtn", Tr("dev/monsters/next"), ButtonStyle::Secondary).Grow();
  const Box rows = ContentOf(view.List("Scroll")).Gap(theme::kRowGap);
  // The last four arguments are all buttons, so their order alone decides which is which: find,
  // scale, previous, next.
  view.Add<DevMonsterConfigView>(DevMonsterConfigView::View{[rows]() { return MakeMonsterRow(rows); }, preview,
                                                            scaleText, find, scale, previous, next});
}

void BuildInputDialog(SceneObject& root) {
  // The dialog lives on its own canvas, apart from the views, so it does not move when SetView
  // shifts them. The window below must carry DevInputPopupDialog::kName, the name under which the
  // dialog is opened.
  SceneObject& canvas = Canvas::Create(root, DialogUISystem::kName, DialogUISystem::kFallbackOrder).Object();
  const DialogUISystem& modal = DialogUISystem::AddTo(canvas);
  const Box window = PopupWindow(modal.Object(), DevInputPopupDialog::kName);
  window.Text("Title", Tr("dev/input/title"), TextRole::Title);
  TextInput& input = window.Input("Input_Field", Tr("dev/input/placeholder"));
  const Box row = window.Row("Buttons").Justify(0.5f).Gap(theme::kButtonGap);
  ButtonControl& cancel =
      row.Button("CancelBtn", Tr("dev/input/cancel"), ButtonStyle::Secondary).Width(theme::kPairButtonWidth);
  ButtonControl& ok = row.Button("OkBtn", Tr("dev/input/ok"), ButtonStyle::Positive).Width(theme::kPairButtonWidth);
  // ok goes before cancel here, although the cancel button was built first: the arguments follow
  // the order of the dialog's constructor. Both have the same type, so a swap would compile.
  FinishPopup<DevInputPopupDialog>(window, input, ok, cancel);
}

}  // namespace

void DevConsoleScene::Build(SceneObject& root) {
  DevConsoleScene& scene = root.Add<DevConsoleScene>();
  const Box screen = scene.MainView();
  const auto [frame, back] = BuildTitledScreen(screen, "Frame", Tr("dev/title"));
  back.action = [&scene] { scene.OnBackBtn(); };
  // The views share one place in this stack; OnStart later spreads them kViewStride apart.
  const Box views = frame.Stack("Views").Grow();
  scene.SetToastBand(BuildToastBand(frame));
  // This order gives the indices: main 0, user data 1, consumables 2, stones 3, relics 4, monsters
  // 5, log 6. The main view must stay first, because OnBackBtn treats index 0 as the main view.
  BuildMainView(views);
  BuildUserDataView(views);
  BuildConsumableView(views);
  BuildItemListView<DevNineStoneItemView>(views, "Stones");
  BuildItemListView<DevRelicItemView>(views, "Relics");
  BuildMonsterView(views);
  BuildLogView(views);
  // OnStart finds the views through this object; without it the console would start with none.
  scene.SetViewsRoot(views.Object());
  BuildInputDialog(root);
}

}  // namespace morvane

#include "engine/host/Device.h"
#include "engine/host/HostEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "frame/layout/Box.h"
#include "frame/layout/TextControl.h"
#include "frame/layout/Widgets.h"
#include "frame/resources/InHierarchyTemplateUtil.h"
#include "frame/ui/Buttons.h"
#include "frame/ui/UIRectChange.h"
#include "frame/ui/pages/PagesUI.h"
#include "frame/ui/pages/TabUI.h"
#include "frame/views/FrontScreenView.h"
#include "tests/frame/ui/KitFixture.h"

namespace morvane {
namespace {

using WidgetTest = KitTest;

TEST_F(WidgetTest, ATextHighlightsFromItsSecondChangeOnAndNeverForNothing) {
  TextControl& text = Box(Scene().MainView()).Text("Gold", "").Add<TextControl>(nullptr, true);
  text.SetText("10");
  EXPECT_FALSE(text.IsHighlighting());
  text.SetText("");
  EXPECT_FALSE(text.IsHighlighting());
  text.SetNumber(1234567);
  EXPECT_EQ(text.Text(), "1,234,567");
  EXPECT_TRUE(text.IsHighlighting());
}

TEST_F(WidgetTest, ButtonsDimTheirFacesAndGreyButtonsChangeOnlyOnce) {
  const Box parent(Scene().MainView());
  ButtonControl& button = parent.Button("Plain", "Plain");
  button.SetBlendedHighlight(1);
  EXPECT_EQ(button.Button().TargetGraphic()->Alpha(), 0.5f);
  button.SetBlendedHighlight(0);
  EXPECT_EQ(button.Button().TargetGraphic()->Alpha(), 1);

  const Box face = parent.ButtonFace("Grey");
  Label& label = face.Text("Label", "Grey", TextRole::Button);
  GrayScaleButton& grey = face.Add<GrayScaleButton>();
  grey.SetInteractable(false);
  EXPECT_EQ(label.Alpha(), 0.5f);
  label.SetAlpha(1);
  grey.SetInteractable(false);
  EXPECT_EQ(label.Alpha(), 1);
}

// Every screen's and dialog's title lies on a ribbon of one height: beside a back button it takes the rest of the
// row, in a window it spans the width and leaves the window's height to what follows it.
TEST_F(WidgetTest, TitleBarsAreOfOneHeightAndTakeTheRestOfARow) {
  const Box window = Box(Scene().MainView()).Column("Window").Size(600, 800).Gap(0);
  const Box top = window.Row("Top").Gap(0);
  top.IconButton("Back", "sprites/ui/icon/back");
  const Box screenTitle = top.TitleBar("Ribbon", "Heroes");
  const Box dialogTitle = window.TitleBar("DialogRibbon", "Mail");
  window.Spacer();
  engine.Step(kFrame);
  EXPECT_EQ(screenTitle.Ui().Size(), Vec2(600 - theme::kTouchSize, theme::kTitleBarHeight));
  EXPECT_EQ(dialogTitle.Ui().Size(), Vec2(600, theme::kTitleBarHeight));
  EXPECT_EQ(TitleOf(dialogTitle).Text(), "Mail");
}

// The first object of that name at or below `object`.
const SceneObject* FindBelow(const SceneObject& object, std::string_view name) {
  if (object.Name() == name) return &object;
  for (const SceneObject* child : object.Children()) {
    if (const SceneObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

// What of a row the list lets show: the row cut by the nearest part above it that clips.
Rect ShownPart(const UiRect& row) {
  Rect shown = row.CanvasBounds();
  for (const SceneObject* outer = row.Object().Parent(); outer && outer->Ui(); outer = outer->Parent()) {
    if (outer->Ui()->clipsChildren) shown = shown.Intersect(outer->Ui()->CanvasBounds());
  }
  return shown;
}

// A list shows a shade at each edge with rows past it, and a chevron at the lower one; the rows under the shades
// still take taps, and a list that fits shows neither.
TEST_F(WidgetTest, AListShowsWhereItGoesOnAndKeepsItsRowsTappable) {
  const Box window = Box(Scene().MainView()).Column("Window").Size(600, 400).Gap(0);
  ScrollView& list = window.List("List");
  const Box content = ContentOf(list).Gap(0);
  std::vector<ButtonControl*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(&*content.Button(FormatText("Row{0}", i), "Row").Height(150));
  const SceneObject& above = *FindBelow(list.Object(), "MoreAbove");
  const SceneObject& below = *FindBelow(list.Object(), "MoreBelow");
  const auto shown = [&] {
    engine.Step(kFrame);
    return std::pair{above.IsActive(), below.IsActive()};
  };
  // Past the scene's fade-in.
  Run(1);
  EXPECT_EQ(shown(), std::pair(false, true));
  const Rect cut = ShownPart(rows[2]->Object().GetOrAdd<UiRect>());
  const UiRect* hit = UiSystem::Current().HitTest({cut.Center().x, cut.Max().y - 10});
  EXPECT_EQ(hit ? hit->Object().Name() : "nothing", "Row2");
  list.SetOffset(25);
  EXPECT_EQ(shown(), std::pair(true, true));
  list.SetOffset(list.MaxOffset());
  EXPECT_EQ(shown(), std::pair(true, false));
  // Rows taken away: the list settles back within its content.
  rows[2]->Object().SetActive(false);
  for (float settled = 0; settled < 1; settled += kFrame) shown();
  EXPECT_EQ(shown(), std::pair(false, false));
}

// Wherever the lower edge cuts a row, at the top and part of the way down, the chevron lies on no row, frame and
// all, and ends where the rows end; it goes once the end is in view, and a list that only just fits keeps all its
// height for its rows.
TEST_F(WidgetTest, AListsChevronLiesOnNoRow) {
  struct Case {
    float rowHeight, gap, offset, side;
  };
  const Case cases[] = {{150, 0, 0, 0}, {150, 12, 0, 0}, {96, 8, 0, theme::kMargin}, {96, 8, 130, 0}, {230, 12, 55, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(
        FormatText("rows of {0} with gaps of {1}, {2} off the sides, at {3}", c.rowHeight, c.gap, c.side, c.offset));
    const Box window = Box(Scene().MainView()).Column("Window").Size(600, 400).Gap(0).Padding(theme::kMargin);
    ScrollView& list = window.List("List");
    const Box content = ContentOf(list).Gap(c.gap).Padding(c.side, c.gap);
    std::vector<const UiRect*> rows;
    for (int i = 0; i < 8; ++i)
      rows.push_back(&content.Panel(FormatText("Row{0}", i), PanelStyle::Card).Height(c.rowHeight).Ui());
    Run(0.5f);
    list.SetOffset(c.offset);
    Run(0.5f);
    const SceneObject& sign = *FindBelow(list.Object(), "Sign");
    ASSERT_TRUE(sign.IsActiveInHierarchy());
    const Rect chevron = sign.Ui()->CanvasBounds();
    EXPECT_TRUE(list.Object().Ui()->CanvasBounds().Contains(chevron.Center()));
    for (const UiRect* row : rows) EXPECT_TRUE(ShownPart(*row).Intersect(chevron).IsEmpty()) << row->Object().Name();
    EXPECT_FLOAT_EQ(chevron.Max().x, rows.front()->CanvasBounds().Max().x);
    // Over the last stretch the room folds as far as the rows come up, and they stay where the finger left them;
    // at the end the last row rests on the view's lower edge, with no empty room below it.
    const float past = content.Ui().Size().y - list.Object().Ui()->Size().y;
    list.SetOffset(past - theme::kScrollSignRoom / 2);
    Run(0.5f);
    EXPECT_FLOAT_EQ(list.Offset(), past - theme::kScrollSignRoom / 2);
    EXPECT_FALSE(sign.IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(FindBelow(list.Object(), "More")->Ui()->Size().y, theme::kScrollSignRoom / 2);
    list.SetOffset(list.MaxOffset());
    Run(1);
    EXPECT_FALSE(FindBelow(list.Object(), "More")->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(list.Offset(), past);
    EXPECT_FLOAT_EQ(content.Ui().CanvasBounds().Max().y, list.Object().Ui()->CanvasBounds().Max().y);
    window.Object().Destroy();
    engine.Step(kFrame);
  }

  // Rows that fill the view exactly: no room is taken from them, and nothing scrolls.
  const Box window = Box(Scene().MainView()).Column("Exact").Size(600, 400).Gap(0);
  ScrollView& list = window.List("List");
  for (int i = 0; i < 4; ++i) ContentOf(list).Gap(0).Panel(FormatText("Row{0}", i), PanelStyle::Card).Height(100);
  Run(0.5f);
  EXPECT_EQ(list.MaxOffset(), 0);
  EXPECT_FALSE(FindBelow(list.Object(), "Sign")->IsActiveInHierarchy());
}

TEST(LongTextControl, CutsAtLineBreaksOrEveryBlock) {
  const auto sizes = [](const std::string& text) {
    std::vector<size_t> lengths;
    for (const std::string& block : LongTextControl::Cut(text)) lengths.push_back(block.size());
    return lengths;
  };
  EXPECT_EQ(sizes(std::string(1100, 'a')), (std::vector<size_t>{512, 512, 76}));
  EXPECT_EQ(sizes(std::string(300, 'a') + "\n" + std::string(400, 'b')), (std::vector<size_t>{300, 400}));
  EXPECT_EQ(sizes("end\n"), (std::vector<size_t>{3}));
  EXPECT_EQ(sizes(""), (std::vector<size_t>{}));

  // Three bytes a character: no block ends inside one.
  std::string hangul;
  for (int i = 0; i < 200; ++i) hangul += "한";
  EXPECT_EQ(sizes(hangul), (std::vector<size_t>{510, 90}));
  for (const std::string& block : LongTextControl::Cut(hangul)) EXPECT_EQ(block.size() % 3, 0u);
}

TEST_F(WidgetTest, TheBatteryShowsItsLevelAndCharging) {
  engine.Service<Device>().SetBattery({.level = 0.5f, .state = BatteryState::Charging});
  ScreenTopExpandAreaUI& battery = ScreenTopExpandAreaUI::Build(Scene().MainView());
  engine.Step(kFrame);
  EXPECT_EQ(battery.Object().Find("Case/Level")->Get<Image>()->FillAmount(), 0.5f);
  EXPECT_TRUE(battery.Object().Find("Charge")->Get<Image>()->IsEnabled());

  engine.Service<Device>().SetBattery({});
  battery.ShowBattery();
  EXPECT_FALSE(battery.Object().Find("Case")->IsActive());
  EXPECT_FALSE(battery.Object().Find("Charge")->Get<Image>()->IsEnabled());
}

TEST_F(WidgetTest, TheScreenFrameFollowsTheScreensShape) {
  SceneObject& frame = *Scene().Object().Find("FrontScreenView");
  struct Case {
    Vec2 screen;
    bool sides, ends;
    float alpha;
    // Of the main canvas, in its units, and the room of each bar, in target pixels.
    Vec2 canvas, room;
  };
  const Case cases[] = {
      // A single-precision 0.6 is just above it: sides, with no room yet.
      {{600, 1000}, true, false, 1, {768, 1280}, {0, 0}},  {{900, 1600}, false, false, 0, {720, 1280}, {0, 0}},
      {{500, 1000}, false, false, 0, {720, 1440}, {0, 0}}, {{900, 1900}, false, true, 1, {720, 1440}, {0, 50}},
      {{960, 1280}, true, false, 1, {768, 1280}, {96, 0}}, {{1280, 720}, true, false, 1, {768, 1280}, {424, 0}},
  };
  for (const Case& c : cases) {
    UiSystem::Current().SetScreenSize(c.screen);
    Run(kFrame);
    EXPECT_EQ(frame.Find("Left")->IsActive(), c.sides) << c.screen.x;
    EXPECT_EQ(frame.Find("Top")->IsActive(), c.ends) << c.screen.x;
    EXPECT_EQ(frame.Get<CanvasGroup>()->Alpha(), c.alpha) << c.screen.x;
    EXPECT_EQ(Scene().MainCanvas().Ui().Size(), c.canvas) << c.screen.x;
    EXPECT_EQ(UiSystem::Current().Stage().Min(), c.room) << c.screen.x;
    const Canvas& frameCanvas = *frame.Get<Canvas>();
    const Rect left = frameCanvas.ToScreen().Bounds(frame.Find("Left")->Ui()->CanvasBounds());
    if (c.sides) {
      EXPECT_NEAR(left.width, c.room.x, 0.5f) << c.screen.x;
    }
  }
}

TEST_F(WidgetTest, TouchesReachTheStageThroughTheFrame) {
  int taps = 0;
  Box(Scene().MainView()).Button("Middle", "Middle").Anchor(0.5f, 0.5f)->action = [&] { ++taps; };
  UiSystem::Current().SetScreenSize({1280, 720});
  // Past the scene's fade-in.
  Run(1);
  const Vec2 middle{640, 360};
  EXPECT_EQ(&UiSystem::Current().HitTest(middle)->Object(), Scene().MainView().Find("Middle"));
  EXPECT_EQ(UiSystem::Current().HitTest({100, 360})->Object().Name(), "Left");
  for (const HostEvent::Kind kind : {HostEvent::Kind::PointerDown, HostEvent::Kind::PointerUp}) {
    UiSystem::Current().Dispatch({.kind = kind, .position = middle});
  }
  Run(kFrame);
  EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, ARectangleTellsOfEachChangeOfItsSize) {
  const Box box = Box(Scene().MainView()).Stack("Sized").Size(100, 50).Floating();
  int changes = 0;
  box.Add<UIRectChange>().RectTransformDimensionsChanged.Add(&box.Object(), [&] { ++changes; });
  Run(0.1f);
  box.Width(200);
  Run(0.1f);
  EXPECT_EQ(changes, 2);
}

struct Row : Component {};

TEST_F(WidgetTest, TemplateCopiesAreReusedInOrder) {
  const Box list = Box(Scene().MainView()).Column("List");
  const auto make = [](SceneObject& parent) -> Row& { return Box(parent).Stack("Row").Add<Row>(); };
  Row& model = make(list.Object());
  make(list.Object());
  make(list.Object());
  InHierarchyTemplateUtil<Row> rows;
  rows.TryInit(model, make, &list.Object(), true);
  EXPECT_EQ(rows.Count(), 3u);
  rows.GetAtEntry(2);
  rows.ForEach([](Row& row) { row.Object().SetActive(true); });
  Row& second = rows.GetAtEntry(1);
  second.Object().SetActive(false);
  EXPECT_EQ(&rows.GetNext(), &second);
  rows.GetNext();
  EXPECT_EQ(rows.Count(), 4u);
  rows.Disable(1);
  int active = 0;
  rows.ForEachActive([&](Row&) { ++active; });
  EXPECT_EQ(active, 1);
}

class CountingPage : public PageUI {
 public:
  int shown = 0;

 protected:
  void OnShowPage(bool show, bool current) override { shown += show && current; }
};

class PagesTest : public KitTest {
 protected:
  void Build(int count) {
    const Box area = Box(Scene().MainView()).Stack("Pages").Size(1080, 600).Floating();
    const Box strip = area.Stack("Strip");
    const Box tabs = Box(Scene().MainView()).Row("Tabs").Floating();
    for (int i = 0; i < count; ++i) {
      pages_.push_back(&strip.Stack(FormatText("Page{0}", i)).Floating().Add<CountingPage>());
      tabs_.push_back(&tabs.ButtonFace(FormatText("Tab{0}", i)).Add<MainTabButton>(nullptr, nullptr));
    }
    strip.Object().position = {0, 600};
    tabUI_ = &tabs.Add<TabUI>();
    tabUI_->Init();
    pagesUI_ = &area.Add<PagesUI>(strip.Object());
    pagesUI_->onPagePositionChanged.Add(this->pagesUI_, [this](Vec2 at) {
      position_ = at;
      tabUI_->OnPagePositionChanged(at);
    });
  }
  float Raise(int tab) const { return -tabs_[static_cast<size_t>(tab)]->Object().position.y / MainTabButton::kRaise; }
  void Swipe(float dx, float seconds) {
    pagesUI_->OnBeginDrag({});
    Run(seconds);
    pagesUI_->OnDrag({.delta = {dx, 0}});
    pagesUI_->OnEndDrag({});
    Run(1);
  }

  std::vector<CountingPage*> pages_;
  std::vector<MainTabButton*> tabs_;
  TabUI* tabUI_ = nullptr;
  PagesUI* pagesUI_ = nullptr;
  Vec2 position_{-1, -1};
};

TEST_F(PagesTest, TheHomePageIsInViewAtOnceWithItsTabRaised) {
  Build(5);
  pagesUI_->Init(2, false);
  EXPECT_EQ(pages_[4]->Object().position.x - pages_[0]->Object().position.x, 4 * 1080);
  EXPECT_EQ(position_, (Vec2{2, 0}));
  EXPECT_EQ(Raise(2), 1);
  EXPECT_EQ(Raise(1), 0);
  EXPECT_EQ(pages_[2]->shown, 1);
  pages_[2]->OnShowPageUI(true, true);
  EXPECT_EQ(pages_[2]->ShowPageCount(), 1);
}

TEST_F(PagesTest, QuickSwipesTurnThePageAndSlowShortOnesDoNot) {
  Build(3);
  pagesUI_->Init(0, false);
  Swipe(-30, 0.3f);
  EXPECT_EQ(pagesUI_->CurrentPage(), 1);
  Swipe(-30, 0.8f);
  EXPECT_EQ(pagesUI_->CurrentPage(), 1);
  EXPECT_EQ(position_.x, 1);
  // Not past the first page.
  pagesUI_->ShowPage(0);
  Run(1);
  pagesUI_->OnBeginDrag({});
  pagesUI_->OnDrag({.delta = {300, 0}});
  EXPECT_EQ(position_.x, 0);
}

TEST_F(PagesTest, AHideableContainerSlidesInAtItsPageAndOutOnASecondChoice) {
  Build(3);
  pagesUI_->Init(0, true);
  EXPECT_EQ(position_, (Vec2{0, 1}));
  pagesUI_->ShowPage(1);
  engine.Step(kFrame);
  EXPECT_EQ(position_.x, 1);
  Run(1);
  EXPECT_EQ(position_, (Vec2{1, 0}));
  EXPECT_TRUE(pages_[1]->IsActivePage());
  pagesUI_->ShowPage(1);
  Run(1);
  EXPECT_FALSE(pagesUI_->ShowFlag());
  EXPECT_EQ(position_, (Vec2{1, 1}));
  EXPECT_FALSE(pages_[1]->Object().IsActive());
}

// A window of another shape gives the container another width and height: the pages stand a page of the new width
// apart, the current one fills the view with none of its neighbours in it, and a container that hides below hides
// just below its new bottom. So also when the size changes while the strip slides, and while it is hidden.
TEST_F(PagesTest, ANewSizeOfTheContainerKeepsThePagesAPageApartAndTheHiddenOnesBelow) {
  Build(3);
  pagesUI_->HideBelow();
  pagesUI_->Init(0, true);
  UiRect& area = *pagesUI_->Object().Ui();
  SceneObject& strip = *pages_[0]->Object().Parent();
  const auto expectFitted = [&](Vec2 size, int page, const char* when) {
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(pages_[static_cast<size_t>(i)]->Object().position.x - pages_[0]->Object().position.x,
                      static_cast<float>(i) * size.x)
          << when << ": page " << i;
    }
    EXPECT_FLOAT_EQ(strip.position.x, -static_cast<float>(page) * size.x) << when;
    EXPECT_FLOAT_EQ(position_.x, static_cast<float>(page)) << when;
  };
  area.SetSize({1000, 640});
  pagesUI_->ShowPage(1);
  Run(1);
  expectFitted({1000, 640}, 1, "shown after a change while hidden");
  EXPECT_EQ(position_.y, 0);
  // Half way to the last page.
  pagesUI_->ShowPage(2);
  engine.Step(kFrame);
  area.SetSize({1100, 560});
  Run(1);
  expectFitted({1100, 560}, 2, "after a change during a slide");
  area.SetSize({1080, 600});
  Run(kFrame);
  expectFitted({1080, 600}, 2, "after a change at rest");
  pagesUI_->ShowPage(2);
  engine.Step(kFrame);
  area.SetSize({1080, 700});
  Run(1);
  EXPECT_FALSE(pagesUI_->ShowFlag());
  EXPECT_FLOAT_EQ(strip.position.y, 700) << "hidden";
  EXPECT_EQ(position_.y, 1);
}

TEST_F(PagesTest, TabsBlendBetweenTwoPages) {
  Build(3);
  tabUI_->OnPagePositionChanged({1.5f, 0});
  EXPECT_FLOAT_EQ(Raise(1), 0.75f);
  EXPECT_FLOAT_EQ(Raise(2), 0.75f);
  EXPECT_FLOAT_EQ(Raise(0), 0);
}

}  // namespace
}  // namespace morvane

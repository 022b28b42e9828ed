#include "dungeon/page/DungeonListUI.h"

#include <gtest/gtest.h>

#include "dungeon/page/DungeonPageUI.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "frame/layout/Box.h"
#include "frame/ui/ButtonControl.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

constexpr float kListFrame = 1.0f / 30;

// The dungeon page's list of three cards under a row of three buttons, as the lobby lays it out.
class DungeonListUITest : public EngineTest {
 protected:
  DungeonListUITest() : EngineTest(kListFrame) {
    const Box screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object());
    const Box column = screen.Column("Dungeons").Size(600, 900).Gap(20);
    const Box row = column.Row("Pagination").Height(84);
    list = &*column.List("List");
    const Box cards = ContentOf(*list).Gap(20);
    std::vector<DungeonListUI::PageButton> buttons;
    for (DungeonIds dungeon : {DungeonIds::NormalDungeon, DungeonIds::BossDungeon, DungeonIds::GoldDungeon}) {
      const Box button = row.Stack("Page").Grow().Tall().BlockTouches();
      const Widget<Image> light = button.Panel("Light", PanelStyle::CardLit).Floating();
      buttons.push_back({button.Tappable(), *light});
      const Box card = cards.Panel("Card", PanelStyle::Card).Gap(10);
      card.Stack("Picture").Grow();
      Label& name = card.Text("Name", "");
      Label& record = card.Text("Record", "");
      const Widget<ButtonControl> enter = card.Button("Enter", "Enter");
      card.Add<DungeonInfoUI>(dungeon, DungeonInfoUI::View{name, record, enter});
    }
    dungeons = &column.Add<DungeonListUI>(*list, std::move(buttons));
    Run(kListFrame);
  }

  ButtonControl& Button(int index) {
    return *engine.SceneRoot().Find("Canvas/Dungeons/Pagination")->ChildAt(index).Get<ButtonControl>();
  }
  // The card lies wholly within the list's window.
  bool InView(int index) {
    const Rect window = list->Object().Ui()->CanvasBounds();
    const Rect card = dungeons->Cards()[index]->Object().Ui()->CanvasBounds();
    return card.y >= window.y - 0.5f && card.y + card.height <= window.y + window.height + 0.5f;
  }

  ScrollView* list = nullptr;
  DungeonListUI* dungeons = nullptr;
};

// A card fills a screen of the list; the buttons go to each screen, the list rests on whole cards after a drag, and
// the card in view is the active page with its button lit.
TEST_F(DungeonListUITest, EachCardHasAScreenOfItsOwnThatItsButtonGoesTo) {
  ASSERT_EQ(dungeons->Cards().size(), 3U);
  EXPECT_EQ(dungeons->CurrentPageIndex(), 0);
  const auto expectShown = [this](int page) {
    EXPECT_EQ(dungeons->CurrentPageIndex(), page);
    EXPECT_TRUE(InView(page)) << page;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(dungeons->Cards()[i]->PageIndex, i);
      EXPECT_EQ(dungeons->Cards()[i]->IsActivePage, i == page) << i;
      EXPECT_EQ(Button(i).Object().Find("Light")->Get<Image>()->Alpha(), i == page ? 1 : 0) << i;
      EXPECT_EQ(Button(i).IsInteractable(), i != page) << i;
    }
  };
  expectShown(0);
  EXPECT_FALSE(InView(1));

  Button(2).action();
  Run(1);
  expectShown(2);

  // Let go a little past the middle of the card above: the list comes to rest on it.
  list->OnBeginDrag({});
  list->OnDrag({.delta = {0, list->SnapStep() * 0.6f}});
  list->OnEndDrag({});
  Run(1);
  expectShown(1);
}

}  // namespace
}  // namespace morvane

/*
 * Drives the ranking list through a request function that only records what was asked, so each
 * test decides when and in what order the replies come. The fixture builds a bare canvas with top
 * boxes, a row factory and hidden notes, and hands them to the list as its view. A test asks for a
 * ranking and a view, answers through the stored callback, and then reads the shown rows, the
 * active boxes and the active notes. The last test loads the whole ranking scene instead and looks
 * its tabs up by object name.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "frame/scene/FrameWiring.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/rank/NormalRankListLogic.h"
#include "lobby/rank/RankListBoxUI.h"
#include "lobby/rank/RankScene.h"
#include "net/wire/SocialMessages.h"

namespace morvane {
namespace {

// One recorded ask. Its reply can still be called after later asks, which lets a test answer out
// of order.
struct Request {
  RankType type;
  RankSortType sort;
  NormalRankListLogic::Reply reply;
};

// Builds an accepted reply: ReplyOf(2, 300) holds users 300 and 301, in places 1 and 2, with
// values 100 and 99. A count of 0 gives a list that is present but empty, which the view must tell
// apart from a refusal.
ResultNormalRankList ReplyOf(int count, int64_t firstUser) {
  ResultNormalRankList reply;
  reply.SetCode(NetTransfeErrorCode::VAILD);
  reply.Rank.emplace();
  for (int i = 0; i < count; ++i) reply.Rank->push_back({i + 1, firstUser + i, FormatText("P{0}", i), 100 - i, 1});
  return reply;
}

class RankListTest : public testing::Test {
 protected:
  RankListTest() {
    const Box screen = Canvas::Create(engine_.SceneRoot(), "Canvas").Object();
    const Box top = screen.Row("Top");
    std::vector<TopRankListBoxUI*> boxes;
    for (int i = 0; i < 3; ++i) {
      const Box box = top.Column("Box");
      boxes.push_back(&box.Add<TopRankListBoxUI>(TopRankListBoxUI::View{box.Icon("Hero", "", 10), box.Text("Name", ""),
                                                                        box.Text("Value", ""), box.Tappable()}));
    }
    const Box rows = screen.Column("Rows");
    // The order matters: the view below takes the notes by index, while Notes() reports them by
    // object name.
    for (const char* note : {"Empty", "Loading", "Fault"}) notes_.push_back(&screen.Stack(note).Hidden().Object());
    list_ = &screen.Add<NormalRankListLogic>(
        NormalRankListLogic::View{top.Object(), boxes, screen.Text("Title", ""), screen.Text("Value", ""),
                                  [rows]() -> RankListBoxUI& {
                                    // The parent box is captured by copy, because the list may
                                    // call this factory after the constructor's locals are gone.
                                    const Box row = rows.Row("Row");
                                    return row.Add<RankListBoxUI>(
                                        RankListBoxUI::View{row.Text("Rank", ""), row.Text("Name", ""),
                                                            row.Text("Value", ""), row.Tappable()});
                                  },
                                  notes_[0], notes_[1], notes_[2]},
        [this](RankType type, RankSortType sort, NormalRankListLogic::Reply reply) {
          requests_.push_back({type, sort, std::move(reply)});
        });
  }

  // Counts in the scene itself, so the path must match the names given in the constructor.
  int TopShown() {
    const std::vector<SceneObject*> boxes = engine_.SceneRoot().Find("Canvas/Top")->Children();
    return static_cast<int>(
        std::count_if(boxes.begin(), boxes.end(), [](SceneObject* box) { return box->IsActive(); }));
  }

  // Which of the empty, loading and fault notes are shown.
  std::string Notes() const {
    // Two active notes would join into one word such as "EmptyLoading", so a match with a single
    // name also proves the other notes hidden.
    std::string shown;
    for (const SceneObject* note : notes_) shown += note->IsActive() ? note->Name() : "";
    return shown;
  }

  Engine engine_;
  std::vector<SceneObject*> notes_;
  NormalRankListLogic* list_;
  // In the order the list asked. A ranking shown again from a kept result adds no entry, so an
  // index here counts requests sent, not calls to OnUpdateRankListView.
  std::vector<Request> requests_;
};

TEST_F(RankListTest, ALateReplyIsKeptForItsOwnRankingAndShownOnlyThere) {
  list_->OnUpdateRankListView(RankType::MaxEnemyKillCount, RankSortType::MyRankCenter);
  requests_[0].reply(ReplyOf(4, 100));
  EXPECT_EQ(list_->ShownRowCount(), 4);

  list_->OnUpdateRankListView(RankType::AccEnemyKillCount, RankSortType::MyRankCenter);
  // The other ranking's rows go at once.
  EXPECT_EQ(list_->ShownRowCount(), 0);
  list_->OnUpdateRankListView(RankType::TemplarsPoint, RankSortType::MyRankCenter);
  ASSERT_EQ(requests_.size(), 3u);
  // This answers the second request while the third ranking is the chosen one: its six entries
  // must not appear as rows now, but must not be lost either.
  requests_[1].reply(ReplyOf(6, 200));
  EXPECT_EQ(list_->ShownRowCount(), 0);
  requests_[2].reply(ReplyOf(2, 300));
  EXPECT_EQ(list_->ShownRowCount(), 2);
  EXPECT_EQ(list_->Rows()[0]->UserGameNumber(), 300);

  // Going back sends no fourth request. The six entries kept from the late reply are shown,
  // starting with user 200.
  list_->OnUpdateRankListView(RankType::AccEnemyKillCount, RankSortType::MyRankCenter);
  EXPECT_EQ(requests_.size(), 3u);
  EXPECT_EQ(list_->ShownRowCount(), 6);
  EXPECT_EQ(list_->Rows()[0]->UserGameNumber(), 200);
}

// In the Default view the first three entries go to the top boxes and only the rest become rows: 2
// entries give 2 boxes and no row, 5 give 3 boxes and 2 rows. With MyRankCenter, as in the test
// before, all 4 entries of a reply are rows.
TEST_F(RankListTest, TheTopViewFillsTheTopBoxesFirst) {
  list_->OnUpdateRankListView(RankType::MaxEnemyKillCount, RankSortType::Default);
  requests_[0].reply(ReplyOf(2, 1));
  EXPECT_EQ(TopShown(), 2);
  EXPECT_EQ(list_->ShownRowCount(), 0);
  list_->OnUpdateRankListView(RankType::AccEnemyKillCount, RankSortType::Default);
  requests_[1].reply(ReplyOf(5, 1));
  EXPECT_EQ(TopShown(), 3);
  EXPECT_EQ(list_->ShownRowCount(), 2);
}

// The server keeps no name for a player who never chose one: the ranking shows the default name instead of a blank.
TEST_F(RankListTest, APlayerWithoutANicknameIsRankedUnderTheDefaultName) {
  list_->OnUpdateRankListView(RankType::AccEnemyKillCount, RankSortType::Default);
  // Users run from 7, so the entries cleared below are users 7 and 10. Entry 3 is the first one
  // past the three top boxes, so one default name is checked in a box and the other in a row.
  ResultNormalRankList reply = ReplyOf(4, 7);
  (*reply.Rank)[0].NickName.clear();
  (*reply.Rank)[3].NickName.clear();
  requests_[0].reply(reply);
  const SceneObject& canvas = *engine_.SceneRoot().Find("Canvas");
  EXPECT_EQ(canvas.Find("Top")->ChildAt(0).Find("Name")->Get<Label>()->Text(), "QORUser7");
  EXPECT_EQ(canvas.Find("Rows/Row/Name")->Get<Label>()->Text(), "QORUser10");
  // So do that player's details, and a chosen name is kept.
  NetFightOtherUserInfo details;
  NameOtherUser(details, 7);
  EXPECT_EQ(details.NickName, "QORUser7");
  // The name filled in above now counts as a chosen one, so a call with another user number leaves
  // it alone.
  NameOtherUser(details, 8);
  EXPECT_EQ(details.NickName, "QORUser7");
}

// A refusal is stored as that ranking's result, just as a list is. The return to TemplarsPoint
// therefore shows nothing and leaves the count at the two requests sent before it.
TEST_F(RankListTest, ARefusedListIsKeptEmptyAndNotAskedForAgain) {
  list_->OnUpdateRankListView(RankType::TemplarsPoint, RankSortType::Default);
  ResultNormalRankList refused;
  refused.SetCode(NetTransfeErrorCode::INVAILD);
  requests_[0].reply(refused);
  list_->OnUpdateRankListView(RankType::AccEnemyKillCount, RankSortType::Default);
  list_->OnUpdateRankListView(RankType::TemplarsPoint, RankSortType::Default);
  EXPECT_EQ(requests_.size(), 2u);
  EXPECT_EQ(list_->ShownRowCount(), 0);
  EXPECT_EQ(TopShown(), 0);
}

// The well is never empty without a word: it shows that a list is on its way, that the server did not give it, or that
// nobody is ranked in it, and each list comes back with its own note.
TEST_F(RankListTest, TheWellSaysWhetherAListIsLoadingFailedOrEmpty) {
  list_->OnUpdateRankListView(RankType::TemplarsPoint, RankSortType::Default);
  EXPECT_EQ(Notes(), "Loading");
  list_->OnUpdateRankListView(RankType::AccEnemyKillCount, RankSortType::Default);
  EXPECT_EQ(Notes(), "Loading");
  ResultNormalRankList refused;
  refused.SetCode(NetTransfeErrorCode::INVAILD);
  requests_[0].reply(refused);
  EXPECT_EQ(Notes(), "Loading") << "the other ranking is still on its way";
  requests_[1].reply(ReplyOf(0, 1));
  EXPECT_EQ(Notes(), "Empty");
  // The refusal came while the other ranking was chosen and was kept with its own, so the return
  // shows Fault without asking again.
  list_->OnUpdateRankListView(RankType::TemplarsPoint, RankSortType::Default);
  EXPECT_EQ(Notes(), "Fault");
  list_->OnUpdateRankListView(RankType::MaxEnemyKillCount, RankSortType::Default);
  EXPECT_EQ(Notes(), "Loading");
  // Index 2 is right only because the return to TemplarsPoint above sent no request.
  requests_[2].reply(ReplyOf(5, 1));
  EXPECT_EQ(Notes(), "");
  list_->OnUpdateRankListView(RankType::AccEnemyKillCount, RankSortType::Default);
  EXPECT_EQ(Notes(), "Empty");
}

// The chosen ranking and view are not offered again, but they read as chosen, not as greyed out.
TEST(RankSceneTest, TheChosenTabsAreGoldAndTheOthersCanBePressed) {
  Engine engine;
  RegisterFrame(engine);
  engine.RegisterScene(std::string(RankScene::SceneName), RankScene::Build);
  engine.LoadScene(std::string(RankScene::SceneName));
  for (int i = 0; i < 5; ++i) engine.Step(1.0f / 30);
  // Searches depth first by name: the first match in child order wins, and null means there is
  // none. It is a std::function because the lambda has to call itself by name, which it could not
  // do if held in auto.
  const std::function<SceneObject*(SceneObject&, std::string_view)> find = [&](SceneObject& at, std::string_view name) {
    if (at.Name() == name) return &at;
    SceneObject* found = nullptr;
    for (SceneObject* child : at.Children()) found = found ? found : find(*child, name);
    return found;
  };
  const auto tab = [&](const char* name) { return find(engine.SceneRoot(), name); };
  // A failed ASSERT_NE returns from this lambda alone, so a missing tab is reported under its own
  // trace and the remaining tabs are still checked.
  const auto expectChosen = [&](const char* name, bool chosen) {
    SCOPED_TRACE(name);
    SceneObject* object = tab(name);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Get<ButtonControl>()->IsInteractable(), !chosen);
    EXPECT_FALSE(object->Ui()->greyed);
    EXPECT_EQ(object->Get<Image>()->GetSprite()->path == "sprites/ui/button_primary", chosen);
  };
  // The scene opens on Type1 and Sort0. The update to AccEnemyKillCount with MyRankCenter moves
  // both choices, to Type0 and Sort1, and must free the tabs that were chosen before.
  expectChosen("Type1", true);
  expectChosen("Type0", false);
  expectChosen("Sort0", true);
  expectChosen("Sort1", false);
  engine.SceneRoot().GetInChildren<RankScene>()->OnUpdateRankView(RankType::AccEnemyKillCount,
                                                                  RankSortType::MyRankCenter);
  expectChosen("Type0", true);
  expectChosen("Type1", false);
  expectChosen("Sort1", true);
  expectChosen("Sort0", false);
}

}  // namespace
}  // namespace morvane

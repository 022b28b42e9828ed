/*
 * Checks the parts of the developer console that can be tried without the whole scene: wiping
 * local files, parsing typed numbers, log rows, the fight overlay and the monster pages. The wipe
 * tests work on a temporary folder, and the widget tests build a small canvas in a real engine.
 * The widgets keep and reuse their rows, so several tests feed one widget twice and look for
 * leftovers of the first round.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "config/GameData.h"
#include "config/Records.h"
#include "devconsole/DebugFightHeroInfo.h"
#include "devconsole/DevInputPopupDialog.h"
#include "devconsole/DevLogHistoryPieceUI.h"
#include "devconsole/DevMonsterConfigView.h"
#include "devconsole/LocalDataWipe.h"
#include "engine/host/Preferences.h"
#include "engine/rig/RigGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

// Sorted because a directory iterator gives its entries in no particular order, while the tests
// compare whole lists.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& item : std::filesystem::directory_iterator(folder)) names.push_back(item.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Fills a temporary folder with four appdata files, which the wipes treat in different ways, and
// two other files that must survive both.
class LocalDataWipeTest : public testing::Test {
 protected:
  LocalDataWipeTest() {
    for (const char* name : {"UserNetDbset.appdata", "restore.appdata", "options.appdata", "translations.appdata",
                             "settings.json", "notes.txt"}) {
      // The stream is a temporary that closes at the end of the statement, so each file is on disk
      // before a test reads the folder.
      std::ofstream(folder_.Path() / name) << "x";
    }
  }
  TemporaryFolder folder_;
};

TEST_F(LocalDataWipeTest, RemovingDownloadsKeepsTheAccountAndThePurchasesToRestore) {
  const std::vector<std::string> removed = LocalDataWipe::RemoveDownloadedData(folder_.Path().string());
  // Two of the four appdata files go, the options and the translations. The account and restore
  // files stay.
  EXPECT_EQ(removed.size(), 2u);
  EXPECT_EQ(FilesIn(folder_.Path()),
            (std::vector<std::string>{"UserNetDbset.appdata", "notes.txt", "restore.appdata", "settings.json"}));
}

TEST_F(LocalDataWipeTest, RemovingAllLeavesOnlyFilesThatAreNotLocalData) {
  LocalDataWipe::RemoveAll(folder_.Path().string());
  EXPECT_EQ(FilesIn(folder_.Path()), (std::vector<std::string>{"notes.txt", "settings.json"}));
  // A folder that does not exist gives an empty list and no exception.
  EXPECT_TRUE(LocalDataWipe::RemoveAll((folder_.Path() / "absent").string()).empty());
}

TEST_F(LocalDataWipeTest, BothWipesForgetThePreferences) {
  Engine engine;
  const std::string folder = folder_.Path().string();
  for (auto wipe : {&LocalDataWipe::RemoveDownloadedData, &LocalDataWipe::RemoveAll}) {
    Preferences& preferences = engine.Service<Preferences>();
    // Opened again in each round, so that the second wipe also has a stored value to remove.
    preferences.Open(folder);
    preferences.SetString("NoticeOpen", "1");
    wipe(folder);
    EXPECT_FALSE(preferences.Has("NoticeOpen"));
    // A second object reads the folder afresh, which shows that the value is gone from disk and
    // not merely from the memory of the running service.
    Preferences reopened;
    reopened.Open(folder);
    EXPECT_FALSE(reopened.Has("NoticeOpen"));
  }
}

TEST(DevInputPopupDialogTest, OnlyWholeNumbersParse) {
  EXPECT_EQ(DevInputPopupDialog::ParseInteger("12"), 12);
  EXPECT_EQ(DevInputPopupDialog::ParseInteger("-3"), -3);
  // Text after the digits or a fraction makes the whole input invalid, and a number too large for
  // a 32-bit int is refused, not cut down.
  for (const char* text : {"", "abc", "12a", "1.5", "99999999999"}) {
    EXPECT_FALSE(DevInputPopupDialog::ParseInteger(text)) << text;
  }
}

// Builds one log row from plain layout parts. The message label is then fetched by its path, so
// the tests read what the row really shows.
class LogRowTest : public testing::Test {
 protected:
  LogRowTest() {
    const Box screen = Canvas::Create(engine_.SceneRoot(), "Canvas").Object();
    const Box row = screen.Column("Row").Width(600).Height(96);
    const Box texts = row.Column("Texts");
    piece_ = &row.Add<DevLogHistoryPieceUI>(
        DevLogHistoryPieceUI::View{row.Ui(), *row.Icon("Icon", "", 48), *texts.Text("Title", ""),
                                   *texts.Text("Message", "").Wrap(), row.Tappable()});
    message_ = engine_.SceneRoot().Find("Canvas/Row/Texts/Message")->Get<Label>();
  }

  Engine engine_;
  DevLogHistoryPieceUI* piece_;
  Label* message_;
};

TEST_F(LogRowTest, ShortTraceIsTheFirstLine) {
  EXPECT_EQ(DevLogHistoryPieceUI::ShortTrace("at A\nat B\n"), "at A");
  // A trace without a line break has no short form, and an empty first line gives an empty one
  // too.
  EXPECT_EQ(DevLogHistoryPieceUI::ShortTrace("one line"), "");
  EXPECT_EQ(DevLogHistoryPieceUI::ShortTrace("\nat B"), "");
  EXPECT_EQ(DevLogHistoryPieceUI::ShortTrace(""), "");
}

// The folded text comes from ShortTrace. Each tap switches between that and the full trace, so two
// taps lead back to the start.
TEST_F(LogRowTest, ATapUnfoldsTheWholeTraceAndASecondFoldsIt) {
  piece_->SetEntry({"boom", "at A\nat B", LogLevel::Error});
  EXPECT_EQ(message_->Text(), "at A");
  piece_->OnTap();
  EXPECT_TRUE(piece_->IsExpanded());
  EXPECT_EQ(message_->Text(), "at A\nat B");
  piece_->OnTap();
  EXPECT_EQ(message_->Text(), "at A");
}

TEST_F(LogRowTest, AReusedRowStartsFoldedSoTheFirstTapUnfoldsIt) {
  piece_->SetEntry({"first", "at A\nat B", LogLevel::Error});
  piece_->OnTap();
  // Stands for a row being taken out of use while unfolded. If that state carried over to the next
  // entry, the first tap would fold the row and show the short text.
  piece_->Disable();
  piece_->SetEntry({"second", "at C\nat D", LogLevel::Warning});
  EXPECT_FALSE(piece_->IsExpanded());
  piece_->OnTap();
  EXPECT_EQ(message_->Text(), "at C\nat D");
}

// The overlay gets a function that adds a label whenever it needs another line, so its number of
// labels follows what it is asked to show.
class DebugOverlayTest : public testing::Test {
 protected:
  DebugOverlayTest() {
    const Box screen = Canvas::Create(engine_.SceneRoot(), "Canvas").Object();
    const Box lines = screen.Column("Lines");
    overlay_ = &screen.Add<DebugFightHeroInfo>(DebugFightHeroInfo::View{
        screen.Button("Exit", "x"), [lines]() -> Label& { return lines.Text("Line", "").Verbatim(); }});
  }

  // Imitates a fight with 23 hero lines and 7 for each monster, which makes 30 lines for one
  // monster and 37 for two.
  static std::vector<DebugFightHeroInfo::Line> LinesFor(int monsters) {
    std::vector<DebugFightHeroInfo::Line> lines(23, {"hero", 1});
    for (int i = 0; i < monsters * 7; ++i) lines.push_back({"monster", static_cast<float>(i), true});
    return lines;
  }

  Engine engine_;
  DebugFightHeroInfo* overlay_;
};

TEST_F(DebugOverlayTest, LinesOfAMonsterThatDiedAreHidden) {
  overlay_->ShowLines(LinesFor(2));
  ASSERT_EQ(overlay_->LineCount(), 37);
  overlay_->ShowLines(LinesFor(1));
  // The seven labels of the second monster are hidden but still exist, and the next call with two
  // monsters shows them again.
  for (int i = 0; i < 37; ++i) EXPECT_EQ(overlay_->LineAt(i).Object().IsActive(), i < 30) << i;
  overlay_->ShowLines(LinesFor(2));
  EXPECT_TRUE(overlay_->LineAt(36).Object().IsActive());
}

TEST_F(DebugOverlayTest, EveryValueIsWrittenWhenNothingIsRemembered) {
  // With false as the last argument the text is written whatever was shown before. The -1 in the
  // second call is an ordinary value and is written as well.
  overlay_->SetDebugMessage(0, "크리티컬 확률", 12.5f, false);
  EXPECT_EQ(overlay_->LineAt(0).Text(), "크리티컬 확률 : 12.5");
  overlay_->SetDebugMessage(0, "크리티컬 확률", -1, false);
  EXPECT_EQ(overlay_->LineAt(0).Text(), "크리티컬 확률 : -1");
}

class MonsterPagesTest : public testing::Test {
 protected:
  MonsterPagesTest() {
    data_ = &engine_.PersistentRoot().CreateChild("Data").Add<GameData>();
    // Not fatal, because GoogleTest's ASSERT macros return from the function and so cannot be used
    // in a constructor.
    EXPECT_TRUE(data_->LoadGameData());
    const Box screen = Canvas::Create(engine_.SceneRoot(), "Canvas").Object();
    const Box rows = screen.Column("Rows");
    // The view gets a function that makes a new row on demand, followed by the labels and buttons
    // that it drives.
    view_ = &screen.Add<DevMonsterConfigView>(DevMonsterConfigView::View{
        [rows]() -> DevMonsterConfigView::Row {
          const Box row = rows.Row("Row");
          return {row.Object(),           *row.Text("Name", ""),  *row.Text("Id", ""),
                  *row.Text("ResId", ""), *row.Text("Scale", ""), row.Tappable()};
        },
        screen.Stack("Stage").Add<RigGraphic>(), *screen.Text("ScaleText", ""), screen.Button("Find", "x"),
        screen.Button("Scale", "x"), screen.Button("Previous", "x"), screen.Button("Next", "x")});
  }

  Engine engine_;
  GameData* data_;
  DevMonsterConfigView* view_;
};

TEST_F(MonsterPagesTest, PagesStayInsideTheTableAndShareTheirLastMonster) {
  const int count = data_->MonsterConfigCount();
  ASSERT_GT(count, 2);
  view_->ListFrom(0);
  // A page shows one row more than it moves on by, so its last monster is also the first of the
  // next page. A short table shows fewer rows.
  EXPECT_EQ(view_->ShownRows(), std::min(count, DevMonsterConfigView::kPageStep + 1));
  view_->ListFrom(count - 1);
  EXPECT_EQ(view_->ShownRows(), 1);
  EXPECT_EQ(view_->CurrentViewIndex(), count - 1);
  // An index just before or just after the table is ignored, and the view stays on the page it
  // had.
  for (const int outside : {-1, count}) {
    view_->ListFrom(outside);
    EXPECT_EQ(view_->CurrentViewIndex(), count - 1) << outside;
  }
  // An id that no monster has lists from the top and selects nothing.
  view_->ListById(99'999);
  EXPECT_EQ(view_->CurrentViewIndex(), 0);
  EXPECT_EQ(view_->SelectedId(), 0);
  // The last index is turned into an id here because ListById searches by id, and the page it
  // opens must start at that monster's index.
  const int last = data_->GetAtMonsterConfig(count - 1)->Id;
  view_->ListById(last);
  EXPECT_EQ(view_->CurrentViewIndex(), count - 1);
  EXPECT_EQ(view_->SelectedId(), last);
}

}  // namespace
}  // namespace morvane

#include "platform/gameservice/LocalGameService.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// Both screens list their entries by the titles they are given, and by the id where none is known.
TEST(LocalGameServiceTest, TheSheetsNameEntriesByTheirTitles) {
  SimulatedSheet sheet;
  std::string shown;
  sheet.SetPresenter([&](const SheetRequest& request, const SimulatedSheet::Callback& done) {
    shown = request.Message;
    done(SheetAnswer::Accept);
  });
  LocalGameService service(&sheet);
  service.SetTitles([](const std::string& id) { return id == "board.kills" ? "Most kills" : std::string(); });
  service.Authenticate({});
  service.ReportScore(1200, "board.kills");
  service.ReportScore(7, "board.other");
  service.ReportProgress("kills.500", 100, {});

  service.ShowLeaderboardUI("");
  EXPECT_EQ(shown, "Most kills: 1,200\nboard.other: 7\n");
  service.ShowLeaderboardUI("board.kills");
  EXPECT_EQ(shown, "Most kills: 1,200\n");
  service.ShowAchievementsUI();
  EXPECT_EQ(shown, "kills.500\n");
}

}  // namespace
}  // namespace morvane

/*
 * Runs the game center logic against a local service and checks which kill milestones and scores
 * reach it and which are stored on disk. Each test starts the logic on the persistent root, signs
 * in if it needs to, and reports kill counts. Sign-in is given engine frames to finish, while
 * reports show their effect at once. Settings point at a temporary folder, so a second logic
 * started in the same test finds what the first one stored. The last tests check milestone name
 * parsing and entry titles.
 */
#include "lobby/gameservice/GameCenterLogic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/GameData.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/Settings.h"
#include "lobby/gameservice/GameCenterImplAndroid.h"
#include "lobby/gameservice/GameServiceIds.h"
#include "platform/gameservice/LocalGameService.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

class GameCenterLogicTest : public testing::Test {
 protected:
  GameCenterLogicTest() { Settings::Current() = Settings::Load(folder_.Path().string()); }
  // Settings are global, so they are reset here; this body runs before folder_ is destroyed, and
  // no later test inherits its path.
  ~GameCenterLogicTest() override { Settings::Current() = {}; }

  GameCenterLogic& Start() {
    SceneObject& object = engine_.PersistentRoot().CreateChild("GameCenter");
    GameCenterLogic& logic = object.Add<GameCenterLogic>(std::make_unique<GameCenterImplAndroid>(service_));
    logic.CheckInit();
    return logic;
  }

  void Run(float seconds) { RunFrames(engine_, seconds, 0.1f); }

  void SignIn(GameCenterLogic& logic) {
    logic.SignIn();
    Run(1);
    // A failed ASSERT returns from this helper only, so the calling test still runs on.
    ASSERT_TRUE(logic.IsConnected());
  }

  // Reads the file rather than the logic's memory, so it shows what would survive a restart. Call
  // it after Start, which leaves a readable file even before the first report.
  std::vector<int64_t> StoredCompleted() const {
    std::vector<int64_t> goals;
    const auto stored =
        DataFileManager::Instance().ReadJsonFile<GameCenterAchievements>(GameCenterAchievements::kFileName);
    for (const GameCenterAchievement& entry : stored.value().UserAchievements) {
      if (entry.Completed) goals.push_back(entry.GoalPoint);
    }
    return goals;
  }

  TemporaryFolder folder_;
  Engine engine_;
  LocalGameService service_;
};

TEST_F(GameCenterLogicTest, OneReportCompletesEveryMilestoneReachedAndStoresThemAtOnce) {
  GameCenterLogic& logic = Start();
  EXPECT_TRUE(service_.IsActivated());
  EXPECT_EQ(StoredCompleted(), std::vector<int64_t>{});
  SignIn(logic);
  // 2500 passes the goals 500, 1000 and 2000 but not 3000, so one call must report three
  // achievements.
  logic.UnlockAchievement(2500);
  EXPECT_EQ(service_.Achievements().size(), 3u);
  // The last report of a run is on disk without waiting for another report.
  EXPECT_EQ(StoredCompleted(), (std::vector<int64_t>{500, 1000, 2000}));

  // Simulates a restart: the old logic is destroyed and a frame is run before a new one starts.
  // The new one must take up 3000 as its next goal from the stored data.
  logic.Object().Destroy();
  Run(0.1f);
  const GameCenterLogic& next = Start();
  const auto& milestones = static_cast<const GameCenterImplAndroid&>(next.Impl()).Milestones();
  EXPECT_EQ(milestones.CurrentGoalPoint, 3000);
  EXPECT_EQ(milestones.UserAchievements.size(), 16u);
}

TEST_F(GameCenterLogicTest, StartingLogsOneSummaryOfTheMilestonesAtMost) {
  struct Owner : Tracked {
  } owner;
  int lines = 0;
  // Subscribed before Start so that lines logged during start-up count, whatever their level.
  OnLog().Subscribe(&owner, [&lines](LogLevel, std::string_view) { ++lines; });
  Start();
  EXPECT_LE(lines, 1);
}

TEST_F(GameCenterLogicTest, AReportThePlatformRefusesIsMadeAgainWithTheNextBest) {
  GameCenterLogic& logic = Start();
  SignIn(logic);
  // A refused milestone must not be stored as completed, or it would never be reported again. Here
  // 600 reaches goal 500 and is refused; the later 1200 then completes both 500 and 1000.
  service_.acceptsReports = false;
  logic.UnlockAchievement(600);
  EXPECT_EQ(StoredCompleted(), std::vector<int64_t>{});
  service_.acceptsReports = true;
  logic.UnlockAchievement(1200);
  EXPECT_EQ(StoredCompleted(), (std::vector<int64_t>{500, 1000}));
}

TEST_F(GameCenterLogicTest, NothingIsReportedWithoutSigningIn) {
  GameCenterLogic& logic = Start();
  logic.UnlockAchievement(5000);
  logic.UpdateEnemyKillScore(5000);
  EXPECT_TRUE(service_.Scores().empty());
  EXPECT_TRUE(service_.Achievements().empty());
  // The 5000 reported before signing in is not kept for later: the score ends at 420, and the
  // lower 300 does not replace it.
  SignIn(logic);
  logic.UpdateEnemyKillScore(420);
  logic.UpdateEnemyKillScore(300);
  EXPECT_EQ(service_.Scores().at("morvane.leaderboard.kills"), 420);
}

TEST_F(GameCenterLogicTest, AfterFiveFailedSignInsTheScreensStayQuiet) {
  GameCenterLogic& logic = Start();
  service_.acceptsSignIn = false;
  // Each try gets a second of frames to fail before the next begins. Using up the tries does not
  // set the error yet; the sign-in after them does.
  for (int i = 0; i < GameCenterLogic::kMaxSignInTries; ++i) {
    logic.SignIn();
    Run(1);
  }
  EXPECT_FALSE(logic.IsConnectedError());
  logic.SignIn();
  EXPECT_TRUE(logic.IsConnectedError());
  // The service would accept again from here, so only the logic's own error state can keep the
  // screens closed and the player signed out.
  service_.acceptsSignIn = true;
  logic.ShowAchievementsUI();
  logic.ShowLeaderboardUI();
  Run(1);
  EXPECT_FALSE(logic.IsConnected());
  EXPECT_EQ(service_.ScreensShown(), 0);
}

TEST(GameServiceIdsTest, MilestoneNamesGiveTheirKillCounts) {
  EXPECT_EQ(GameCenterLogic::CalcEnemyKillScoreAchievement("achievement_2000kill"), 2000);
  EXPECT_EQ(GameCenterLogic::CalcEnemyKillScoreAchievement("achievement_kill"), 0);
  // A stray letter among the digits makes the whole name invalid; the leading 20 is not taken as a
  // count.
  EXPECT_EQ(GameCenterLogic::CalcEnemyKillScoreAchievement("achievement_20x00kill"), 0);
  EXPECT_EQ(GameCenterLogic::CalcEnemyKillScoreAchievement("leaderboard"), 0);
}

// The titles that the platform's sheet lists, in the shipped texts: every milestone its count, formatted, the
// leaderboard its name, and nothing for an id the game does not know.
TEST(GameServiceIdsTest, EveryEntryHasItsTitleInTheShippedTexts) {
  Engine engine;
  GameData& data = engine.SceneRoot().CreateChild("GameData").Add<GameData>();
  ASSERT_TRUE(data.LoadGameData()) << data.LoadingError();
  for (const auto& [id, title] : std::vector<std::pair<std::string, std::string>>{
           {"morvane.kills.500", "500 monsters defeated"},
           {"morvane.kills.1000", "1,000 monsters defeated"},
           {"morvane.kills.15000", "15,000 monsters defeated"},
           {"morvane.leaderboard.kills", "Most monsters in one run"},
           {"morvane.kills.16000", ""},
       }) {
    EXPECT_EQ(GameCenterIds::TitleOf(id), title) << id;
  }
  // The list above is only a sample; this loop covers each known entry, so one added without a
  // title fails here under its name.
  for (const GameServiceEntry& entry : GameServiceIds::All()) {
    EXPECT_FALSE(GameCenterIds::TitleOf(entry.platformId).empty()) << entry.name;
  }
}

}  // namespace
}  // namespace morvane

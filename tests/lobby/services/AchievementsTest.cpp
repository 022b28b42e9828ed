/*
 * Exercises achievement counting through a subclass that keeps the records in its own list and
 * captures each sync instead of sending it. Game events raise a record's points, a frame turns a
 * reached goal into a completed level, and changed records are then handed over in a batch whose
 * callback the test answers with success or failure. The tests address records by the ids in the
 * fixture's config, and completed gathers the ids that the completion event reports.
 */
#include "lobby/services/AchievementsLogic.h"

#include <gmock/gmock.h>

#include <climits>

#include "config/GameData.h"
#include "engine/scene/Engine.h"
#include "fight/character/CharLogic.h"
#include "fight/slot/FightNineStoneLogic.h"
#include "fight/slot/NormalSlotmachineLogic.h"
#include "fight/stats/FightMonsterCharacterInfo.h"
#include "lobby/services/Notification.h"
#include "net/player/AchievementRecords.h"
#include "net/wire/ProgressData.h"
#include "tests/config/ConfigFixture.h"
#include "tests/support/fight/IdleCharListener.h"

namespace morvane {
namespace {

// Counts into a list of the test's own and hands every sync to the test.
class TestedAchievements final : public AchievementsLogic {
 public:
  UserAchievementsDataList List;
  std::vector<std::vector<NetAchievementUpdate>> Sent;
  std::function<void(bool)> Reply;

 protected:
  // The method is const, yet the base class counts into the list it returns, hence the cast. List
  // itself is not a const object.
  UserAchievementsDataList* Achievements() const override { return const_cast<UserAchievementsDataList*>(&List); }
  void SendUpdates(std::vector<NetAchievementUpdate> updates, std::function<void(bool)> done) override {
    // Sent keeps each batch, but Reply holds only the latest callback, so a test has to answer a
    // sync before the next one replaces it.
    Sent.push_back(std::move(updates));
    Reply = std::move(done);
  }
};

class AchievementsTest : public testing::Test {
 protected:
  AchievementsTest() {
    // EXPECT is used because gtest's ASSERT macros contain a return and cannot stand in a
    // constructor. The goals of 100 for ids 5 to 7 lie far above the few kills made below, so
    // those tests read plain counts with no level reached, while ids 3 and 4 complete at the first
    // hit.
    EXPECT_TRUE(data.LoadGameData(Document(R"('AchievementsConfigs':[
        {'Id':1,'Condition':'SlotDamage','Goals':[1000,2000000000],'Reward':['Gold','Gold'],'RewardCount':[1,1],
         'RewardDefId':[0,0]},
        {'Id':2,'Condition':'GoldsCollected','Goals':[100,200,1000],'Reward':['Gold','Gold','Gold'],
         'RewardCount':[1,1,1],'RewardDefId':[0,0,0]},
        {'Id':3,'Condition':'DragonLine','Goals':[1]},{'Id':4,'Condition':'6Lines','Goals':[1]},
        {'Id':5,'Condition':'KillCount','Goals':[100]},{'Id':6,'Condition':'NormalDgBossKillCount','Goals':[100]},
        {'Id':7,'Condition':'BossDgBossKillCount','Goals':[100]}])")))
        << data.LoadingError();
    logic.List.BuildIndex();
    logic.OnStartup();
    logic.OnCompletedAchievements.Subscribe(&logic, [this](int id) { completed.push_back(id); });
  }

  const UserAchievementsData& Record(int id) { return *logic.GetAchievements(id); }
  void Frame() { engine.Step(1.0f / 30); }

  // Declaration order matters: the two references below are initialised by creating objects in
  // this engine's scene, so the engine has to come first.
  Engine engine;
  GameData& data = engine.SceneRoot().CreateChild("GameData").Add<GameData>();
  TestedAchievements& logic = engine.SceneRoot().CreateChild("Achievements").Add<TestedAchievements>();
  std::vector<int> completed;
};

TEST_F(AchievementsTest, AHugeSlotHitCountsAsTheLargestCount) {
  // 2^31 is one more than INT_MAX and would turn negative in a 32-bit int, so the count has to
  // stop at INT_MAX. The second hit also adds to a record that is already at that limit.
  logic.OnHeroCharSlotAttack(uint64_t{1} << 31);
  EXPECT_EQ(Record(1).AchievePoint, INT_MAX);
  logic.OnHeroCharSlotAttack((uint64_t{1} << 32) + 7);  // Its low 32 bits would be 7.
  EXPECT_EQ(Record(1).AchievePoint, INT_MAX);
}

TEST_F(AchievementsTest, ProgressThatTheServerDidNotTakeIsSentAgain) {
  logic.OnAddPossessionsGroup(PossessionType::Gold, 40);
  ASSERT_EQ(logic.Sent.size(), 1U);
  // The fields are matched by position: achievement id, points, completed levels.
  EXPECT_THAT(logic.Sent[0], testing::ElementsAre(testing::FieldsAre(2, 40, 0)));
  logic.Reply(false);

  logic.OnAddPossessionsGroup(PossessionType::Jewel, 5);  // Counts for nothing, and checks nothing.
  EXPECT_EQ(logic.Sent.size(), 1U);
  logic.OnFireLobbyGacha(1);  // No achievement of its own, but a check: the failed record goes along.
  ASSERT_EQ(logic.Sent.size(), 2U);
  EXPECT_THAT(logic.Sent[1], testing::ElementsAre(testing::FieldsAre(2, 40, 0)));
  logic.Reply(true);
  // The server has taken the record now, so the same check finds nothing left to send.
  logic.OnFireLobbyGacha(1);
  EXPECT_EQ(logic.Sent.size(), 2U);
}

TEST_F(AchievementsTest, ALargeGainReachesOneLevelAFrameAndIsSentAfterTheLast) {
  // 250 passes the goals 100 and 200 but not 1000. Each frame completes one level, so id 2 is
  // reported twice, and the sync waits until no reached level is left: one update with 250 points
  // and 2 levels, not one for each level.
  logic.OnAddPossessionsGroup(PossessionType::Gold, 250);
  EXPECT_TRUE(logic.Sent.empty());
  Frame();
  EXPECT_THAT(completed, testing::ElementsAre(2));
  EXPECT_EQ(Record(2).LevelCompletionNotified, 1);
  EXPECT_TRUE(logic.Sent.empty());
  Frame();
  EXPECT_THAT(completed, testing::ElementsAre(2, 2));
  ASSERT_EQ(logic.Sent.size(), 1U);
  EXPECT_THAT(logic.Sent[0], testing::ElementsAre(testing::FieldsAre(2, 250, 2)));
  Frame();
  EXPECT_EQ(completed.size(), 2U);
  EXPECT_EQ(Record(2).GoalPoint, 1000);
}

TEST_F(AchievementsTest, InsideAFightNothingIsSentUntilItEnds) {
  logic.OnEnterFightScene(DungeonIds::NormalDungeon);
  // The first three of the nine cells are equal and form one line, enough for id 3 but not for id
  // 4.
  NormalSlotmachineLogic::Grid grid{1, 1, 1, 5, 6, 7, 8, 5, 6};
  struct Stones final : IFightNineStoneLogicContext {
    int GetSwordCategoryScore() const override { return 0; }
    int GetPotionCategoryScore(int) const override { return 0; }
    int GetKingCountScore(int) const override { return 0; }
    // The other scores are 0, so the line is the only thing that can score.
    int GetLineMatchScore(NineStoneIds) const override { return 1; }
    int GetFullSwordCategoryScore() const override { return 0; }
    float GetNineStoneSlotPercent(NineStoneIds) const override { return 0; }
  } stones;
  NormalSlotmachineLogic result(stones);
  result.SetData(grid);
  result.FindResults();
  logic.OnSlotmachineResult({.valueList = NormalSlotmachineLogic::kValues, .result = &result}, 0);
  Frame();
  EXPECT_THAT(completed, testing::ElementsAre(3));  // A full king line; not six lines.
  // The level is completed and reported during the fight while its sync is held back. Leaving
  // sends it at once, with no further frame.
  EXPECT_TRUE(logic.Sent.empty());
  logic.OnExitFightScene();
  ASSERT_EQ(logic.Sent.size(), 1U);
  EXPECT_THAT(logic.Sent[0], testing::ElementsAre(testing::FieldsAre(3, 1, 1)));
}

TEST_F(AchievementsTest, NothingCountsAfterARestart) {
  // After the cleanup a gain of 500, which would otherwise pass the goals 100 and 200, must change
  // neither the record nor the list of syncs.
  logic.DoClenup();
  logic.OnAddPossessionsGroup(PossessionType::Gold, 500);
  EXPECT_EQ(Record(2).AchievePoint, 0);
  EXPECT_TRUE(logic.Sent.empty());
}

TEST_F(AchievementsTest, OnlyABossCountsAsABossInEitherDungeonAndOnlyTheNormalDungeonCountsKills) {
  FightMonsterCharacterInfo small, boss;
  // The two infos differ only in FightCharType, so it alone decides which of them counts as a
  // boss.
  small.Id = boss.Id = 1;
  small.HP = small.MaxHP = boss.HP = boss.MaxHP = 10;
  small.FightCharType = FightCharacterType::SmallBossMonster;
  boss.FightCharType = FightCharacterType::BossMonster;
  IdleCharListener nobody;
  CharLogic smallBoss(nobody), realBoss(nobody);
  smallBoss.InitCharLogic(false, 1, small);
  realBoss.InitCharLogic(false, 2, boss);

  logic.OnEnterFightScene(DungeonIds::NormalDungeon);
  logic.OnMonsterDead(DungeonIds::NormalDungeon, smallBoss);
  logic.OnMonsterDead(DungeonIds::NormalDungeon, realBoss);
  // In the boss dungeon a boss killed on screen counts as one swept does, and no kill counts for the best run.
  logic.OnEnterFightScene(DungeonIds::BossDungeon);
  logic.OnMonsterDead(DungeonIds::BossDungeon, smallBoss);
  logic.OnMonsterDead(DungeonIds::BossDungeon, realBoss);
  logic.OnBossMonsterKill(DungeonIds::BossDungeon, true);
  // The gold dungeon counts neither.
  logic.OnMonsterDead(DungeonIds::GoldDungeon, realBoss);
  // Record 5 has both kills of the normal dungeon, the small boss included. Record 6 has only the
  // real boss there. Record 7 has the real boss killed in the boss dungeon and the one reported
  // through OnBossMonsterKill.
  EXPECT_EQ(Record(5).AchievePoint, 2);
  EXPECT_EQ(Record(6).AchievePoint, 1);
  EXPECT_EQ(Record(7).AchievePoint, 2);
}

}  // namespace
}  // namespace morvane

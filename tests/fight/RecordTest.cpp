/*
 * Checks the amounts and items that a fight leaves in its FightData, and the rules by which
 * monsters drop them. Amounts are int and stop at INT_MAX, both in a PossessionLogic of its own
 * and in the sums that a FightData makes over its groups and the player's purse. The sweep test
 * takes the longer path, from loaded boss rows through the result logic into the record. The drop
 * tests drive FightNormalDungeonDropItemLogic by hand, in the order InitLogic, then kill counts,
 * then tries.
 */
#include <gmock/gmock.h>

#include <climits>

#include "fight/record/FightBossDungeonResultLogic.h"
#include "fight/record/FightData.h"
#include "fight/record/FightNormalDungeonDropItemLogic.h"
#include "tests/fight/FightFixture.h"

namespace morvane {
namespace {

using Group = FightData::TakePossessionsGroup;

class RecordTest : public FightFixture {};

TEST_F(RecordTest, CurrencySaturatesInsteadOfOverflowing) {
  PossessionLogic amounts;
  // INT_MAX - 5 plus 10 would overflow an int, so the sum stops at INT_MAX and the 5 over are
  // forgotten: taking 10 away then gives INT_MAX - 10, not INT_MAX - 5.
  amounts.AddPossessionOf(PossessionType::Gold, INT_MAX - 5);
  amounts.AddPossessionOf(PossessionType::Gold, 10);
  EXPECT_EQ(amounts.GetPossessionOf(PossessionType::Gold), INT_MAX);
  amounts.AddPossessionOf(PossessionType::Gold, -10);
  EXPECT_EQ(amounts.GetPossessionOf(PossessionType::Gold), INT_MAX - 10);

  player.Gold = 2'000'000'000;
  FightData record(player);
  record.Init(true, 0);
  // Enemy and Extra are kept apart: CurrentEnemy sees the first amount alone, while CurrentFight
  // adds both.
  record.AddPossessionOf(PossessionType::Gold, 1'500'000'000, Group::Enemy);
  record.AddPossessionOf(PossessionType::Gold, 100, Group::Extra);
  EXPECT_EQ(record.GetPossessionOf(PossessionType::Gold, FightData::CurrentEnemy), 1'500'000'000);
  EXPECT_EQ(record.GetPossessionOf(PossessionType::Gold, FightData::CurrentFight), 1'500'000'100);
  // 2,000,000,000 of the player's and 1,500,000,100 of the fight's make 3,500,000,100, above the
  // 2,147,483,647 that an int holds. The sum over several sources must be limited too, even where
  // each part fits.
  EXPECT_EQ(record.GetPossessionOf(PossessionType::Gold, FightData::CurrentFight | FightData::CurrentUser), INT_MAX);
  EXPECT_EQ(record.GetPossessionOf(PossessionType::Jewel, FightData::CurrentFight | FightData::CurrentUser), 0);
}

TEST_F(RecordTest, ALongSweepSaturatesItsGold) {
  Load(R"('BossDungeonStageConfig':[{'BossStage':1,'StageLevel':1,'RewardType':'Jewel','RewardCount':3}],
          'BossDgnMonster':[{'BossStageNumber':1,'Stage':1,'Substage':1,'MonsterCount':2,'MonsterId':1,
                             'Monster2Id':1,'Gold':300000,'MonsterType':'BossMonster'}])");
  FightData record(player);
  record.Init(false, 0);
  // With BossLevelsCleared not yet set, the sweep is refused and returns false.
  EXPECT_FALSE(FightBossDungeonSweepResultLogic({config, player, achievements}, 1, 1).OnFireFightResult(record, 1));

  player.BossLevelsCleared = true;
  const FightBossDungeonSweepResultLogic sweep({config, player, achievements}, 1, 1);
  ASSERT_TRUE(sweep.OnFireFightResult(record, 2));  // 2 waves of 2, twice: 8 kills.
  EXPECT_EQ(record.NumMonstersKilled, 8);
  EXPECT_EQ(record.GetPossessionOf(PossessionType::Gold, FightData::CurrentFight), 8 * 300000);
  // The level's 3 jewels are given once for each sweep, and the two lots arrive as one drop of 6.
  EXPECT_THAT(record.DropItems(), testing::ElementsAre(FightDropItemInfo{RewardItemType::Jewel, 0, 6}));

  record.Init(false, 0);
  // 8,000 times 300,000 is 2,400,000,000, which is past INT_MAX, so a product taken in plain int
  // would already be wrong before the record could limit it.
  ASSERT_TRUE(sweep.OnFireFightResult(record, 2000));  // 8,000 kills of 300,000 gold each.
  EXPECT_EQ(record.GetPossessionOf(PossessionType::Gold, FightData::CurrentFight), INT_MAX);
}

TEST_F(RecordTest, ARowWithAChanceButNoCountDropsNothing) {
  Load("'PartsConsumItemConfigs':[{'ItemNumber':30,'NormalDungeonDrop':['1~5']}]");
  FightNormalDungeonDropItemLogic drops(config);
  drops.InitLogic();
  FightMonsterCharacterInfo monster;
  // A chance of 100 leaves the count as the one thing that can stop a drop; the 50 tries keep a
  // lucky draw from hiding a mistake.
  monster.ItemDropProb = monster.SoulStoneProb = 100;
  for (const int maximum : {0, -3}) {
    monster.ItemDropMaxCount = monster.SoulStoneMaxCount = maximum;
    for (int i = 0; i < 50; ++i) {
      EXPECT_EQ(drops.TryConsumItemDrop(monster), std::nullopt);
      EXPECT_EQ(drops.TrySoulStoneDrop(monster), std::nullopt);
    }
  }
  // With a count of 1 the same monster does drop, which shows that the nulls above came from the
  // count. Item 30 is the one item loaded, so the result does not depend on the dice.
  monster.ItemDropMaxCount = 1;
  EXPECT_EQ(drops.TryConsumItemDrop(monster), (FightDropItemInfo{RewardItemType::PartsConsumItem, 30, 1}));
}

TEST_F(RecordTest, JewelsAndTimePiecesComeAtTheirIntervals) {
  Load(R"('NormalDungeonFightConfig':{'BonusBossJewel':7,'JewelIntervalBegin':10,'JewelIntervalCount':5,
          'JewelCount':2,'FirstTimePieceDropInterval':30,'TimePieceDropInterval':100,'TimePieceDropCount':3})");
  FightNormalDungeonDropItemLogic drops(config);
  drops.InitLogic();
  FightMonsterCharacterInfo monster, boss;
  boss.FightCharType = FightCharacterType::BossMonster;
  std::vector<int> jewelKills, timePieceKills;
  int timePieces = 0;
  for (int kill = 1; kill <= 200; ++kill) {
    // The kill is counted before the tries, so both of them see the number of the kill that has
    // just happened.
    drops.UpdateMonsterKillCount();
    // The boss at kill 50 pays outside the interval and does not restart it: 49 is followed by 50
    // and then 54, not 55. The interval counts kill 10 as its first, so 10 to 14 make the first
    // five.
    if (drops.TryJewelDrop(kill == 50 ? boss : monster) > 0) jewelKills.push_back(kill);
    if (const int pieces = drops.TryTimePieceDrop(); pieces > 0) {
      timePieceKills.push_back(kill);
      timePieces += pieces;
    }
  }
  // Every fifth kill from the tenth on, and the boss.
  EXPECT_EQ(jewelKills, (std::vector{14,  19,  24,  29,  34,  39,  44,  49,  50,  54,  59,  64,  69,
                                     74,  79,  84,  89,  94,  99,  104, 109, 114, 119, 124, 129, 134,
                                     139, 144, 149, 154, 159, 164, 169, 174, 179, 184, 189, 194, 199}));
  // The first piece comes at kill 30, but the long interval is counted from the start of the fight
  // and not from there, or the next would come at 130.
  EXPECT_EQ(timePieceKills, (std::vector{30, 100, 200}));
  EXPECT_EQ(timePieces, 1 + 3 + 3);
}

TEST_F(RecordTest, DropsOfOneItemAddUpAndKindsNoFightYieldsAreIgnored) {
  FightData record(player);
  record.Init(false, 0);
  EXPECT_TRUE(record.BuildDropItem().empty());
  record.AddDropItem({RewardItemType::SoulStone, 2, 3});
  record.AddDropItem({RewardItemType::PartsConsumItem, 30, 1});
  // Same kind and same number as the first drop, so its 3 grows to 7 and it keeps its place at the
  // front of the list.
  record.AddDropItem({RewardItemType::SoulStone, 2, 4});
  record.AddDropItem({RewardItemType::PartsBuildBuffItem, 5, 1});
  record.AddDropItem({RewardItemType::NineStoneItem, 9, 1});
  EXPECT_THAT(record.DropItems(), testing::ElementsAre(FightDropItemInfo{RewardItemType::SoulStone, 2, 7},
                                                       FightDropItemInfo{RewardItemType::PartsConsumItem, 30, 1}));
  // Values outside the known kinds, a negative one among them, must read as 0 and not reach past
  // the stored amounts.
  EXPECT_EQ(record.GetPossessionOf(PossessionType(7), FightData::CurrentFight), 0);
  EXPECT_EQ(record.GetPossessionOf(PossessionType(-1), FightData::CurrentFight), 0);
}

}  // namespace
}  // namespace morvane

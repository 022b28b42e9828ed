/*
 * Tests the gold dungeon roll and the lookups of the dungeon tables. The roll tests repeat many
 * rolls and rerolls with a fixed random seed and hold each result against one shared set of
 * fairness rules. The table tests separate two kinds of lookup: tables in which a row counts only
 * at the place that its number names, and tables that are searched.
 */
#include <set>

#include "config/dungeons/GoldDungeonRoll.h"
#include "tests/config/ConfigFixture.h"

namespace morvane {

namespace {

// The test's own slot type; the roll is a template and works on these members by name, so they
// cannot be renamed alone.
struct RolledSlot {
  int DungeonId = 0;
  std::vector<int> FightHeroIDs;
  int NumBuyTryCount = 0;
  int NumCurrentTicket = 0;
};

// A fair board has three different dungeons, two different heroes in each slot, and no hero in
// more than two slots. Three slots make six places for four heroes, so some repetition cannot be
// avoided.
void ExpectFairSlots(const std::vector<RolledSlot>& slots) {
  std::set<int> dungeons;
  std::multiset<int> heroes;
  for (const RolledSlot& slot : slots) {
    EXPECT_THAT(slot.DungeonId, testing::AnyOf(1, 2, 3, 4, 6, 8, 9, 10));
    // The size must be asserted before the two elements are read by index below.
    ASSERT_THAT(slot.FightHeroIDs, testing::AllOf(testing::SizeIs(2), testing::Each(testing::AnyOf(1, 2, 3, 4))));
    EXPECT_NE(slot.FightHeroIDs[0], slot.FightHeroIDs[1]);
    dungeons.insert(slot.DungeonId);
    heroes.insert(slot.FightHeroIDs.begin(), slot.FightHeroIDs.end());
  }
  EXPECT_EQ(dungeons.size(), 3U);
  for (const int hero : heroes) EXPECT_LE(heroes.count(hero), 2U);
}

}  // namespace

using DungeonTest = ConfigFixture;

TEST_F(DungeonTest, GoldSlotsStayFairThroughRerolls) {
  Random random(7);
  for (int day = 0; day < 200; ++day) {
    auto slots = GoldDungeonRoll::BuildGoldDungeonSlotData<RolledSlot>(random);
    ExpectFairSlots(slots);
    const int before = slots[1].DungeonId;
    --slots[1].NumCurrentTicket;
    ASSERT_TRUE(GoldDungeonRoll::ReBuildGoldDungeonPlayerSlot(1, slots, random));
    ExpectFairSlots(slots);
    EXPECT_NE(slots[1].DungeonId, before);
    EXPECT_EQ(slots[1].NumCurrentTicket, 2);
    // Slots are numbered from 0, so 3 lies past the last one and the reroll is refused.
    EXPECT_FALSE(GoldDungeonRoll::ReBuildGoldDungeonPlayerSlot(3, slots, random));
  }
  EXPECT_TRUE(GoldDungeonRoll::BuildGoldDungeonPlayerData({2, 2, 2, 0}, {1}, 1, random).empty());
}

// The first slot opens first; a player with one hero can fight it every day, and after every fight there.
TEST_F(DungeonTest, TheFirstGoldSlotHasAHeroThatThePlayerHas) {
  Random random(11);
  for (const int mine : {1, 2, 3, 4}) {
    GoldDungeonRoll::OwnedHeroes owned{};
    // Heroes count from 1 and the array from 0: hero 4 sets owned[3].
    owned[static_cast<size_t>(mine - 1)] = true;
    for (int day = 0; day < 100; ++day) {
      auto slots = GoldDungeonRoll::BuildGoldDungeonSlotData<RolledSlot>(owned, random);
      ExpectFairSlots(slots);
      ASSERT_EQ(slots[0].FightHeroIDs[0], mine);
      for (int fight = 0; fight < 4; ++fight) {
        // The rerolls go through slots 0, 1, 2 and 0 again. A fresh board has the owned hero in
        // first place, but after a reroll it only has to be one of the two heroes of slot 0.
        ASSERT_TRUE(GoldDungeonRoll::ReBuildGoldDungeonPlayerSlot(fight % 3, slots, owned, random));
        ExpectFairSlots(slots);
        ASSERT_THAT(slots[0].FightHeroIDs, testing::Contains(mine));
      }
    }
  }
}

TEST_F(DungeonTest, NumberedTablesAreNotSearched) {
  Load(R"('NormalDgnSlotMissions':[{'fight stage':1,'gold max':8},{'fight stage':3},{'fight stage':2}],
    'BossFightConfigs':[{'BossStage':1,'CharResID':101},{'BossStage':3}],
    'BossDungeonStageConfig':[{'BossStage':1,'StageLevel':1,'RewardType':'Gold','RewardDefID':7},
      {'BossStage':1,'StageLevel':3,'RewardType':'Relic','RewardDefID':7},
      {'BossStage':2,'StageLevel':1,'RewardType':'Relic','RewardDefID':7}])");
  EXPECT_EQ(data.GetNormalDungeonSlotMiisionWithStage(1)->GoldMaxValue, 8);
  // Stages 3 and 2 are in the document but each stands in the other's place, so neither is found.
  for (const int stage : {0, 2, 3, 4}) EXPECT_FALSE(data.GetNormalDungeonSlotMiisionWithStage(stage));

  const BossDungeonFightConfig& boss = data.BossDungeonFightStageConfig();
  EXPECT_EQ(boss.FindFightConfig(1)->CharResID, 101);
  EXPECT_FALSE(boss.FindFightConfig(2));
  EXPECT_EQ(boss.FindBossStage(2, 1), &boss.StageConfigs[2]);
  // Level 3 of stage 1 is stored second, so asking for 3 finds nothing, and neither does asking
  // for 2.
  for (const int level : {0, 2, 3}) EXPECT_EQ(boss.FindBossStage(1, level), nullptr);
  // The first row also gives item 7, but as Gold; the first Relic row is the answer, ahead of the
  // one for stage 2.
  EXPECT_EQ(boss.SearchBossStageLevelFromRewardRelic(7), &boss.StageConfigs[1]);
}

TEST_F(DungeonTest, SearchedTables) {
  Load(R"('fightSceneBg':[{'stage':2,'ref stage':1},{'stage':3,'ref stage':9},
      {'stage':1,'layer type':['Fixed'],'scroll speed':[0.5]}],
    'NormalDungeonMedalConfigs':[{'Stage':1,'SubStage':2,'Count':5},{'Stage':2,'SubStage':2,'Count':6}],
    'GoldDungeonTicketBuyConfigs':[{'TryCount':2,'Price':40}],'GoldDgnMonster':[{'Gold':10,'GoldLv':2}])");
  // Stage 2 shows the setting of stage 1 even though that row comes later in the document. Stage 3
  // refers to a stage 9 that does not exist, so it yields null.
  EXPECT_EQ(data.FindFightSceneBg(2)->ScrollSpeedAt(0), 0.5f);
  // Only layer 0 is listed; a layer past the list counts as Scroll.
  EXPECT_EQ(data.FindFightSceneBg(1)->LayerTypeAt(1), FightSceneBgLayerType::Scroll);
  EXPECT_EQ(data.FindFightSceneBg(3), nullptr);
  EXPECT_EQ(data.GetNormalDungeonHeroMedalDropConfigs(2, 2)->Count, 6);
  EXPECT_EQ(data.GetNormalDungeonHeroMedalDropConfigs(3, 2), nullptr);
  EXPECT_EQ(data.GetGoldDungeonEnterCoinCostConfig(2)->Price, 40);
  // A try count must match exactly: 1 is not served by the row for 2.
  EXPECT_FALSE(data.GetGoldDungeonEnterCoinCostConfig(1));
  const DungeonMonsterConfig& row = data.GoldDungeonMonsterConfigs().front();
  // Gold grows from level 1: 10 + 3 * 2 = 16.
  EXPECT_EQ(row.GoldAtLevel(4), 16);
}

}  // namespace morvane

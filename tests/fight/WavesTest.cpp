/*
 * Checks which waves FightViewLogicData sends into the simulation for a given dungeon and number
 * of earlier kills. A test loads its rows and calls FirstEnemies, which prepares, starts and
 * updates once, and then compares the enemies' ResId values, the skipped count, the game state or
 * the mini map. Tests that try several dungeons share one simulation and clean it up before each
 * of them.
 */
#include "fight/waves/FightViewLogicData.h"

#include <gmock/gmock.h>

#include "tests/fight/FightFixture.h"

namespace morvane {
namespace {

// Level 1 of boss 1: a wave of two monsters (1 and 1), then one of monster 2, then one of monster 3, each in a
// sub-stage of its own so that nothing is shuffled.
constexpr std::string_view kBossLevel = R"(
  'monsters':[{'Id':1,'ResId':11,'MaxHp':50},{'Id':2,'ResId':12,'MaxHp':50},{'Id':3,'ResId':13,'MaxHp':50}],
  'BossDgnMonster':[
    {'BossStageNumber':1,'Stage':1,'Substage':1,'MonsterCount':1,'MonsterId':1,'MonsterLv':1,'Monster2Id':1,
     'Monster2Lv':1},
    {'BossStageNumber':1,'Stage':1,'Substage':2,'MonsterCount':1,'MonsterId':2,'MonsterLv':1},
    {'BossStageNumber':1,'Stage':1,'Substage':3,'MonsterCount':1,'MonsterId':3,'MonsterLv':1,'MonsterType':'BossMonster'},
    {'BossStageNumber':2,'Stage':1,'Substage':1,'MonsterCount':1,'MonsterId':3,'MonsterLv':1}])";

class WavesTest : public FightFixture {
 protected:
  // The look of every enemy on the lane once the fight has had a step.
  std::vector<int> FirstEnemies(EnterDungeonInfo dungeon) {
    // The waves must be prepared before the simulation starts; the update after that puts the
    // first wave on the lane, or ends the stage if there is none.
    waves.PrepareGameStart(dungeon);
    simulation.Start();
    waves.Update();
    std::vector<int> looks;
    simulation.ForEachCharacters(false, [&](const CharLogic& enemy) { looks.push_back(enemy.ResId()); });
    return looks;
  }

  // Works on the simulation of the base fixture, which is built before this member and destroyed
  // after it.
  FightViewLogicData waves{simulation};
};

TEST_F(WavesTest, AResumedBossLevelSkipsOnlyTheWavesItsKillsCover) {
  Load(std::string(kBossLevel));
  struct Case {
    int killed;
    int skipped;
    std::vector<int> enemies;
  };
  // A wave is skipped only when the kills cover all of it. One kill is half of the first wave, so
  // both monsters return and nothing is skipped; three kills cover 2 + 1 and leave monster 3. The
  // level has four monsters, so 40 kills still skip 4, and -1 counts as none.
  const Case cases[] = {
      {-1, 0, {11, 11}},  // A cleared level's record.
      {0, 0, {11, 11}},  {1, 0, {11, 11}}, {2, 2, {12}}, {3, 3, {13}}, {4, 4, {}}, {40, 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.killed);
    simulation.DoCleanupCurrentGame();
    const auto enemies = FirstEnemies(
        {.DungeonId = DungeonIds::BossDungeon, .Stage = 1, .BossNumber = 1, .CurrentEnemyIndex = c.killed});
    EXPECT_EQ(waves.NumSkippedMonsters(), c.skipped);
    EXPECT_EQ(enemies, c.enemies);
    EXPECT_EQ(simulation.GameState(),
              c.enemies.empty() ? FightViewLogicState::StageGameOver : FightViewLogicState::Fighting);
  }
}

TEST_F(WavesTest, TheMiniMapCountsTheWholeLevel) {
  Load(std::string(kBossLevel));
  FirstEnemies({.DungeonId = DungeonIds::BossDungeon, .Stage = 1, .BossNumber = 1, .CurrentEnemyIndex = 3});
  const FightStageMiniMapInfo& map = waves.FightStageMinimapInfo();
  // Resuming after three kills leaves one monster to fight, but the map still shows 2 + 1 + 1. The
  // row of boss 2 is not counted.
  EXPECT_EQ(map.MonsterCount, 4);
  EXPECT_EQ(map.BossMonsterResID, 13);
  EXPECT_EQ(map.StageIndex, 1);
}

TEST_F(WavesTest, ADungeonWithoutRowsEndsCleanly) {
  Load(std::string(kBossLevel));
  // Three ways to have no rows: no dungeon at all, a kind for which nothing was loaded, and a
  // stage that the boss rows do not reach. Each must end the stage at the first update instead of
  // waiting for enemies.
  for (const EnterDungeonInfo& dungeon :
       {EnterDungeonInfo{.DungeonId = DungeonIds::None}, EnterDungeonInfo{.DungeonId = DungeonIds::NormalDungeon},
        EnterDungeonInfo{.DungeonId = DungeonIds::BossDungeon, .Stage = 9}}) {
    simulation.DoCleanupCurrentGame();
    EXPECT_THAT(FirstEnemies(dungeon), testing::IsEmpty());
    EXPECT_EQ(simulation.GameState(), FightViewLogicState::StageGameOver);
    EXPECT_EQ(waves.FightStageMinimapInfo().MonsterCount, 0);
  }
}

}  // namespace
}  // namespace morvane

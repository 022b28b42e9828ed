// Whole fights on the configuration that comes with the game, played as a player on auto spin would.
#include <gmock/gmock.h>

#include "config/Records.h"
#include "fight/record/FightBossDungeonResultLogic.h"
#include "fight/slot/NormalSlotmachineLogic.h"
#include "tests/fight/FightFixture.h"
#include "tests/support/fight/HeadlessFight.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

// Heroes are numbered from kFirstHero to kHeroCount without gaps; the loop over all heroes relies
// on it.
constexpr int kFirstHero = 1;
constexpr int kHeroCount = 4;
constexpr int kLastStage = 20;

// Each test gets a new player, so growth and switches set in one do not reach the next. The random
// generator is global and is not reset here, which is why tests that need fixed dice seed it
// themselves.
class ShippedContentTest : public testing::Test {
 protected:
  SimulatedPlayer player{ShippedConfig()};
};

TEST_F(ShippedContentTest, TheSameSeedPlaysTheSameFight) {
  const auto play = [this] {
    // Seeded before the fight is made, so that draws made while it is built or prepared repeat as
    // well.
    Random::Global().Seed(42);
    NormalFight fight(player.Services());
    HeadlessRunner runner(fight);
    EXPECT_TRUE(fight.Prepare(kFirstHero));
    runner.Start();
    runner.Run();
    fight.CalcResult();
    const FightData& record = fight.CurrentFightData();
    return std::tuple(runner.Seconds(), record.NumMonstersKilled, record.GainedPossessionOf(PossessionType::Gold),
                      record.DropItems().size(), runner.Slots.SpinsStarted);
  };
  const auto first = play();
  // Two fights in which nothing happened would also be equal, so the first must show more than ten
  // spins and ten kills. The indices follow the tuple above: 4 is SpinsStarted and 1 is
  // NumMonstersKilled.
  EXPECT_GT(std::get<4>(first), 10);  // It spun,
  EXPECT_GT(std::get<1>(first), 10);  // killed,
  EXPECT_EQ(play(), first);           // and does it again.
}

TEST_F(ShippedContentTest, APotionDoesNotHealADeadHero) {
  NormalFight fight(player.Services());
  HeadlessRunner runner(fight);
  ASSERT_TRUE(fight.Prepare(kFirstHero));
  runner.Start();
  HeroCharLogic& hero = *fight.Hero();
  NormalSlotmachineLogic grid(fight.NineStoneLogic());
  grid.SetData({5, 6, 7, 9, 9, 8, 6, 7, 5});  // Two potions leading the middle row.
  grid.FindResults();
  // The spin holds a pointer to the grid, so the grid must outlive it and have its results found
  // before the spin is handed over.
  const SlotMachineSpinInfo spin{.valueList = NormalSlotmachineLogic::kValues, .result = &grid};

  // Half health leaves room for the gain to show.
  hero.SetHp(hero.MaxHp() / 2);
  fight.Runner().OnSlotmachineResult(spin, 0);
  const ConfigInfo& config = ShippedConfig().AppConfig();
  EXPECT_EQ(hero.Hp(), hero.MaxHp() / 2 + config.PotionHpRechargeX2);

  // The very spin that healed the hero above is played again, so death alone can explain why Hp
  // stays at 0.
  hero.SetHp(0);
  ASSERT_TRUE(hero.IsDead());
  fight.Runner().OnSlotmachineResult(spin, 0);
  EXPECT_EQ(hero.Hp(), 0);
  EXPECT_FALSE(hero.IsActiveState());
}

TEST_F(ShippedContentTest, GoldAndBossFightsRunToTheirEnd) {
  player.GrowEvenly(kFirstHero, 30);
  // One seed serves both fights: the boss fight goes on from wherever the gold fight left the
  // generator, so a change in how many numbers the first draws changes the dice of the second.
  Random::Global().Seed(5);
  GoldFight gold(player.Services());
  HeadlessRunner goldRunner(gold);
  ASSERT_TRUE(gold.Prepare(kFirstHero, 1));
  goldRunner.Start();
  goldRunner.Run(600);
  // Gold alone would not prove an end, since a fight that is still going can have gained some.
  EXPECT_TRUE(gold.IsGameOver());
  EXPECT_GT(gold.CurrentFightData().GainedPossessionOf(PossessionType::Gold), 0);

  BossFight boss(player.Services());
  HeadlessRunner bossRunner(boss);
  ASSERT_TRUE(boss.Prepare(kFirstHero, 1, 1, 0));
  bossRunner.Start();
  bossRunner.Run(1800);
  EXPECT_TRUE(boss.IsGameOver());
  boss.CalcResult();
  EXPECT_GT(bossRunner.Slots.SpinsStarted, 0);
  EXPECT_GT(boss.CurrentFightData().NumMonstersKilled, 0);
}

// A boss level's reward reaches the player only as a fight drop, so a kind the drops leave out would be lost.
TEST_F(ShippedContentTest, EveryBossLevelRewardIsKeptAsADrop) {
  const ConfigLookups& config = ShippedConfig();
  for (const BossDungeonStageConfig& level : config.BossDungeonFightStageConfig().StageConfigs) {
    // Drops add up within a record, so each level needs a fresh one: the matcher accepts exactly
    // one item, and a reward left over from the level before would fail it.
    FightData record(player);
    record.Init(false, 0);
    FightBossDungeonResultLogic(config, level.BossStageNumber, level.StageLevel).OnFireFightResult(record, 1, true);
    EXPECT_THAT(record.DropItems(),
                testing::ElementsAre(FightDropItemInfo{level.RewardType, level.RewardDefID, level.RewardCount}))
        << level.BossStageNumber << "-" << level.StageLevel;
  }
}

// The goals of the tuning; docs/fight.md has the figures behind them.
TEST_F(ShippedContentTest, ANewHeroLastsAFewMinutesBeatsTheFirstBossAndCanPayForALevel) {
  const RunAverages runs = AverageNormalRuns(player.Services(), kFirstHero, 6);
  EXPECT_GE(runs.Minutes, 2);
  EXPECT_LE(runs.Minutes, 5);
  // As a share of six runs this asks for five: 5/6 is 0.83, while 4/6 is 0.67.
  EXPECT_GE(runs.FirstBossShare, 0.8f);
  EXPECT_LT(runs.FurthestStage, 10);  // Stage 10 needs upgrades.
  EXPECT_GE(runs.Gold, ShippedConfig().GetHeroLevelUpCostInfo(2)->Price);

  // Switched off only after the first average is taken, because both use the same player. Against
  // 100 idle kills, spinning would have to bring more than 150.
  player.AutoSpin = false;
  const RunAverages idle = AverageNormalRuns(player.Services(), kFirstHero, 6, false);
  EXPECT_GT(runs.Kills, 1.5f * idle.Kills);
}

TEST_F(ShippedContentTest, EveryHeroCanGrowToTheLastStage) {
  for (int hero = kFirstHero; hero <= kHeroCount; ++hero) {
    SCOPED_TRACE(hero);
    // The hero is measured at 30 first and at the maximum afterwards, as both growths act on the
    // same player.
    player.GrowEvenly(hero, 30);
    EXPECT_GE(AverageNormalRuns(player.Services(), hero, 3).Stage, 8);
    player.GrowEvenly(hero, SimulatedPlayer::kMaxHeroLevel);
    EXPECT_EQ(AverageNormalRuns(player.Services(), hero, 2).FurthestStage, kLastStage);
  }
}

TEST_F(ShippedContentTest, SpinsComeBackOneEveryTwentySecondsUpToTheMaximum) {
  NormalFight fight(player.Services());
  HeadlessRunner runner(fight);
  ASSERT_TRUE(fight.Prepare(kFirstHero));
  runner.Start();
  FightSceneInputLogicContext& spins = fight.InputLogicContext();
  const int maximum = fight.Runner().MaxSpinCount();
  ASSERT_EQ(spins.GetSpinCount(), maximum);
  int recharged = 0;
  // Subscribed before the spins are spent: the count of 2 further down shows that a returned spin
  // fires the event and that starting one does not, or it would be 5.
  spins.OnUpdateSpinCount.Subscribe(&runner, [&] { ++recharged; });
  for (int spin = 0; spin < 3; ++spin) ASSERT_TRUE(spins.OnStartSpin(1, false).IsValid());
  EXPECT_EQ(spins.GetSpinCount(), maximum - 3);
  // The context is updated directly and not through the runner, so the elapsed time is exact: 45
  // is 2 × 20 + 5, which leaves 15 of the third wait.
  spins.Update(45);  // Two spins, and 5 s towards the third.
  EXPECT_EQ(spins.GetSpinCount(), maximum - 1);
  EXPECT_EQ(recharged, 2);
  EXPECT_FLOAT_EQ(spins.SpinRechargeTimeLeft(), 15);
  // The first 15 of these 40 seconds bring the third spin back. The other 25 would be enough for
  // one more, but the count must stay at the maximum.
  spins.Update(40);
  EXPECT_EQ(spins.GetSpinCount(), maximum);
}

}  // namespace
}  // namespace morvane

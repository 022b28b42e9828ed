// Plays every hero through the normal dungeon on the shipped content at several stages of growth, on auto spin, and
// reports what a run yields. Run it after changing tools/content/ and compare the figures with docs/fight.md.
#include <benchmark/benchmark.h>

#include "config/Records.h"
#include "tests/support/fight/HeadlessFight.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr int kRuns = 8;

void ReportRuns(benchmark::State& state, const RunAverages& runs) {
  state.counters["minutes"] = runs.Minutes;
  state.counters["stage"] = runs.Stage;
  state.counters["furthest"] = runs.FurthestStage;
  state.counters["kills"] = runs.Kills;
  state.counters["gold"] = runs.Gold;
  state.counters["medals"] = runs.Medals;
  state.counters["soulStones"] = runs.HeroSoulStones;
  state.counters["firstBoss"] = runs.FirstBossShare;
  state.counters["cleared"] = runs.ClearShare;
}

// Arguments: hero, hero level, whether the player spins.
void NormalDungeonRun(benchmark::State& state) {
  const ConfigLookups& config = ShippedConfig();
  SimulatedPlayer player(config);
  const int hero = static_cast<int>(state.range(0));
  player.GrowEvenly(hero, static_cast<int>(state.range(1)));
  player.AutoSpin = state.range(2) != 0;
  RunAverages runs;
  for (auto _ : state) runs = AverageNormalRuns(player.Services(), hero, kRuns, player.AutoSpin);
  ReportRuns(state, runs);
  if (const LevelUpCost* cost = config.GetHeroLevelUpCostInfo(2)) state.counters["firstLevelUp"] = cost->Price;
}
BENCHMARK(NormalDungeonRun)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 10, 30, 60}, {1}})
    ->Args({1, 1, 0})
    ->Args({2, 1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace morvane

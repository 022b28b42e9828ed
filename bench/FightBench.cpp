// How fast the simulation runs: a grown hero fights the normal dungeon on auto spin, one run after another, for ten
// simulated hours. "realtime" is simulated seconds for each second of one core; the goal is 5,000 or more. The heap
// in use is measured after the first hour and at the end; "heapGrowthKiB" should stay near 0.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "tests/support/fight/HeadlessFight.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr int kHero = 1;
constexpr int kHeroLevel = 60;
constexpr float kSimulatedHours = 10;
constexpr float kWarmUpHours = 1;

size_t HeapInUse() { return mallinfo2().uordblks; }

void TenHoursOnAutoSpin(benchmark::State& state) {
  SimulatedPlayer player(ShippedConfig());
  player.GrowEvenly(kHero, kHeroLevel);
  Random::Global().Seed(7);
  NormalFight fight(player.Services());
  HeadlessRunner runner(fight);

  double simulated = 0;
  size_t heapAfterWarmUp = 0;
  int fights = 0;
  for (auto _ : state) {
    // Stops short of the end by less than a second rather than start a fight that cannot take a step.
    while (simulated + 1 < kSimulatedHours * 3600) {
      if (!fight.Prepare(kHero)) state.SkipWithError("The hero cannot fight");
      runner.Start();
      runner.Run(static_cast<float>(kSimulatedHours * 3600 - simulated));
      simulated += runner.Seconds();
      fight.CalcResult();
      fight.DoCleanupCurrentGame();
      ++fights;
      if (heapAfterWarmUp == 0 && simulated >= kWarmUpHours * 3600) heapAfterWarmUp = HeapInUse();
    }
  }
  const double heapGrowth = static_cast<double>(HeapInUse()) - static_cast<double>(heapAfterWarmUp);
  state.counters["simulatedHours"] = simulated / 3600;
  state.counters["fights"] = fights;
  state.counters["realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
  state.counters["heapGrowthKiB"] = heapGrowth / 1024;
}
BENCHMARK(TenHoursOnAutoSpin)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace morvane

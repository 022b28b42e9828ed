// Plays every hero through the normal dungeon on the shipped content at several stages of growth, on auto spin, and
// reports what a run yields. Run it after changing tools/content/ and compare the figures with docs/fight.md.
//
// FightReportMargins plays the same fights, and the boss levels, gold stages and sweeps besides, with every fight item
// the shop sells, and holds each report against the server's bounds (server/FightBounds.h). It reports the largest
// share of each bound that any real report reached, by dungeon and bound ("normal.gold", "boss.killTime", ...; 1 is at
// the bound, and the counted drops of time pieces and the sweep sit exactly on it), and for each dungeon "refused", the
// reports that the server would have turned away, which must stay 0. "seconds" is the largest share of a fight's own
// time that its report needs at least: fights open together share their time, so an honest player's fights, one after
// another, always fit while it stays at 1 or below.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "config/Records.h"
#include "config/dungeons/GoldDungeonRoll.h"
#include "server/FightBounds.h"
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

// What a fight's record reports to the server, as the client builds it.
server::FightGains ClaimOf(const FightData& record) {
  server::FightGains claim;
  for (int kind = 1; kind < static_cast<int>(PossessionType::NumValues); ++kind) {
    claim.Currencies.at(static_cast<size_t>(kind)) = record.GainedPossessionOf(static_cast<PossessionType>(kind));
  }
  claim.Currency(PossessionType::Gold) += record.ResultGold;
  claim.Currency(PossessionType::HeroMedal) += record.ReslutHeroMedal;
  claim.TemplarsPoint = record.TemplarsPoint;
  for (const FightDropItemInfo& item : record.DropItems()) claim.Add({item.TypeId, item.TypeDefID, item.Count});
  return claim;
}

// The largest share of each bound that a real report reached (1 is at the bound), and the refusals.
struct Margins {
  std::map<std::string, double> Largest;
  int Refused = 0;

  void Hold(const std::optional<server::FightAllowance>& allowance, const server::FightGains& claim,
            double neededSeconds, double seconds) {
    if (!allowance || !allowance->Allows(claim)) ++Refused;
    if (!allowance) return;
    const auto keep = [&](const std::string& name, double claimed, double most) {
      if (claimed > 0) Largest[name] = std::max(Largest[name], most > 0 ? claimed / most : 2.0);
    };
    constexpr std::array kNames{"", "gold", "jewels", "medals", "timePieces"};
    for (size_t kind = 1; kind < kNames.size(); ++kind) {
      keep(kNames.at(kind), static_cast<double>(claim.Currencies.at(kind)),
           static_cast<double>(allowance->Most.Currencies.at(kind)));
    }
    keep("templars", static_cast<double>(claim.TemplarsPoint), static_cast<double>(allowance->Most.TemplarsPoint));
    std::map<RewardItemType, int64_t> items;
    for (const auto& [kind, count] : claim.Items) items[kind.first] += count;
    for (const auto& [type, count] : items) {
      const auto most = allowance->ItemTotals.find(type);
      keep("items" + std::to_string(static_cast<int>(type)), static_cast<double>(count),
           most == allowance->ItemTotals.end() ? 0.0 : static_cast<double>(most->second));
    }
    keep("killTime", neededSeconds, seconds);
  }
  // How much of the fight's `seconds` its report needs at least.
  void HoldTime(const std::function<std::optional<server::FightAllowance>(double)>& within,
                const server::FightGains& claim, double seconds) {
    const std::optional<double> needed = server::FightBounds::LeastSeconds(within, claim, seconds);
    if (needed && seconds > 0) Largest["seconds"] = std::max(Largest["seconds"], *needed / seconds);
  }
  void Report(benchmark::State& state, const std::string& dungeon) const {
    for (const auto& [name, share] : Largest) state.counters[dungeon + "." + name] = share;
    state.counters[dungeon + ".refused"] = Refused;
  }
};

// Every fight item that the shop sells, plenty of each, switched on.
void GiveFightItems(SimulatedPlayer& player, const ConfigLookups& config) {
  config.ForEachShopItemConfig([&](const ShopItemConfig& product) {
    for (const QORRewardInfo& reward : product.SelectRewardTypeFromShopSrcType()) {
      if (reward.TypeId == RewardItemType::FightUsingItem &&
          !std::ranges::any_of(player.UsingItems,
                               [&](const auto& item) { return item.ItemNumber == reward.Identity; })) {
        player.UsingItems.push_back({.ItemNumber = reward.Identity, .Count = 999, .Using = true});
      }
    }
  });
  config.ForEachFightBuffItem([&](const BuffItemConfig& buff) {
    player.BuffItems.push_back({.ItemNumber = buff.ItemNumber, .Count = 999, .PurchaseTime = {}, .Using = true});
  });
}

// What luck and time bring a veteran at most: every relic at its highest grade, as many worn as there are slots, and
// the templar order at its top level.
void GrowToTheTop(SimulatedPlayer& player, const ConfigLookups& config) {
  player.Relics.clear();
  for (int i = 0; i < config.RelicItemCount(); ++i) {
    player.Relics.push_back({.ItemNumber = config.GetAtRelicItemConfig(i)->ItemNumber,
                             .GradeLevel = static_cast<int>(ItemGradePosition::Legend),
                             .Count = 0,
                             .Using = i < config.RelicSlotMaxCount()});
  }
  for (const TemplarsConfig& order : config.TemplarsConfigsMgr().Configs) {
    for (const TemplarsLevelUpConfg& row : order.LevelUpConfigs) {
      player.Templars.Level = std::max(player.Templars.Level, row.Level + 1);
    }
  }
}

// Arguments: hero level; 0 for a hero grown evenly, 1 with the shop's fight items besides, 2 with those and every
// relic and the templar order at their top.
void FightReportMargins(benchmark::State& state) {
  const ConfigLookups& config = ShippedConfig();
  const server::FightBounds bounds(config);
  const int level = static_cast<int>(state.range(0));
  Margins normal, boss, gold, sweep;
  for (auto _ : state) {
    for (int hero = 1; hero <= 4; ++hero) {
      SimulatedPlayer player(config);
      player.GrowEvenly(hero, level);
      if (state.range(1) != 0) GiveFightItems(player, config);
      if (state.range(1) == 2) GrowToTheTop(player, config);
      for (int seed = 1; seed <= kRuns; ++seed) {
        Random::Global().Seed(static_cast<uint64_t>(seed * 31 + hero));
        NormalFight fight(player.Services());
        HeadlessRunner runner(fight);
        fight.Prepare(hero);
        runner.Start();
        runner.Run();
        fight.CalcResult();
        const FightData& record = fight.CurrentFightData();
        const int64_t kills = record.NumMonstersKilled + record.NumSkipMonster;
        normal.Hold(bounds.Normal(record.CurrentStage, kills, runner.Seconds()), ClaimOf(record),
                    bounds.NormalSeconds(record.CurrentStage, kills), runner.Seconds());
        normal.HoldTime([&](double seconds) { return bounds.Normal(record.CurrentStage, kills, seconds); },
                        ClaimOf(record), runner.Seconds());
      }
      config.BossDungeonFightStageConfig().ForEachFightConfig([&](const BossDungeonFightInfo& stage) {
        for (int bossLevel = 1; config.BossDungeonFightStageConfig().FindBossStage(stage.BossStageNumber, bossLevel);
             ++bossLevel) {
          Random::Global().Seed(static_cast<uint64_t>(stage.BossStageNumber * 100 + bossLevel + hero));
          BossFight fight(player.Services());
          HeadlessRunner runner(fight);
          if (!fight.Prepare(hero, stage.BossStageNumber, bossLevel, 0)) continue;
          runner.Start();
          runner.Run();
          fight.CalcResult();
          const FightData& record = fight.CurrentFightData();
          const int64_t reached = record.NumMonstersKilled + record.NumSkipMonster;
          auto allowance = bounds.Boss(stage.BossStageNumber, bossLevel, reached, 0, runner.Seconds());
          if (fight.IsCleared() && reached != bounds.BossMonsters(stage.BossStageNumber, bossLevel)) allowance.reset();
          boss.Hold(allowance, ClaimOf(record),
                    bounds.BossSeconds(stage.BossStageNumber, bossLevel, record.NumMonstersKilled), runner.Seconds());
          boss.HoldTime(
              [&](double seconds) { return bounds.Boss(stage.BossStageNumber, bossLevel, reached, 0, seconds); },
              ClaimOf(record), runner.Seconds());

          player.BossLevelsCleared = true;
          BossFight swept(player.Services());
          if (swept.Sweep(stage.BossStageNumber, bossLevel, 3)) {
            sweep.Hold(bounds.Sweep(stage.BossStageNumber, bossLevel, 3), ClaimOf(swept.CurrentFightData()), 0, 1);
          }
          player.BossLevelsCleared = false;
        }
      });
      for (int stage : GoldDungeonRoll::kGoldDungeonIds) {
        Random::Global().Seed(static_cast<uint64_t>(stage * 7 + hero));
        GoldFight fight(player.Services());
        HeadlessRunner runner(fight);
        if (!fight.Prepare(hero, stage)) continue;
        runner.Start();
        runner.Run();
        const FightData& record = fight.CurrentFightData();
        gold.Hold(bounds.Gold(level, record.NumMonstersKilled, runner.Seconds()), ClaimOf(record),
                  bounds.GoldSeconds(record.NumMonstersKilled), runner.Seconds());
        gold.HoldTime([&](double seconds) { return bounds.Gold(level, record.NumMonstersKilled, seconds); },
                      ClaimOf(record), runner.Seconds());
      }
    }
  }
  // The shortest time in which the server lets a run kill every monster of the normal dungeon.
  int64_t everyMonster = 0;
  int lastStage = 1;
  for (const DungeonMonsterConfig& row : config.NormalDungeonMonsterConfigs()) {
    everyMonster += int64_t{row.MonsterCount} * (row.Monster2Id > 0 ? 2 : 1);
    lastStage = row.Stage;
  }
  state.counters["normal.secondsForEveryMonster"] = bounds.NormalSeconds(lastStage, everyMonster);
  normal.Report(state, "normal");
  boss.Report(state, "boss");
  gold.Report(state, "gold");
  sweep.Report(state, "sweep");
}
BENCHMARK(FightReportMargins)
    ->ArgsProduct({{1, 10, 30, 60}, {0, 1}})
    ->Args({60, 2})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace morvane

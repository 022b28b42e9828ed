// What a fight can bring, worked out from the configuration alone. The server cannot replay a fight, so it books a
// report only when the report stays within what the waves of the stage it names could give for its kills, and when
// those kills could have been made in the seconds since the fight was entered. Every bound takes each bonus at the
// highest the configuration can raise it and each drop at its largest count, so that a real fight always stays
// within it; what it refuses is what no fight of that stage, with those kills and in that time, can bring.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "config/dungeons/DungeonConfigs.h"
#include "config/enums/Enums.h"
#include "config/enums/QORRewardInfo.h"

namespace morvane {
class ConfigLookups;
}  // namespace morvane

namespace morvane::server {

// What a report claims, or the most that a fight may claim.
struct FightGains {
  static constexpr size_t kCurrencies = static_cast<size_t>(PossessionType::NumValues);

  // By PossessionType; a currency dropped as an item counts here.
  std::array<int64_t, kCurrencies> Currencies{};
  int64_t TemplarsPoint = 0;
  // Item counts by kind and number.
  std::map<std::pair<RewardItemType, int>, int64_t> Items;

  int64_t& Currency(PossessionType kind) { return Currencies.at(static_cast<size_t>(kind)); }
  int64_t CurrencyOf(PossessionType kind) const { return Currencies.at(static_cast<size_t>(kind)); }
  // Adds a drop: currencies to their amount, anything else to the items.
  void Add(const QORRewardInfo& reward);
};

// The most a fight may claim: each currency and the templar points up to their amount, only the items named, and of
// each kind of item no more than its total.
struct FightAllowance {
  FightGains Most;
  std::set<std::pair<RewardItemType, int>> Kinds;
  std::map<RewardItemType, int64_t> ItemTotals;

  bool Allows(const FightGains& claim) const;
  // The claim's largest share of any bound, for the balance report: 1 at a bound, above it out of bounds.
  double LargestShare(const FightGains& claim) const;
};

class FightBounds {
 public:
  // A slot line is a row, a column or a diagonal of the 3 by 3 reels; each can complete the running mission.
  static constexpr int kLinesPerSpin = 8;

  explicit FightBounds(const ConfigLookups& config);
  // One for each configuration document, made on first use and kept; safe from any thread.
  static const FightBounds& Of(const ConfigLookups& config);

  // The seconds that a fight needs at least for `waves` waves over `stages` stages: the fastest grown hero walks
  // from each wave to the next, at its fastest rush, and the next wave comes a fight step after the last one fell,
  // with a margin on both; each stage starts with the hero nearer its first wave, and each change of stage holds the
  // fight for its fade.
  double SecondsForWaves(int64_t waves, int64_t stages, bool goldDungeon) const;
  // The least time for the kills of a normal run that reached `stage`, of a boss try that killed `fought` monsters
  // of its level, and of a gold fight: a report that comes sooner after its entry is refused.
  double NormalSeconds(int stage, int64_t kills) const;
  double BossSeconds(int bossStage, int level, int64_t fought) const;
  double GoldSeconds(int64_t kills) const;

  // The most spins of the slot machine that a fight can have made in `seconds`.
  static int64_t MostSpins(double seconds);
  // The bosses among the first `kills` monsters of a normal run that reached `stage`, at most: the waves come in table
  // order, and a wave that the kills reach counts with all its bosses.
  int64_t NormalBosses(int stage, int64_t kills) const;
  // The bosses that a boss try which killed the level's monsters after the first `earlier`, up to `reached`, can have
  // killed.
  int64_t BossKills(int bossStage, int level, int64_t earlier, int64_t reached) const;

  // A normal-dungeon run that reached `stage` with `kills` in `seconds`; nothing when no run does that.
  std::optional<FightAllowance> Normal(int stage, int64_t kills, double seconds) const;
  // What a run may have gained by `seconds` after its entry: the most of each bound over every stage that it can have
  // reached by then. The fight shop books this much at most.
  FightAllowance NormalSoFar(double seconds) const;
  // A boss-level try that has killed `kills` monsters of the level, `earlier` of them in earlier tries; nothing when
  // the level has no such monsters or the time is too short.
  std::optional<FightAllowance> Boss(int bossStage, int level, int64_t kills, int64_t earlier, double seconds) const;
  // The monsters of a boss level; 0 for a level that does not exist.
  int64_t BossMonsters(int bossStage, int level) const;
  // What a boss try may have gained by `seconds` after its entry, as far as it can have come.
  std::optional<FightAllowance> BossSoFar(int bossStage, int level, int64_t earlier, double seconds) const;
  // `tries` sweeps of a completely cleared level: exactly what that many fights of it bring.
  std::optional<FightAllowance> Sweep(int bossStage, int level, int tries) const;
  // A gold-dungeon fight of a hero at `heroLevel` with `kills` in `seconds`, in whichever of its stages gives most.
  std::optional<FightAllowance> Gold(int heroLevel, int64_t kills, double seconds) const;

  // The fewest seconds, to a hundredth over, in which the bound that `within` gives for a time lets `claim` through;
  // nothing when not even `seconds` are enough. Every bound lets more through the longer the fight has lasted.
  static std::optional<double> LeastSeconds(const std::function<std::optional<FightAllowance>(double)>& within,
                                            const FightGains& claim, double seconds);

  // The highest each bonus can be raised, in per cent, over everything that can carry it.
  struct Bonuses {
    float GoldGain = 0;
    float ResultGold = 0;
    float ResultMedal = 0;
    float TemplarsPoint = 0;
  };
  const Bonuses& HighestBonuses() const { return bonuses_; }

 private:
  // The waves of a stretch of rows: those of one monster and those of two.
  struct Waves {
    int64_t Singles = 0, Doubles = 0;

    void Add(const DungeonMonsterConfig& row);
    // The fewest waves that hold `kills` monsters: the waves of two first.
    int64_t Fewest(int64_t kills) const;
  };
  // Each wave in table order: its monsters and its bosses.
  using WaveOrder = std::vector<std::pair<int, int>>;
  static int64_t BossesAmong(const WaveOrder& waves, int64_t from, int64_t to);
  struct BossLevel {
    WaveOrder Order;
    // The gold of each monster, the largest first.
    std::vector<int64_t> Golds;
    Waves Rows;
    QORRewardInfo Reward;
  };
  struct NormalStage {
    int Stage = 0;
    // Monsters and waves of all stages up to and including this one.
    int64_t MonstersSoFar = 0;
    int64_t WavesSoFar = 0;
    // This stage's own waves.
    Waves Rows;
    int64_t GoldSoFar = 0;
    int64_t BossesSoFar = 0;
    int64_t SoulStonesSoFar = 0;
    int64_t MaterialsSoFar = 0;
    int SubStagesSoFar = 0;
    // The gold of each monster of this stage, the largest first.
    std::vector<int64_t> Golds;
    // The most medals that a result at this stage pays, before its bonus.
    int MostMedals = 0;
    float TemplarsMultiple = 0;
  };

  void AddMissions(FightAllowance& allowance, const std::vector<std::array<int, 3>>& missions, int upToStage,
                   double seconds) const;
  int64_t WithGoldBonus(int64_t gold) const;

  Bonuses bonuses_;
  NormalDungeonFightConfig normalConfig_;
  // Each material that the normal dungeon drops, with the first sub-stage it drops in.
  std::vector<std::pair<int, int>> materials_;
  std::map<std::pair<int, int>, BossLevel> bossLevels_;
  std::vector<GoldDungeonMonsterConfig> goldRows_;
  // The fastest walk in units a second, and the gold dungeon's own addition to it.
  float fastestWalk_ = 0;
  float goldWalkUp_ = 0;
  // The shortest time from one strike to the next, in the other dungeons and in the gold dungeon.
  float shortestStrike_ = 0;
  float goldShortestStrike_ = 0;
  // How far the hero walks at least from one wave to the next, and how much nearer it starts at a stage's first.
  float leastWalkPerWave_ = 0;
  float stageStartCloser_ = 0;
  float goldPlaySeconds_ = 0;
  std::vector<NormalStage> normal_;
  WaveOrder normalOrder_;
  std::map<int, Waves> goldStageWaves_;
  // Gold, jewel and medal maxima of the slot missions, by fight stage.
  std::vector<std::array<int, 3>> normalMissions_, bossMissions_;
  std::vector<int> soulStoneHeroes_;
};

}  // namespace morvane::server

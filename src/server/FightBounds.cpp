#include "server/FightBounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

#include "config/ConfigLookups.h"
#include "config/Records.h"

namespace morvane::server {
namespace {

// How the fight lays out its waves: each one stands this far beyond the last, and the next comes in the fight step
// after the last of it fell.
constexpr float kEnemySpacing = 5.0f;
constexpr double kFightStepSeconds = 0.02;
// A hero walks at most five times its move speed while it rushes at the enemy with a slot attack to spend.
constexpr float kRushSpeed = 5.0f;
// A slot attack strikes from this many times the hero's attack distance, so the hero may stop that much further from
// one wave than from the next.
constexpr float kSlotAttackReach = 1.2f;
// Kills may come twice as fast as the fastest walk allows: slot attacks that run on for seconds walk faster still.
// The balance report shows that real fights stay well inside it.
constexpr double kKillTimeMargin = 2.0;
// A stage change holds the fight until the screen has faded to black, on the real clock: two seconds of the hero's
// win pose and a second and a half of darkening.
constexpr double kStageChangeSeconds = 3.5;
// However quickly a hero is raised, it strikes no more often than this; the fight holds its attacks to it.
constexpr float kShortestStrikeSeconds = 0.05f;
constexpr int kLinesPerSpin = FightBounds::kLinesPerSpin;
// From one spin to the next the reels take two seconds and more, however quickly they are stopped; half of that.
constexpr double kFastestSpinSeconds = 1.0;
// A fight starts only after its entry is answered, so the server's clock sees it last longer than it did; this slack
// is for the clock's own steps, a few hundredths of a second on the coarsest systems. It stays well below the least
// time of a short fight, so that a report sent at once after its entry is refused.
constexpr double kClockSlackSeconds = 0.25;
constexpr size_t kMissionGold = 0, kMissionJewel = 1, kMissionMedal = 2;

using Attribute = ItemAttrIDs;

int64_t PercentOf(int64_t value, float percent) {
  return static_cast<int64_t>(std::ceil(static_cast<double>(value) * std::max(percent, 0.0f) / 100.0));
}

// A wave of a row holds its monster and, when it has one, a second.
int MonstersPerWave(const DungeonMonsterConfig& row) { return row.Monster2Id > 0 ? 2 : 1; }
int MonstersIn(const DungeonMonsterConfig& row) { return std::max(row.MonsterCount, 0) * MonstersPerWave(row); }

bool IsBossOf(const DungeonMonsterConfig& row, bool second) {
  return (second ? row.Monster2TypePos : row.TypeMonster) == FightCharacterType::BossMonster;
}

// What the player's own things can add to an attribute of any hero, each at its highest grade and level: every relic
// (all of them count, the equipped ones twice), the best stone of each symbol and the best templar order.
float SharedAttribute(const ConfigLookups& config, Attribute id) {
  float sum = 0;
  const auto valueOf = [id](const ItemAttributeInfo& attribute) {
    return attribute.Id == id ? std::max(attribute.Value, 0.0f) : 0.0f;
  };
  config.ForEachRelicItem([&](const RelicItemConfig& relic) {
    const auto top = static_cast<ItemGradePosition>(static_cast<int>(ItemGradePosition::NumValues) - 1);
    relic.ForEachAutoActiveAttrbute(
        [&](ItemGradePosition, const ItemAttributeInfo& attribute) { sum += valueOf(attribute); }, top);
    float equipped = 0;
    for (int grade = 1; grade < static_cast<int>(ItemGradePosition::NumValues); ++grade) {
      float atGrade = 0;
      relic.ForEachEquipActiveAttrbute([&](const ItemAttributeInfo& attribute) { atGrade += valueOf(attribute); },
                                       static_cast<ItemGradePosition>(grade));
      equipped = std::max(equipped, atGrade);
    }
    sum += equipped;
  });
  std::map<NineStoneIds, float> stones;
  config.ForEachNineStoneItemConfig([&](const NineStoneItemConfig& stone) {
    for (int grade = static_cast<int>(ItemGradePosition::NumValues) - 1; grade > 0; --grade) {
      const NineStoneItemGradeConfig* top = stone.FindGradeConfig(grade);
      if (!top) continue;
      float value = 0;
      stone.ForEachCharItemActiveAttribute(
          static_cast<ItemGradePosition>(grade), std::max(top->MaxLevel, 1),
          [&](ItemGradePosition, const ItemAttributeInfo& attribute) { value += valueOf(attribute); });
      stones[stone.Id] = std::max(stones[stone.Id], value);
      break;
    }
  });
  for (const auto& [symbol, value] : stones) sum += value;
  float templars = 0;
  for (const TemplarsConfig& order : config.TemplarsConfigsMgr().Configs) {
    int topLevel = 1;
    for (const TemplarsLevelUpConfg& row : order.LevelUpConfigs) topLevel = std::max(topLevel, row.Level + 1);
    float value = 0;
    for (const TemplarsAbilitiesConfig* ability : order.AbilitiesConfigs) {
      if (ability->AttrID != id) continue;
      float most = 0;
      for (int level = 1; level <= topLevel; ++level) most = std::max(most, ability->GetAttribute(level));
      value += most;
    }
    templars = std::max(templars, value);
  }
  return sum + templars;
}

// The best part of each kind that the hero can wear, at its highest level.
float PartsAttribute(const ConfigLookups& config, const HeroCharacterConfig& hero, Attribute id) {
  float sum = 0;
  for (int part = 0; part < static_cast<int>(HeroPartsIDs::NumValues); ++part) {
    const auto* parts = config.GetHeroPartsList(hero.HeroID, static_cast<HeroPartsIDs>(part));
    if (!parts) continue;
    float most = 0;
    for (const HeroPartsItemConfig* item : *parts) {
      float atItem = 0;
      item->ForEachAttr([&](const HeroPartsItemAttrInfo& attribute) {
        if (attribute.Id == id) atItem += std::max(attribute.GetValueFromLevel(std::max(item->MaxLevel, 1)), 0.0f);
      });
      most = std::max(most, atItem);
    }
    sum += most;
  }
  return sum;
}

// The highest level that a hero reaches: the first without a price to go further.
int TopHeroLevel(const ConfigLookups& config) {
  int level = 1;
  while (config.GetHeroLevelUpCostInfo(level + 1)) ++level;
  return level;
}

// What the hero's base stats turn into, with each base stat at its highest.
float BaseStatAttribute(const ConfigLookups& config, const HeroCharacterConfig& hero, Attribute id, int topLevel) {
  const FightCharacterStatsLevelUpConfig& perLevel = hero.LevelUpConfig;
  const std::array<float, 4> byLevel{perLevel.StrengthLvAdd, perLevel.DexterityLvAdd, perLevel.VitalityLvAdd,
                                     perLevel.EnergyLvAdd};
  float sum = 0;
  for (int stat = 0; stat < static_cast<int>(HeroStatIds::NumValues); ++stat) {
    const auto statId = static_cast<Attribute>(static_cast<int>(Attribute::Strength) + stat);
    const float value = std::max(byLevel.at(static_cast<size_t>(stat)), 0.0f) * static_cast<float>(topLevel) +
                        SharedAttribute(config, statId) + PartsAttribute(config, hero, statId);
    std::vector<ItemAttributeInfo> attributes;
    hero.BaseStatsConfig.BuildAttributes({static_cast<HeroStatIds>(stat), value}, attributes);
    for (const ItemAttributeInfo& attribute : attributes) {
      if (attribute.Id == id) sum += std::max(attribute.Value, 0.0f);
    }
  }
  return sum;
}

// The highest that an attribute reaches on any one hero, with the hero's own stat (grown to its top level) and
// skills besides. Any of the three may be left out.
float HighestAttribute(const ConfigLookups& config, Attribute id, float FightCharacterStats::*stat,
                       SkillEffectiveType effect, float FightCharacterStatsLevelUpConfig::*perLevel = nullptr) {
  const int topLevel = TopHeroLevel(config);
  float most = 0;
  config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    float own = stat ? std::max(hero.Stats.*stat, 0.0f) : 0.0f;
    if (perLevel) own += std::max(hero.LevelUpConfig.*perLevel, 0.0f) * static_cast<float>(topLevel);
    if (id != Attribute::None) own += PartsAttribute(config, hero, id) + BaseStatAttribute(config, hero, id, topLevel);
    hero.ForEachHeroSkill([&](const HeroFightSkillConfig& skill) {
      for (const SkillEffectiveConfig& entry : skill.EffectiveConfig.Entries) {
        if (entry.EffectiveType != effect || effect == SkillEffectiveType::None) continue;
        const int top = std::max(skill.MaxLevel, 1);
        own += std::max(entry.Parm + std::max(entry.LvUpParm, 0.0f) * static_cast<float>(top), 0.0f);
      }
    });
    most = std::max(most, own);
  });
  return most + (id != Attribute::None ? SharedAttribute(config, id) : 0.0f);
}

std::vector<std::array<int, 3>> MissionMaxima(const std::function<std::optional<DungeonSlotMissionReward>(int)>& row,
                                              int stages) {
  std::vector<std::array<int, 3>> maxima;
  std::array<int, 3> most{};
  for (int stage = 1; stage <= stages; ++stage) {
    if (const auto found = row(stage)) {
      most = {std::max(most[kMissionGold], found->GoldMaxValue), std::max(most[kMissionJewel], found->JewelMaxValue),
              std::max(most[kMissionMedal], found->HeroMedalMaxValue)};
    }
    maxima.push_back(most);
  }
  return maxima;
}

// The jewels and time pieces that a normal run drops by its kill count alone.
std::pair<int64_t, int64_t> CountedDrops(const NormalDungeonFightConfig& config, int64_t kills) {
  int64_t jewels = 0, timePieces = 0, sinceJewel = 0, timePieceDrops = 0;
  for (int64_t kill = 1; kill <= kills; ++kill) {
    if (kill >= config.JewelDropIntervalBegin && ++sinceJewel >= config.JewelDropIntervalCount) {
      sinceJewel = 0;
      jewels += std::max(config.JewelDropCount, 0);
    }
    if (kill <= config.FirstTimePieceDropInterval) {
      timePieces += kill == config.FirstTimePieceDropInterval ? 1 : 0;
    } else if (kill >= int64_t{config.TimePieceDropInterval} * (timePieceDrops + 1)) {
      ++timePieceDrops;
      timePieces += std::max(config.TimePieceDropCount, 0);
    }
  }
  return {jewels, timePieces};
}

}  // namespace

void FightGains::Add(const QORRewardInfo& reward) {
  // The currencies that drop share their numbers with PossessionType.
  const auto kind = static_cast<int>(reward.TypeId);
  if (kind >= static_cast<int>(RewardItemType::Gold) && kind <= static_cast<int>(RewardItemType::TimePiece)) {
    Currencies.at(static_cast<size_t>(kind)) += reward.Count;
  } else {
    Items[{reward.TypeId, reward.Identity}] += reward.Count;
  }
}

bool FightAllowance::Allows(const FightGains& claim) const { return LargestShare(claim) <= 1.0; }

double FightAllowance::LargestShare(const FightGains& claim) const {
  double largest = 0;
  const auto share = [&](int64_t claimed, int64_t most) {
    if (claimed < 0) return std::numeric_limits<double>::infinity();
    if (claimed == 0) return 0.0;
    return most <= 0 ? std::numeric_limits<double>::infinity()
                     : static_cast<double>(claimed) / static_cast<double>(most);
  };
  for (size_t kind = 0; kind < FightGains::kCurrencies; ++kind) {
    largest = std::max(largest, share(claim.Currencies.at(kind), Most.Currencies.at(kind)));
  }
  largest = std::max(largest, share(claim.TemplarsPoint, Most.TemplarsPoint));
  std::map<RewardItemType, int64_t> totals;
  for (const auto& [kind, count] : claim.Items) {
    if (count < 0 || (count > 0 && !Kinds.contains(kind))) return std::numeric_limits<double>::infinity();
    totals[kind.first] += count;
  }
  for (const auto& [type, count] : totals) {
    const auto most = ItemTotals.find(type);
    largest = std::max(largest, share(count, most == ItemTotals.end() ? 0 : most->second));
  }
  return largest;
}

const FightBounds& FightBounds::Of(const ConfigLookups& config) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<const FightBounds>> made;
  const std::lock_guard lock(mutex);
  auto& bounds = made[config.ConfigFileHash()];
  if (!bounds) bounds = std::make_unique<const FightBounds>(config);
  return *bounds;
}

FightBounds::FightBounds(const ConfigLookups& config) : normalConfig_(config.NormalDungeonConfig()) {
  using Stats = FightCharacterStats;
  bonuses_ = {
      .GoldGain = HighestAttribute(config, Attribute::None, &Stats::GoldGainAddPer, SkillEffectiveType::GoldGainAddPer),
      .ResultGold = HighestAttribute(config, Attribute::ResultGoldAddPer, &Stats::ResultGoldAddPerByMonster,
                                     SkillEffectiveType::None),
      .ResultMedal = HighestAttribute(config, Attribute::ResultHeroMedalAddPer, &Stats::ResultHeroMedalAddPer,
                                      SkillEffectiveType::None),
      .TemplarsPoint = HighestAttribute(config, Attribute::TemplarsPointAddPer, &Stats::TemplarsPointAddPer,
                                        SkillEffectiveType::None)};
  // The fastest walk: the quickest hero with every move speed bonus at its highest, rushing. The skills' speed-up
  // applies on top of the rest, and the gold dungeon's is added to the move speed before the rush.
  const float itemWalkUp =
      HighestAttribute(config, Attribute::MoveSpeedPer, &Stats::MoveSpeedUpPer, SkillEffectiveType::None);
  const float skillWalkUp = HighestAttribute(config, Attribute::None, nullptr, SkillEffectiveType::MoveSpeedAddPer);
  float walk = 0, reach = 0;
  config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    walk = std::max(walk, hero.Stats.BaseMoveSpeed);
    reach = std::max(reach, hero.Stats.AttackDistance);
    soulStoneHeroes_.push_back(static_cast<int>(hero.HeroID));
  });
  // The shortest strike: the hero whose base attack is quickest, with every attack speed-up at its top, the skills'
  // on top of the rest as the fight applies them; the gold dungeon shortens each strike by its own seconds.
  const float itemStrikeUp =
      HighestAttribute(config, Attribute::AttackSpeedPer, &Stats::AttackSpeedUpPer, SkillEffectiveType::None,
                       &FightCharacterStatsLevelUpConfig::AttackSpeedUpLvAdd);
  const float skillStrikeUp = HighestAttribute(config, Attribute::None, nullptr, SkillEffectiveType::AttackSpeedAddPer);
  float quickest = std::numeric_limits<float>::max();
  config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    quickest = std::min(quickest, std::max(hero.Stats.BaseAttackSpeed, 0.0f));
  });
  if (quickest == std::numeric_limits<float>::max()) quickest = 0;
  const float strike = quickest / std::max((100.0f + itemStrikeUp) / 100.0f, 0.001f) /
                       std::max((100.0f + skillStrikeUp) / 100.0f, 0.001f);
  shortestStrike_ = std::max(strike, kShortestStrikeSeconds);
  goldShortestStrike_ =
      std::max(strike - std::max(config.GoldDungeonConfig().AttackSpeedUp, 0.0f), kShortestStrikeSeconds);
  fastestWalk_ = walk * (100.0f + itemWalkUp) / 100.0f * ((100.0f + skillWalkUp) / 100.0f) * kRushSpeed;
  leastWalkPerWave_ = std::max(kEnemySpacing - (kSlotAttackReach - 1.0f) * reach, 0.0f);
  // A stage starts with the hero where the last one's first wave would have been, one spacing short of its own.
  stageStartCloser_ = std::min(kSlotAttackReach * reach, kEnemySpacing) - (kSlotAttackReach - 1.0f) * reach;
  const GoldDungeonFightConfig& gold = config.GoldDungeonConfig();
  goldWalkUp_ = std::max(gold.MoveSpeedUp, 0.0f) * kRushSpeed;
  goldPlaySeconds_ = std::max(gold.FightPlayTime, 0.0f);

  // The normal dungeon's stages, each with what its monsters can leave.
  int subStages = 0, lastSubStage = 0, lastStage = 0;
  for (const DungeonMonsterConfig& row : config.NormalDungeonMonsterConfigs()) {
    if (normal_.empty() || normal_.back().Stage != row.Stage) {
      NormalStage next = normal_.empty() ? NormalStage{} : normal_.back();
      next.Stage = row.Stage;
      next.Golds.clear();
      next.Rows = {};
      next.TemplarsMultiple = config.TemplarsConfigsMgr().GetPointStageMultipleValue(row.Stage);
      next.MostMedals = 0;
      for (const NormalDungeonHeroMedalDropConfig& medals : config.NormalDungeonHeroMedalConfig()) {
        if (medals.Stage == row.Stage) next.MostMedals = std::max(next.MostMedals, medals.Count);
      }
      normal_.push_back(next);
    }
    if (row.Stage != lastStage || row.SubStage != lastSubStage) ++subStages;
    lastStage = row.Stage;
    lastSubStage = row.SubStage;
    NormalStage& stage = normal_.back();
    stage.SubStagesSoFar = subStages;
    const int64_t monsters = MonstersIn(row);
    stage.MonstersSoFar += monsters;
    stage.WavesSoFar += std::max(row.MonsterCount, 0);
    stage.Rows.Add(row);
    stage.GoldSoFar += monsters * std::max(row.Gold, 0);
    stage.SoulStonesSoFar += monsters * std::max(row.SoulStoneMaxCount, 0);
    stage.MaterialsSoFar += monsters * std::max(row.ItemDropMaxCount, 0);
    const int64_t bosses = std::max(row.MonsterCount, 0) *
                           (int64_t{IsBossOf(row, false)} + (row.Monster2Id > 0 ? int64_t{IsBossOf(row, true)} : 0));
    stage.BossesSoFar += bosses;
    for (int wave = 0; wave < row.MonsterCount; ++wave)
      normalOrder_.emplace_back(MonstersPerWave(row), static_cast<int>(bosses / std::max(row.MonsterCount, 1)));
    stage.Golds.insert(stage.Golds.end(), monsters, std::max(row.Gold, 0));
  }
  for (NormalStage& stage : normal_) std::ranges::sort(stage.Golds, std::greater<>());

  config.ForEachHeroPartsConsumableItem([&](const ConsumableItemConfig& item) {
    int first = std::numeric_limits<int>::max();
    for (const IntRange& range : item.NormalDungeonDropSubStageRange) {
      if (range.min > 0 && range.max >= range.min) first = std::min(first, range.min);
    }
    if (first != std::numeric_limits<int>::max()) materials_.emplace_back(item.ItemNumber, first);
  });
  for (const BossDungeonMonsterConfig& row : config.BossDungeonMonsterConfigs()) {
    BossLevel& level = bossLevels_[{row.BossStageNumber, row.Stage}];
    level.Golds.insert(level.Golds.end(), MonstersIn(row), std::max(row.Gold, 0));
    level.Rows.Add(row);
    const int bosses = int{IsBossOf(row, false)} + (row.Monster2Id > 0 ? int{IsBossOf(row, true)} : 0);
    for (int wave = 0; wave < row.MonsterCount; ++wave) level.Order.emplace_back(MonstersPerWave(row), bosses);
  }
  for (auto& [key, level] : bossLevels_) {
    std::ranges::sort(level.Golds, std::greater<>());
    const BossDungeonStageConfig* stage = config.BossDungeonFightStageConfig().FindBossStage(key.first, key.second);
    if (stage && stage->RewardType != RewardItemType::None && stage->RewardCount > 0) {
      level.Reward = {stage->RewardType, stage->RewardDefID, stage->RewardCount};
    }
  }
  goldRows_ = config.GoldDungeonMonsterConfigs();
  for (const GoldDungeonMonsterConfig& row : goldRows_) goldStageWaves_[row.Stage].Add(row);

  const int stages = normal_.empty() ? 0 : normal_.back().Stage;
  normalMissions_ =
      MissionMaxima([&](int stage) { return config.GetNormalDungeonSlotMiisionWithStage(stage); }, stages);
  bossMissions_ = MissionMaxima([&](int stage) { return config.GetBossDungeonSlotMiisionWithStage(stage); }, 1);
}

void FightBounds::Waves::Add(const DungeonMonsterConfig& row) {
  (MonstersPerWave(row) == 2 ? Doubles : Singles) += std::max(row.MonsterCount, 0);
}

int64_t FightBounds::Waves::Fewest(int64_t kills) const {
  if (kills <= 0) return 0;
  if (kills <= 2 * Doubles) return (kills + 1) / 2;
  return Doubles + (kills - 2 * Doubles);
}

double FightBounds::SecondsForWaves(int64_t waves, int64_t stages, bool goldDungeon) const {
  const double walk = fastestWalk_ + (goldDungeon ? goldWalkUp_ : 0.0f);
  if (waves <= 0 || walk <= 0) return 0;
  const double distance = std::max(static_cast<double>(waves) * leastWalkPerWave_ -
                                       static_cast<double>(std::max<int64_t>(stages, 0)) * stageStartCloser_,
                                   0.0);
  // Each wave falls to a strike at least, one strike after the last at the quickest; a slot attack may land between.
  const double striking = static_cast<double>(waves) * (goldDungeon ? goldShortestStrike_ : shortestStrike_);
  const double fighting = std::max(distance / walk + static_cast<double>(waves) * kFightStepSeconds, striking);
  return fighting / kKillTimeMargin + static_cast<double>(std::max<int64_t>(stages - 1, 0)) * kStageChangeSeconds;
}

double FightBounds::NormalSeconds(int stage, int64_t kills) const {
  const auto found = std::ranges::find(normal_, stage, &NormalStage::Stage);
  if (found == normal_.end()) return 0;
  const bool first = found == normal_.begin();
  const int64_t before = first ? 0 : std::prev(found)->MonstersSoFar;
  const int64_t waves = (first ? 0 : std::prev(found)->WavesSoFar) + found->Rows.Fewest(kills - before);
  return SecondsForWaves(waves, std::distance(normal_.begin(), found) + 1, false);
}

double FightBounds::BossSeconds(int bossStage, int level, int64_t fought) const {
  const auto found = bossLevels_.find({bossStage, level});
  return found == bossLevels_.end() ? 0 : SecondsForWaves(found->second.Rows.Fewest(fought), 1, false);
}

double FightBounds::GoldSeconds(int64_t kills) const {
  std::optional<double> least;
  for (const auto& [stage, waves] : goldStageWaves_) {
    if (kills > waves.Singles + 2 * waves.Doubles) continue;
    const double seconds = SecondsForWaves(waves.Fewest(kills), 1, true);
    least = std::min(least.value_or(seconds), seconds);
  }
  return least.value_or(0);
}

namespace {

// Whether `seconds` are enough for kills that need `needed` at the fastest, with the clock's slack.
bool LongEnough(double seconds, double needed) { return seconds + kClockSlackSeconds >= needed; }

}  // namespace

int64_t FightBounds::WithGoldBonus(int64_t gold) const {
  // Each monster's gold is raised by the bonus and rounded on its own: one more for each rounding at most.
  return gold + PercentOf(gold, bonuses_.GoldGain);
}

int64_t FightBounds::MostSpins(double seconds) {
  // A spin's result comes only once its reels have stopped, so no spin has ended at the fight's start.
  return static_cast<int64_t>(std::max(seconds, 0.0) / kFastestSpinSeconds);
}

int64_t FightBounds::BossesAmong(const WaveOrder& waves, int64_t from, int64_t to) {
  int64_t bosses = 0, start = 0;
  for (const auto& [monsters, inWave] : waves) {
    if (start >= to) break;
    if (start + monsters > from) bosses += inWave;
    start += monsters;
  }
  return bosses;
}

int64_t FightBounds::NormalBosses(int stage, int64_t kills) const {
  const auto found = std::ranges::find(normal_, stage, &NormalStage::Stage);
  return found == normal_.end() ? 0 : std::min(BossesAmong(normalOrder_, 0, kills), found->BossesSoFar);
}

int64_t FightBounds::BossKills(int bossStage, int level, int64_t earlier, int64_t reached) const {
  const auto found = bossLevels_.find({bossStage, level});
  return found == bossLevels_.end() ? 0 : BossesAmong(found->second.Order, earlier, reached);
}

void FightBounds::AddMissions(FightAllowance& allowance, const std::vector<std::array<int, 3>>& missions, int upToStage,
                              double seconds) const {
  if (missions.empty()) return;
  const auto& most = missions.at(static_cast<size_t>(std::clamp(upToStage, 1, static_cast<int>(missions.size())) - 1));
  const int64_t completed = MostSpins(seconds) * kLinesPerSpin;
  allowance.Most.Currency(PossessionType::Gold) += completed * most[kMissionGold];
  allowance.Most.Currency(PossessionType::Jewel) += completed * most[kMissionJewel];
  allowance.Most.Currency(PossessionType::HeroMedal) += completed * most[kMissionMedal];
}

std::optional<FightAllowance> FightBounds::Normal(int stage, int64_t kills, double seconds) const {
  const auto found = std::ranges::find(normal_, stage, &NormalStage::Stage);
  if (found == normal_.end() || kills < 0) return std::nullopt;
  // Waves come in order: a run at this stage has beaten every monster before it, and none after it.
  const int64_t before = found == normal_.begin() ? 0 : std::prev(found)->MonstersSoFar;
  if (kills < before || kills > found->MonstersSoFar) return std::nullopt;
  if (!LongEnough(seconds, NormalSeconds(stage, kills))) return std::nullopt;

  FightAllowance allowance;
  FightGains& most = allowance.Most;
  int64_t killGold = found == normal_.begin() ? 0 : std::prev(found)->GoldSoFar;
  for (int64_t i = 0; i < kills - before; ++i) killGold += found->Golds.at(static_cast<size_t>(i));
  const int64_t enemyGold = WithGoldBonus(killGold) + kills;
  most.Currency(PossessionType::Gold) = enemyGold + PercentOf(enemyGold, bonuses_.ResultGold);
  const auto [jewels, timePieces] = CountedDrops(normalConfig_, kills);
  const int64_t bosses = NormalBosses(stage, kills);
  most.Currency(PossessionType::Jewel) = jewels + bosses * std::max(normalConfig_.BonusBossMonsterJewel, 0);
  most.Currency(PossessionType::TimePiece) = timePieces;
  most.Currency(PossessionType::HeroMedal) = found->MostMedals + PercentOf(found->MostMedals, bonuses_.ResultMedal);
  const auto points = static_cast<int64_t>(found->TemplarsMultiple * static_cast<float>(kills));
  most.TemplarsPoint = std::max<int64_t>(points + PercentOf(points, bonuses_.TemplarsPoint), 0);
  AddMissions(allowance, normalMissions_, stage, seconds);

  // Materials drop for the sub-stages their ranges hold; soul stones of any hero.
  for (const auto& [item, firstSubStage] : materials_) {
    if (firstSubStage <= found->SubStagesSoFar) allowance.Kinds.insert({RewardItemType::PartsConsumItem, item});
  }
  allowance.ItemTotals[RewardItemType::PartsConsumItem] = found->MaterialsSoFar;
  for (const int hero : soulStoneHeroes_) allowance.Kinds.insert({RewardItemType::SoulStone, hero});
  allowance.ItemTotals[RewardItemType::SoulStone] = found->SoulStonesSoFar;
  return allowance;
}

FightAllowance FightBounds::NormalSoFar(double seconds) const {
  // Whatever the run has reached by now: the most of each bound over every stage that it can have come to.
  FightAllowance widest;
  for (const NormalStage& stage : normal_) {
    const int64_t before = stage.MonstersSoFar - static_cast<int64_t>(stage.Golds.size());
    int64_t kills = stage.MonstersSoFar;
    while (kills > before && !LongEnough(seconds, NormalSeconds(stage.Stage, kills))) --kills;
    const auto allowance = Normal(stage.Stage, kills, seconds);
    if (!allowance) break;
    for (size_t kind = 0; kind < FightGains::kCurrencies; ++kind) {
      widest.Most.Currencies.at(kind) = std::max(widest.Most.Currencies.at(kind), allowance->Most.Currencies.at(kind));
    }
    widest.Most.TemplarsPoint = std::max(widest.Most.TemplarsPoint, allowance->Most.TemplarsPoint);
    widest.Kinds.insert(allowance->Kinds.begin(), allowance->Kinds.end());
    for (const auto& [type, total] : allowance->ItemTotals)
      widest.ItemTotals[type] = std::max(widest.ItemTotals[type], total);
  }
  return widest;
}

std::optional<FightAllowance> FightBounds::Boss(int bossStage, int level, int64_t kills, int64_t earlier,
                                                double seconds) const {
  const auto found = bossLevels_.find({bossStage, level});
  if (found == bossLevels_.end() || kills < 0 || earlier < 0) return std::nullopt;
  const BossLevel& monsters = found->second;
  const auto count = static_cast<int64_t>(monsters.Golds.size());
  if (kills > count) return std::nullopt;
  const int64_t fought = std::max<int64_t>(kills - earlier, 0);
  if (!LongEnough(seconds, BossSeconds(bossStage, level, fought))) return std::nullopt;

  FightAllowance allowance;
  int64_t gold = 0;
  for (int64_t i = 0; i < fought; ++i) gold += monsters.Golds.at(static_cast<size_t>(i));
  allowance.Most.Currency(PossessionType::Gold) = WithGoldBonus(gold) + fought;
  // All waves of a boss level make one stage of its fight, the first, whose slot missions it plays.
  AddMissions(allowance, bossMissions_, 1, seconds);
  // The level's reward drops once its last monster, the boss, has fallen.
  if (kills == count && monsters.Reward.Count > 0) {
    allowance.Most.Add(monsters.Reward);
    allowance.Kinds.insert({monsters.Reward.TypeId, monsters.Reward.Identity});
    allowance.ItemTotals[monsters.Reward.TypeId] += monsters.Reward.Count;
  }
  return allowance;
}

int64_t FightBounds::BossMonsters(int bossStage, int level) const {
  const auto found = bossLevels_.find({bossStage, level});
  return found == bossLevels_.end() ? 0 : static_cast<int64_t>(found->second.Golds.size());
}

std::optional<FightAllowance> FightBounds::BossSoFar(int bossStage, int level, int64_t earlier, double seconds) const {
  for (int64_t kills = BossMonsters(bossStage, level); kills >= earlier; --kills) {
    if (auto allowance = Boss(bossStage, level, kills, earlier, seconds)) return allowance;
  }
  return std::nullopt;
}

std::optional<FightAllowance> FightBounds::Sweep(int bossStage, int level, int tries) const {
  const auto found = bossLevels_.find({bossStage, level});
  if (found == bossLevels_.end() || tries < 1) return std::nullopt;
  const BossLevel& monsters = found->second;
  FightAllowance allowance;
  for (const int64_t gold : monsters.Golds) allowance.Most.Currency(PossessionType::Gold) += gold * tries;
  if (monsters.Reward.Count > 0) {
    const QORRewardInfo reward{monsters.Reward.TypeId, monsters.Reward.Identity, monsters.Reward.Count * tries};
    allowance.Most.Add(reward);
    allowance.Kinds.insert({reward.TypeId, reward.Identity});
    allowance.ItemTotals[reward.TypeId] += reward.Count;
  }
  return allowance;
}

std::optional<FightAllowance> FightBounds::Gold(int heroLevel, int64_t kills, double seconds) const {
  if (kills < 0) return std::nullopt;
  // A gold fight ends when its time runs out, however late its result comes.
  const double fought = std::min(seconds, static_cast<double>(goldPlaySeconds_) + kClockSlackSeconds);
  std::map<int, std::vector<std::array<int64_t, 3>>> stages;
  for (const GoldDungeonMonsterConfig& row : goldRows_) {
    const int level = std::max(heroLevel, 1);
    const std::array<int64_t, 3> leaves{std::max(row.GoldAtLevel(level), 0), std::max(row.HeroMedalAtLevel(level), 0),
                                        std::max(row.TimePiece, 0)};
    stages[row.Stage].insert(stages[row.Stage].end(), MonstersIn(row), leaves);
  }
  if (!LongEnough(fought, GoldSeconds(kills))) return std::nullopt;
  FightAllowance allowance;
  bool possible = false;
  for (auto& [stage, monsters] : stages) {
    if (kills > static_cast<int64_t>(monsters.size())) continue;
    possible = true;
    for (size_t kind = 0; kind < 3; ++kind) {
      std::vector<int64_t> values;
      for (const auto& monster : monsters) values.push_back(monster.at(kind));
      std::ranges::sort(values, std::greater<>());
      int64_t sum = 0;
      for (int64_t i = 0; i < kills; ++i) sum += values.at(static_cast<size_t>(i));
      const PossessionType type = kind == 0   ? PossessionType::Gold
                                  : kind == 1 ? PossessionType::HeroMedal
                                              : PossessionType::TimePiece;
      if (type == PossessionType::Gold) sum = WithGoldBonus(sum) + kills;
      allowance.Most.Currency(type) = std::max(allowance.Most.CurrencyOf(type), sum);
    }
  }
  if (!possible) return std::nullopt;
  return allowance;
}

std::optional<double> FightBounds::LeastSeconds(const std::function<std::optional<FightAllowance>(double)>& within,
                                                const FightGains& claim, double seconds) {
  constexpr double kStep = 0.01;
  const auto passes = [&](double time) {
    const auto allowance = within(time);
    return allowance.has_value() && allowance->Allows(claim);
  };
  if (!passes(seconds)) return std::nullopt;
  if (passes(0)) return 0.0;
  double low = 0, high = std::max(seconds, 0.0);
  while (high - low > kStep) {
    const double middle = (low + high) / 2;
    (passes(middle) ? high : low) = middle;
  }
  return high;
}

}  // namespace morvane::server

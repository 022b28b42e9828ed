/*
 * Gathers a hero's numbers in two places: stats_ holds the configured stats at the hero's level,
 * attributes_ the loose bonuses from level, parts, relics, stones and templars. BuildForFightData
 * converts the base stats among them, sorts the attributes into extraStats_ and publishes the sums
 * in the public fields. The configuration has to be set first, because levelling does nothing
 * without it. The steps build on what is already there, so a second build needs
 * PrepareBuildFightHeroStats before it.
 */
#include "fight/stats/FightHeroCharacterInfo.h"

#include <stdexcept>

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "net/player/HeroRecords.h"
#include "net/player/NineStoneRecords.h"
#include "net/player/RelicRecords.h"
#include "net/player/TemplarsRecords.h"

namespace morvane {

namespace {

// Relies on the four base stats being neighbours in ItemAttrIDs, with Strength first and Energy
// last.
bool IsBaseStat(ItemAttrIDs id) { return id >= ItemAttrIDs::Strength && id <= ItemAttrIDs::Energy; }

}  // namespace

void FightHeroCharacterInfo::UpdateFromCharacterConfigData(const HeroCharacterConfig* config) {
  config_ = config;
  if (!config) return;
  Id = ResId = static_cast<int>(config->HeroID);
  FightCharType = FightCharacterType::HeroChar;
  stats_ = config->Stats;
}

void FightHeroCharacterInfo::UpdateFromPlayerData(const UserGameHeroInfo& hero) {
  // Skills count from 1 in the player's record and from 0 in skillLevels_, so skill 5 lands in
  // slot 4.
  for (int i = 0; i < kSkillCount; ++i) skillLevels_[i] = hero.GetAtSkillLevel(i + 1);
  UpdateFromCharacterLevel(hero.HeroLevel);
  hero.ForEachPartsItem([this](const UserHeroPartsItemInfo& part) {
    const HeroPartsItemConfig* config = gameData_->GetHeroPartsItem(part.ItemNumber);
    if (!config) return;
    config->ForEachAttr([&](const HeroPartsItemAttrInfo& attribute) {
      attributes_.push_back({attribute.Id, attribute.GetValueFromLevel(part.Level)});
    });
  });
}

void FightHeroCharacterInfo::UpdateFromCharacterLevel(int level) {
  if (!config_) return;
  Level = level;
  const FightCharacterStatsLevelUpConfig& perLevel = config_->LevelUpConfig;
  // Scales stats_ in place: a second call would grow numbers that have already grown.
  stat_rules::ScaleToLevel(stats_, perLevel, level);
  const auto addBaseStat = [&](ItemAttrIDs id, float add) {
    // Starting from 0 leaves only the growth: 2 per level gives 8 at level 5 and nothing at level
    // 1, where no attribute is stored.
    if (const int value = stat_rules::AtLevel(0, level, add); value > 0) {
      attributes_.push_back({id, static_cast<float>(value)});
    }
  };
  addBaseStat(ItemAttrIDs::Strength, perLevel.StrengthLvAdd);
  addBaseStat(ItemAttrIDs::Dexterity, perLevel.DexterityLvAdd);
  addBaseStat(ItemAttrIDs::Vitality, perLevel.VitalityLvAdd);
  addBaseStat(ItemAttrIDs::Energy, perLevel.EnergyLvAdd);
}

void FightHeroCharacterInfo::UpdateFromPlayerRelicItem(const UserRelicItem& relic) {
  const RelicItemConfig* config = gameData_->GetRelicItemConfig(relic.ItemNumber);
  if (!config) return;
  // Owning the relic is enough for these attributes; those after the Using check also need it
  // equipped.
  config->ForEachAutoActiveAttrbute(
      [this](ItemGradePosition, const ItemAttributeInfo& attribute) { attributes_.push_back(attribute); },
      relic.GradePosition());
  if (!relic.Using) return;
  config->ForEachEquipActiveAttrbute([this](const ItemAttributeInfo& attribute) { attributes_.push_back(attribute); },
                                     relic.GradePosition());
}

void FightHeroCharacterInfo::UpdateFromPlayerNineStone(const UserNineStoneItem& stone) {
  const NineStoneItemConfig* config = gameData_->GetNineStoneItemConfig(stone.ItemNumber);
  // Unlike a relic, a stone gives nothing by merely being owned.
  if (!config || stone.Level <= 0 || !stone.Using) return;
  config->ForEachCharItemActiveAttribute(
      stone.Grade(), stone.Level,
      [this](ItemGradePosition, const ItemAttributeInfo& attribute) { attributes_.push_back(attribute); });
}

void FightHeroCharacterInfo::UpdateFromPlayerTemplars(const UserTemplarsInfo& templars) {
  const TemplarsConfig* config = gameData_->GetTemplarsConfig(templars.UniqNumber);
  if (templars.Level <= 0 || !config) return;
  config->ForEachCharItemAttribute(templars.Level, [this](const ItemAttributeInfo& attribute) {
    if (attribute.IsValid()) attributes_.push_back(attribute);
  });
}

// The conversion has to precede the loop, which counts the attributes that it produces. Without a
// configuration the collected attributes are dropped uncounted. baseStats_ keeps its totals
// afterwards for GetBaseStatValue, which reads 0 until this has run.
void FightHeroCharacterInfo::BuildForFightData() {
  if (config_) {
    ConvertBaseStats();
    for (const ItemAttributeInfo& attribute : attributes_) AddToExtraStats(attribute);
  }
  attributes_.clear();
  PublishStats();
}

int FightHeroCharacterInfo::GetBaseStatValue(HeroStatIds id) const {
  const auto index = static_cast<size_t>(id);
  return index < baseStats_.size() ? RoundToInt(baseStats_[index]) : 0;
}

void FightHeroCharacterInfo::ConvertBaseStats() {
  for (const ItemAttributeInfo& attribute : attributes_) {
    if (!IsBaseStat(attribute.Id)) continue;
    baseStats_[static_cast<int>(attribute.Id) - static_cast<int>(ItemAttrIDs::Strength)] += attribute.Value;
  }
  // Belongs between the summing and BuildAttributes. A base stat left in the list would make
  // AddToExtraStats throw, while one that the configuration produces must stay in it to be
  // reported there.
  std::erase_if(attributes_, [](const ItemAttributeInfo& attribute) { return IsBaseStat(attribute.Id); });
  for (int i = 0; i < kBaseStatCount; ++i) {
    // The array index doubles as a HeroStatIds value, so both enums must list the base stats in
    // the same order. Totals of zero or less are not converted.
    if (baseStats_[i] > 0) config_->BaseStatsConfig.BuildAttributes({HeroStatIds(i), baseStats_[i]}, attributes_);
  }
}

// Picks the field of extraStats_ that belongs to the attribute's id. An id without a case is
// ignored, unless it is a base stat.
void FightHeroCharacterInfo::AddToExtraStats(const ItemAttributeInfo& attribute) {
  FightCharacterStats& extra = extraStats_;
  switch (attribute.Id) {
    case ItemAttrIDs::MaxHP: return attribute.OutputValue(extra.MaxHp);
    case ItemAttrIDs::MaxHPPer: return attribute.OutputValue(extra.MaxHPPer);
    case ItemAttrIDs::HpRechargePerSec: return attribute.OutputValue(extra.HPRechargePerSec);
    case ItemAttrIDs::SlotDamage: return attribute.OutputValue(extra.SlotDamage);
    case ItemAttrIDs::SlotDamagePer: return attribute.OutputValue(extra.SlotDamageAddPer);
    case ItemAttrIDs::WeaponDamage: return attribute.OutputValue(extra.WeaponDamage);
    case ItemAttrIDs::WeaponDamagePer: return attribute.OutputValue(extra.WeaponDamageAddPer);
    case ItemAttrIDs::MagicDamage: return attribute.OutputValue(extra.MagicDamage);
    case ItemAttrIDs::MagicDamagePer: return attribute.OutputValue(extra.MagicDamageAddPer);
    case ItemAttrIDs::Defense: return attribute.OutputValue(extra.Defense);
    case ItemAttrIDs::MagicDefense: return attribute.OutputValue(extra.MagicDefense);
    case ItemAttrIDs::AttackSpeedPer: return attribute.OutputValue(extra.AttackSpeedUpPer);
    case ItemAttrIDs::MoveSpeedPer: return attribute.OutputValue(extra.MoveSpeedUpPer);
    case ItemAttrIDs::CriticalDamagePer: return attribute.OutputValue(extra.CriticalDamagePer);
    case ItemAttrIDs::CriticalProb: return attribute.OutputValue(extra.CriticalProb);
    case ItemAttrIDs::DodgeDamage: return attribute.OutputValue(extra.DodgeDamage);
    case ItemAttrIDs::DodgeProb: return attribute.OutputValue(extra.DodgeProb);
    case ItemAttrIDs::SlotBetting: return attribute.OutputValue(extra.SlotBetting);
    case ItemAttrIDs::SlotMaxSpin: return attribute.OutputValue(extra.SlotMaxSpinCount);
    case ItemAttrIDs::ResultGoldAddPer: return attribute.OutputValue(extra.ResultGoldAddPerByMonster);
    case ItemAttrIDs::ResultHeroMedalAddPer: return attribute.OutputValue(extra.ResultHeroMedalAddPer);
    case ItemAttrIDs::TemplarsPointAddPer: return attribute.OutputValue(extra.TemplarsPointAddPer);
    default: break;
  }
  // The collected base stats are gone by now, so one that arrives here came out of the conversion
  // itself. It would need another round of converting, which is not done.
  if (IsBaseStat(attribute.Id)) {
    LogError("UpdateFromItemAttribute");
    throw std::runtime_error("BuildHeroBaseStat");
  }
}

// Adds the flat amounts of both records, adds their percentages, and applies the total percentage
// once. Weapon damage of 100 + 20 with 10 % + 15 % is 120 raised by 25 %, so 150.
void FightHeroCharacterInfo::PublishStats() {
  using Stats = FightCharacterStats;
  const auto sum = [this](auto Stats::*stat) {
    // The expression is an lvalue, so decltype yields a reference. Without stripping it the test
    // would fail for integers too, and they would be added without saturation.
    if constexpr (std::is_integral_v<std::remove_reference_t<decltype(stats_.*stat)>>) {
      return SaturatingAdd(stats_.*stat, extraStats_.*stat);
    } else {
      return stats_.*stat + extraStats_.*stat;
    }
  };
  using stat_rules::AddPercent;
  HP = MaxHP = AddPercent(sum(&Stats::MaxHp), sum(&Stats::MaxHPPer));
  WeaponDamage = AddPercent(sum(&Stats::WeaponDamage), sum(&Stats::WeaponDamageAddPer));
  MagicDamage = AddPercent(sum(&Stats::MagicDamage), sum(&Stats::MagicDamageAddPer));
  Defense = AddPercent(sum(&Stats::Defense), sum(&Stats::DefenseAddPer));
  MagicDefense = AddPercent(sum(&Stats::MagicDefense), sum(&Stats::MagicDefenseAddPer));
  SlotAttackDamage = AddPercent(sum(&Stats::SlotDamage), sum(&Stats::SlotDamageAddPer));
  // A base speed of 2 with +50 % becomes 2 * 1.5 = 3.
  MoveSpeed = stats_.BaseMoveSpeed * stat_rules::SpeedFactor(sum(&Stats::MoveSpeedUpPer));
  AttackTimeLength = stat_rules::AttackTime(stats_.BaseAttackSpeed, sum(&Stats::AttackSpeedUpPer));
  CriticalProbPer = sum(&Stats::CriticalProb);
  CriticalDamagePer = sum(&Stats::CriticalDamagePer);
  DodgeProbPer = sum(&Stats::DodgeProb);
  DodgeDamage = sum(&Stats::DodgeDamage);
  MagicDefenceResistance = sum(&Stats::MagicDefenceResistance);
  SlotBetting = sum(&Stats::SlotBetting);
  SlotMaxSpin = sum(&Stats::SlotMaxSpinCount);
  EnemyTakeHP = sum(&Stats::EnemyTakeHP);
  GoldGainAddPer = sum(&Stats::GoldGainAddPer);
  HpRechargePerSec = sum(&Stats::HPRechargePerSec);
  ResultGoldAddPerByMonster = sum(&Stats::ResultGoldAddPerByMonster);
  ResultHeroMedalAddPer = sum(&Stats::ResultHeroMedalAddPer);
  TemplarsPointAddPer = sum(&Stats::TemplarsPointAddPer);
  // Reach and model size come from the configuration alone; extraStats_ has no say in them.
  AttackDistance = stats_.AttackDistance;
  CharScale = stats_.ModelScale;
}

}  // namespace morvane

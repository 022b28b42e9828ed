/*
 * Turns a monster's configuration into fight numbers: the first step copies the stats, the second
 * scales them in place and takes over the rewards, the third publishes them. The scaling must
 * therefore run once per monster.
 */
#include "fight/stats/FightMonsterCharacterInfo.h"

#include "config/ConfigLookups.h"
#include "config/Records.h"

namespace morvane {

namespace {

// Monsters differ in speed only by their percentages.
constexpr float kMonsterBaseAttackSeconds = 1.0f;
constexpr float kMonsterBaseMoveSpeed = 1.0f;

}  // namespace

void FightMonsterCharacterInfo::UpdateFromCharacterConfigData(const MonsterCharConfig& config) {
  // Wipes the whole record, so PositionOffset and ExtraAttackDistance have to be set after this
  // step.
  Clear();
  Id = config.Id;
  ResId = config.ResId;
  config_ = &config;
  stats_ = config.Stats;
}

void FightMonsterCharacterInfo::UpdateFromDungeonMonsterConfig(const DungeonMonsterConfig& row, int level,
                                                               FightCharacterType monsterType) {
  if (!config_) return;
  FightCharType = monsterType;
  Level = level;
  stat_rules::ScaleToLevel(stats_, config_->LevelUpConfig, level);
  // The shared scaling leaves this stat out, so it grows here.
  stats_.MagicDefenceResistance =
      stat_rules::AtLevel(stats_.MagicDefenceResistance, level, config_->LevelUpConfig.MagicDefenceResistanceLvAdd);
  stats_.BaseAttackSpeed = kMonsterBaseAttackSeconds;
  stats_.BaseMoveSpeed = kMonsterBaseMoveSpeed;
  // Below level 1 the rewards stay zero, though the stats above are already set.
  if (level <= 0) return;

  Gold = row.GoldAtLevel(level);
  HeroMedal = row.HeroMedalAtLevel(level);
  TimePiece = row.TimePiece;
  SoulStoneProb = row.SoulStoneProb;
  SoulStoneMaxCount = row.SoulStoneMaxCount;
  ItemDropProb = row.ItemDropProb;
  ItemDropMaxCount = row.ItemDropMaxCount;
}

void FightMonsterCharacterInfo::BuildForFightData() {
  HP = MaxHP = stat_rules::AddPercent(stats_.MaxHp, stats_.MaxHPPer);
  WeaponDamage = stats_.WeaponDamage;
  MagicDamage = stats_.MagicDamage;
  Defense = stats_.Defense;
  MagicDefense = stats_.MagicDefense;
  MagicDefenceResistance = stats_.MagicDefenceResistance;
  CriticalDamagePer = stats_.CriticalDamagePer;
  CriticalProbPer = stats_.CriticalProb;
  DodgeProbPer = stats_.DodgeProb;
  // ExtraAttackDistance is read just here; setting it after the build has no effect on the reach.
  AttackDistance = stats_.AttackDistance + ExtraAttackDistance;
  // With a base of 1, +50 % gives a speed of 1.5.
  MoveSpeed = stats_.BaseMoveSpeed * stat_rules::SpeedFactor(stats_.MoveSpeedUpPer);
  AttackTimeLength = stat_rules::AttackTime(stats_.BaseAttackSpeed, stats_.AttackSpeedUpPer);
  CharScale = stats_.ModelScale;
}

}  // namespace morvane

/*
 * Binds the dungeon tables to JSON and computes the few values that depend on a level or a slot.
 * Rows for the gold and boss dungeons extend a shared monster row, and the gold row overrides what
 * a monster drops so that it grows with level. Lookups by index return a fallback outside their
 * range instead of failing.
 */
#include "config/dungeons/DungeonConfigs.h"

#include <array>

#include "config/base/TableRows.h"
#include "config/characters/ItemAttribute.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

void DungeonMonsterConfig::Members(JsonMembers& m) {
  m("Stage", Stage);
  m("Substage", SubStage);
  m("MonsterType", TypeMonster);
  m("MonsterCount", MonsterCount);
  m("MonsterId", MonsterId);
  m("MonsterLv", monsterLevel);
  m("Monster2Type", Monster2TypePos);
  m("Monster2Id", Monster2Id);
  m("Monster2Lv", Monster2Level);
  m("Gold", Gold);
  m("HeroMedal", HeroMedal);
  m("TimePiece", TimePiece);
  m("SoulStoneProb", SoulStoneProb);
  m("SoulStoneMaxCount", SoulStoneMaxCount);
  m("ItemDropProb", ItemDropProb);
  m("ItemDropMaxCount", ItemDropMaxCount);
}

// Members is not virtual, unlike the drop methods: called through a DungeonMonsterConfig reference
// it binds the base keys and misses the two below.
void GoldDungeonMonsterConfig::Members(JsonMembers& m) {
  DungeonMonsterConfig::Members(m);
  m("GoldLv", GoldLvAdd);
  m("HeroMedalLv", HeroMedalLvAdd);
}

// Code that holds the row through its base gets this version, as the method is virtual. Gold 100
// with GoldLvAdd 5 gives 115 at level 4; levels below 1 give the plain 100, and so does a
// GoldLvAdd of 0 or less.
int GoldDungeonMonsterConfig::GoldAtLevel(int level) const {
  return ItemAttribute::LevelUpInt(Gold, 1, level, {.levelUpAdd = static_cast<float>(GoldLvAdd)});
}

int GoldDungeonMonsterConfig::HeroMedalAtLevel(int level) const {
  return ItemAttribute::LevelUpInt(HeroMedal, 1, level, {.levelUpAdd = static_cast<float>(HeroMedalLvAdd)});
}

void BossDungeonMonsterConfig::Members(JsonMembers& m) {
  DungeonMonsterConfig::Members(m);
  m("BossStageNumber", BossStageNumber);
}

void NormalDungeonFightConfig::Members(JsonMembers& m) {
  m("BonusBossJewel", BonusBossMonsterJewel);
  m("JewelIntervalBegin", JewelDropIntervalBegin);
  m("JewelIntervalCount", JewelDropIntervalCount);
  m("JewelCount", JewelDropCount);
  m("TimePieceDropInterval", TimePieceDropInterval);
  m("FirstTimePieceDropInterval", FirstTimePieceDropInterval);
  m("TimePieceDropCount", TimePieceDropCount);
}

void NormalDungeonHeroMedalDropConfig::Members(JsonMembers& m) {
  m("Stage", Stage);
  m("SubStage", SubStage);
  m("Count", Count);
}

void GoldDungeonFightConfig::Members(JsonMembers& m) {
  m("MaxTicketCount", MaxTicketCount);
  m("MaxDailyReChargeCount", MaxDailyReChargeCount);
  m("FightPlayTime", FightPlayTime);
  m("UnLockCountSlot1", UnLockCountSlot1);
  m("UnLockCountSlot2", UnLockCountSlot2);
  m("UnLockCountSlot3", UnLockCountSlot3);
  m("MoveSpeedUp", MoveSpeedUp);
  m("AttackSpeedUp", AttackSpeedUp);
}

// The index counts from 0 while the field names count from 1, so index 0 reads UnLockCountSlot1
// and index 3 gives -1. Callers must test for -1 before comparing kills with the result, since any
// count of 0 or more exceeds it.
int GoldDungeonFightConfig::GetUnLockCount(int index) const {
  const std::array counts{UnLockCountSlot1, UnLockCountSlot2, UnLockCountSlot3};
  return CopyOfRow(RowAt(counts, index)).value_or(-1);
}

// The gold and boss payment rows inherit this unchanged, so a key added here applies to both.
void DungeonCoinPaymentConfig::Members(JsonMembers& m) {
  m("TryCount", TryCount);
  m("PriceUnit", priceUnit);
  m("Price", Price);
}

void DungeonSlotMissionReward::Members(JsonMembers& m) {
  m("fight stage", FightStage);
  m("gold min", GoldMinValue);
  m("gold max", GoldMaxValue);
  m("jewel min", JewelMinValue);
  m("jewel max", JewelMaxValue);
  m("medal min", HeroMedalMinValue);
  m("medal max", HeroMedalMaxValue);
}

// The two lists are bound separately and their lengths are not compared. LayerCount follows
// layerTypes, so with three types and two speeds the third layer gets speed 0.
void FightSceneBgSetting::Members(JsonMembers& m) {
  m("stage", stage);
  m("ref stage", refStage);
  m("layer type", layerTypes);
  m("scroll speed", scrollSpeeds);
}

// Reads this row's own list and does not follow refStage; the caller has to switch to the
// referenced row first.
FightSceneBgLayerType FightSceneBgSetting::LayerTypeAt(int index) const {
  return CopyOfRow(RowAt(layerTypes, index)).value_or(FightSceneBgLayerType::Scroll);
}

float FightSceneBgSetting::ScrollSpeedAt(int index) const { return CopyOfRow(RowAt(scrollSpeeds, index)).value_or(0); }

}  // namespace morvane

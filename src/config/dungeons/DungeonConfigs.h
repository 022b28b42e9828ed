// The waves, drops, slot-mission rewards and backgrounds of the dungeons, and the settings of the normal and the gold
// dungeon.
#pragma once

#include <vector>

#include "config/enums/Enums.h"

namespace morvane {

class JsonMembers;

// A run of equal waves. A fight holds rows of any dungeon through this base.
struct DungeonMonsterConfig {
  virtual ~DungeonMonsterConfig() = default;

  void Members(JsonMembers& m);
  // What a monster of this row leaves behind at a level.
  virtual int GoldAtLevel(int /*level*/) const { return Gold; }
  virtual int HeroMedalAtLevel(int /*level*/) const { return HeroMedal; }

  int Stage = 0;
  int SubStage = 0;
  FightCharacterType TypeMonster = FightCharacterType::None;
  // The number of waves.
  int MonsterCount = 0;
  int MonsterId = 0;
  int monsterLevel = 0;
  FightCharacterType Monster2TypePos = FightCharacterType::None;
  // 0 or less for waves of one monster.
  int Monster2Id = 0;
  int Monster2Level = 0;
  int Gold = 0;
  int HeroMedal = 0;
  int TimePiece = 0;
  float SoulStoneProb = 0;
  int SoulStoneMaxCount = 0;
  float ItemDropProb = 0;
  int ItemDropMaxCount = 0;
};

struct GoldDungeonMonsterConfig : DungeonMonsterConfig {
  void Members(JsonMembers& m);
  int GoldAtLevel(int level) const override;
  int HeroMedalAtLevel(int level) const override;

  int GoldLvAdd = 0;
  int HeroMedalLvAdd = 0;
};

// Stage holds the level within the boss stage.
struct BossDungeonMonsterConfig : DungeonMonsterConfig {
  void Members(JsonMembers& m);

  int BossStageNumber = 0;
};

struct NormalDungeonFightConfig {
  void Members(JsonMembers& m);

  int BonusBossMonsterJewel = 0;
  int JewelDropIntervalBegin = 0;
  int JewelDropIntervalCount = 0;
  int JewelDropCount = 0;
  int TimePieceDropInterval = 0;
  int FirstTimePieceDropInterval = 0;
  int TimePieceDropCount = 0;
};

struct NormalDungeonHeroMedalDropConfig {
  void Members(JsonMembers& m);
  int _key() const { return SubStage; }

  int Stage = 0;
  int SubStage = 0;
  int Count = 0;
};

struct GoldDungeonFightConfig {
  void Members(JsonMembers& m);
  // The kills that open slot 0, 1 or 2; -1 for any other.
  int GetUnLockCount(int index) const;

  int MaxTicketCount = 0;
  int MaxDailyReChargeCount = 0;
  float FightPlayTime = 0;
  int UnLockCountSlot1 = 0;
  int UnLockCountSlot2 = 0;
  int UnLockCountSlot3 = 0;
  // Added to the hero's move speed.
  float MoveSpeedUp = 0;
  // Seconds taken from the hero's attack time.
  float AttackSpeedUp = 0;
};

// The price of the day's n-th purchase of tickets or enter coins.
struct DungeonCoinPaymentConfig {
  void Members(JsonMembers& m);

  int TryCount = 0;
  PossessionType priceUnit = PossessionType::None;
  int Price = 0;
};

struct GoldDungeonCoinPaymentConfig : DungeonCoinPaymentConfig {};
struct BossDungeonCoinPaymentConfig : DungeonCoinPaymentConfig {};

struct DungeonSlotMissionReward {
  void Members(JsonMembers& m);

  int FightStage = 0;
  int GoldMinValue = 0;
  int GoldMaxValue = 0;
  int JewelMinValue = 0;
  int JewelMaxValue = 0;
  int HeroMedalMinValue = 0;
  int HeroMedalMaxValue = 0;
};

struct FightSceneBgSetting {
  void Members(JsonMembers& m);

  int LayerCount() const { return static_cast<int>(layerTypes.size()); }
  // Scroll and 0 outside the lists.
  FightSceneBgLayerType LayerTypeAt(int index) const;
  float ScrollSpeedAt(int index) const;

  int stage = 0;
  // A stage whose layers are used instead; 0 or less for none.
  int refStage = 0;
  std::vector<FightSceneBgLayerType> layerTypes;
  std::vector<float> scrollSpeeds;
};

}  // namespace morvane

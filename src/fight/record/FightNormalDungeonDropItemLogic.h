// What a kill in the normal dungeon drops besides gold. For each kill call UpdateMonsterKillCount and then the four
// Try operations in the order they are declared, which is the order of their random draws.
#pragma once

#include <optional>
#include <vector>

#include "fight/record/FightData.h"

namespace morvane {

class FightMonsterCharacterInfo;
class ConfigLookups;

class FightNormalDungeonDropItemLogic {
 public:
  explicit FightNormalDungeonDropItemLogic(const ConfigLookups& gameData) : gameData_(gameData) {}

  void InitLogic();
  // Sub-stages are counted through the whole run. Decides which materials can drop.
  void SetCurrentSubStage(int subStage);

  void UpdateMonsterKillCount() { ++killCount_; }
  std::optional<FightDropItemInfo> TryConsumItemDrop(const FightMonsterCharacterInfo& monster) const;
  std::optional<FightDropItemInfo> TrySoulStoneDrop(const FightMonsterCharacterInfo& monster) const;
  int TryJewelDrop(const FightMonsterCharacterInfo& monster);
  int TryTimePieceDrop();

 private:
  const ConfigLookups& gameData_;
  std::vector<int> materials_;
  int killCount_ = 0;
  int killsSinceJewel_ = 0;
  int timePieceDrops_ = 0;
};

}  // namespace morvane

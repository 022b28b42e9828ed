// The record of one fight: where it stands, what was killed and dropped, and the currencies gained, which are kept
// apart from the player's own until the server books them. Amounts saturate instead of overflowing.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Event.h"
#include "net/player/IFightRecord.h"

namespace morvane {

class IFightPlayer;

// An amount of each currency. An unknown currency reads as 0 and ignores writes.
class PossessionLogic {
 public:
  int GetPossessionOf(PossessionType type) const;
  void SetPossessionOf(PossessionType type, int amount);
  void AddPossessionOf(PossessionType type, int amount);

 private:
  PossessionAmounts amounts_{};
};

struct FightDropItemInfo {
  bool operator==(const FightDropItemInfo&) const = default;

  RewardItemType TypeId = RewardItemType::None;
  int TypeDefID = 0;
  int Count = 0;
};

class FightData final : public IFightRecord {
 public:
  // Flags: gains from kills, all gains, and what the player had at the start.
  enum FightPossessionsGroup { CurrentEnemy = 2, CurrentFight = 4, CurrentUser = 8 };
  enum class TakePossessionsGroup { Enemy, Extra };

  explicit FightData(const IFightPlayer& player) : player_(player) {}

  // Starts the record afresh; subscriptions stay.
  void Init(bool includeUserPossession, int64_t numAccumulated);

  void AddPossessionOf(PossessionType type, int amount, TakePossessionsGroup group);
  // The sum over the groups chosen by the flags.
  int GetPossessionOf(PossessionType type, int groups) const;

  // Kinds of reward that no fight can yield are ignored.
  void AddDropItem(const FightDropItemInfo& item);
  // One entry for each item, grouped by type; types and items in the order they first dropped.
  const std::vector<FightDropItemInfo>& DropItems() const { return dropItems_; }
  std::optional<FightDropItemInfo> GetDropItem(RewardItemType type, int index) const;

  FightSummary Summary() const override;
  int GainedPossessionOf(PossessionType type) const override { return GetPossessionOf(type, CurrentFight); }
  int SpendablePossessionOf(PossessionType type) const override;
  std::vector<QORRewardInfo> BuildDropItem() const override;
  void OnGainsBooked(const PossessionAmounts& gains) override;

  int CurrentStage = 0;
  int CurrentSubStage = 0;
  int AccumulatedSubStage = 0;  // Sub-stages begun in this fight.
  int64_t NumMonstersKilled = 0;
  int64_t NumAccumulatedKilled = 0;
  int NumNormalEnemiesKilled = 0;
  int NumBossEnemiesKilled = 0;
  int NumSkipMonster = 0;  // Beaten in earlier tries of a boss level.
  int ReslutHeroMedal = 0;
  int TemplarsPoint = 0;
  int ResultGold = 0;

  Event<> OnUpdateFightPossessions;

 private:
  void ReadUserPossessions();

  const IFightPlayer& player_;
  PossessionLogic userPossessions_;
  PossessionLogic fightPossessions_;
  PossessionLogic enemyPossessions_;
  std::vector<FightDropItemInfo> dropItems_;
};

}  // namespace morvane

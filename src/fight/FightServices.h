// What a fight needs from the rest of the game. NetFightPlayer is the player of the running game; a simulation can
// bring its own.
#pragma once

#include <cstdint>
#include <functional>

#include "config/enums/Enums.h"
#include "engine/base/Event.h"

namespace morvane {

struct AttackInfo;
class CharLogic;
class ConfigLookups;
struct SlotMachineSpinInfo;
struct UserFightBuffItem;
struct UserFightUsingItem;
struct UserGameHeroInfo;
struct UserNineStoneItem;
struct UserRelicItem;
struct UserTemplarsInfo;

// The player's state as a fight reads and changes it. Every change is made before its call returns, and a record is
// good only until the next change.
class IFightPlayer {
 public:
  template <class Record>
  using Visitor = std::function<void(const Record&)>;

  virtual int GetUserPossessionOf(PossessionType type) const = 0;
  virtual const UserGameHeroInfo* GetHeroCharInfo(int heroNumber) const = 0;
  virtual const UserTemplarsInfo* ActiveTemplars() const = 0;
  virtual void ForEachRelicItem(const Visitor<UserRelicItem>& action) const = 0;
  virtual void ForEachEquipNineStoneItem(const Visitor<UserNineStoneItem>& action) const = 0;
  virtual int GetNineStoneBonusLineScore(NineStoneIds id) const = 0;
  virtual bool IsBossLevelCompleteClear(int bossStage, int stageLevel) const = 0;
  virtual bool EnableAutoSpin() const = 0;

  virtual void ForEachFightUsingItem(const Visitor<UserFightUsingItem>& action) const = 0;
  virtual void ForEachFightBuffItem(const Visitor<UserFightBuffItem>& action) const = 0;
  virtual const UserFightUsingItem* GetFightUsingItem(int itemNumber) const = 0;
  virtual bool IsFightBuffItemValid(int itemNumber) const = 0;
  virtual bool UseUsingItem(int itemNumber, int count) = 0;
  virtual bool UseBuffItem(int itemNumber, int count) = 0;
  virtual void SwitchOffUsingItem(int itemNumber) = 0;
  virtual void RemoveExpiredBuffItems() = 0;
  virtual Event<>& OnUpdateFightUsingItem() = 0;
  virtual Event<>& OnUpdateFightBuffItem() = 0;
  // Spins bought in the fight's shop.
  virtual Event<int>& OnReChargeSpinCount() = 0;

  // Negative when no slot is left to unlock.
  virtual int GetNextRelicSlotIndex() const = 0;
  virtual bool UnlockRelicSlot(int index) = 0;

 protected:
  ~IFightPlayer() = default;
};

// Hears what happens in a fight that counts towards achievements. By default it counts nothing.
class IFightAchievements {
 public:
  virtual ~IFightAchievements() = default;

  virtual void OnMonsterDead(DungeonIds, const CharLogic& /*monster*/) {}
  virtual void OnHeroCharAttack(const AttackInfo&) {}
  virtual void OnHeroCharSlotAttack(uint64_t /*damage*/) {}
  virtual void OnSlotmachineResult(const SlotMachineSpinInfo&, uint64_t /*score*/) {}
  virtual void OnAddPossessionsGroup(PossessionType, int /*count*/) {}
  virtual void OnAddSlotMissionClear(int /*count*/) {}
  virtual void OnUseFightUsingItem(int /*count*/) {}
  virtual void OnUseFightItemWildCardSlot(int /*count*/) {}
  // The hero of a normal run has fallen, or its last stage is cleared.
  virtual void OnFightGameOver() {}
};

// All three outlive the fight.
struct FightServices {
  const ConfigLookups& Config;
  IFightPlayer& Player;
  IFightAchievements& Achievements;
};

}  // namespace morvane

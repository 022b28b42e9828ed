// What the gold dungeon's cards and slot fights ask of their scene.
#pragma once

namespace morvane {

class FightData;

// What a slot card calls.
class IGoldDungeonSceneLogicContext {
 public:
  // The player owns the hero and it is not fighting, nor about to, in any slot.
  virtual bool IsEnableFightHero(int heroNumber) const = 0;
  virtual bool IsEnterFight(int slotIndex, int heroNumber) const = 0;
  virtual void OnEnterFight(int slotIndex, int heroNumber) = 0;
  virtual void OnNeedDungeonTicket(int slotIndex) = 0;

 protected:
  ~IGoldDungeonSceneLogicContext() = default;
};

// What a slot fight calls when its result panel's OK is pressed.
class IGoldDungeonFightLogicContext {
 public:
  virtual void OnExitFight(int slotIndex, int heroNumber, const FightData& fightData) = 0;

 protected:
  ~IGoldDungeonFightLogicContext() = default;
};

}  // namespace morvane

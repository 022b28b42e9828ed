// What a dungeon scene gives its in-fight pages: the fight's record, the amounts its prices are paid from, what the
// fight is played with, and the way to close the pages.
#pragma once

namespace morvane {

class FightData;
class IDungeonHost;
class IUserPossessionContext;
class SlotFight;

class IFightShopPageContext {
 public:
  virtual FightData* GetCurrentFightData() = 0;
  virtual IUserPossessionContext* PossessionContext() = 0;
  virtual void OnCloseFightTabUI() = 0;
  // Null before the fight has begun.
  virtual SlotFight* Fight() const = 0;
  virtual IDungeonHost* Host() const = 0;
  // True once the run has ended: nothing is bought from then on.
  virtual bool IsGameOver() const = 0;

 protected:
  ~IFightShopPageContext() = default;
};

}  // namespace morvane

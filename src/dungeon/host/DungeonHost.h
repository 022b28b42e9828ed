// What the dungeon scenes need from the rest of the game: the player as a fight sees it, the hero to fight with, the
// server's result operation and the way back to the lobby. src/app installs the game's own as an engine service; a
// test or the driver may install another.
#pragma once

#include <functional>
#include <optional>

#include "fight/FightServices.h"

namespace morvane {

class FightData;
struct ShopItemConfig;

class IDungeonHost {
 public:
  virtual ~IDungeonHost() = default;

  // What a fight in the normal dungeon is played with, from its start; nothing while the game cannot fight.
  virtual std::optional<FightServices> StartNormalDungeon() = 0;
  virtual int MainHeroId() const = 0;
  // Sends a finished normal run; `done` learns whether the server took it. Called once a run.
  virtual void SendNormalDungeonResult(const FightData& record, std::function<void(bool)> done) = 0;
  // The templar coins held, and the jewel price of a multiply without one.
  virtual int TemplarCoins() const = 0;
  virtual int TemplarsMultiplePrice() const = 0;
  // Multiplies the templar points of the run whose result was sent last; `done` learns whether it worked.
  virtual void MultiplyTemplarsPoint(int points, bool useCoin, std::function<void(bool)> done) = 0;
  // The in-fight shop, paid from the player's amounts with the fight's gains.
  virtual void BuyFightShopItem(FightData& record, const ShopItemConfig& product, std::function<void(bool)> done) = 0;
  // Switching a using item on switches the others of its kind off.
  virtual void SwitchFightUsingItem(int itemNumber, bool use, std::function<void(bool)> done) = 0;
  // Leaves the fight for the lobby's home page.
  virtual void OnExitFightScene() = 0;
};

}  // namespace morvane

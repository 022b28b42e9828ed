// What the gold dungeon needs from the rest of the game: the player's slots, the fights' services and the server's
// enter, result and ticket operations. src/app installs the game's own as an engine service; a test installs another.
// Every operation calls `done` exactly once, also when it is refused before anything is sent.
#pragma once

#include <functional>
#include <optional>

#include "fight/FightServices.h"

namespace morvane {

class FightData;
struct DungeonCoinPaymentConfig;
struct GoldDungeonPlayerSlot;

class IGoldDungeonHost {
 public:
  virtual ~IGoldDungeonHost() = default;

  // What the slot fights are played with; nothing while the game cannot fight.
  virtual std::optional<FightServices> StartGoldDungeon() = 0;
  // Nothing outside the player's slots.
  virtual const GoldDungeonPlayerSlot* Slot(int index) const = 0;
  // The player's best kill count in the normal dungeon, which opens the slots.
  virtual int64_t BestNormalKills() const = 0;
  // Today's purchases still allow one, and the slot has no ticket left.
  virtual bool CanBuyTicket(int index) const = 0;
  // The price of the slot's next ticket purchase; nothing when there is none.
  virtual std::optional<DungeonCoinPaymentConfig> TicketPrice(int index) const = 0;
  virtual void EnterSlot(int index, std::function<void(bool)> done) = 0;
  virtual void SendResult(int index, const FightData& record, std::function<void(bool)> done) = 0;
  virtual void BuyTicket(int index, std::function<void(bool)> done) = 0;
  // After midnight: the new game day's slots and tickets, as a fresh visit would find them.
  virtual void RenewDay(std::function<void(bool)> done) = 0;
  // Leaves for the lobby's home page.
  virtual void OnExitFightScene() = 0;
};

}  // namespace morvane

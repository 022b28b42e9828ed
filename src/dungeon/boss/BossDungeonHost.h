// What the boss dungeon needs from the rest of the game: the player's boss stages and coins, the fights' services
// and the server's operations. src/app installs the game's own as an engine service; a test installs another. Every
// operation calls `done` exactly once, also when it is refused before anything is sent.
#pragma once

#include <functional>
#include <optional>

#include "fight/FightServices.h"

namespace morvane {

class FightData;
class PlayerBossDungeonData;
struct DungeonCoinPaymentConfig;

class IBossDungeonHost {
 public:
  virtual ~IBossDungeonHost() = default;

  // What a boss fight is played with; nothing while the game cannot fight.
  virtual std::optional<FightServices> StartBossDungeon() = 0;
  virtual int MainHeroId() const = 0;
  virtual const PlayerBossDungeonData& Data() const = 0;
  // The day's coins and the kept boss coins together.
  virtual int EnterCoins() const = 0;
  // The price of the next coin purchase; nothing when none is left today.
  virtual std::optional<DungeonCoinPaymentConfig> CoinPrice() const = 0;
  // Whether the boss state was fetched on an earlier game day than today: its daily coins, purchases and entries are
  // then no longer the server's.
  virtual bool IsFromEarlierDay() const = 0;
  // Fetches the boss state anew, keeping the current boss.
  virtual void Renew(std::function<void(bool)> done) = 0;
  // False unless the player has that boss stage.
  virtual bool SelectStage(int bossStage) = 0;
  virtual void EnterLevel(int bossStage, int level, std::function<void(bool)> done) = 0;
  virtual void SendResult(int bossStage, int level, bool clearLevel, const FightData& record,
                          std::function<void(bool)> done) = 0;
  virtual void SendSweep(int bossStage, int level, int tryCount, const FightData& record,
                         std::function<void(bool)> done) = 0;
  virtual void BuyCoins(std::function<void(bool)> done) = 0;
  // Leaves for the lobby's home page.
  virtual void OnExitFightScene() = 0;
};

// Shows a relic's details over the current screen, from where the player can also go and win it. The relic screens
// install it; without it a level's relic reward shows no details.
class IRelicDetailsOpener {
 public:
  virtual ~IRelicDetailsOpener() = default;
  virtual void OpenRelicDetails(int relicItemNumber) = 0;
};

}  // namespace morvane

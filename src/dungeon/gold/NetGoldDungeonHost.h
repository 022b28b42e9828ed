// The game's own IGoldDungeonHost: the signed-in player through NetClientLogic and the shipped configuration.
#pragma once

#include <memory>

#include "dungeon/gold/GoldDungeonHost.h"

namespace morvane {

// A forward declaration is enough here because the constructor and destructor are defined in the
// .cpp, which includes the full type that the unique_ptr needs to delete its player.
class NetFightPlayer;

class NetGoldDungeonHost final : public IGoldDungeonHost {
 public:
  NetGoldDungeonHost();
  ~NetGoldDungeonHost() override;

  std::optional<FightServices> StartGoldDungeon() override;
  const GoldDungeonPlayerSlot* Slot(int index) const override;
  int64_t BestNormalKills() const override;
  bool CanBuyTicket(int index) const override;
  std::optional<DungeonCoinPaymentConfig> TicketPrice(int index) const override;
  void EnterSlot(int index, std::function<void(bool)> done) override;
  void SendResult(int index, const FightData& record, std::function<void(bool)> done) override;
  void BuyTicket(int index, std::function<void(bool)> done) override;
  void RenewDay(std::function<void(bool)> done) override;
  void OnExitFightScene() override;

 private:
  // Null until StartGoldDungeon succeeds; a further successful start destroys the previous player
  // and puts a new one in its place.
  std::unique_ptr<NetFightPlayer> player_;
  // An instance of the base class itself, handed to the fight in place of the real achievements
  // service.
  IFightAchievements noAchievements_;
};

}  // namespace morvane

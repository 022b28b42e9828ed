// The game's own IDungeonHost: the signed-in player through NetClientLogic, the shipped configuration, the result
// sent to the game server, and the lobby's home page afterwards.
#pragma once

#include <memory>
#include <string>

#include "dungeon/host/DungeonHost.h"

namespace morvane {

class NetFightPlayer;

class NetDungeonHost final : public IDungeonHost {
 public:
  NetDungeonHost();
  ~NetDungeonHost() override;

  std::optional<FightServices> StartNormalDungeon() override;
  int MainHeroId() const override;
  void SendNormalDungeonResult(const FightData& record, std::function<void(bool)> done) override;
  int TemplarCoins() const override;
  int TemplarsMultiplePrice() const override;
  void MultiplyTemplarsPoint(int points, bool useCoin, std::function<void(bool)> done) override;
  void BuyFightShopItem(FightData& record, const ShopItemConfig& product, std::function<void(bool)> done) override;
  void SwitchFightUsingItem(int itemNumber, bool use, std::function<void(bool)> done) override;
  void OnExitFightScene() override;

 private:
  std::unique_ptr<NetFightPlayer> player_;
  // Stands in while the achievements service is missing.
  IFightAchievements noAchievements_;
  // The token of the run whose result was sent, which a multiply refers to.
  std::string runSignin_;
};

}  // namespace morvane

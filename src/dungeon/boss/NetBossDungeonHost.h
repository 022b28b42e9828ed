// The game's own IBossDungeonHost: the signed-in player through NetClientLogic and the shipped configuration.
#pragma once

#include <memory>

#include "dungeon/boss/BossDungeonHost.h"

namespace morvane {

class NetFightPlayer;

class NetBossDungeonHost final : public IBossDungeonHost {
 public:
  // Constructor and destructor are defined in the source file, where NetFightPlayer is a complete
  // type; the unique_ptr could not delete it from here.
  NetBossDungeonHost();
  ~NetBossDungeonHost() override;

  std::optional<FightServices> StartBossDungeon() override;
  int MainHeroId() const override;
  const PlayerBossDungeonData& Data() const override;
  int EnterCoins() const override;
  // Empty when the day's purchases are used up, and when the configuration or a price is missing.
  std::optional<DungeonCoinPaymentConfig> CoinPrice() const override;
  bool IsFromEarlierDay() const override;
  void Renew(std::function<void(bool)> done) override;
  // Answers through its return value, unlike the requests that take done.
  bool SelectStage(int bossStage) override;
  void EnterLevel(int bossStage, int level, std::function<void(bool)> done) override;
  void SendResult(int bossStage, int level, bool clearLevel, const FightData& record,
                  std::function<void(bool)> done) override;
  void SendSweep(int bossStage, int level, int tryCount, const FightData& record,
                 std::function<void(bool)> done) override;
  void BuyCoins(std::function<void(bool)> done) override;
  void OnExitFightScene() override;

 private:
  // Null until StartBossDungeon makes it; kept after the fight until the next start.
  std::unique_ptr<NetFightPlayer> player_;
  IFightAchievements noAchievements_;
};

}  // namespace morvane

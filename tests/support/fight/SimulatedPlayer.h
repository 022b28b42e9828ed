// A player for fights that run without the application or a server. Starts as a new account does: the first hero at
// level 1 and the starter stones.
#pragma once

#include <map>
#include <vector>

#include "config/ConfigLookups.h"
#include "fight/FightServices.h"
#include "net/player/HeroRecords.h"
#include "net/player/ItemRecords.h"
#include "net/player/NineStoneRecords.h"
#include "net/player/RelicRecords.h"
#include "net/player/TemplarsRecords.h"

namespace morvane {

class SimulatedPlayer final : public IFightPlayer {
 public:
  static constexpr int kMaxHeroLevel = 60;

  explicit SimulatedPlayer(const ConfigLookups& config);

  FightServices Services() { return {config_, *this, noAchievements_}; }
  // The hero with its active skill learned and nothing else.
  UserGameHeroInfo& OwnHero(int heroId, int level = 1);
  // The hero at that level, with skills, parts, stones, relics and templars as far along their own ways.
  void GrowEvenly(int heroId, int level);

  int GetUserPossessionOf(PossessionType type) const override { return type == PossessionType::Gold ? Gold : 0; }
  const UserGameHeroInfo* GetHeroCharInfo(int heroNumber) const override;
  const UserTemplarsInfo* ActiveTemplars() const override { return &Templars; }
  void ForEachRelicItem(const Visitor<UserRelicItem>& action) const override;
  void ForEachEquipNineStoneItem(const Visitor<UserNineStoneItem>& action) const override;
  int GetNineStoneBonusLineScore(NineStoneIds id) const override;
  bool IsBossLevelCompleteClear(int, int) const override { return BossLevelsCleared; }
  bool EnableAutoSpin() const override { return AutoSpin; }
  void ForEachFightUsingItem(const Visitor<UserFightUsingItem>& action) const override;
  void ForEachFightBuffItem(const Visitor<UserFightBuffItem>& action) const override;
  const UserFightUsingItem* GetFightUsingItem(int itemNumber) const override;
  // Buffs last until their count is used up.
  bool IsFightBuffItemValid(int itemNumber) const override;
  bool UseUsingItem(int itemNumber, int count) override;
  bool UseBuffItem(int itemNumber, int count) override;
  void SwitchOffUsingItem(int itemNumber) override;
  void RemoveExpiredBuffItems() override;
  Event<>& OnUpdateFightUsingItem() override { return onUsingItems_; }
  Event<>& OnUpdateFightBuffItem() override { return onBuffItems_; }
  Event<int>& OnReChargeSpinCount() override { return onSpinsBought_; }
  int GetNextRelicSlotIndex() const override { return NextRelicSlot; }
  bool UnlockRelicSlot(int index) override;

  int Gold = 0;
  bool AutoSpin = true;
  bool BossLevelsCleared = false;
  int NextRelicSlot = 1;
  std::vector<UserNineStoneItem> Stones;
  std::vector<UserRelicItem> Relics;
  UserTemplarsInfo Templars{.UniqNumber = 1};
  std::vector<UserFightUsingItem> UsingItems;
  std::vector<UserFightBuffItem> BuffItems;

 private:
  const ConfigLookups& config_;
  std::map<int, UserGameHeroInfo> heroes_;
  IFightAchievements noAchievements_;
  Event<> onUsingItems_;
  Event<> onBuffItems_;
  Event<int> onSpinsBought_;
};

// The configuration that comes with the game, loaded once.
const ConfigLookups& ShippedConfig();

}  // namespace morvane

// The signed-in player, as a fight sees them: passes everything on to NetClientLogic.
#pragma once

#include "fight/FightServices.h"

namespace morvane {

// Puts NetClientLogic behind the IFightPlayer interface, so that fight code such as
// FightDataRunner can read the player's data and spend items without knowing the client.
class NetClientLogic;

class NetFightPlayer final : public IFightPlayer {
 public:
  // Keeps a reference to net, so the client must outlive this object. The auto-spin flag is copied
  // and stays fixed from then on.
  NetFightPlayer(NetClientLogic& net, bool enableAutoSpin) : net_(net), enableAutoSpin_(enableAutoSpin) {}

  int GetUserPossessionOf(PossessionType type) const override;
  const UserGameHeroInfo* GetHeroCharInfo(int heroNumber) const override;
  const UserTemplarsInfo* ActiveTemplars() const override;
  void ForEachRelicItem(const Visitor<UserRelicItem>& action) const override;
  void ForEachEquipNineStoneItem(const Visitor<UserNineStoneItem>& action) const override;
  int GetNineStoneBonusLineScore(NineStoneIds id) const override;
  bool IsBossLevelCompleteClear(int bossStage, int stageLevel) const override;
  bool EnableAutoSpin() const override;
  void ForEachFightUsingItem(const Visitor<UserFightUsingItem>& action) const override;
  void ForEachFightBuffItem(const Visitor<UserFightBuffItem>& action) const override;
  // The pointer comes straight from the client, whose records move when the player's lists change,
  // so fetch it again by number instead of keeping it.
  const UserFightUsingItem* GetFightUsingItem(int itemNumber) const override;
  bool IsFightBuffItemValid(int itemNumber) const override;
  bool UseUsingItem(int itemNumber, int count) override;
  bool UseBuffItem(int itemNumber, int count) override;
  // Does nothing for an item without a record, and reports no result.
  void SwitchOffUsingItem(int itemNumber) override;
  void RemoveExpiredBuffItems() override;
  Event<>& OnUpdateFightUsingItem() override;
  Event<>& OnUpdateFightBuffItem() override;
  Event<int>& OnReChargeSpinCount() override;
  int GetNextRelicSlotIndex() const override;
  bool UnlockRelicSlot(int index) override;

 private:
  NetClientLogic& net_;
  bool enableAutoSpin_;
};

}  // namespace morvane

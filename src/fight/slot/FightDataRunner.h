// The spin economy of a fight: the spin maximum, the betting level and the fight items behind them. It also turns a
// finished spin into damage and healing, and unlocks relic slots as the kills add up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "fight/FightServices.h"

namespace morvane {

class FightViewLogic;

class FightDataRunner : public Tracked {
 public:
  static constexpr float kSpinRechargeTime = 20.0f;

  explicit FightDataRunner(const FightViewLogic& fight);
  FightDataRunner(const FightDataRunner&) = delete;
  FightDataRunner& operator=(const FightDataRunner&) = delete;
  virtual ~FightDataRunner() = default;

  void StartGame();
  // Has the player's state drop buffs that ran out.
  void Update();

  int BettingLevel() const;
  virtual int MaxSpinCount() const;
  virtual int SlotDamageMultiple() const { return 1; }
  virtual bool IsUnlimitedSpinCount() const;
  virtual bool IsEnableChargeSpinCount() const { return true; }

  // The betting-up item that is switched on, while any of it is left.
  const UserFightUsingItem* SlotBettingUpUsingItem() const;
  void OnInActiveBettingUpItem();
  void OnUseBettingUpItem(int count);
  // Spends one use of the wild-card buff, if there is one.
  bool UseWildCard();

  // For normal spins only.
  void OnSlotmachineResult(const SlotMachineSpinInfo& spinInfo, uint64_t score);
  void OnMonsterDead(int64_t numMonstersKilled);

  // At most once a fight, with the slot's index.
  Event<int> OnRelicSlotUnlocked;

 protected:
  // Only a normal fight's result carries a slot to open.
  virtual bool UnlocksRelicSlot() const { return true; }

 private:
  void RefreshUsingItems();
  void RefreshBuffItems();
  void ReadRelicSlotCost();
  // The item number of that buff while it is in force, else 0.
  int ValidBuff(FightBuffItemType type) const;
  int BuffBetting(FightBuffItemType type) const;

  const FightViewLogic& fight_;
  FightServices services_;
  // Items are kept by number (0 for none), as their records move when the player's lists change.
  int bettingUpItem_ = 0;
  std::array<int, static_cast<size_t>(FightBuffItemType::NumValues)> activeBuffs_{};
  int nextRelicSlot_ = -1;
  int relicSlotKillCount_ = -1;  // Negative when no slot is left to unlock.
};

// The toast that announces an unlocked relic slot.
struct RelicSlotNotice {
  explicit RelicSlotNotice(int slotIndex);

  std::string Title;
  std::string Message;
};

// A boss fight has a fixed number of spins, which hit three times as hard, and opens no relic slot.
class BossFightDataRunner final : public FightDataRunner {
 public:
  using FightDataRunner::FightDataRunner;

  void InitSetup(int slotSpinCount) { slotSpinCount_ = slotSpinCount; }

  int MaxSpinCount() const override { return slotSpinCount_; }
  int SlotDamageMultiple() const override { return 3; }
  bool IsUnlimitedSpinCount() const override { return false; }
  bool IsEnableChargeSpinCount() const override { return false; }

 protected:
  bool UnlocksRelicSlot() const override { return false; }

 private:
  int slotSpinCount_ = 0;
};

}  // namespace morvane

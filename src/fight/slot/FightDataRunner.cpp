/*
 * Remembers the numbers of the fight items in force and derives the betting level, the spin
 * maximum and the unlimited-spin state from them. The player's update events rebuild these
 * numbers, and the records behind them are looked up again at each use. Finished spins become an
 * attack and a heal on the hero, and the kill total is held against the cost of the next relic
 * slot. StartGame must run before the first kill, or no slot can be unlocked.
 */
#include "fight/slot/FightDataRunner.h"

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "engine/base/Numeric.h"
#include "fight/FightViewLogic.h"
#include "fight/slot/SlotmachineLogic.h"
#include "frame/data/Translations.h"
#include "net/player/ItemRecords.h"

namespace morvane {

namespace {

constexpr int kBaseSpinCount = 20;

}  // namespace

RelicSlotNotice::RelicSlotNotice(int slotIndex)
    : Title(Tr("relic/unlock")), Message(Tr("relic/fmt/unlock", slotIndex + 1)) {}

FightDataRunner::FightDataRunner(const FightViewLogic& fight) : fight_(fight), services_(fight.Services()) {
  services_.Player.OnUpdateFightUsingItem().Subscribe(this, [this] { RefreshUsingItems(); });
  services_.Player.OnUpdateFightBuffItem().Subscribe(this, [this] { RefreshBuffItems(); });
}

void FightDataRunner::StartGame() {
  RefreshUsingItems();
  RefreshBuffItems();
  // Left to StartGame because it calls the virtual UnlocksRelicSlot: inside this base constructor
  // the call would not reach the override of BossFightDataRunner.
  ReadRelicSlotCost();
}

void FightDataRunner::Update() {
  for (size_t type = 0; type < activeBuffs_.size(); ++type) {
    // A number that is set but no longer valid belongs to a buff that ran out since the last
    // refresh.
    if (activeBuffs_[type] != 0 && !ValidBuff(FightBuffItemType(type))) {
      services_.Player.RemoveExpiredBuffItems();
      // The removal can fire the update event, which rebuilds activeBuffs_ under this loop, so the
      // scan stops here and resumes with the next Update.
      return;
    }
  }
}

void FightDataRunner::RefreshUsingItems() {
  // Cleared first, so that an item switched off or gone does not linger. If several betting-up
  // items are on, the last one visited wins.
  bettingUpItem_ = 0;
  services_.Player.ForEachFightUsingItem([this](const UserFightUsingItem& item) {
    const UsingItemConfig* config = services_.Config.GetFightUsingItem(item.ItemNumber);
    if (item.Using && config && config->ItemType == FightUsingItemType::SlotBettingUp) bettingUpItem_ = item.ItemNumber;
  });
}

void FightDataRunner::RefreshBuffItems() {
  activeBuffs_ = {};
  services_.Player.ForEachFightBuffItem([this](const UserFightBuffItem& item) {
    const BuffItemConfig* config = services_.Config.GetFightBuffItem(item.ItemNumber);
    if (!item.Using || !config) return;
    // The type comes from config data and serves as an index, so a value outside the array is
    // skipped; a negative one would turn into a huge size_t and be skipped too.
    if (const auto type = static_cast<size_t>(config->ItemType); type < activeBuffs_.size()) {
      activeBuffs_[type] = item.ItemNumber;
    }
  });
}

int FightDataRunner::ValidBuff(FightBuffItemType type) const {
  const int number = activeBuffs_[static_cast<size_t>(type)];
  // Validity is asked for at each call, as a buff can run out between two refreshes.
  return number != 0 && services_.Player.IsFightBuffItemValid(number) ? number : 0;
}

int FightDataRunner::BuffBetting(FightBuffItemType type) const {
  const int buff = ValidBuff(type);
  // The config needs no null test because RefreshBuffItems stores a number only after finding its
  // config.
  return buff ? TruncateToInt(services_.Config.GetFightBuffItem(buff)->BuffParm) : 0;
}

int FightDataRunner::BettingLevel() const {
  // Summed in 64 bits and narrowed once at the end, so large bonuses cannot wrap on the way. An
  // item worth 2, a buff worth 3 and a hero bonus of 1 give 1 + 2 + 3 + 1 = 7.
  int64_t level = 1;
  if (SlotBettingUpUsingItem()) level += TruncateToInt(services_.Config.GetFightUsingItem(bettingUpItem_)->Parm);
  level += BuffBetting(FightBuffItemType::SlotBettingUp);
  level += BuffBetting(FightBuffItemType::UnlimitedSpinAndSlotBettingUp);
  if (const HeroCharLogic* hero = fight_.Hero()) level += hero->Abilities().SlotBetting();
  return Saturate<int>(level);
}

int FightDataRunner::MaxSpinCount() const {
  const HeroCharLogic* hero = fight_.Hero();
  // A negative ability counts as 0, so the maximum does not fall below the base: an ability of 5
  // gives 25, while -5 or no hero gives 20.
  return SaturatingAdd(kBaseSpinCount, hero ? std::max(hero->Abilities().SlotMaxSpin(), 0) : 0);
}

bool FightDataRunner::IsUnlimitedSpinCount() const {
  // The combined buff works in two places: it lifts the spin limit here and also adds to
  // BettingLevel.
  return ValidBuff(FightBuffItemType::UnlimitedSpin) || ValidBuff(FightBuffItemType::UnlimitedSpinAndSlotBettingUp);
}

const UserFightUsingItem* FightDataRunner::SlotBettingUpUsingItem() const {
  const UserFightUsingItem* item = bettingUpItem_ != 0 ? services_.Player.GetFightUsingItem(bettingUpItem_) : nullptr;
  // An item that is switched on but used up counts as absent, so it neither raises the bet nor can
  // be spent or switched off.
  return item && item->Count > 0 ? item : nullptr;
}

void FightDataRunner::OnInActiveBettingUpItem() {
  if (SlotBettingUpUsingItem()) services_.Player.SwitchOffUsingItem(bettingUpItem_);
}

void FightDataRunner::OnUseBettingUpItem(int count) {
  // The achievement counts only a use that the player's side has accepted.
  if (SlotBettingUpUsingItem() && services_.Player.UseUsingItem(bettingUpItem_, count)) {
    services_.Achievements.OnUseFightUsingItem(count);
  }
}

bool FightDataRunner::UseWildCard() {
  const int buff = ValidBuff(FightBuffItemType::WildCardSlot);
  if (!buff || !services_.Player.UseBuffItem(buff, 1)) return false;
  services_.Achievements.OnUseFightItemWildCardSlot(1);
  return true;
}

void FightDataRunner::OnSlotmachineResult(const SlotMachineSpinInfo& spinInfo, uint64_t score) {
  HeroCharLogic* hero = fight_.Hero();
  if (!hero) return;
  // Called for a spin without a score as well; only the attack below depends on the score.
  hero->OnSlotMachineSpinEnd();
  if (score > 0) {
    // Widened before multiplying so that the product is not computed in int. With a slot damage of
    // 5 and the boss multiple of 3 each point is worth 15, so a score of 100 attacks for 1500.
    const int64_t perPoint = int64_t{hero->Abilities().SlotAttackDamage()} * SlotDamageMultiple();
    hero->OnSlotAttack(SaturatingMultiply(score, Saturate<uint64_t>(perPoint)));
  }
  const ConfigInfo& config = services_.Config.AppConfig();
  int64_t heal = 0;
  for (const SlotLine& line : spinInfo.result->Lines()) {
    // Healing adds up over the partial lines and does not depend on the score: a count of 1 heals
    // the X1 amount, any other count the X2 amount.
    if (line.isPartial) heal += line.partialCount == 1 ? config.PotionHpRechargeX1 : config.PotionHpRechargeX2;
  }
  hero->Heal(heal);
}

void FightDataRunner::ReadRelicSlotCost() {
  // The value -1 stands for no slot and carries over into relicSlotKillCount_, which then turns
  // OnMonsterDead into a no-op.
  nextRelicSlot_ = UnlocksRelicSlot() ? services_.Player.GetNextRelicSlotIndex() : -1;
  const auto cost = nextRelicSlot_ >= 0 ? services_.Config.GetAtRelicSlotCost(nextRelicSlot_) : std::nullopt;
  relicSlotKillCount_ = cost ? cost->UnLockKillCount : -1;
}

void FightDataRunner::OnMonsterDead(int64_t numMonstersKilled) {
  // With a cost of 50 kills, a total of 49 returns here and a total of 50 goes on to unlock.
  if (relicSlotKillCount_ < 0 || numMonstersKilled < relicSlotKillCount_) return;
  const int index = nextRelicSlot_;
  // A refused unlock leaves the threshold in place, so the next kill tries again.
  if (!services_.Player.UnlockRelicSlot(index)) return;
  // The result of a fight opens one slot, and the server opens a slot only after the one before it; so the slots past
  // this one wait for later fights.
  relicSlotKillCount_ = -1;
  OnRelicSlotUnlocked.Fire(index);
}

}  // namespace morvane

/*
 * Item uses are booked locally at once: the owned count drops, and the use is added to a pending
 * tally kept apart for using items and buff items. A tally that grows large enough, or an item
 * that runs out, sends the whole tally as one batch, unless another is still under way. The answer
 * either confirms the batch or puts its uses back into the tally. Counts that the server
 * overwrites in the meantime are corrected by the uses still pending.
 */
#include "net/client/FightItemNetSyncLogic.h"

#include "net/player/ItemRecords.h"
#include "net/wire/Wire.h"

namespace morvane {

void FightItemNetSyncLogic::InitLogic() {
  pending_ = {};
  batchesUnderWay_ = 0;
  // A batch of the fight before answers nobody now.
  fight_.Reset();
}

bool FightItemNetSyncLogic::FireFightUseItem(int itemNumber, int count) {
  UserFightUsingItem* item = context_.FindFightUsingItem(itemNumber);
  return item && RecordUse(pending_.usingItems, itemNumber, item->Count, count);
}

bool FightItemNetSyncLogic::FireFightUseBuffItem(int itemNumber, int count) {
  UserFightBuffItem* item = context_.FindFightBuffItem(itemNumber);
  return item && RecordUse(pending_.buffItems, itemNumber, item->Count, count);
}

// With kSyncItemCount at 5, single uses of one item reach a total of 5 without sending, and the
// sixth makes 6 and starts a batch. Using up the last one starts a batch whatever the total. While
// a batch is under way, uses only accumulate.
bool FightItemNetSyncLogic::RecordUse(UseCounts& uses, int itemNumber, int& owned, int count) {
  if (count <= 0 || owned < count) return false;
  // The first use of an item in a batch never starts one by its size.
  int runningTotal = 0;
  if (const auto pending = uses.find(itemNumber); pending != uses.end()) {
    pending->second += count;
    runningTotal = pending->second;
  } else {
    uses.emplace(itemNumber, count);
  }
  // Must come before the send, because the batch reads the remaining count from the item itself.
  owned -= count;
  if (!IsSynWait() && (owned <= 0 || runningTotal > kSyncItemCount)) OnProcNetSyncItemData();
  return true;
}

std::vector<NetUserItemInfo> FightItemNetSyncLogic::BuildAllUseItemList() const {
  std::vector<NetUserItemInfo> batch;
  // An item that is no longer found is reported with 0 left.
  const auto add = [&](ItemPosition position, int itemNumber, const int* count) {
    batch.push_back({.Pos = static_cast<int>(position), .IdentityNumber = itemNumber, .Count = count ? *count : 0});
  };
  for (const auto& [itemNumber, used] : pending_.usingItems) {
    const UserFightUsingItem* item = context_.FindFightUsingItem(itemNumber);
    add(ItemPosition::FightUsing, itemNumber, item ? &item->Count : nullptr);
  }
  for (const auto& [itemNumber, used] : pending_.buffItems) {
    const UserFightBuffItem* item = context_.FindFightBuffItem(itemNumber);
    add(ItemPosition::FightBuff, itemNumber, item ? &item->Count : nullptr);
  }
  return batch;
}

Dispatch FightItemNetSyncLogic::OnProcNetSyncItemData(std::function<void(bool)> callback) {
  if (!IsDirty()) {
    if (callback) callback(true);
    return Dispatch::Answered;
  }
  std::vector<NetUserItemInfo> batch = BuildAllUseItemList();
  Uses sent = std::exchange(pending_, {});
  // Raised before the call, since a batch that cannot go out runs its callback, and so
  // FinishBatch, before the call returns.
  ++batchesUnderWay_;
  return context_.ExecuteUseItemSyncAsyc(
      std::move(batch), Bind(&fight_, [this, sent = std::move(sent),
                                       callback = std::move(callback)](const std::vector<NetUserItemInfo>* counts) {
        FinishBatch(sent, counts);
        if (callback) callback(counts != nullptr);
      }));
}

void FightItemNetSyncLogic::FinishBatch(const Uses& sent, const std::vector<NetUserItemInfo>* counts) {
  if (batchesUnderWay_ > 0) --batchesUnderWay_;
  if (!counts) {
    // The uses go with the next batch or the fight's result. Their counts were taken off when they were made, and a
    // batch carries what remains, so nothing is taken off twice.
    for (const auto& [itemNumber, used] : sent.usingItems) pending_.usingItems[itemNumber] += used;
    for (const auto& [itemNumber, used] : sent.buffItems) pending_.buffItems[itemNumber] += used;
    return;
  }
  // Counts above zero need no write here, as each use has already lowered the local one.
  for (const NetUserItemInfo& item : *counts) {
    if (item.Count > 0) continue;
    if (item.Position() == ItemPosition::FightBuff) context_.CheckDeleteBuffItem(item.IdentityNumber);
    if (item.Position() == ItemPosition::FightUsing) context_.CheckDeleteUsingItem(item.IdentityNumber);
  }
}

void FightItemNetSyncLogic::OnProcLocalSyncItemData(const std::vector<NetUserItemInfo>& overwritten) {
  for (const NetUserItemInfo& item : overwritten) {
    if (item.Position() == ItemPosition::FightBuff) {
      const auto used = pending_.buffItems.find(item.IdentityNumber);
      UserFightBuffItem* owned = context_.FindFightBuffItem(item.IdentityNumber);
      // If the server wrote 10 while 3 uses were pending, 7 remain. The uses stay pending, so the
      // next batch reports that 7.
      if (used != pending_.buffItems.end() && owned) owned->Count -= used->second;
    } else if (item.Position() == ItemPosition::FightUsing) {
      const auto used = pending_.usingItems.find(item.IdentityNumber);
      UserFightUsingItem* owned = context_.FindFightUsingItem(item.IdentityNumber);
      if (used != pending_.usingItems.end() && owned) owned->Count -= used->second;
    }
  }
}

}  // namespace morvane

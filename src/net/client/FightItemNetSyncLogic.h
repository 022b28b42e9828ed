// Collects the items used during a fight and reports them in small background batches, so that no use waits for the
// server. A batch carries the counts that remain, so sending one again does no harm.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/Tracked.h"
#include "net/client/Dispatch.h"
#include "net/player/RecordsFwd.h"

namespace morvane {

struct NetUserItemInfo;

class IFightItemNetSyncContext {
 public:
  // Gets the server's counts, or nullptr when the batch failed.
  using BatchCallback = std::function<void(const std::vector<NetUserItemInfo>*)>;

  virtual UserFightBuffItem* FindFightBuffItem(int itemNumber) = 0;
  virtual UserFightUsingItem* FindFightUsingItem(int itemNumber) = 0;
  virtual void CheckDeleteUsingItem(int itemNumber) = 0;
  virtual void CheckDeleteBuffItem(int itemNumber) = 0;
  // Whether the batch went out; Answered when the callback has already had nullptr.
  virtual Dispatch ExecuteUseItemSyncAsyc(std::vector<NetUserItemInfo> items, BatchCallback callback) = 0;

 protected:
  ~IFightItemNetSyncContext() = default;
};

class FightItemNetSyncLogic {
 public:
  // More pending uses of one item than this start a batch.
  static constexpr int kSyncItemCount = 5;

  explicit FightItemNetSyncLogic(IFightItemNetSyncContext& context) : context_(context) {}

  // A new fight: forgets the pending uses and the batches on their way.
  void InitLogic();
  void DoCleanup() { pending_ = {}; }
  bool IsDirty() const { return !pending_.usingItems.empty() || !pending_.buffItems.empty(); }
  bool IsSynWait() const { return batchesUnderWay_ > 0; }

  // Lower the item's count at once; false when the player has too few.
  bool FireFightUseItem(int itemNumber, int count);
  bool FireFightUseBuffItem(int itemNumber, int count);

  std::vector<NetUserItemInfo> BuildAllUseItemList() const;
  // Sends the pending uses. When that fails they are pending again, and the callback gets false. Answered when nothing
  // went out and the callback has already come: with true when nothing was pending, else with false.
  Dispatch OnProcNetSyncItemData(std::function<void(bool)> callback = {});
  // Subtracts the pending uses from those items whose count was just overwritten by a server that has not seen them.
  void OnProcLocalSyncItemData(const std::vector<NetUserItemInfo>& overwritten);

 private:
  // Item number to the count used.
  using UseCounts = std::map<int, int>;
  struct Uses {
    UseCounts usingItems;
    UseCounts buffItems;
  };

  bool RecordUse(UseCounts& uses, int itemNumber, int& owned, int count);
  void FinishBatch(const Uses& sent, const std::vector<NetUserItemInfo>* counts);

  IFightItemNetSyncContext& context_;
  Uses pending_;
  int batchesUnderWay_ = 0;
  Lifetime fight_;
};

}  // namespace morvane

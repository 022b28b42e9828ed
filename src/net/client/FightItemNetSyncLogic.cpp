#include "net/client/FightItemNetSyncLogic.h"

#include "net/wire/Wire.h"

namespace morvane {

// not yet: uses are not recorded or sent.

void FightItemNetSyncLogic::InitLogic() {
  pending_ = {};
  batchesUnderWay_ = 0;
  fight_.Reset();
}

bool FightItemNetSyncLogic::FireFightUseItem(int, int) { return false; }
bool FightItemNetSyncLogic::FireFightUseBuffItem(int, int) { return false; }
std::vector<NetUserItemInfo> FightItemNetSyncLogic::BuildAllUseItemList() const { return {}; }
void FightItemNetSyncLogic::OnProcNetSyncItemData(std::function<void(bool)> callback) {
  if (callback) callback(false);
}
void FightItemNetSyncLogic::OnProcLocalSyncItemData(const std::vector<NetUserItemInfo>&) {}

}  // namespace morvane

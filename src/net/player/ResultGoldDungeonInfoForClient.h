// The server's gold-dungeon state joined with the slots that the client rolled. It never travels.
#pragma once

#include <vector>

#include "frame/util/DateTime.h"
#include "net/player/DungeonRecords.h"
#include "net/wire/SyncResult.h"

namespace morvane {

struct NetUserGoldDungeonDataWithFullSlotInfo {
  DateTime UpdateTime{};
  int NumMaxKilled = 0;
  std::vector<GoldDungeonPlayerSlot> SlotData{};
};

struct ResultGoldDungeonInfoForClient : ISyncResult {
  NetUserGoldDungeonDataWithFullSlotInfo Dungeon{};

  bool IsValid() const { return IsAccepted(); }
};

}  // namespace morvane

/*
 * Decides whether a fight buff can still be used. The configured time limit splits the items in
 * two: those with a limit live by the clock, the others by their count.
 */
#include "net/player/ItemRecords.h"

#include <algorithm>

#include "config/GameData.h"
#include "config/Records.h"
#include "frame/time/TimeManager.h"
#include "net/player/PlayerWallet.h"

namespace morvane {

const BuffItemConfig* UserFightBuffItem::ItemConfig() const {
  const GameData* config = PlayerConfig();
  return config ? config->GetFightBuffItem(ItemNumber) : nullptr;
}

bool UserFightBuffItem::IsTimeLimitItem() const {
  const BuffItemConfig* config = ItemConfig();
  return config && config->TimeLimit > 0;
}

double UserFightBuffItem::ExpirationTime() const {
  const BuffItemConfig* config = ItemConfig();
  const int64_t limit = config ? config->TimeLimit : 0;
  // A large stack would overflow 32 bits and read as expired.
  const int64_t total = limit * std::max<int64_t>(1, Count);
  // With a limit of 3600, a count of 3 and a purchase 1000 seconds ago, 9800 seconds are left. A
  // count of 0 still gets one period.
  return static_cast<double>(total) - (TimeManager::Now() - PurchaseTime);
}

bool UserFightBuffItem::IsValid() const { return IsTimeLimitItem() ? ExpirationTime() > 0 : Count > 0; }

}  // namespace morvane

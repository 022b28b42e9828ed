#include "net/player/UserNetDbSet.h"

#include "config/GameData.h"
#include "frame/json/JsonMembers.h"
#include "net/player/PlayerWallet.h"
#include "net/player/UserGameDbSetAccessHelper.h"

namespace morvane {

// Only these three are kept in the local player file; the rest comes with every login.
void UserNetDbSet::Members(JsonMembers& m) {
  m("UserInfo", GameUserInfo);
  m("goldDgSlots", GoldDungeonSlot);
  m("goldDgSlotBuildTime", GoldDungeonSlotBuildTime);
}

const GameData* PlayerConfig() { return GameData::Current(); }

int PlayerPossessionOf(PossessionType kind) {
  UserGameDbSetAccessHelper* access = UserGameDbSetAccessHelper::Current();
  return access ? access->UserGameInfo().GetPossessionOf(kind) : 0;
}

}  // namespace morvane

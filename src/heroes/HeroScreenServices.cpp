/*
 * Gives the hero screens their network logic, game data and a price check.
 */
#include "heroes/HeroScreenServices.h"

#include "config/GameData.h"
#include "frame/context/AppContext.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

NetClientLogic* Net() { return AppContext::NetLogic<NetClientLogic>(); }
GameData* Data() {
  GameData* data = AppContext::Get() ? AppContext::GameConfigData<GameData>() : nullptr;
  // Falls back to the current data when the context is absent or has none.
  return data ? data : GameData::Current();
}

bool CanPay(PossessionType unit, int price) {
  // Cash passes without a balance check; other units need network logic.
  if (unit == PossessionType::Cash) return true;
  const NetClientLogic* net = Net();
  return net && net->GetUserPossessionOf(unit) >= price;
}

}  // namespace morvane

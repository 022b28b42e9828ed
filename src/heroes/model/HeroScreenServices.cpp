/*
 * Finds the client and the configuration for the hero screens, trying the direct source first and
 * the application context second.
 */
#include "heroes/model/HeroScreenServices.h"

#include "config/GameData.h"
#include "engine/scene/Engine.h"
#include "frame/context/AppContext.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

NetClientLogic* Net() {
  if (const auto* sources = Engine::Current().FindService<HeroScreenSources>(); sources && sources->net) {
    return sources->net.Get();
  }
  return AppContext::NetLogic<NetClientLogic>();
}
GameData* Data() {
  if (GameData* data = GameData::Current()) return data;
  return AppContext::Get() ? AppContext::GameConfigData<GameData>() : nullptr;
}

// Cash is tested before the client is fetched, so it passes even without one. For other units a
// balance equal to the price is enough.
bool CanPay(PossessionType unit, int price) {
  if (unit == PossessionType::Cash) return true;
  const NetClientLogic* net = Net();
  return net && net->GetUserPossessionOf(unit) >= price;
}

}  // namespace morvane

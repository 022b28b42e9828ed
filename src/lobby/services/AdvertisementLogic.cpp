/*
 * Passes ad requests to the platform's service and stops the game clock around an ad shown in a
 * fight.
 */
#include "lobby/services/AdvertisementLogic.h"

#include "engine/scene/Engine.h"
#include "frame/context/AppContext.h"
#include "frame/time/QORTime.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

bool IsInFight() {
  const NetClientLogic* net = AppContext::NetLogic();
  return net && net->IsActiveFight();
}

}  // namespace

void AdvertisementLogic::CheckInit() {
  // The flag is set on the first call even if no service is found, so later calls do not search
  // again.
  if (std::exchange(initialized_, true)) return;
  videoAds_ = Engine::Current().FindService<IAdsService>();
}

IAdsService* AdvertisementLogic::GetProvider(AdsProvider provider) const {
  return provider == AdsProvider::VideoAds ? videoAds_ : nullptr;
}

void AdvertisementLogic::OnFireAdvertisement(const std::string& placement, IAdsService::Callback callback) {
  IAdsService* ads = GetProvider(AdsProvider::VideoAds);
  if (!ads) return callback(AdvertisementShowResult::Failed);
  if (ads->IsShowing() || !ads->IsReady(placement)) return;
  // The clock is given back even when the fight ended meanwhile, so that nothing stays frozen.
  const bool pausesFight = IsInFight();
  // Stopped before Show, so that a callback arriving at once still restarts the clock last.
  if (pausesFight) QORTime::SetTimeScale(0);
  ads->Show(placement, [pausesFight, callback](AdvertisementShowResult result) {
    // Also covers a fight that began during the ad. The clock runs again before the callback is
    // told.
    if (pausesFight || IsInFight()) QORTime::SetTimeScale(1);
    callback(result);
  });
}

}  // namespace morvane

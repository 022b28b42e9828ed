// The service that plays rewarded ads for the ad boxes. It plays one ad at a time, through the platform's ads
// service, and holds the game clock still while an ad plays during a fight. Claiming the reward is the box owner's
// business: it is due only for an ad watched to the end.
#pragma once

#include <string>

#include "config/enums/Enums.h"
#include "frame/base/AppContextBehaviour.h"
#include "platform/ads/IAdsService.h"

namespace morvane {

class AdvertisementLogic : public AppContextBehaviour {
 public:
  // Every box plays this placement, whatever its configuration names.
  static constexpr const char* kRewardedVideo = "rewardedVideo";

  void OnStartup() override { CheckInit(); }
  // Once: finds the platform's ads service.
  void CheckInit() override;
  bool IsInitialized() const { return initialized_; }
  // Null for any provider but VideoAds, and while the platform has no ads service.
  IAdsService* GetProvider(AdsProvider provider) const;

  // Without an ads service the callback gets Failed at once. While an ad is playing, or none is ready, the request
  // is dropped and the callback is never called.
  void OnFireAdvertisement(const std::string& placement, IAdsService::Callback callback);

 private:
  IAdsService* videoAds_ = nullptr;
  bool initialized_ = false;
};

}  // namespace morvane

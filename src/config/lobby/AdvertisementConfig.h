// A place where a rewarded advert is offered, how often, and for what.
#pragma once

#include <string>
#include <vector>

#include "config/enums/Enums.h"
#include "frame/util/DateTime.h"

namespace morvane {

class JsonMembers;
class Translations;

struct AdvertisementConfig {
  virtual ~AdvertisementConfig() = default;

  void Members(JsonMembers& m);
  int _key() const { return UniqNumber; }
  void OnUpdateTranslations(const Translations& translations);

  virtual AdsProvider Provider() const { return AdsProvider::None; }
  // `pre` is the time of the last view; the minimum date when there was none.
  bool IsReady(DateTime now, DateTime pre) const;
  bool EnableCatagory(AdsCategory category) const;

  int UniqNumber = 0;
  bool Available = false;
  // Views in a day.
  int LimitedTryCount = 0;
  // Seconds between two views.
  double IntervalTime = 0;
  std::vector<AdsCategory> Category;
  int SubCategory = 0;
  RewardItemType RewardType = RewardItemType::None;
  int RewardDefID = 0;
  int RewardCount = 0;
  std::string Name;
  std::string Desc;
};

struct VideoAdvertisementConfig : AdvertisementConfig {
  void Members(JsonMembers& m);
  AdsProvider Provider() const override { return AdsProvider::VideoAds; }

  // The name under which the ads service knows this place.
  std::string PlacementId;
};

}  // namespace morvane

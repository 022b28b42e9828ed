/*
 * Reads the advert rows and tells whether an advert may be offered now and whether it belongs to a
 * category.
 */
#include "config/lobby/AdvertisementConfig.h"

#include <algorithm>

#include "frame/json/JsonMembers.h"

namespace morvane {

void AdvertisementConfig::Members(JsonMembers& m) {
  m("UniqNumber", UniqNumber);
  m("Available", Available);
  m("Count", LimitedTryCount);
  m("Interval", IntervalTime);
  m("Category", Category);
  m("SubCategory", SubCategory);
  m("RewardType", RewardType);
  m("RewardDefID", RewardDefID);
  m("RewardCount", RewardCount);
}

bool AdvertisementConfig::IsReady(DateTime now, DateTime pre) const {
  // A place never viewed skips the wait. The daily limit in LimitedTryCount plays no part in this
  // answer.
  return Available && (pre == DateTime() || now - pre >= IntervalTime);
}

bool AdvertisementConfig::EnableCatagory(AdsCategory category) const {
  return std::ranges::find(Category, category) != Category.end();
}

void VideoAdvertisementConfig::Members(JsonMembers& m) {
  AdvertisementConfig::Members(m);
  m("PlacementId", PlacementId);
}

}  // namespace morvane

/*
 * Plays an ad by raising one sheet and turning its answer into the ad's result, refusing further
 * requests until that answer comes.
 */
#include "platform/ads/LocalAdsService.h"

namespace morvane {

void LocalAdsService::Show(const std::string& placement, Callback callback) {
  if (showing_ || !IsReady(placement)) return callback(AdvertisementShowResult::Failed);
  // Set before the sheet is shown, because a sheet without a presenter answers inside Show. Set
  // afterwards, the flag would stay true and block later ads.
  showing_ = true;
  const SheetRequest request{.Title = "simulated/ads/title",
                             .Message = "simulated/ads/message",
                             .AcceptText = "simulated/ads/watch",
                             .Detail = "simulated/ads/detail"};
  sheet_.Show(request, Bind(this, [this, callback](SheetAnswer answer) {
                // Cleared before the callback, so that the callback can start another ad.
                showing_ = false;
                switch (answer) {
                  case SheetAnswer::Accept: return callback(AdvertisementShowResult::Finished);
                  case SheetAnswer::Cancel: return callback(AdvertisementShowResult::Skipped);
                  case SheetAnswer::Fail: return callback(AdvertisementShowResult::Failed);
                }
              }));
}

}  // namespace morvane

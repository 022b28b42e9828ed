// Rewarded ads without an ads network: a short sheet, marked as simulated, stands in for the video. Watching it to the
// end finishes the ad, closing it skips it, and a sheet that cannot be shown fails it.
#pragma once

#include "engine/base/Tracked.h"
#include "platform/SimulatedSheet.h"
#include "platform/ads/IAdsService.h"

namespace morvane {

class LocalAdsService final : public IAdsService, public Tracked {
 public:
  explicit LocalAdsService(const SimulatedSheet& sheet) : sheet_(sheet) {}

  bool IsShowing() const override { return showing_; }
  bool IsReady(const std::string& placement) const override { return !placement.empty(); }
  void Show(const std::string& placement, Callback callback) override;

 private:
  const SimulatedSheet& sheet_;
  bool showing_ = false;
};

}  // namespace morvane

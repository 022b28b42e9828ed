// The platform's rewarded-video ads. One ad plays at a time; the result of each request is given exactly once.
#pragma once

#include <functional>
#include <string>

namespace morvane {

enum class AdvertisementShowResult { Failed, Skipped, Finished };

class IAdsService {
 public:
  using Callback = std::function<void(AdvertisementShowResult)>;

  virtual ~IAdsService() = default;

  virtual bool IsShowing() const = 0;
  // An ad for the placement is loaded and can play now.
  virtual bool IsReady(const std::string& placement) const = 0;
  // Fails at once when nothing is ready or an ad is already playing.
  virtual void Show(const std::string& placement, Callback callback) = 0;
};

}  // namespace morvane

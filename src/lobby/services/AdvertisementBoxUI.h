// One ad offer: its reward, and a button that counts down to the next allowed view and then plays the ad. The owner
// hears how the ad ended and claims the reward for an ad watched to the end, then calls OnUpdateView.
#pragma once

#include <functional>

#include "frame/ui/ButtonControl.h"
#include "platform/ads/IAdsService.h"

namespace morvane {

class Image;
class Label;
struct AdvertisementConfig;
struct UserAdvertisementInfo;

class AdvertisementBoxUI : public Component {
 public:
  using ResultAction = std::function<void(AdvertisementBoxUI&, AdvertisementShowResult)>;

  // Past the daily limit the countdown stops; below this many seconds left it looks every second.
  static constexpr double kQuickCheckSeconds = 120;
  static constexpr float kSlowCheckSeconds = 30;
  static constexpr float kQuickCheckStep = 1;
  // The time shown runs a minute behind the time that the button waits for.
  static constexpr double kShownDelaySeconds = 60;

  struct View {
    Image* itemIcon;
    Label* nameText;
    Label* descText;
    ButtonControl& tryAdsButton;
    Label* buttonText;
  };

  explicit AdvertisementBoxUI(View view);

  void InitBoxUI(const AdvertisementConfig& config, ResultAction action);
  void OnUpdateView();
  // Seconds until the next view as shown, or 0 once a view is allowed; it sets the button to match.
  double OnUpdateTimeLimit();
  void OnClickShowAdvertisement();

  const AdvertisementConfig* AdsConfig() const { return config_; }
  // The player's views of this offer, from the server; null before the first.
  virtual const UserAdvertisementInfo* UserAdsInfo() const;
  const std::string& DefaultButtonText() const { return defaultButtonText_; }
  // What the button says once a view is allowed; an owner may word it for its own offer.
  void SetDefaultButtonText(std::string text) { defaultButtonText_ = std::move(text); }

 protected:
  void OnDisable() override;

 private:
  Routine CountDown();
  void SetButton(const std::string& text, bool touchable);

  View view_;
  const AdvertisementConfig* config_ = nullptr;
  ResultAction action_;
  std::string defaultButtonText_;
  RoutineHandle countDown_;
};

// A card with the reward's icon, name and description, and the button.
AdvertisementBoxUI& BuildAdvertisementBox(SceneObject& parent, std::string name);

}  // namespace morvane

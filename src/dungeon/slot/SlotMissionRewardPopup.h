// The popup of a completed slot mission: the reward slides in over the field, is paid, and a rain of its coins falls
// while the popup stays; then it slides away and hides. It blocks touches to the field while it shows. The coins fall
// within the rain's area, top to bottom; where that area lies keeps them off the fighters.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "config/enums/Enums.h"
#include "engine/scene/Component.h"

namespace morvane {

class CanvasGroup;
class Image;
class Label;
class UiRect;

class SlotMissionRewardPopup final : public Component {
 public:
  static constexpr float kSlideInSeconds = 0.5f;
  static constexpr float kSlideOutSeconds = 1.0f;
  static constexpr int kFewestCoins = 100;
  static constexpr int kMostCoins = 200;
  // Coins a second, and canvas units a second.
  static constexpr float kCoinRate = 60;
  static constexpr float kCoinSpeed = 200;
  // A short way above its place, within the field: the box drops into it as it fades in, and rises back as it fades
  // out.
  static constexpr float kHiddenOffset = -80;

  struct View {
    CanvasGroup& group;
    UiRect& infoBox;
    Image& rewardImage;
    Label& rewardText;
    UiRect& rainArea;
  };

  explicit SlotMissionRewardPopup(View view) : view_(view) {}

  // `onPopup` pays the reward once the popup is in. Every call pays, also while an earlier one still shows.
  void StartRain(PossessionType reward, int count, std::function<void()> onPopup);
  // A run is under way: the box or its coins are on the field.
  bool IsShowing() const { return runs_ > 0; }
  // While held, nothing of the popup shows and its runs wait, though each still pays as its box comes in unseen: what
  // holds it (a boss's warning, the winners' pose) has the place. Let go, the box comes in again and the rain goes on.
  void Hold(bool held) { held_ = held; }
  bool IsHeld() const { return held_; }
  // Pays at once every reward whose box has not come in yet (also one whose run was put away), as the end of a run
  // does.
  void PayUnpaid();

  static std::string_view PossessionSprite(PossessionType type);

 protected:
  void Update() override;
  // Put away with the fight, the popup's runs end with their routines.
  void OnDisable() override;

 private:
  Routine Rain(PossessionType reward, int count, std::function<void()> onPopup);
  // Waits while held, then brings the box in.
  Routine SlideIn(int run);
  // Brings the box in, unseen while held.
  Routine Slide(int run);
  void HideCoins();
  void PayRun(int run);
  void DropCoin();

  View view_;
  std::vector<Handle<SceneObject>> coins_;
  std::string_view coinSprite_;
  int coinsToCreate_ = 0;
  float createTime_ = 0;
  int runs_ = 0;  // Under way.
  int newestRun_ = 0;
  bool held_ = false;
  std::map<int, std::function<void()>> unpaid_;  // By run.
};

}  // namespace morvane

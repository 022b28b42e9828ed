// The full-screen celebration of a relic's grade-up: light in the new grade's colour gathers as the screen dims, the
// relic springs out of it in its new grade frame with a burst, and then, as the window that asked for it grows back,
// flies into the window's own picture of it, so that the window comes back under it as one motion. It is made from its
// template on first use, kept under the popup layer and reused. The end action always runs, also when the view cannot
// be shown, so that whoever hid its own screen for it gets it back.
#pragma once

#include <functional>

#include "config/enums/Enums.h"
#include "engine/ui/Image.h"
#include "frame/layout/Box.h"
#include "frame/ui/popups/BackKeyTaker.h"

namespace morvane {

class Engine;
class ItemGradeMarkUI;
class RevealBurst;

class RelicLevelUpView : public Component, public BackKeyTaker {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/RelicLevelUpViewUI";
  static constexpr const char* kName = "RelicLevelUpViewUI";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kBurstSeconds = 1.2f;
  // The frame springs open over this, and the gathered light dies away over the burst's last part.
  static constexpr float kFrameOpenSeconds = 0.5f;
  static constexpr float kSettleSeconds = 0.35f;

  struct View {
    Image& icon;
    Image& frame;
    Image& burst;
    ItemGradeMarkUI& gradeMark;
    CanvasGroup& item;
    // The light that gathers while the screen dims, and the grade's burst behind the relic.
    Image& gather;
    RevealBurst& light;
  };
  explicit RelicLevelUpView(View view) : view_(view) {}

  static SceneObject& Build(SceneObject& parent);
  // Shows the view under `popupLayer`; `end` runs once the burst is over, or at once when there is no view. The relic
  // then flies onto `landing` (the window's own picture of it, as the window grows back), or stays where it stands
  // without.
  static void OnFireLevelUp(SceneObject& popupLayer, int itemNumber, ItemGradePosition grade, std::function<void()> end,
                            SceneObject* landing = nullptr);

  std::function<void()> AnimationEndAction;

  // The moment plays to its end: while it shows, the back key reaches nothing under it.
  bool OnBackKey() override { return Object().IsActiveInHierarchy(); }

 private:
  Routine ShowLevelUpAnimationView(int itemNumber, ItemGradePosition grade, Handle<SceneObject> landing);
  // From the burst's end: the relic flies onto `landing` as the window grows back, and the view fades out.
  Routine HandOver(Handle<SceneObject> landing);

  View view_;
};

}  // namespace morvane

// The full-screen celebration of a relic's grade-up: the relic in its new grade frame with a burst of light. It is
// made from its template on first use, kept under the popup layer and reused. The end action always runs, also when
// the view cannot be shown, so that whoever hid its own screen for it gets it back.
#pragma once

#include <functional>

#include "config/enums/Enums.h"
#include "engine/ui/Image.h"
#include "frame/layout/Box.h"
#include "frame/ui/popups/BackKeyTaker.h"

namespace morvane {

class Engine;
class ItemGradeMarkUI;

class RelicLevelUpView : public Component, public BackKeyTaker {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/RelicLevelUpViewUI";
  static constexpr const char* kName = "RelicLevelUpViewUI";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kBurstSeconds = 1.2f;

  struct View {
    Image& icon;
    Image& frame;
    Image& burst;
    ItemGradeMarkUI& gradeMark;
    CanvasGroup& item;
  };
  explicit RelicLevelUpView(View view) : view_(view) {}

  static SceneObject& Build(SceneObject& parent);
  // Shows the view under `popupLayer`; `end` runs once the burst is over, or at once when there is no view.
  static void OnFireLevelUp(SceneObject& popupLayer, int itemNumber, ItemGradePosition grade,
                            std::function<void()> end);

  std::function<void()> AnimationEndAction;

  // The moment plays to its end: while it shows, the back key reaches nothing under it.
  bool OnBackKey() override { return Object().IsActiveInHierarchy(); }

 private:
  Routine ShowLevelUpAnimationView(int itemNumber, ItemGradePosition grade);

  View view_;
};

}  // namespace morvane

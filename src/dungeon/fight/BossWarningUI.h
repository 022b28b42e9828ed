// The banner that warns of a boss entering the field: two hazard bands that scroll in opposite directions around the
// warning, faded in over 0.3 s and out again when its time is up; it then stays active, transparent. It counts
// engine time.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class CanvasGroup;

class BossWarningUI final : public Component {
 public:
  static constexpr float kFadeSeconds = 0.3f;
  // Cut short, it leaves faster, so that the fallen boss is seen as it falls.
  static constexpr float kCutSeconds = 0.1f;
  static constexpr float kScrollPerFrame = 0.005f;

  struct View {
    CanvasGroup& group;
    SceneObject& topBand;
    SceneObject& bottomBand;
    float tileWidth;
  };

  explicit BossWarningUI(View view) : view_(view) {}

  void OnFireWarningUI(float seconds);
  // Fades out at once and quickly, as when the boss it announces has fallen within its time.
  void Cut();
  bool IsShowing() const { return showing_; }

 protected:
  void OnEnable() override;

 private:
  Routine StartWarningUI(float seconds);
  Routine FadeAway(float seconds);

  View view_;
  RoutineHandle running_;
  bool showing_ = false;
};

}  // namespace morvane

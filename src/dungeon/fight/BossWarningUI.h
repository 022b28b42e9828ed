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
  static constexpr float kScrollPerFrame = 0.005f;

  struct View {
    CanvasGroup& group;
    SceneObject& topBand;
    SceneObject& bottomBand;
    float tileWidth;
  };

  explicit BossWarningUI(View view) : view_(view) {}

  void OnFireWarningUI(float seconds);
  // From its start until it has faded out; it keeps its whole time, also when its boss falls meanwhile.
  bool IsShowing() const { return showing_; }

 protected:
  void OnEnable() override;
  // Put away or disabled, it ends its routine and turns transparent at once.
  void OnDisable() override;

 private:
  Routine StartWarningUI(float seconds);

  View view_;
  RoutineHandle running_;
  bool showing_ = false;
};

}  // namespace morvane

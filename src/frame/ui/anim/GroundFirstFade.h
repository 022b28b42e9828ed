// How a screen that covers another fades: its ground (its first child) comes up over the first half of the fade and
// its content (the other children) over the second, and going out runs the same way back. So what lies beneath and
// the screen's own words and pictures are never seen through each other, and the screen is still fully opaque at the
// end of the fade. It fades anything a tween can fade: set its alpha as that of the whole screen.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class GroundFirstFade : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);

 protected:
  void OnCreate() override;

 private:
  float alpha_ = 1;
};

}  // namespace morvane

// How a screen that covers another fades: its ground comes up over the first part of the fade (half, unless told
// otherwise) and its content over the rest, and going out runs the same way back. So what lies beneath and the screen's
// own words and pictures are never seen through each other, and the screen is still fully opaque at the end of the
// fade. A full screen's ground is its first child and its content the others; a popup's ground is its window's own
// picture and its content what lies in the window. It fades anything a tween can fade: set its alpha as that of the
// whole screen. A popup's window is small and its frame reads as a picture of its own, so it comes up over the first
// fifth of the fade: a window left standing empty, or a frame around a see-through body, for half the fade looks
// broken.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class GroundFirstFade : public Component {
 public:
  GroundFirstFade() = default;
  // A popup: `window` (below this object) is the ground and its children are the content.
  explicit GroundFirstFade(SceneObject& window) : window_(&window), groundShare_(kPopupGroundShare) {}
  // A full screen whose ground comes up over the given part of the fade (between 0 and 1, exclusive).
  explicit GroundFirstFade(float groundShare) : groundShare_(groundShare) {}

  // The part of the fade over which the ground comes up; the content comes up over the rest.
  static constexpr float kScreenGroundShare = 0.5f;
  static constexpr float kPopupGroundShare = 0.2f;

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);

 protected:
  void OnCreate() override;

 private:
  Handle<SceneObject> window_;
  float groundShare_ = kScreenGroundShare;
  float alpha_ = 1;
};

}  // namespace morvane

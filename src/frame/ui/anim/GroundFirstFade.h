// How a screen that covers another fades. A full screen's ground (its first child) comes up over the first part of the
// fade (half, unless told otherwise) and its content (the others) over the rest, and going out runs the same way back:
// what lies beneath and the screen's own words and pictures are never seen through each other, and the screen is
// still fully opaque at the end of the fade. A popup comes up as one: its shade, window, frame and content together,
// over the first fiftieth of the fade, so it is neither an empty frame, nor a frame with the screen beneath showing
// through it, nor a finished window over a screen not yet dimmed, for more than a few frames; going out, the popup
// fades as a whole from wherever it stood. It fades anything a tween can fade: set its alpha as that of the whole
// screen, and say which way it goes (it comes in until told otherwise). A popup's window keeps its own alpha for its
// own use.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class GroundFirstFade : public Component {
 public:
  GroundFirstFade() = default;
  // A popup: `window` (a child of this object) comes up as one; the children before it are what lies behind it.
  explicit GroundFirstFade(SceneObject& window) : window_(&window), groundShare_(kPopupWindowShare) {}
  // A full screen whose ground comes up over the given part of the fade (between 0 and 1, exclusive).
  explicit GroundFirstFade(float groundShare) : groundShare_(groundShare) {}

  // The part of the fade over which a full screen's ground comes up; its content comes up over the rest.
  static constexpr float kScreenGroundShare = 0.5f;
  // The part of the fade over which a popup comes up whole.
  static constexpr float kPopupWindowShare = 0.02f;

  // The popup's window of a dialog laid out as popups are: its first child of one of the windows' names, or null.
  static SceneObject* PopupWindowOf(SceneObject& dialog);

  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  // Which way the fades that follow go: in (towards 1) or out (towards 0). Going out starts from what is shown now.
  void SetComingIn(bool comingIn);

 protected:
  void OnCreate() override;

 private:
  void SetPopupAlpha();

  Handle<SceneObject> window_;
  float groundShare_ = kScreenGroundShare;
  float alpha_ = 1;
  bool comingIn_ = true;
  // Going out, how much more of a popup is shown than the fade's alpha: what stood when the way out began.
  float outScale_ = 1;
};

}  // namespace morvane

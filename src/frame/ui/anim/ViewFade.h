// Fades a view in as it is shown and out as it is hidden, through the canvas group of the view's object. A view still
// fading out counts as hidden: shown again, it fades back in from where it is, and the fade that would have hidden it
// is dropped. A fade that holds touches keeps them from the view until it is fully in, and from the moment it starts
// to go.
#pragma once

#include "frame/ui/anim/AniUtil.h"

namespace morvane {

class ViewFade {
 public:
  ViewFade(float seconds, bool holdsTouches) : seconds_(seconds), holdsTouches_(holdsTouches) {}

  // Shows the object of `view`, fading it in, unless it is shown already and not fading out.
  void In(Component& view);
  // Fades the object of `view` out and then hides it; nothing when it is hidden.
  void Out(Component& view);

 private:
  float seconds_;
  bool holdsTouches_;
  bool closing_ = false;
  AniUtil::Animation fade_;
};

}  // namespace morvane

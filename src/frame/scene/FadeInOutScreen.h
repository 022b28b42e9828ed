// The black full-screen fade of a canvas, used when a scene starts and when it is left. The fade lives on an object
// "FadeInOut" laid over the canvas from the first fade until the fade ends; while it is there it takes the touches.
// A fade asked for while another runs goes on from where the other stands, in the share of the time left.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace morvane {

class Canvas;
class Image;

class FadeInOutScreen : public Component {
 public:
  static constexpr const char* kName = "FadeInOut";

  // From opaque to clear.
  static void StartFadeIn(Canvas& canvas, float seconds, std::function<void()> endFunc = {});
  // From clear to opaque.
  static void StartFadeOut(Canvas& canvas, float seconds, std::function<void()> endFunc = {});

  float CurrentAlpha() const { return curAlpha_; }

 private:
  static FadeInOutScreen& Find(Canvas& canvas);
  void StartFade(float from, float to, float seconds, std::function<void()> endFunc);
  void Apply(float alpha);
  Routine Run(float from, float to, float length, std::function<void()> endFunc);

  float curAlpha_ = 0;
  bool ended_ = true;
  RoutineHandle curRt_;
};

}  // namespace morvane

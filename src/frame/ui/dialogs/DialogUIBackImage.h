// A half-size still image of the screen, shown behind a capturing dialog.
#pragma once

#include "engine/ui/Graphic.h"

namespace morvane {

class DialogUIBackImage : public Graphic {
 public:
  // `camera` is an empty UI object drawn above the dialogs, from where the whole screen can be seen.
  explicit DialogUIBackImage(SceneObject& camera);

  // Captures the next frame that is drawn, and calls `afterJob` when the image stands in its place.
  void OnStartCaptureBackImage(std::function<void()> afterJob);
  void OnClear();
  bool IsShown() const { return shown_; }

 protected:
  void Draw(const DrawContext& context) override;

 private:
  class Shutter;

  Routine Capture(std::function<void()> afterJob);

  Shutter& shutter_;
  bool shown_ = false;
};

}  // namespace morvane

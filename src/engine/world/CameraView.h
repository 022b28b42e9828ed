// Shows what a camera sees in a UI rectangle, so that a world can sit anywhere in the order of the UI. The rectangle
// gives the camera its aspect.
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/world/Camera.h"

namespace morvane {

class CameraView : public Graphic {
 public:
  // nullptr shows nothing.
  void SetCamera(Camera* camera) {
    camera_ = camera;
    if (camera) camera->view_ = this;
  }

 protected:
  void Draw(const DrawContext& context) override {
    if (!camera_ || !camera_->IsActiveAndEnabled()) return;
    camera_->Render(context.painter, context.transform, context.size, context.paint);
  }

 private:
  Handle<Camera> camera_;
};

}  // namespace morvane

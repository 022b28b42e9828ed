// The frame around the portrait stage on screens whose shape leaves room beside it (wide screens: side bars) or
// above and below it (tall screens: top and bottom bars). Near the reference shape there is no room, and the frame
// is hidden. It lies on a canvas of its own over the whole screen, above every other, and follows every change of
// the screen's size.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class Canvas;
class CanvasGroup;

class FrontScreenView : public Component {
 public:
  // Wider than this, the stage is kept at this shape and side bars fill the rest.
  static constexpr double kWideRatio = 0.6;
  // Narrower than this, the stage is kept at this shape and top and bottom bars fill the rest.
  static constexpr float kTallRatio = 0.5f;
  static constexpr int kCanvasOrder = 100;

  // Lays the frame out on a new canvas of the scene.
  static FrontScreenView& Build(SceneObject& sceneRoot);

  FrontScreenView(CanvasGroup* mainCanvasGroup, SceneObject& left, SceneObject& right, SceneObject& top,
                  SceneObject& bottom)
      : mainCanvasGroup_(mainCanvasGroup), left_(left), right_(right), top_(top), bottom_(bottom) {}

  // Width over height of the screen, as it was last handled.
  float CurrentAspectRatio() const { return currentAspectRatio_; }
  void Refresh();
  // Darkens the bars towards the ground that every frame is cleared to, as far as `alpha`, as a shade laid over the
  // stage darkens it: 0 leaves them as they are and draws nothing more.
  void SetShade(float alpha);

 protected:
  void OnCreate() override;

 private:
  // Each bar covers the room between the stage and the screen's edge.
  void PlaceBars();

  CanvasGroup* mainCanvasGroup_;
  SceneObject& left_;
  SceneObject& right_;
  SceneObject& top_;
  SceneObject& bottom_;
  float currentAspectRatio_ = 0;
  float shade_ = 0;
};

// Makes its canvas scale by the screen's height on wide screens and by its width otherwise.
class CanvasAspectRatioHelper : public Component {
 public:
  // Gives every canvas that lacks one a helper.
  static void AdoptCanvases();

  void Refresh();
  float CurrentAspectRatio() const { return currentAspectRatio_; }

 protected:
  void OnCreate() override;

 private:
  float currentAspectRatio_ = 0;
};

}  // namespace morvane

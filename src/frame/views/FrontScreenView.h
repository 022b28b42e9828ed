// The frame around the portrait layout on screens whose shape leaves room beside it (wide screens: side bars) or
// above and below it (tall screens: top and bottom bars). Near the reference shape there is no room, and the frame
// is hidden. It follows every change of the screen's size.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class CanvasGroup;

class FrontScreenView : public Component {
 public:
  static constexpr double kWideRatio = 0.6;
  static constexpr float kTallRatio = 0.5f;

  // Lays the frame out over the whole canvas.
  static FrontScreenView& Build(SceneObject& canvas);

  FrontScreenView(CanvasGroup* mainCanvasGroup, SceneObject& left, SceneObject& right, SceneObject& top,
                  SceneObject& bottom)
      : mainCanvasGroup_(mainCanvasGroup), left_(left), right_(right), top_(top), bottom_(bottom) {}

  // Width over height of the screen, as it was last handled.
  float CurrentAspectRatio() const { return currentAspectRatio_; }
  void Refresh();

 protected:
  void OnCreate() override;

 private:
  CanvasGroup* mainCanvasGroup_;
  SceneObject& left_;
  SceneObject& right_;
  SceneObject& top_;
  SceneObject& bottom_;
  float currentAspectRatio_ = 0;
};

// Makes its canvas scale by the screen's height on wide screens and by its width otherwise.
class CanvasAspectRatioHelper : public Component {
 public:
  void Refresh();
  float CurrentAspectRatio() const { return currentAspectRatio_; }

 protected:
  void OnCreate() override;

 private:
  float currentAspectRatio_ = 0;
};

}  // namespace morvane

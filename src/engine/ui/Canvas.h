// The root of a UI tree. It covers the stage (UiSystem::Stage), or the whole screen when told to, scaled so that
// the reference size just fits; canvases of a higher order are drawn later and touched first.
#pragma once

#include "engine/ui/UiRect.h"

namespace morvane {

constexpr Vec2 kReferenceSize{720, 1280};

class Canvas : public Component {
 public:
  enum class Match { Fit, Width, Height };

  static Canvas& Create(SceneObject& parent, std::string name, int order = 0);
  explicit Canvas(int order) : order_(order) {}

  UiRect& Ui() const { return *Object().Ui(); }
  int Order() const { return order_; }
  void SetMatch(Match match);
  // For what frames the stage: the canvas lies over the whole screen.
  void SetCoversScreen(bool covers);
  // Where it lies, in target pixels.
  Rect Area() const;
  // Target pixels to one unit of the canvas.
  float Scale() const;
  // From the canvas's units to target pixels.
  Affine ToScreen() const;
  void FitToScreen();

 protected:
  void OnCreate() override;

 private:
  int order_;
  Match match_ = Match::Fit;
  bool coversScreen_ = false;
};

}  // namespace morvane

// The button wrappers besides ButtonControl: the back button, and two stand-alone buttons with a disabled look of
// their own (grey, or another picture). All play the click before their action.
#pragma once

#include <functional>
#include <string>

#include "frame/ui/ButtonControl.h"

namespace morvane {

class Image;
struct Sprite;

// Also runs the current scene's back handling.
class BackButton : public ButtonControl {
 public:
  void OnClick() override;
};

// Its disabled look is grey, with its texts half transparent and without their outlines.
class GrayScaleButton : public Component {
 public:
  bool IsInteractable() const;
  void SetInteractable(bool interactable) { SetEnableState(interactable); }
  virtual void OnClick();
  // Only a change does anything.
  virtual void SetEnableState(bool enable);
  virtual void SetChildEnableColor(bool enable);

  std::function<void()> action;

 protected:
  void OnCreate() override;

 private:
  morvane::Button* button_ = nullptr;
};

// Its disabled look is another picture.
class ImageSwapButton : public Component {
 public:
  explicit ImageSwapButton(std::string disabledSprite) : disabledSprite_(std::move(disabledSprite)) {}

  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  // Changes only the look.
  void SetInteractableView(bool interactable);
  virtual void SetChildEnableColor(bool enable);
  virtual void OnClick();

  std::function<void()> action;

 protected:
  void OnCreate() override;

 private:
  morvane::Button* button_ = nullptr;
  std::string disabledSprite_;
  const Sprite* defaultSprite_ = nullptr;
};

// Sets the alpha of every active text at or below `object`, and switches their outlines with `enable`.
void SetTextsEnabledLook(SceneObject& object, bool enable, bool outlines);

}  // namespace morvane

// Opens the players' forum from the button on its own object.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;

class ForumLinkButton : public Component {
 public:
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  void OnClick();

 protected:
  void OnStart() override;

 private:
  ButtonControl* button_ = nullptr;
};

}  // namespace morvane

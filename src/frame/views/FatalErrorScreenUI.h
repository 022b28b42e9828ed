// The screen that ends the run after an error that the game cannot recover from: a title, a message and an exit
// button that quits the application. It stays over everything until then.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;
class Label;

class FatalErrorScreenUI : public Component {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/FatalErrorScreenUI";
  static constexpr float kFadeSeconds = 1;

  static SceneObject& Build(SceneObject& parent);

  void OpenFatalErrorScreen(const std::string& title, const std::string& message);

 protected:
  void OnCreate() override;

 private:
  Label* titleMessageText_ = nullptr;
  Label* errorMessageText_ = nullptr;
  CanvasGroup* mainCanvasGroup_ = nullptr;
};

}  // namespace morvane

// The prompt that asks whether to try the server again after the connection failed. Yes re-sends; No ends the
// application. Each prompt is a new object on top of the current scene's popups.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;
class Engine;

class PopupTryNetworkConnect : public Component {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/PopupTryNetworkConnection";
  static constexpr std::string_view kObjectName = "PopupTryNetworkConnection";

  struct View {
    ButtonControl& OKButton;
    ButtonControl& NoButton;
    SceneObject& MainView;
    CanvasGroup& Group;
  };

  static SceneObject& Build(SceneObject& parent);
  // `callback` gets true for another try. Null, and an error, when the template is not registered.
  static PopupTryNetworkConnect* OnPopupUI(std::function<void(bool)> callback);

  explicit PopupTryNetworkConnect(View view) : view_(view) {}

  void Show(std::function<void(bool)> callback);
  void Close();
  // Waiting for the player's answer.
  bool IsOpen() const { return static_cast<bool>(callback_); }

 protected:
  void OnCreate() override;

 private:
  void Answer(bool retry);

  View view_;
  std::function<void(bool)> callback_;
};

}  // namespace morvane

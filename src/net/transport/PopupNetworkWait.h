// The notice shown while the server holds requests back because too many tries came from the player's network. It
// counts down to the moment the transport sends them again, and keeps touches off the screen below until then; it has
// no buttons, since nothing the player does can shorten the wait. Each notice is a new object on top of the current
// scene's popups.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class CanvasGroup;
class Label;

class PopupNetworkWait : public Component {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/PopupNetworkWait";
  static constexpr std::string_view kObjectName = "PopupNetworkWait";

  struct View {
    Label& Countdown;
    SceneObject& MainView;
    CanvasGroup& Group;
  };

  static SceneObject& Build(SceneObject& parent);
  // Null, and an error, when the template is not registered.
  static PopupNetworkWait* OnPopupUI(int seconds);

  explicit PopupNetworkWait(View view) : view_(view) {}

  // Shows the whole seconds left; the text changes only when they do.
  void SetSeconds(int seconds);
  int Seconds() const { return seconds_; }
  void Close();

 protected:
  void OnCreate() override;

 private:
  View view_;
  int seconds_ = -1;
};

}  // namespace morvane

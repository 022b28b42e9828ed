// What the kit's popups share in their layouts: a window in the middle of a touch-blocking screen, and the last
// step that adds the dialog and leaves it closed.
#pragma once

#include <string>

#include "frame/layout/Box.h"

namespace morvane {

// The window of a popup; the popup's object is its parent.
inline Box PopupWindow(SceneObject& parent, std::string name, float width = theme::kPopupWidth) {
  const Box screen = Box(parent).Stack(std::move(name)).Floating().BlockTouches();
  return screen.Panel("Window", PanelStyle::Window).Width(width).AnchorY(0.5f).Gap(theme::kDialogGap);
}

template <class Dialog, class... Args>
SceneObject& FinishPopup(Box window, Args&&... args) {
  SceneObject& popup = *window.Object().Parent();
  popup.Add<Dialog>(std::forward<Args>(args)...);
  popup.SetActive(false);
  return popup;
}

}  // namespace morvane

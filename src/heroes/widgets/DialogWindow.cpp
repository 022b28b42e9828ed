#include "heroes/widgets/DialogWindow.h"

namespace morvane {

DialogWindow BuildDialogWindow(SceneObject& parent, std::string name, std::string windowName, float width) {
  const Box dialog = Box(parent).Stack(std::move(name)).BlockTouches();
  dialog.Solid("Shade", theme::kShade);
  return {dialog, dialog.Panel(std::move(windowName), PanelStyle::Window).Width(width).AnchorY(0.5f)};
}

}  // namespace morvane

// The frame that the item screens' dialogs are laid out in: the dialog's object shades what lies behind it and keeps
// touches from it, and its window, a framed panel as wide as the screen's detail windows unless told otherwise, stands
// in the middle of it. What the window holds and how tall it grows is the dialog's own.
#pragma once

#include <string>

#include "frame/layout/Box.h"
#include "frame/ui/anim/AniUtil.h"

namespace morvane {

struct DialogWindow {
  Box dialog;
  Widget<Image> window;
};

// `name` names the dialog's object under `parent`, `windowName` its window.
DialogWindow BuildDialogWindow(SceneObject& parent, std::string name, std::string windowName,
                               float width = theme::kDetailDialogWidth);

// The frame of the hero and stone overlays: a screen named `name` that keeps touches from the lobby, its ground
// ("Backdrop", first, as the overlays' fade expects), and a padded column whose top row starts with the back button.
// What follows the back button in the top row, and what the column holds below it, is the overlay's own.
struct OverlayFrame {
  Box screen;
  Box column;
  Box top;
  Widget<ButtonControl> back;
};
OverlayFrame BuildOverlayFrame(SceneObject& parent, std::string name);

// An item's details hide their window while its grade goes up and grow it back afterwards, fading it in as it grows.
// Each opening shows the window whole again, as a dialog closed before its window came back would keep it hidden.
void ShowWindowWhole(CanvasGroup& window);
AniUtil::Animation RegrowWindow(Component& owner, CanvasGroup& window);

}  // namespace morvane

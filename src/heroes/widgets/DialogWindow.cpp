/*
 * Lays out the shared frames of dialogs and overlays, and hides and regrows an item window. The
 * builders hand back the boxes for the caller to fill.
 */
#include "heroes/widgets/DialogWindow.h"

namespace morvane {
namespace {

constexpr float kRegrowSeconds = 0.3f;

}  // namespace

DialogWindow BuildDialogWindow(SceneObject& parent, std::string name, std::string windowName, float width) {
  const Box dialog = Box(parent).Stack(std::move(name)).BlockTouches();
  // Added before the window so that the shade lies behind it.
  dialog.Solid("Shade", theme::kShade);
  return {dialog, dialog.Panel(std::move(windowName), PanelStyle::Window).Width(width).AnchorY(0.5f)};
}

OverlayFrame BuildOverlayFrame(SceneObject& parent, std::string name) {
  const Box screen = Box(parent).Stack(std::move(name)).BlockTouches();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box column = screen.Column("Column")
                         .Padding(theme::kMargin, theme::kPagePadding, theme::kMargin, theme::kPagePadding)
                         .Gap(theme::kGap);
  const Box top = column.Row("Top");
  return {screen, column, top, top.IconButton("Back", "sprites/ui/icon/back")};
}

// Resets both values that RegrowWindow animates, so a regrowth cut short leaves no trace.
void ShowWindowWhole(CanvasGroup& window) {
  window.SetAlpha(1);
  window.Object().scale = {1, 1};
}

// Alpha and scale both follow t: at 0.25 the window is a quarter opaque and a quarter of its size.
// The window is captured by reference and must outlive the animation.
AniUtil::Animation RegrowWindow(Component& owner, CanvasGroup& window) {
  window.SetAlpha(0);
  return AniUtil::StartSmoothLerp(owner, kRegrowSeconds, [&window](float t) {
    window.SetAlpha(t);
    window.Object().scale = {t, t};
  });
}

}  // namespace morvane

/*
 * Lays out the shade and window of a network notice, picks the object a notice opens under, and
 * starts its opening routines. Show and GrowIn run those routines on the owner passed in, and Show
 * builds on GrowIn, so both windows grow alike.
 */
#include "net/transport/NetNoticeWindow.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "frame/data/Translations.h"
#include "frame/layout/ScaleWithin.h"
#include "frame/scene/SceneLogic.h"
#include "net/transport/NetScreens.h"

namespace morvane {
namespace {

constexpr float kStartScale = 0.5f;
constexpr float kWindowWidth = 600;

}  // namespace

NetNoticeWindow NetNoticeWindow::Build(SceneObject& parent, std::string name, std::string_view titleKey,
                                       std::string_view messageKey) {
  const Box screen = Box(parent).Stack(std::move(name));
  const Box shade = screen.Stack("Shade").BlockTouches();
  shade.Solid("Dim", theme::kShade);
  const Box window =
      shade.Panel("MainView", PanelStyle::Window).Width(kWindowWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
  window.Text("Title", Tr(titleKey), TextRole::Title);
  window.Divider();
  window.Text("Message", Tr(messageKey)).Wrap();
  return {.Screen = screen, .Window = window};
}

SceneObject& NetNoticeWindow::Parent() {
  Engine& engine = Engine::Current();
  const NetScreens* screens = engine.FindService<NetScreens>();
  // A missing service, an empty PopupParent and one that gives nullptr all fall through to the
  // current scene, and without a scene to the root, so the caller gets a usable parent in each
  // case.
  SceneObject* parent = screens && screens->PopupParent ? screens->PopupParent() : nullptr;
  if (!parent && SceneLogic::Current()) parent = &SceneLogic::Current()->PopupView();
  return parent ? *parent : engine.SceneRoot();
}

void NetNoticeWindow::Show(Component& owner, CanvasGroup& group, SceneObject& window) {
  owner.StartRoutine(Tween::Fade(&group, 1, kShowSeconds));
  GrowIn(owner, window);
}

void NetNoticeWindow::GrowIn(Component& owner, SceneObject& window) {
  // Set before the routine starts, so the window does not begin from its full size. OutBack
  // overshoots 1 slightly before it settles there.
  window.scale = {kStartScale, kStartScale};
  owner.StartRoutine(ScaleWithin(window, 1, kShowSeconds, Ease::OutBack));
}

}  // namespace morvane

/*
 * Builds shared fight screen parts inside boxes the caller supplies and returns references to the
 * live widgets. Siblings made later are drawn over earlier ones, so the order of creation decides
 * what covers what. The popup's buttons come back without actions, which the caller has to attach.
 */
#include "dungeon/FightScreenLayout.h"

#include "dungeon/fight/FightView.h"
#include "engine/ui/BackdropBlur.h"
#include "engine/world/CameraView.h"
#include "frame/data/Translations.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

FightField BuildFightField(Box area, SceneObject& worldParent, std::string name) {
  SceneObject& world = worldParent.CreateChild(std::move(name));
  CameraView& camera = area.Add<CameraView>();
  const Box overlay = area.Stack("FieldUI");
  // First child of the overlay, so whatever callers add to the overlay later lies above the
  // statuses.
  const Box statusRoot = overlay.Stack("Statuses");
  FightView& view = world.Add<FightView>(FightView::View{world, overlay.Ui(), statusRoot.Ui()});
  camera.SetCamera(&view.FieldCamera());
  return {view, camera, overlay};
}

Box UnderFieldWidgets(Box area, std::string name) {
  // The new layer starts as the last child, on top, and has to be moved down. With two calls on
  // one area, the second layer ends up beneath the first.
  const Box layer = area.Stack(std::move(name));
  // Right after the camera's picture, before the field's widgets.
  layer.Object().SetSiblingIndex(0);
  return layer;
}

FightExitPopup BuildFightExitPopup(Box screen, std::string_view textKey, bool blurred) {
  const Box popup = screen.Stack("ExitPopupDialog").BlockTouches().Hidden();
  if (blurred) popup.Add<BackdropBlur>();
  // Made before the window, so it darkens the fight and not the window.
  popup.Solid("Shade", theme::kShade);
  const Box window =
      popup.Panel("Window", PanelStyle::Window).Width(theme::kResultDialogWidth).AnchorY(0.5f).Gap(theme::kDialogGap);
  window.Text("Title", Tr("fight/exit/title"), TextRole::Title);
  window.Text("Text", Tr(textKey)).Wrap();
  const Box buttons = window.Row("Buttons");
  const Widget<ButtonControl> stay = buttons.Button("Stay", Tr("fight/exit/stay"), ButtonStyle::Secondary).Grow();
  const Widget<ButtonControl> leave = buttons.Button("Leave", Tr("fight/exit/leave"), ButtonStyle::Danger).Grow();
  // Filled by position: `leave` precedes `stay` here, though the row shows them the other way
  // round. Both have the same type, so a swap would still compile.
  return {popup.Ui(), leave, stay};
}

}  // namespace morvane

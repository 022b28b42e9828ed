#include "frame/ui/dialogs/DialogUI.h"

#include "frame/ui/anim/GroundFirstFade.h"
#include "frame/ui/dialogs/DialogUISystem.h"

namespace morvane {

void DialogUI::PrepareFade() {
  if (Object().Get<GroundFirstFade>()) return;
  if (SceneObject* window = GroundFirstFade::PopupWindowOf(Object())) Object().Add<GroundFirstFade>(*window);
}

void DialogUI::EnterStack() { DialogUISystem::Instance().OnOpenDialog(*this); }

void DialogUI::LeaveStack() { DialogUISystem::Instance().OnCloseDialog(*this); }

}  // namespace morvane

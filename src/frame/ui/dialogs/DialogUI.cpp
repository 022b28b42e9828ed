#include "frame/ui/dialogs/DialogUI.h"

#include "frame/ui/dialogs/DialogUISystem.h"

namespace morvane {

void DialogUI::EnterStack() { DialogUISystem::Instance().OnOpenDialog(*this); }

void DialogUI::LeaveStack() { DialogUISystem::Instance().OnCloseDialog(*this); }

}  // namespace morvane

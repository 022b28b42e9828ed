// The layouts of the chest widget and its opening.
#pragma once

namespace morvane {

class Box;
class OpenChestPopupUI;
class UserChestStatusUI;

// The opening, hidden, over the whole of `screen`.
OpenChestPopupUI& BuildChestPopup(Box screen);
// The widget: the chest, its progress and the open button.
UserChestStatusUI& BuildChestStatus(Box parent, OpenChestPopupUI& popup);

}  // namespace morvane

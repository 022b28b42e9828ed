// The layouts of the lobby's reward dialogs and popups.
#pragma once

namespace morvane {

class SceneObject;

// The mail box, its reward popup and the daily rewards, closed, as dialogs of the modal stack `dialogs`.
void BuildRewardDialogs(SceneObject& dialogs);

}  // namespace morvane

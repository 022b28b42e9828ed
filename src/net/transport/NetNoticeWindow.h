// The window that both network notices are built on: a shade over the whole screen that keeps touches off what lies
// below, and in its middle a framed window with a title, a divider and a wrapped message. Each notice adds its own
// controls below the message. A notice opens in front of the popups of NetScreens' popup parent, else of the current
// scene, else of the scene's root, and grows into view.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Engine.h"
#include "frame/layout/Box.h"

namespace morvane {

class CanvasGroup;
class Component;

struct NetNoticeWindow {
  static constexpr float kShowSeconds = 0.5f;

  // Builds the notice named `name` below `parent`, its texts given by their translation keys.
  static NetNoticeWindow Build(SceneObject& parent, std::string name, std::string_view titleKey,
                               std::string_view messageKey);
  // A new notice of the registered template `Notice`, active and in front of its parent's other popups. Null, and an
  // error, when the template is not registered.
  template <class Notice>
  static Notice* Open() {
    Notice* notice = Engine::Current().Instantiate<Notice>(Parent());
    if (notice) {
      notice->Object().MoveToFront();
      notice->Object().SetActive(true);
    }
    return notice;
  }
  // Fades the notice's group in and grows its window from half its size, as routines of `owner`.
  static void Show(Component& owner, CanvasGroup& group, SceneObject& window);
  // Only grows the window in; its notice is shown whole meanwhile.
  static void GrowIn(Component& owner, SceneObject& window);

  // The whole screen the notice covers, and the window whose column takes the notice's own controls.
  Box Screen;
  Box Window;

 private:
  static SceneObject& Parent();
};

}  // namespace morvane

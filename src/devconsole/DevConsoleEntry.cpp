/*
 * Wraps a scene builder so that the scene is built first and then searched for its logic and its
 * scrolled page, to which the developer section is added; a scene lacking either one stays as it
 * was built.
 */
#include "devconsole/DevConsoleEntry.h"

#include "engine/ui/ScrollView.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/scene/QORSceneLogic.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

SceneBuilder WithDevConsoleEntry(SceneBuilder build) {
  return [build = std::move(build)](SceneObject& root) {
    build(root);
    auto* scene = root.GetInChildren<QORSceneLogic>();
    auto* list = root.GetInChildren<ScrollView>();
    if (!scene || !list) return;
    const Box section = ContentOf(*list).Panel("Developer", PanelStyle::Card).Gap(theme::kGap);
    section.Text("Title", Tr("dev/entry/title"), TextRole::Heading).Left();
    section.Button("DevConsoleBtn", Tr("dev/entry/open"), ButtonStyle::Info)->action = [scene] {
      scene->OnDevConsoleBtn();
    };
  };
}

}  // namespace morvane

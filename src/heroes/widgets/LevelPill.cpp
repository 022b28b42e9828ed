/*
 * Builds a floating pill with a fixed height and no set width, and returns its label for the
 * caller to fill.
 */
#include "heroes/widgets/LevelPill.h"

namespace morvane {

Label& BuildLevelPill(const BoxParent& parent, float anchorX, float anchorY) {
  return *parent.Panel("Level", PanelStyle::Pill)
              .Floating()
              .Anchor(anchorX, anchorY)
              .Height(theme::kLevelPillHeight)
              .Text("Text", "", TextRole::Small);
}

}  // namespace morvane

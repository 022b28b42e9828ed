// The pill that shows a level on a hero's card or an item's box: it floats over the box at the anchor given, and its
// text is the box's to write.
#pragma once

#include "frame/layout/Box.h"

namespace morvane {

Label& BuildLevelPill(const BoxParent& parent, float anchorX, float anchorY);

}  // namespace morvane

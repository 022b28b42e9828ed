// The pieces that every dungeon's fight screen lays out alike: a field, whose camera shows its own world with the
// fighters' widgets and numbers over it, and the popup that asks before a fight is left.
#pragma once

#include <string_view>

#include "dungeon/DungeonScene.h"
#include "frame/layout/Box.h"

namespace morvane {

class CameraView;
class FightView;

struct FightField {
  FightView& view;
  CameraView& camera;
  // Over the camera's picture, above the status widgets.
  Box overlay;
};

// The field fills `area`; its world is made under `worldParent` with the given name.
FightField BuildFightField(Box area, SceneObject& worldParent, std::string name);
// A layer of the field drawn over its fighters but under everything else laid over them (their levels and bars, the
// numbers, the counters, the popups): what flies or lies on it never covers a word or a digit.
Box UnderFieldWidgets(Box area, std::string name);

// Hidden until the scene opens it; `textKey` says what leaving costs in that dungeon. Without `blurred` the fights
// behind it stay in plain sight, only shaded.
FightExitPopup BuildFightExitPopup(Box screen, std::string_view textKey, bool blurred);

}  // namespace morvane

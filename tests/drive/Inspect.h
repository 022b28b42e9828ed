// Reads the screen as a player sees it. A name is an object's name, or several joined by '/' of which each lies
// somewhere below the one before; "Row#2" is the third visible match of "Row", and a last "*" matches every visible
// object below the one before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UiRect.h"

namespace morvane {

// Active, not transparent, and on the screen or in a list that can scroll to it. Back to front.
std::vector<SceneObject*> FindVisible(std::string_view name);
// In target pixels.
Rect ScreenBounds(const UiRect& rect);
// The part of them that the windows around the object, such as a list's, leave in sight; empty when none is.
Rect ShownBounds(const UiRect& rect);
// The plain texts at and below an object, joined by blanks.
std::string VisibleText(const SceneObject& object);
// Why a tap on the middle of the object would not work on it; empty when it would.
std::string TapObstacle(const SceneObject& object);
// The first picture drawn later than the object, and not part of it, that hides its middle; empty when none does.
// A tap may pass through such a picture, but the player cannot see what lies under it.
std::string DrawnOver(const SceneObject& object);
// All controls that a tap on their middle would reach, back to front.
std::vector<SceneObject*> TappableControls();
// Those among them that are buttons with nothing to do when pressed.
std::vector<SceneObject*> DeadButtons();
// Their middles.
std::vector<Vec2> TappablePoints();
// One line for each visible object below `name`, or on the whole screen.
std::string DescribeTree(std::string_view name);
// One line for each visible text that does not fit its box.
std::string DescribeClippedTexts();

}  // namespace morvane

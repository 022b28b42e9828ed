// Layout pieces that several lobby screens share.
#pragma once

#include <string>

#include "frame/layout/Box.h"

namespace morvane {

class PriceUnitButton;
class Image;

// A buy button: the price currency's icon and the price over a button face, with an optional line of text above.
PriceUnitButton& PriceButton(Box parent, std::string name, float width, Label** caption = nullptr);

// The line under an item box's frame that holds its count.
constexpr float kItemCountHeight = 26;

// An item box: a square frame with the item's picture in it and, when `counted`, a line under the frame for its count,
// which makes the box that much taller. The children are "Frame", "Icon" and "Count".
Box ItemBox(Box parent, std::string name, float size, bool counted = true);

// A sunken well that hides whatever lies behind it, for the results of a draw or a chest over a dimmed page. Returns
// the well's inside; the object named `name` holds it.
Box ResultWell(Box parent, std::string name, float height);

// What a result well's grid holds: boxes `box` high, `columns` to a row with `gap` between rows, and at most `rows`
// rows within the well's full height before the grid scrolls.
struct ResultGrid {
  float box;
  float gap;
  int columns;
  int rows;
  // Kept free above and below the rows inside the well, for boxes that swell as they come.
  float swell = 0;
};
// The height of a well that shows `rows` rows of the grid within its frame.
float ResultWellHeight(const ResultGrid& grid, int rows);
// Gives the well (the object ResultWell named) as many rows as `items` boxes fill, one at the least and no more than
// the grid's `rows`, so that a single find does not sit alone in a wide empty frame; a grid that scrolls also shows
// where it goes on, below its rows, and at its end its top shade covers the row cut at its upper edge.
void FitResultWell(SceneObject& well, const ResultGrid& grid, size_t items);

}  // namespace morvane

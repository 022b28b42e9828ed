// The parts of the shop page's layout that are built on their own.
#pragma once

namespace morvane {

class Box;
class GachaItemOpenUI;

// The gacha opening overlay, hidden, over the whole of `page`.
GachaItemOpenUI& BuildGachaOpening(Box page);

}  // namespace morvane

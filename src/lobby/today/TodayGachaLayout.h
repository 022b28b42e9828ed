// The layout of the today-gacha's widget.
#pragma once

#include "lobby/today/TodayGacha.h"

namespace morvane {

class Box;

TodayGachaUI& BuildTodayGachaWidget(Box parent, TodayGachaType type);

}  // namespace morvane

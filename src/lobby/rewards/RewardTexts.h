// The texts of the reward screens: how long a mail has left, and how a reward reads.
#pragma once

#include <string>

#include "config/enums/QORRewardInfo.h"

namespace morvane {

// From the seconds left: days and hours, hours and minutes, minutes, or "under a minute" (also once expired).
std::string MailRemainText(double secondsLeft);
std::string RewardItemDescription(const QORRewardInfo& reward);

}  // namespace morvane

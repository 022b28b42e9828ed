// One reward, as drops, mails, chests, gacha and quests hand it out.
#pragma once

#include "config/enums/Enums.h"

namespace morvane {

struct QORRewardInfo {
  RewardItemType TypeId = RewardItemType::None;
  // The item number, or the hero of a soul stone; currencies do not use it.
  int Identity = 0;
  int Count = 0;

  bool operator==(const QORRewardInfo&) const = default;
};

}  // namespace morvane

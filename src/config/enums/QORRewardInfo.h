// One reward, as drops, mails, chests, gacha and quests hand it out.
#pragma once

#include "config/enums/Enums.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

struct QORRewardInfo {
  RewardItemType TypeId = RewardItemType::None;
  // The item number, or the hero of a soul stone; currencies do not use it.
  int Identity = 0;
  int Count = 0;

  bool operator==(const QORRewardInfo&) const = default;

  // The kind travels as its number, not by name.
  void Members(JsonMembers& m) {
    int type = static_cast<int>(TypeId);
    m("type", type);
    if (m.IsReading()) TypeId = static_cast<RewardItemType>(type);
    m("defid", Identity);
    m("count", Count);
  }
};

}  // namespace morvane

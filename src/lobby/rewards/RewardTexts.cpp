/*
 * Words a mail's remaining time and a reward's name and count as translated one-line texts,
 * keeping no state between calls.
 */
#include "lobby/rewards/RewardTexts.h"

#include <cmath>

#include "config/GameData.h"
#include "frame/data/Translations.h"

namespace morvane {

std::string MailRemainText(double secondsLeft) {
  // Floor drops the part minute: 90061 seconds give 1501 minutes, so 1 day and 1501 % 1440 / 60 =
  // 1 hour. A negative time passes the three tests and gets the last text.
  const auto minutes = static_cast<int64_t>(std::floor(secondsLeft / kSecondsPerMinute));
  constexpr int64_t kDay = 1440;
  constexpr int64_t kHour = 60;
  if (minutes >= kDay) return Tr("common/fmt/remain hour", minutes / kDay, minutes % kDay / kHour);
  if (minutes >= kHour) return Tr("common/fmt/remain hm", minutes / kHour, minutes % kHour);
  if (minutes >= 1) return Tr("common/fmt/remain hms", minutes);
  return Tr("common/fmt/remain second");
}

std::string RewardItemDescription(const QORRewardInfo& reward) {
  const GameData* data = GameData::Current();
  // Without loaded game data the name is empty, and the rest of the text is still built.
  const std::string name = data ? data->GetRewardItemName(reward.TypeId, reward.Identity) : std::string();
  const auto kind = [&](const char* key) { return FormatText("{0} \"{1}\" X {2:N0}", Tr(key), name, reward.Count); };
  switch (reward.TypeId) {
    case RewardItemType::PartsConsumItem: return kind("common/consumable");
    case RewardItemType::Relic: return kind("common/relic");
    case RewardItemType::NineStoneItem: return kind("common/ninestone");
    case RewardItemType::SoulStone:
      return FormatText("{0}{1} X {2:N0}", Tr(FormatText("hero/name/{0}", reward.Identity)), name, reward.Count);
    default: return FormatText("{0} X {1:N0}", name, reward.Count);
  }
}

}  // namespace morvane

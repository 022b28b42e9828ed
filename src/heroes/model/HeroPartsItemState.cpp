/*
 * Decides where a part stands in its chain by comparing MakeIndex with that of the held part; the
 * state then selects the level, the name line and whether a level-up is offered.
 */
#include "heroes/model/HeroPartsItemState.h"

#include "config/items/HeroPartsConfigs.h"
#include "engine/base/TextFormat.h"
#include "heroes/model/GradeText.h"

namespace morvane {

HeroPartsItemState GetHeroPartsItemState(const HeroPartsItemConfig& item, bool heroActive,
                                         const HeroPartsItemConfig* held, int heldLevel,
                                         const HeroPartsItemConfig* next) {
  if (!heroActive) return HeroPartsItemState::Preview;
  // With an empty slot only the start of the chain, MakeIndex 0, can be made.
  if (!held) return item.MakeIndex == 0 ? HeroPartsItemState::Make : HeroPartsItemState::Preview;
  if (item.MakeIndex < held->MakeIndex) return HeroPartsItemState::PreKeep;
  if (item.MakeIndex == held->MakeIndex) return HeroPartsItemState::KeepItem;
  // Compares addresses, so next must point to the same configuration object as item, not to an
  // equal copy. With part 2 held at level 9 of 10, part 3 is still Preview; at level 10 it becomes
  // Make.
  const bool isNext = next == &item && item.MakeIndex == held->MakeIndex + 1;
  return isNext && heldLevel >= held->MaxLevel ? HeroPartsItemState::Make : HeroPartsItemState::Preview;
}

int ShownHeroPartsLevel(const HeroPartsItemConfig& item, HeroPartsItemState state, std::optional<int> ownedLevel) {
  switch (state) {
    // A passed part without a level of its own shows its highest, the level it had to reach before
    // it could be replaced.
    case HeroPartsItemState::PreKeep: return ownedLevel.value_or(item.MaxLevel);
    case HeroPartsItemState::KeepItem: return ownedLevel.value_or(0);
    default: return 0;
  }
}

std::string HeroPartsRowName(const HeroPartsItemConfig& item, HeroPartsItemState state, int level) {
  switch (state) {
    case HeroPartsItemState::PreKeep:
    case HeroPartsItemState::KeepItem:
      return FormatText("<color={0}>{1}</color><size=18> <color=yellow>Lv{2}</color></size>", GradeColorTag(item.Grade),
                        item.Name, level);
    case HeroPartsItemState::Make: return InGradeColor(item.Grade, item.Name);
    case HeroPartsItemState::Preview: break;
  }
  return FormatText("<color=#797979FF>{0}</color>", item.Name);
}

bool IsEnablePartsLevelUp(const HeroPartsItemConfig& item, HeroPartsItemState state, int level) {
  return state == HeroPartsItemState::KeepItem && level < item.MaxLevel;
}

}  // namespace morvane

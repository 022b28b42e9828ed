/*
 * Copies the scores of the equipped stones into slots_ once, at construction, and answers score
 * queries from that copy and the slot-machine config. The hero's bonus is read at each query
 * instead, since SlotFight builds this object before the hero exists and the hero's abilities may
 * change later. Stones equipped afterwards have no effect on this object.
 */
#include "fight/slot/FightNineStoneLogic.h"

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"
#include "fight/FightViewLogic.h"
#include "frame/util/MathUtil.h"
#include "net/player/NineStoneRecords.h"

namespace morvane {

FightNineStoneLogic::FightNineStoneLogic(const FightViewLogic& fight)
    : fight_(fight), config_(fight.Services().Config.NineStoneSlotMachineConfigs()) {
  const FightServices& services = fight.Services();
  services.Player.ForEachEquipNineStoneItem([&](const UserNineStoneItem& stone) {
    const NineStoneItemConfig* config = services.Config.GetNineStoneItemConfig(stone.ItemNumber);
    // The id becomes an index into slots_, so a stone without a config or with an id past the last
    // symbol is left out.
    if (!config || static_cast<size_t>(config->Id) > kStoneCount) return;
    // A second stone with the same id replaces the first.
    slots_[static_cast<size_t>(config->Id)] = {
        .ItemNumber = stone.ItemNumber,
        .LineScore = config->GetLineScore(stone.Grade()),
        .BonusLineScore = services.Player.GetNineStoneBonusLineScore(config->Id)};
  });
  // Ids start at 1, and FindSlot does not give out entry 0. A missing stone is only logged; its
  // symbol then scores 0.
  for (size_t id = 1; id <= kStoneCount; ++id) {
    if (!slots_[id]) LogError(FormatText("No stone is equipped for slot symbol {0}", id));
  }
}

const FightNineStoneSlotInfo* FightNineStoneLogic::FindSlot(NineStoneIds id) const {
  const auto index = static_cast<size_t>(id);
  // The pointer leads into slots_, which does not change after construction, so it stays valid as
  // long as this object.
  return index >= 1 && index <= kStoneCount && slots_[index] ? &*slots_[index] : nullptr;
}

int FightNineStoneLogic::GetSwordCategoryScore() const {
  // The percentage applies to the sum of the three swords: scores of 10, 20 and 30 at 50 percent
  // give 30. The hero's bonus for the whole category is the one for Sword1.
  const int swords =
      StoneScore(NineStoneIds::Sword1) + StoneScore(NineStoneIds::Sword2) + StoneScore(NineStoneIds::Sword3);
  return WithHeroBonus(MathUtil::PercentToInt(swords, config_.SwordCategoryLineScorePer), NineStoneIds::Sword1);
}

int FightNineStoneLogic::GetPotionCategoryScore(int count) const {
  // Only one or two potions have a percentage; any other count scores 0.
  if (count != 1 && count != 2) return 0;
  const float percent = count == 1 ? config_.PotionCategoryLineScorePerX1 : config_.PotionCategoryLineScorePerX2;
  return WithHeroBonus(MathUtil::PercentToInt(StoneScore(NineStoneIds::Potion), percent), NineStoneIds::Potion);
}

// Comes from the config alone, like the full-sword score: neither stones nor the hero's bonus
// change it.
int FightNineStoneLogic::GetKingCountScore(int count) const { return config_.GetKingCountScore(count); }

int FightNineStoneLogic::GetLineMatchScore(NineStoneIds id) const { return WithHeroBonus(StoneScore(id), id); }

int FightNineStoneLogic::GetFullSwordCategoryScore() const { return config_.FullSwordCategoryScore; }

float FightNineStoneLogic::GetNineStoneSlotPercent(NineStoneIds id) const {
  const NineStoneSlotConfig* row = config_.FindNineStoneSlotConfig(id);
  // A symbol without a row gets 0 percent.
  return row ? row->Percent : 0;
}

int FightNineStoneLogic::StoneScore(NineStoneIds id) const {
  const FightNineStoneSlotInfo* slot = FindSlot(id);
  return slot ? slot->Score() : 0;
}

int FightNineStoneLogic::WithHeroBonus(int score, NineStoneIds id) const {
  const HeroCharLogic* hero = fight_.Hero();
  const float percent = hero ? hero->Abilities().NineStoneScoreAddPer(id) : 0;
  // Without a hero, or with a bonus of zero or less, the score passes through unchanged, so a
  // bonus cannot lower it and a symbol without a stone stays at 0.
  return score > 0 && percent > 0 ? stat_rules::AddPercent(score, percent) : score;
}

}  // namespace morvane

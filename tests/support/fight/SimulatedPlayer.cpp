/*
 * Keeps heroes, stones, relics and fight items in plain containers and answers a fight's questions
 * straight from them. The constructor gives hero 1 and one stone for each stone id; GrowEvenly
 * then turns a hero level into a share from 0 to 1 and places the other progress by that share.
 * Spending an item only lowers its count, so a used-up buff stays listed until
 * RemoveExpiredBuffItems erases it and tells the listeners.
 */
#include "tests/support/fight/SimulatedPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "config/Records.h"

namespace morvane {

namespace {

// Gives the first entry with that number, or null. The pointer goes into the container, so adding
// or erasing entries can leave it dangling.
template <class Items>
auto* FindSimulatedItem(Items& items, int number) {
  const auto found = std::ranges::find(items, number, &Items::value_type::ItemNumber);
  return found == items.end() ? nullptr : &*found;
}

// Spends all or nothing: with 3 held, asking for 4 returns false and leaves 3. An entry that
// reaches 0 is kept.
template <class Items>
bool SpendSimulatedItem(Items& items, int number, int count) {
  auto* item = FindSimulatedItem(items, number);
  if (!item || item->Count < count) return false;
  item->Count -= count;
  return true;
}

// Where a share of the way lies on a ladder of equal steps: the step, from 0, and the share of that step.
std::pair<int, float> PlaceOnLadder(float share, int steps) {
  // A share of 1 would land one past the last step, so it is held to the last one with a full
  // share. With 5 steps, 0.5 gives step 2 and 0.5 of it, and 1 gives step 4 and 1.
  const int step = std::min(static_cast<int>(share * steps), steps - 1);
  return {step, share * steps - step};
}

// Rounds down, so the top level needs the full share: 0.5 of 10 levels gives 1 + 4 = 5.
int LevelAtShare(float share, int maxLevel) { return 1 + static_cast<int>(share * (maxLevel - 1)); }

}  // namespace

SimulatedPlayer::SimulatedPlayer(const ConfigLookups& config) : config_(config) {
  OwnHero(1);
  std::map<NineStoneIds, const NineStoneItemConfig*> starters;
  // emplace keeps the first config met for an id and ignores later ones. The map also puts the
  // stones in id order.
  config.ForEachNineStoneItemConfig([&](const NineStoneItemConfig& stone) { starters.emplace(stone.Id, &stone); });
  for (const auto& [id, stone] : starters) {
    Stones.push_back({stone->ItemNumber, 0, 1, static_cast<int>(stone->BeginGradeLevel), true});
  }
}

UserGameHeroInfo& SimulatedPlayer::OwnHero(int heroId, int level) {
  // Erasing first makes the next line create a blank record, so old skills and parts don't carry
  // over. Pointers to the former record become invalid.
  heroes_.erase(heroId);
  UserGameHeroInfo& hero = heroes_[heroId];
  hero.HeroUniqNumber = heroId;
  hero.HeroLevel = level;
  hero.Skill1Level = 1;
  return hero;
}

void SimulatedPlayer::GrowEvenly(int heroId, int level) {
  UserGameHeroInfo& hero = OwnHero(heroId, level);
  // At level 1 only the hero is reset; stones, relics and templars stay as they are.
  if (level == 1) return;
  const float share = static_cast<float>(level - 1) / (kMaxHeroLevel - 1);

  config_.GetHeroCharConfig(heroId)->ForEachHeroSkill([&](const HeroFightSkillConfig& skill) {
    if (level >= skill.UnLockLevel) hero.SetSkillLevel(skill.SkillIndex, LevelAtShare(share, skill.MaxLevel));
  });
  for (int kind = 0; kind < static_cast<int>(HeroPartsIDs::NumValues); ++kind) {
    const auto& chain = *config_.GetHeroPartsList(hero.HeroID(), HeroPartsIDs(kind));
    // The chain must not be empty, or the tier would be -1. At level 31 the share is 30/59, about
    // 0.51, which in a chain of 4 is tier 2, barely begun.
    const auto [tier, ofTier] = PlaceOnLadder(share, static_cast<int>(chain.size()));
    hero.InsertPartsItem({HeroPartsIDs(kind), chain[tier]->ItemUniqNum, LevelAtShare(ofTier, chain[tier]->MaxLevel)});
  }
  for (UserNineStoneItem& stone : Stones) {
    const NineStoneItemConfig& config = *config_.GetNineStoneItemConfig(stone.ItemNumber);
    const int first = static_cast<int>(config.BeginGradeLevel);
    // The + 1 counts both the first grade and Legend, so a share of 1 ends at Legend. The level
    // starts again from 1 within each grade.
    const auto [grade, ofGrade] = PlaceOnLadder(share, static_cast<int>(ItemGradePosition::Legend) - first + 1);
    stone.GradeLevel = first + grade;
    stone.Level = LevelAtShare(ofGrade, config.FindGradeConfig(stone.GradeLevel)->MaxLevel);
  }
  // Relics come by luck, so even a veteran has them only at grade 4, and wears the first ones found.
  Relics.clear();
  // With 20 relics and 5 slots, level 31 owns 10 relics and wears the first 3.
  const int worn = LevelAtShare(share, config_.RelicSlotMaxCount());
  for (int i = 0; i < static_cast<int>(share * config_.RelicItemCount()); ++i) {
    Relics.push_back({config_.GetAtRelicItemConfig(i)->ItemNumber, LevelAtShare(share, 4), 0, i < worn});
  }
  Templars.Level = level * 2 / 3;
}

const UserGameHeroInfo* SimulatedPlayer::GetHeroCharInfo(int heroNumber) const {
  return heroes_.contains(heroNumber) ? &heroes_.at(heroNumber) : nullptr;
}

void SimulatedPlayer::ForEachRelicItem(const Visitor<UserRelicItem>& action) const {
  std::ranges::for_each(Relics, action);
}

void SimulatedPlayer::ForEachEquipNineStoneItem(const Visitor<UserNineStoneItem>& action) const {
  std::ranges::for_each(Stones, action);
}

int SimulatedPlayer::GetNineStoneBonusLineScore(NineStoneIds id) const {
  int bonus = 0;
  for (const UserNineStoneItem& stone : Stones) {
    const NineStoneItemConfig& config = *config_.GetNineStoneItemConfig(stone.ItemNumber);
    if (config.Id == id) bonus += config.GetBonusLineScore(stone.Grade());
  }
  return bonus;
}

void SimulatedPlayer::ForEachFightUsingItem(const Visitor<UserFightUsingItem>& action) const {
  std::ranges::for_each(UsingItems, action);
}

void SimulatedPlayer::ForEachFightBuffItem(const Visitor<UserFightBuffItem>& action) const {
  std::ranges::for_each(BuffItems, action);
}

const UserFightUsingItem* SimulatedPlayer::GetFightUsingItem(int itemNumber) const {
  return FindSimulatedItem(UsingItems, itemNumber);
}

bool SimulatedPlayer::IsFightBuffItemValid(int itemNumber) const {
  // A buff spent down to 0 can still be listed, so being found is not enough.
  const auto found = std::ranges::find(BuffItems, itemNumber, &UserFightBuffItem::ItemNumber);
  return found != BuffItems.end() && found->Count > 0;
}

bool SimulatedPlayer::UseUsingItem(int itemNumber, int count) {
  return SpendSimulatedItem(UsingItems, itemNumber, count);
}

bool SimulatedPlayer::UseBuffItem(int itemNumber, int count) {
  return SpendSimulatedItem(BuffItems, itemNumber, count);
}

void SimulatedPlayer::SwitchOffUsingItem(int itemNumber) {
  if (auto* item = FindSimulatedItem(UsingItems, itemNumber)) item->Using = false;
  // Fires after the change, and also when no such item was found.
  onUsingItems_.Fire();
}

void SimulatedPlayer::RemoveExpiredBuffItems() {
  std::erase_if(BuffItems, [](const UserFightBuffItem& item) { return item.Count <= 0; });
  onBuffItems_.Fire();
}

bool SimulatedPlayer::UnlockRelicSlot(int index) {
  NextRelicSlot = index + 1;
  return true;
}

const ConfigLookups& ShippedConfig() {
  static ConfigLookups config;
  // Loading is tried once; if it fails, each later call throws again without another try.
  static const bool loaded = config.LoadBundled();
  if (!loaded) throw std::runtime_error(config.LoadingError());
  return config;
}

}  // namespace morvane

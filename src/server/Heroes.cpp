// Heroes, their skills and parts, relics and the relic deck, nine stones and the stone deck, and the templar.
#include <algorithm>

#include "config/Records.h"
#include "server/Routes.h"

namespace morvane::server {
namespace {

// Bounds the 1-based skill index in `SkillLevel` and has to match the number of pointers in the
// table there.
constexpr int kSkillCount = 5;
constexpr int kPercent = 100;

// An entry in `player.Heroes` is not enough to own a hero, because a hero still locked is kept
// there at level 0. `HeroLevelUp` therefore does its own lookup, since it has to accept such an
// entry.
NetUserHeroCharInfo& OwnedHero(Player& player, int heroNumber) {
  NetUserHeroCharInfo& hero = Need(Find(player.Heroes, heroNumber));
  Require(hero.Level > 0);
  return hero;
}

// Maps a skill index of 1 to 5 onto the matching field, so index 3 gives `SkillLevel3`. The result
// refers into `hero`, and raising it changes the stored hero directly.
int& SkillLevel(NetUserHeroCharInfo& hero, int index) {
  int* levels[] = {&hero.SkillLevel1, &hero.SkillLevel2, &hero.SkillLevel3, &hero.SkillLevel4, &hero.SkillLevel5};
  Require(index >= 1 && index <= kSkillCount);
  return *levels[index - 1];
}

// Pays a cost row: its price in its unit, and `Cost` soul stones of the hero when it asks for any.
void PayRow(Player& player, const LevelUpCost& row, int heroNumber) {
  // The price is taken before the soul stones are checked. That is fine only because a refused
  // request changes nothing: a missing stone undoes this payment too.
  player.Pay(row.PriceUnit, row.Price);
  if (row.Cost > 0) {
    Require(player.CountOf(RewardItemType::SoulStone, heroNumber) >= row.Cost,
            NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
    player.Take(RewardItemType::SoulStone, heroNumber, row.Cost);
  }
}

void SelectHero(Player& player, const QueryHeroMainSelect& query, ResultHeroMainSelect& result) {
  // Called only for its check; the hero it returns is not needed.
  OwnedHero(player, query.HeroNumber);
  player.SelectedHero = query.HeroNumber;
  result.HeroNumber = query.HeroNumber;
}

// Unlocks a hero as well as levelling one. A hero at level 0 pays the row for level 1 and goes
// through `UnlockHero`; one at level 4 pays the row for level 5 and is raised by one.
void HeroLevelUp(Player& player, const QueryHeroLevelUp& query, ResultHeroLevelUp& result) {
  NetUserHeroCharInfo& hero = Need(Find(player.Heroes, query.HeroNumber));
  // The client names the level it believes the hero has. A request repeated after it succeeded no
  // longer matches and is refused, not charged for a further level.
  Require(player.Config.GetHeroCharConfig(query.HeroNumber) != nullptr && query.CurrentLevel == hero.Level);
  const LevelUpCost& row = Need(player.Config.GetHeroLevelUpCostInfo(hero.Level + 1));
  // Guards against a lookup that answers with the row of another level, whose price would be the
  // wrong one.
  Require(row.Level == hero.Level + 1);
  PayRow(player, row, query.HeroNumber);
  if (hero.Level == 0) {
    player.UnlockHero(hero);
  } else {
    ++hero.Level;
  }
  result.HeroInfo = hero;
}

void SkillLevelUp(Player& player, const QueryHeroSkillLevelUp& query, ResultHeroSkillLevelUp& result) {
  NetUserHeroCharInfo& hero = OwnedHero(player, query.HeroNumber);
  // A reference, so the `++level` below writes to the hero, and the copy put in the result
  // afterwards already holds the new level.
  int& level = SkillLevel(hero, query.SkillIndex);
  const HeroCharacterConfig& config = Need(player.Config.GetHeroCharConfig(query.HeroNumber));
  const HeroFightSkillConfig& skill = Need(config.GetSkillAt(query.SkillIndex));
  // A skill may never pass its hero's level: with the hero at 4, a skill goes from 3 to 4 but not
  // from 4 to 5. The hero must also have reached the skill's unlock level. A `MaxLevel` of 0 or
  // less means the skill has no cap of its own.
  Require(hero.Level >= level + 1 && hero.Level >= skill.UnLockLevel &&
          (skill.MaxLevel <= 0 || level < skill.MaxLevel));
  const LevelUpCost& row = Need(player.Config.GetHeroSkillLevelUpCostInfo(level + 1));
  Require(row.IsValid());
  PayRow(player, row, query.HeroNumber);
  ++level;
  result.HeroInfo = hero;
}

// Finds the one part of this kind that the hero holds, or null. `MakePart` keeps it to one by
// overwriting the held part. The pointer goes into `player.Parts`, so nothing may be added there
// while it is in use.
NetUserHeroPartsData* HeldPart(Player& player, int heroNumber, HeroPartsIDs kind) {
  const auto found = std::ranges::find_if(player.Parts, [&](const NetUserHeroPartsData& part) {
    return part.HeroId == heroNumber && part.PartsID == static_cast<int>(kind);
  });
  return found == player.Parts.end() ? nullptr : &*found;
}

// Tries to make a part, which can fail by chance. Medals, materials and the buff item are spent
// either way; a failed try is still a successful request, with the item fields of the result left
// as they were.
void MakePart(Player& player, const QueryHeroPartsItemCreate& query, ResponseHeroPartsItemCreate& result) {
  OwnedHero(player, query.HeroNumber);
  const HeroCharacterConfig& hero = Need(player.Config.GetHeroCharConfig(query.HeroNumber));
  const HeroPartsItemConfig& item = Need(player.Config.GetHeroPartsItem(query.ItemNumber));
  const HeroPartsItemRecipeConfig& recipe = Need(item.Recipe);
  Require(item.HeroID == hero.HeroID);

  // A kind's parts form a chain: the next one needs the one before it at its highest level.
  NetUserHeroPartsData* held = HeldPart(player, query.HeroNumber, item.PartID);
  if (!held) {
    // Without a part of this kind, only the first of the chain can be made. Holding the part of
    // index 2 at its highest level allows index 3 and no other.
    Require(item.MakeIndex == 0);
  } else {
    const HeroPartsItemConfig& heldConfig = Need(player.Config.GetHeroPartsItem(held->ItemNumber));
    Require(heldConfig.MakeIndex + 1 == item.MakeIndex && held->Level >= heldConfig.MaxLevel);
  }

  player.Pay(PossessionType::HeroMedal, recipe.MedalCost);
  // Remembers which items were used, so that their remaining counts can be reported once
  // everything has been taken.
  std::vector<int> spent;
  recipe.ForEachConsumItems([&](const ConsumableItemInfo& material) {
    Require(player.CountOf(RewardItemType::PartsConsumItem, material.ItemNum) >= material.Cost,
            NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
    player.Take(RewardItemType::PartsConsumItem, material.ItemNum, material.Cost);
    spent.push_back(material.ItemNum);
  });
  // In percent. A buff item adds to it: a recipe of 35 with a buff of 15 gives 50.
  float chance = recipe.Probability;
  if (query.BuffItemNumber > 0) {
    const PartsMakeBuffItemConfig& buff = Need(player.Config.GetHeroPartsBuildBuffItem(query.BuffItemNumber));
    Require(player.CountOf(RewardItemType::PartsBuildBuffItem, buff.ItemNumber) >= 1,
            NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
    player.Take(RewardItemType::PartsBuildBuffItem, buff.ItemNumber, 1);
    spent.push_back(buff.ItemNumber);
    chance += buff.SuccessProb;
  }
  // Runs after the last `Take`, so the counts are final, and before the draw, so a failed try
  // reports them too. An item used up must still have its entry in `player.Consumables`, or the
  // lookup here fails.
  for (const int number : spent) {
    result.ConsumItems.push_back({number, Need(Find(player.Consumables, number)).Count});
  }

  // With a chance of 50, a draw of 0.25 gives 25 and succeeds, while 0.5 gives 50 and fails. This
  // returns instead of using `Require`, since a refusal would give the materials back.
  if (player.Dice.Value() * kPercent >= chance) return;
  const NetUserHeroPartsData made{
      .HeroId = query.HeroNumber, .PartsID = static_cast<int>(item.PartID), .ItemNumber = item.ItemUniqNum, .Level = 1};
  // The next part of a chain takes the place of the one before it and starts again at level 1.
  if (held) {
    *held = made;
  } else {
    player.Parts.push_back(made);
  }
  result.ItemNumber = made.ItemNumber;
  result.ItemLevel = made.Level;
}

void PartLevelUp(Player& player, const QueryPartsItemLevelUp& query, ResultPartsItemLevelUp& result) {
  const HeroPartsItemConfig& item = Need(player.Config.GetHeroPartsItem(query.ItemNumber));
  const auto part = std::ranges::find(player.Parts, query.ItemNumber, &NetUserHeroPartsData::ItemNumber);
  Require(part != player.Parts.end() && part->Level + 1 <= item.MaxLevel);
  // From level L to L + 1 costs LvCost + L × LvCostAdd hero medals.
  player.Pay(PossessionType::HeroMedal, item.LvCost + part->Level * item.LvCostAdd);
  ++part->Level;
  result.ItemNumber = part->ItemNumber;
  result.ItemLevel = part->Level;
}

// A grade exists for a relic when it has attributes of either sort. The range is checked first
// because `grade` indexes `Attributes`; a relic at the highest grade asks for one beyond it and
// gets false.
bool HasRelicGrade(const RelicItemConfig& relic, int grade) {
  if (grade < static_cast<int>(ItemGradePosition::Normal) || grade > static_cast<int>(ItemGradePosition::Legend)) {
    return false;
  }
  return !relic.Attributes[grade].EqupiAttributes.empty() || !relic.Attributes[grade].AutoAttributes.empty();
}

void RelicGradeUp(Player& player, const QueryRelicGradeLevelUp& query, ResultRelicGradeLevelUp& result) {
  NetUserRelicItem& relic = Need(Find(player.Relics, query.ItemNumber));
  const RelicItemConfig& config = Need(player.Config.GetRelicItemConfig(query.ItemNumber));
  // The grade sent must be the stored one, so a repeated request cannot raise the relic twice.
  Require(query.ItemGradeLevel == relic.GradeLevel && HasRelicGrade(config, relic.GradeLevel + 1));
  const int cost = config.GetGradeLevelUpCost(static_cast<ItemGradePosition>(relic.GradeLevel + 1));
  // The cost is paid in copies of the relic itself. A negative cost refuses the request; a cost of
  // 0 is allowed.
  Require(cost >= 0 && relic.Count >= cost, NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
  player.Take(RewardItemType::Relic, relic.ItemNumber, cost);
  ++relic.GradeLevel;
  result.Item = relic;
}

// Puts a relic in a slot, or empties the slot when the item number is 0. With a deck of 7, 0, 3,
// putting relic 3 in slot 1 is free and leaves 7, 3, 0, as the slot it leaves is cleared without
// charge.
void EquipRelic(Player& player, const QueryRelicItemSlotUpdate& query, ResultRelicItemSlotUpdate& result) {
  Require(query.SlotIndex >= 0 && query.SlotIndex < static_cast<int>(player.RelicDeck.size()));
  int& slot = player.RelicDeck[static_cast<size_t>(query.SlotIndex)];
  // A negative value marks a slot that cannot be used; 0 is an empty one.
  Require(slot >= 0);
  if (query.ItemNumber != 0) Require(Find(player.Relics, query.ItemNumber) != nullptr);
  // Answered before the payment, so asking for what the slot already holds costs nothing.
  if (slot == query.ItemNumber) {
    result.slotIndex = query.SlotIndex;
    result.ItemNumber = slot;
    return;
  }
  // Taking a relic out of a slot costs jewels; filling an empty one is free.
  if (slot > 0) player.Pay(PossessionType::Jewel, player.Config.AppConfig().RelicSlotCancelCost);
  // A relic sits in one slot at a time.
  for (int& other : player.RelicDeck) {
    if (query.ItemNumber != 0 && other == query.ItemNumber) other = 0;
  }
  // Must follow the loop, which visits this slot as well and would clear the relic just placed.
  slot = query.ItemNumber;
  result.slotIndex = query.SlotIndex;
  result.ItemNumber = slot;
}

// The stone must be both held by the player and known to the configuration. Its level is not
// looked at here.
NetUserNineStoneItem& OwnedStone(Player& player, int itemNumber) {
  NetUserNineStoneItem& stone = Need(Find(player.Stones, itemNumber));
  Require(player.Config.GetNineStoneItemConfig(itemNumber) != nullptr);
  return stone;
}

void StoneLevelUp(Player& player, const QueryNineStoneLevelUp& query, ResultNineStoneLevelUp& result) {
  NetUserNineStoneItem& stone = OwnedStone(player, query.ItemNumber);
  const NineStoneItemConfig& config = Need(player.Config.GetNineStoneItemConfig(query.ItemNumber));
  const NineStoneItemGradeConfig& grade = Need(config.FindGradeConfig(stone.GradeLevel));
  // The cap belongs to the grade, not the stone. At the cap, `StoneGradeUp` is the way on.
  Require(stone.Level < grade.MaxLevel);
  // The price of reaching the next level: what the stone's screen shows and the client checks.
  const auto position = static_cast<ItemGradePosition>(stone.GradeLevel);
  const LevelUpCost& row = Need(player.Config.GetNineStoneItemLevelUpCostInfo(position, stone.Level + 1));
  // The row asks for copies of this same stone besides its price.
  Require(stone.Count >= row.Cost, NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
  player.Pay(row.PriceUnit, row.Price);
  player.Take(RewardItemType::NineStoneItem, stone.ItemNumber, row.Cost);
  ++stone.Level;
  result.Item = stone;
}

void StoneGradeUp(Player& player, const QueryNineStoneGradeUp& query, ResultNineStoneGradeUp& result) {
  NetUserNineStoneItem& stone = OwnedStone(player, query.ItemNumber);
  const NineStoneItemConfig& config = Need(player.Config.GetNineStoneItemConfig(query.ItemNumber));
  const NineStoneItemGradeConfig& grade = Need(config.FindGradeConfig(stone.GradeLevel));
  // Only a stone at the highest level of its grade can move up, and it starts the new grade at
  // level 1.
  Require(stone.Level == grade.MaxLevel);
  const auto next = config.GetGradeUpCost(static_cast<ItemGradePosition>(stone.GradeLevel + 1));
  // No cost for the next grade means there is none to reach.
  Require(next.has_value());
  player.Pay(next->PriceUnit, next->Price);
  ++stone.GradeLevel;
  stone.Level = 1;
  result.Item = stone;
}

void EquipStone(Player& player, const QueryNineStoneEquip& query, ResultQueryNineStoneEquip& result) {
  OwnedStone(player, query.ItemNumber);
  const NineStoneItemConfig& config = Need(player.Config.GetNineStoneItemConfig(query.ItemNumber));
  // A stone of a group goes in with every other stone of its group, each at a level above 0.
  std::vector<const NineStoneItemConfig*> stones{&config};
  // Only the stones the group lists are equipped, so the requested one has to be in its own
  // group's list. One missing member refuses the whole request.
  if (config.IsDependency()) {
    stones.clear();
    config.ForEachDependencyItem([&](int number) {
      const NetUserNineStoneItem* member = Find(player.Stones, number);
      Require(member && member->Level > 0);
      stones.push_back(&Need(player.Config.GetNineStoneItemConfig(number)));
    });
  }
  const ConfigInfo& app = player.Config.AppConfig();
  bool replaces = false;
  // Looks at every slot before anything is written, so a group pays once however many stones it
  // displaces. A slot that is empty or already holds the same stone does not count.
  for (const NineStoneItemConfig* stone : stones) {
    const int* equipped = Find(player.StoneDeck, static_cast<int>(stone->Id));
    replaces = replaces || (equipped && *equipped != stone->ItemNumber);
  }
  // Changing what a slot holds costs jewels; filling empty slots is free.
  if (replaces)
    player.Pay(PossessionType::Jewel, config.IsDependency() ? app.StoneGroupEquipCancelCost : app.StoneEquipCancelCost);
  for (const NineStoneItemConfig* stone : stones) player.StoneDeck[static_cast<int>(stone->Id)] = stone->ItemNumber;
  result.DeckInfo.ActiveItem = Values(player.StoneDeck);
}

void MultiplyTemplarPoints(Player& player, const QueryTemplarsPointMultiple& query,
                           ResultTemplarsPointMultiple& result) {
  Require(query.TemplarsNumber == player.Templar.UniqNumber);
  // Once for each booked run, and only for the points that run earned.
  Require(!query.PreSignin.empty() && query.PreSignin == player.Run.Signin && player.Run.Booked &&
          player.Run.MultipliablePoints > 0 && query.TemplarsPoint == player.Run.MultipliablePoints);
  // Paid with one coin or with jewels, as the player chose. `CurrentPoint` is read after the coin
  // is taken and is set only in that case.
  if (query.UsePoint) {
    player.Take(RewardItemType::TemplarsPointCoin, 0, 1);
    result.CurrentPoint = player.Points.GetPointOf(MultiPurposePoint::TemplarsCoin);
  } else {
    player.Pay(PossessionType::Jewel, player.Config.AppConfig().TemplarsMultiplePrice);
  }
  player.AddTemplarPoints(player.Run.MultipliablePoints);
  // Uses up the bonus: a second request for the same run finds 0 points and is refused. It must
  // come after the points are added, which reads the same field.
  player.Run.MultipliablePoints = 0;
  result.Templars = player.Templar;
}

}  // namespace

// Ties each path to its handler. The handlers are local to this file, so one without a line here
// cannot be reached by a request.
void AddHeroRoutes(Routes& routes) {
  routes.Add(Api::kMainSelectedHero, &SelectHero);
  routes.Add(Api::kHeroLevelUp, &HeroLevelUp);
  routes.Add(Api::kHeroSkillLevelUp, &SkillLevelUp);
  routes.Add(Api::kHeroPartItemCreate, &MakePart);
  routes.Add(Api::kHeroPartItemLevelUp, &PartLevelUp);
  routes.Add(Api::kRelicItemGradeLevelUp, &RelicGradeUp);
  routes.Add(Api::kEquipRelicItem, &EquipRelic);
  routes.Add(Api::kNineStoneItemLevelUp, &StoneLevelUp);
  routes.Add(Api::kNineStoneItemGradeUp, &StoneGradeUp);
  routes.Add(Api::kNineStoneEquip, &EquipStone);
  routes.Add(Api::kTryTemplarsPointMultiple, &MultiplyTemplarPoints);
}

}  // namespace morvane::server

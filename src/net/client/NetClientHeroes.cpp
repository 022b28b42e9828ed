// The operations on heroes, their parts, relics, stones and templars.
#include "config/GameData.h"
#include "config/Records.h"
#include "net/client/NetClientLogic.h"
#include "net/client/Operation.h"
#include "net/client/PlayerListeners.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// This is the full set that the IsEnableCreatePartsItem overload without a part walks; a kind left
// out here would never make that overload answer true.
constexpr HeroPartsIDs kHeroPartKinds[] = {HeroPartsIDs::Weapon, HeroPartsIDs::Body, HeroPartsIDs::Hand,
                                           HeroPartsIDs::Ring, HeroPartsIDs::Foot};

// May be null, so callers test it before use. It is read anew inside reply handlers instead of
// being captured when the query goes out, since the configuration could have changed by the time
// the reply arrives.
const GameData* Configuration() { return GameData::Current(); }

}  // namespace

// Heroes.

int NetClientLogic::GetMainSelectedHeroCharNum() const { return db_->UserGameInfo().SelectedHeroNumber; }

// Resolves the number on each call and keeps no pointer of its own, so it follows a new selection
// at once. It is null when the database has no record of the selected number.
const UserGameHeroInfo* NetClientLogic::GetMainSelectedHeroChar() const {
  return GetHeroCharInfo(GetMainSelectedHeroCharNum());
}

const UserGameHeroInfo* NetClientLogic::GetHeroCharInfo(int heroNumber) const { return db_->FindHeroChar(heroNumber); }

// Walks the configured heroes and looks each one up among the player's records, so a record whose
// number the configuration does not list is not counted. Without a configuration the count is 0.
int NetClientLogic::GetHasActiveHeroCharNum() const {
  int count = 0;
  if (const GameData* config = Configuration()) {
    config->ForEachHeroChar([&](const HeroCharacterConfig& hero) {
      const UserGameHeroInfo* owned = db_->FindHeroChar(hero.UniqNumber);
      // A record alone is not enough, for a hero can have one at level 0. Records at levels 0, 1
      // and 4 give a count of 2.
      if (owned && owned->HeroLevel > 0) ++count;
    });
  }
  return count;
}

bool NetClientLogic::IsNeedHeroLevelUp() const { return db_->IsNeedHeroLevelUp(); }

bool NetClientLogic::IsNeedHeroSkillLevelUp() const { return db_->IsNeedHeroSkillLevelUp(); }

Dispatch NetClientLogic::ExecuteMainSelectedHeroAsync(int heroNumber, Done callback) {
  // Choosing the hero already selected sends nothing and answers false, so a caller must not read
  // false as a server error only.
  if (GetMainSelectedHeroCharNum() == heroNumber) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  return Run(&IDataSyncProvider::ExecuteMainSelectedHero, QueryHeroMainSelect{heroNumber}, std::move(callback),
             [this](const ResultHeroMainSelect& result) {
               // The number comes from the reply, not from the request, and is stored before the
               // event so that listeners read the new selection.
               db_->UserGameInfo().SelectedHeroNumber = result.HeroNumber;
               Fire(EventType::UpdateMainSelectedHero);
               return true;
             });
}

// A failed check here is silent: the callback is dropped, and the returned Dispatch is the one
// sign of it. The price is checked locally in soul stones, but the new level and the totals come
// from the reply.
Dispatch NetClientLogic::ExecuteHeroLevelUpAsync(int heroNumber, Done callback) {
  const GameData* config = Configuration();
  const UserGameHeroInfo* hero = db_->FindHeroChar(heroNumber);
  if (!config || !hero || !config->GetHeroCharConfig(heroNumber)) return Dispatch::Silent;
  // The row is that of the level to be reached, not of the level held: a hero at level 4 is priced
  // by row 5. A level without a row cannot be reached.
  const LevelUpCost* row = config->GetHeroLevelUpCostInfo(hero->HeroLevel + 1);
  // Holding exactly the cost is enough: with a cost of 30, 30 stones pass and 29 do not.
  if (!row || hero->SoulStone < row->Cost) return Dispatch::Silent;
  // The query carries the level held now, before the rise, unlike the cost lookup above, which
  // uses the next one.
  return Run(&IDataSyncProvider::ExecuteHeroLevelUp, QueryHeroLevelUp{heroNumber, hero->HeroLevel}, std::move(callback),
             [this](const ResultHeroLevelUp& result) {
               // Must come before the update, so that a reply for a hero without a record is
               // rejected with nothing stored.
               if (!db_->FindHeroChar(result.HeroInfo.HeroNumber)) return false;
               db_->UpdateHeroInfo(result.HeroInfo);
               FirePossessions(result.Possessions);
               // Level 1 is where a hero starts to count in GetHasActiveHeroCharNum, so this is
               // the moment when that count can grow. The record is already updated, so a listener
               // that counts again includes this hero.
               if (result.HeroInfo.Level == 1 && achievementListener_)
                 achievementListener_->OnCheckHasActiveHeroNum(true);
               return true;
             });
}

// Works like the hero's own level-up, but the price is in whichever currency the cost row names
// and is checked against the player's possessions. Failed checks are silent.
Dispatch NetClientLogic::ExecuteHeroSkillLevelUpAsync(int heroNumber, int skillIndex, Done callback) {
  const GameData* config = Configuration();
  const UserGameHeroInfo* hero = db_->FindHeroChar(heroNumber);
  if (!config || !hero) return Dispatch::Silent;
  // The next level serves twice: it picks the cost row and is the least hero level allowed. A
  // skill at level 2 uses row 3 and needs a hero of level 3 or more.
  const int next = hero->GetAtSkillLevel(skillIndex) + 1;
  const LevelUpCost* row = config->GetHeroSkillLevelUpCostInfo(next);
  if (!row || !row->IsValid()) return Dispatch::Silent;
  if (GetUserPossessionOf(row->PriceUnit) < row->Price || hero->HeroLevel < next) return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteHeroSkillLevelUp, QueryHeroSkillLevelUp{heroNumber, skillIndex},
             std::move(callback), [this](const ResultHeroSkillLevelUp& result) {
               if (!db_->FindHeroChar(result.HeroInfo.HeroNumber)) return false;
               db_->UpdateHeroInfo(result.HeroInfo);
               FirePossessions(result.Possessions);
               return true;
             });
}

// Hero parts.

IUserHeroPartsItemInfo* NetClientLogic::GetHeroPartsItemInfo(int heroNumber, HeroPartsIDs partsId) const {
  const UserGameHeroInfo* hero = db_->FindHeroChar(heroNumber);
  // Null stands both for a hero without a record and for a part that the hero does not hold, so
  // callers cannot tell the two apart.
  return hero ? hero->GetPartsItem(partsId) : nullptr;
}

IUserHeroPartsItemInfo* NetClientLogic::GetHeroPartsItemInfo(int itemNumber) const {
  return db_->FindPartsItem(itemNumber);
}

void NetClientLogic::ForEachPartsItemList(const Callback<IUserHeroPartsItemInfo&>& action) const {
  db_->ForEachPartsItem(action);
}

IUserConsumableItem* NetClientLogic::GetConsumableItem(int itemNumber) const {
  return db_->FindConsumableItem(itemNumber);
}

int NetClientLogic::GetKeepPartsConsumItemCount() const {
  int count = 0;
  // Adds up the pieces, not the kinds of item: two records with counts 5 and 7 give 12.
  db_->ForEachConsumableItem([&](const UserConsumableItem& item) { count += item.Count; });
  return count;
}

// Parts of one kind form a chain ordered by MakeIndex, and this finds the link after the one held.
// It checks neither level nor materials; IsEnableFullCheckMakeHeroPartsItem does that.
const HeroPartsItemConfig* NetClientLogic::FindNextMakeHeroPartsItem(int heroNumber, HeroPartsIDs partsId) const {
  const GameData* config = Configuration();
  if (!config) return nullptr;
  // Index 0 is the first part of the chain and stays the answer when nothing is held or the held
  // item has no configuration. A held part with MakeIndex 2 leads to index 3.
  int index = 0;
  if (const UserHeroPartsItemInfo* held = GetHeroPartsItemInfo(heroNumber, partsId)) {
    if (const HeroPartsItemConfig* heldConfig = held->Config()) index = heldConfig->MakeIndex + 1;
  }
  return config->GetHeroPartsByItemMakeIndex(static_cast<HeroIDs>(heroNumber), partsId, index);
}

bool NetClientLogic::IsNeedHeroCreatePartsItem() const { return db_->IsNeedCreateHeroPartsItem(); }

bool NetClientLogic::IsEnableCreatePartsItem(int heroNumber, HeroPartsIDs partsId) const {
  return db_->IsEnableCreatePartsItem(heroNumber, partsId);
}

// True as soon as one kind can be created; the remaining kinds are then not asked about.
bool NetClientLogic::IsEnableCreatePartsItem(int heroNumber) const {
  for (const HeroPartsIDs kind : kHeroPartKinds) {
    if (db_->IsEnableCreatePartsItem(heroNumber, kind)) return true;
  }
  return false;
}

// Checks only the place in the chain, not the materials, so a screen can tell a part that is out
// of turn from one that merely lacks materials.
bool NetClientLogic::IsEnableMakeHeroPartsItem(const HeroPartsItemConfig& item) const {
  const UserHeroPartsItemInfo* held = GetHeroPartsItemInfo(static_cast<int>(item.HeroID), item.PartID);
  // With nothing held, the chain can only be entered at its first part.
  if (!held) return item.MakeIndex == 0;
  const HeroPartsItemConfig* heldConfig = held->Config();
  // The held part must be the direct predecessor and fully levelled. With MakeIndex 1 and a
  // MaxLevel of 20, level 20 opens index 2, while level 19 opens nothing and index 3 stays closed
  // in either case.
  return heldConfig && heldConfig->MakeIndex + 1 == item.MakeIndex && held->Level >= heldConfig->MaxLevel;
}

bool NetClientLogic::IsEnableFullCheckMakeHeroPartsItem(const HeroPartsItemConfig& item) const {
  return IsEnableMakeHeroPartsItem(item) && db_->CoversRecipe(item);
}

bool NetClientLogic::IsEnableHeroPartsItemUpgrade(const HeroPartsItemConfig& item) const {
  const UserHeroPartsItemInfo* held = GetHeroPartsItemInfo(static_cast<int>(item.HeroID), item.PartID);
  // The slot may hold another part of the same kind, so the item numbers must match. The level
  // after the upgrade may equal MaxLevel but not pass it.
  if (!held || held->ItemNumber != item.ItemUniqNum || held->Level + 1 > item.MaxLevel) return false;
  // The price grows with the level held: an LvCost of 100 and an LvCostAdd of 20 at level 3 ask
  // for 100 + 3 * 20 = 160 medals.
  return GetUserPossessionOf(PossessionType::HeroMedal) >= item.LvCost + held->Level * item.LvCostAdd;
}

// Making a part is an attempt that can fail on the server. The reply handler therefore separates
// what is taken from a valid reply in both cases from what only a success brings.
Dispatch NetClientLogic::ExecuteHeroPartItemCreateAsync(const HeroPartsItemConfig& item,
                                                        const PartsMakeBuffItemConfig* buffItem, Done callback) {
  if (!IsEnableFullCheckMakeHeroPartsItem(item)) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  // The check above passes for the first part of a chain even when the hero has no record, since
  // nothing is held then. That case is caught here, and silently, unlike the failure above.
  const UserGameHeroInfo* hero = db_->FindHeroChar(static_cast<int>(item.HeroID));
  if (!hero) return Dispatch::Silent;
  // A buff item is optional; -1 in the query stands for none.
  const QueryHeroPartsItemCreate query{.HeroNumber = hero->HeroUniqNumber,
                                       .ItemNumber = item.ItemUniqNum,
                                       .BuffItemNumber = buffItem ? buffItem->ItemNumber : -1};
  return Run(&IDataSyncProvider::ExecuteHeroPartItemCreate, query, std::move(callback),
             [this](const ResponseHeroPartsItemCreate& result) {
               const GameData* config = Configuration();
               // Tested before anything is stored, so a success that names an unknown part leaves
               // the materials and totals as they were. A failed attempt yields no part, so its
               // item number is not looked at.
               if (result.IsSuccess() && (!config || !config->GetHeroPartsItem(result.ItemNumber))) return false;
               if (result.IsSuccess()) db_->UpdateHeroPartsItemInfo(result.ItemNumber, result.ItemLevel);
               // Materials and currencies are taken from the reply after a failed attempt too, for
               // that attempt has used them up. They are stored before the parts event, so its
               // listeners see the new counts.
               db_->UpdateConsumableItemList(result.ConsumItems);
               FirePossessions(result.Possessions);
               Fire(EventType::UpdateHeroPartsItem);
               // False here can follow a reply that was fully applied, so a caller must not take
               // it to mean that nothing was spent.
               return result.IsSuccess();
             });
}

Dispatch NetClientLogic::ExecuteHeroPartItemLevelUpAsync(const HeroPartsItemConfig& item, Done callback) {
  const UserHeroPartsItemInfo* held = GetHeroPartsItemInfo(static_cast<int>(item.HeroID), item.PartID);
  // The held item is tested again because its number is read for the query below. A failure is
  // answered with false at once.
  if (!IsEnableHeroPartsItemUpgrade(item) || !held || held->ItemNumber != item.ItemUniqNum) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  return Run(&IDataSyncProvider::ExecuteHeroPartItemLevelUp, QueryPartsItemLevelUp{held->ItemNumber},
             std::move(callback), [this](const ResultPartsItemLevelUp& result) {
               FirePossessions(result.Possessions);
               // A reply without a positive item number still brings its currency totals and
               // counts as done; only the part and its event are left alone.
               if (result.ItemNumber > 0) {
                 db_->UpdateHeroPartsItemInfo(result.ItemNumber, result.ItemLevel);
                 Fire(EventType::UpdateHeroPartsItem);
               }
               return true;
             });
}

// Relics.

IUserRelicItem* NetClientLogic::GetRelicItem(int itemNumber) const { return db_->FindRelicItem(itemNumber); }

std::vector<IUserRelicItem*> NetClientLogic::GetRelicItemList() const {
  std::vector<IUserRelicItem*> list;
  // The list holds pointers to the database's own records and owns none of them. It is a snapshot,
  // so relics gained later are not in it.
  db_->ForEachRelicItem([&](const UserRelicItem& relic) { list.push_back(&relic); });
  return list;
}

void NetClientLogic::ForEachRelicItemList(const Callback<IUserRelicItem&>& action) const {
  db_->ForEachRelicItem(action);
}

std::optional<RelicSlotInfo> NetClientLogic::GetAtRelicDeckSlot(int index) const {
  return db_->RelicDeck().GetAtSlot(index);
}

std::optional<RelicSlotInfo> NetClientLogic::GetAtRelicSlotWithItem(int itemNumber) const {
  return db_->RelicDeck().FindItem(itemNumber);
}

bool NetClientLogic::IsNeedRelicItemGradeUp() const { return db_->IsNeedRelicItemGradeUp(); }

// The configured item only supplies the number; the decision is made by the player's own record. A
// relic that is not owned gives false.
bool NetClientLogic::IsEnableLevelUpRelicItemGrade(const RelicItemConfig& item) const {
  const UserRelicItem* relic = db_->FindRelicItem(item.ItemNumber);
  return relic && relic->IsEnableGradeUp();
}

Dispatch NetClientLogic::ExecuteRelicItemGradeLevelUpAsync(const RelicItemConfig& item, Done callback) {
  const UserRelicItem* relic = db_->FindRelicItem(item.ItemNumber);
  if (!relic || !IsEnableLevelUpRelicItemGrade(item)) return Dispatch::Silent;
  // The grade held now goes along with the query, as the level does for a hero.
  return Run(&IDataSyncProvider::ExecuteRelicItemGradeLevelUp,
             QueryRelicGradeLevelUp{item.ItemNumber, relic->GradeLevel}, std::move(callback),
             [this](const ResultRelicGradeLevelUp& result) {
               // Both tests precede the update, so a reply with an invalid item or a relic that
               // the player has no record of changes nothing.
               if (!result.Item.IsValid() || !db_->FindRelicItem(result.Item.ItemNumber)) return false;
               // Count and grade are both taken from the reply, so what the rise used up is not
               // worked out here.
               db_->UpdateRelicItemInfo(result.Item.ItemNumber, result.Item.Count, result.Item.GradeLevel);
               Fire(EventType::UpdateRelicItemLevelUp);
               return true;
             });
}

Dispatch NetClientLogic::ExecuteEquipRelicItemAsync(int slotIndex, const RelicItemConfig* item, Done callback) {
  const std::optional<RelicSlotInfo> slot = db_->RelicDeck().GetAtSlot(slotIndex);
  // An index without a slot and a locked slot are both refused silently. Whether the relic is
  // owned is not asked here; the reply handler checks it.
  if (!slot || slot->Lock) return Dispatch::Silent;
  // A null item becomes item number 0, which asks for the slot to be emptied.
  return Run(&IDataSyncProvider::ExecuteEquipRelicItem,
             QueryRelicItemSlotUpdate{slotIndex, item ? item->ItemNumber : 0}, std::move(callback),
             [this](const ResultRelicItemSlotUpdate& result) {
               // The same 0 comes back in the reply of an emptied slot. It names no relic, so the
               // ownership test must be skipped for it or emptying would always fail.
               const bool emptying = result.ItemNumber == 0;
               if (!emptying && !db_->FindRelicItem(result.ItemNumber)) return false;
               // The deck can refuse the change. It is asked before the totals are taken, so a
               // refusal leaves the currencies and the events untouched.
               if (!db_->UpdateRelicItemSlotInfo(result.slotIndex, result.ItemNumber)) return false;
               FirePossessions(result.Possessions);
               Fire(EventType::UpdateRelicItemEquip);
               return true;
             });
}

int NetClientLogic::GetNextRelicSlotIndex() const {
  const GameData* config = Configuration();
  if (!config) return -1;
  // Gives the index from the slot's cost entry, or -1 when the slot is already open or has no
  // cost. An index for which the deck has no slot is treated like a locked one and goes on to the
  // cost lookup.
  const auto tryIndex = [&](int index) {
    const std::optional<RelicSlotInfo> slot = db_->RelicDeck().GetAtSlot(index);
    if (slot && !slot->Lock) return -1;
    const std::optional<RelicSlotCost> cost = config->GetAtRelicSlotCost(index);
    return cost ? cost->Index : -1;
  };
  // Once a slot is remembered, only the one after it is considered: with 2 remembered, slot 3 is
  // tried, and if that fails the answer is -1 without a scan.
  if (readyOpenRelicSlotIndex_ >= 0) return tryIndex(readyOpenRelicSlotIndex_ + 1);
  // With nothing remembered, the lowest index that qualifies wins: if slots 0 and 1 are open and
  // slot 2 is locked with a cost, slot 2 is taken.
  for (int index = 0; index < config->RelicSlotMaxCount(); ++index) {
    if (const int found = tryIndex(index); found >= 0) return found;
  }
  return -1;
}

// Sends nothing and leaves the deck as it is. The index only replaces the one remembered before,
// which moves GetNextRelicSlotIndex one slot on, and it lasts until ResetRunCounters at the
// latest.
void NetClientLogic::ExecuteUnlockRelocSlot(int index, const Done& callback) {
  readyOpenRelicSlotIndex_ = index;
  if (callback) callback(true);
}

// Stones.

IUserNineStoneItem* NetClientLogic::GetNineStoneItem(int itemNumber) const {
  return db_->FindNineStoneItem(itemNumber);
}

IUserNineStoneItem* NetClientLogic::GetNineStoneItemAtSlot(NineStoneIds id) const {
  return db_->FindNineStoneItemAtSlot(id);
}

void NetClientLogic::ForEachNineStoneItem(NineStoneIds id, const Callback<IUserNineStoneItem&>& action) const {
  db_->ForeEachNineStoneItem([&](const UserNineStoneItem& stone) {
    const NineStoneItemConfig* config = stone.Config();
    // The kind is known only through the configuration, so a stone without one is skipped for
    // whichever id is asked.
    if (config && config->Id == id) action(stone);
  });
}

void NetClientLogic::ForEachEquipNineStoneItem(const Callback<IUserNineStoneItem&>& action) const {
  db_->ForEachEquipNineStoneItem(action);
}

int NetClientLogic::GetNineStoneBonusLineScore(NineStoneIds id) const { return db_->FindNineStoneBonusLineScore(id); }

bool NetClientLogic::IsNeedNineStoneLevelUpOrGradeUp(std::optional<NineStoneIds> id) const {
  return db_->IsNeedNineStoneItemGradeUpOrLevel(id);
}

Dispatch NetClientLogic::ExecuteNineStoneItemLevelUpAsync(int itemNumber, Done callback) {
  const UserNineStoneItem* stone = db_->FindNineStoneItem(itemNumber);
  // The check is the stone's own, so the price that the screen shows is the one asked for here.
  if (!stone || !stone->IsEnableLevelUp()) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  return Run(&IDataSyncProvider::ExecuteNineStoneItemLevelUp, QueryNineStoneLevelUp{itemNumber}, std::move(callback),
             [this](const ResultNineStoneLevelUp& result) {
               // The stone must be known before the totals are taken, so a reply for an unknown
               // stone changes nothing.
               if (!db_->FindNineStoneItem(result.Item.ItemNumber)) return false;
               // The possessions event goes out before the stone is updated, so its listeners
               // still read the former level. No event for the stone itself is fired; the callback
               // is the sign that it has changed.
               FirePossessions(result.Possessions);
               db_->UpdateNineStoneItem(result.Item);
               return true;
             });
}

// Follows the same path as the level-up, with the stone's own grade check: a failure is answered
// at once, and the reply brings the totals first and then the stone.
Dispatch NetClientLogic::ExecuteNineStoneItemGradeUpAsync(int itemNumber, Done callback) {
  const UserNineStoneItem* stone = db_->FindNineStoneItem(itemNumber);
  if (!stone || !stone->IsEnableGradeUp()) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  return Run(&IDataSyncProvider::ExecuteNineStoneItemGradeUp, QueryNineStoneGradeUp{itemNumber}, std::move(callback),
             [this](const ResultNineStoneGradeUp& result) {
               if (!db_->FindNineStoneItem(result.Item.ItemNumber)) return false;
               FirePossessions(result.Possessions);
               db_->UpdateNineStoneItem(result.Item);
               return true;
             });
}

Dispatch NetClientLogic::ExecuteNineStoneEquipAsync(int itemNumber, Done callback) {
  const GameData* config = Configuration();
  const UserNineStoneItem* stone = db_->FindNineStoneItem(itemNumber);
  const NineStoneItemConfig* stoneConfig = stone ? stone->Config() : nullptr;
  // The stone is read only when its configuration was found, which implies that the stone exists;
  // the order of the tests matters.
  bool allowed = config && stoneConfig && stone->CanPayForEquip();
  if (allowed && stoneConfig->IsDependency()) {
    stoneConfig->ForEachDependencyItem([&](int member) {
      const UserNineStoneItem* owned = db_->FindNineStoneItem(member);
      // One failing member settles it, for the earlier result is tested first: levels 3, 0 and 5
      // turn it false at the second, and the third cannot turn it back.
      allowed = allowed && owned && owned->Level > 0;
    });
  }
  if (!allowed) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  return Run(&IDataSyncProvider::ExecuteNineStoneEquip, QueryNineStoneEquip{itemNumber}, std::move(callback),
             [this](const ResultQueryNineStoneEquip& result) {
               if (result.DeckInfo.ActiveItem) {
                 // All the numbers are checked before the deck is touched, so one unknown stone
                 // rejects the whole deck. A reply without a list skips the check.
                 for (const int number : *result.DeckInfo.ActiveItem) {
                   if (!db_->FindNineStoneItem(number)) return false;
                 }
               }
               db_->UpdateNineStoneDeck(result.DeckInfo);
               FirePossessions(result.Possessions);
               Fire(EventType::UpdateNineStoneItemEquip);
               return true;
             });
}

// Templars.

IUserTemplarsInfo* NetClientLogic::ActiveTemplars() const { return db_->TemplarsManagement().UsingTemplars(); }

Dispatch NetClientLogic::ExecuteTryTemplarsPointMultipleAsync(std::string signin, int point, bool usePoint,
                                                              Done callback) {
  // The query always concerns the templar in use; the caller cannot name another. With none in use
  // the answer is false at once.
  const UserTemplarsInfo* templar = ActiveTemplars();
  if (!templar) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  const QueryTemplarsPointMultiple query{.TemplarsNumber = templar->UniqNumber,
                                         .TemplarsPoint = point,
                                         .UsePoint = usePoint,
                                         .PreSignin = std::move(signin)};
  return Run(&IDataSyncProvider::ExecuteTryTemplarsPointMultiple, query, std::move(callback),
             [this](const ResultTemplarsPointMultiple& result) {
               FirePossessions(result.Possessions);
               // The point total is optional in the reply. When absent, the coins keep their value
               // and no point event fires; when present, it replaces the old total and is not
               // added to it.
               if (result.CurrentPoint) {
                 db_->MultiPoints().SetPointOf(MultiPurposePoint::TemplarsCoin, *result.CurrentPoint);
                 Fire(EventType::UpdateMultiPoint);
               }
               if (!result.Templars) return false;
               db_->TemplarsManagement().OnUpdateInfo(*result.Templars);
               return true;
             });
}

}  // namespace morvane

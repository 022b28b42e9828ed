/*
 * Gives the game one place to query and change the player database. TryBuildForClientData has to
 * succeed first, since it attaches the database that the other methods work on and prepares the
 * marks and indexes derived from it. Server updates then come in two forms: the methods with Count
 * in their name, and the list updates built on them, set totals, while their counterparts without
 * it add a signed change. The stones' bonus scores are cached and rebuilt on the next query after
 * a change marks them as out of date.
 */
#include "net/player/UserGameDbSetAccessHelper.h"

#include <string>

#include "config/GameData.h"
#include "config/Records.h"
#include "engine/base/Log.h"
#include "frame/time/TimeManager.h"
#include "net/player/PlayerWallet.h"
#include "net/player/ResultGoldDungeonInfoForClient.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// The helper constructed last, or null once that one is destroyed. Not owned.
UserGameDbSetAccessHelper* current = nullptr;

template <class Record, class Key>
bool ReportDuplicate(const StableList<Record, Key>& list, const char* what) {
  // A list remembers one repeated key, the latest, so a list with several repeats logs one line.
  if (!list.DuplicateKey()) return false;
  LogError(std::string("The player database lists ") + what + " " + std::to_string(*list.DuplicateKey()) + " twice");
  return true;
}

bool HasDuplicates(IUserGameDbSetContext& db) {
  // The chain stops at the first list with a repeat, so later lists are not logged. The heroes'
  // parts are checked in either case.
  bool duplicate = ReportDuplicate(db.UserHeroes, "hero") || ReportDuplicate(db.UserConsumableItems, "material") ||
                   ReportDuplicate(db.UserRelicItems, "relic") || ReportDuplicate(db.UserFightBuffItems, "buff item") ||
                   ReportDuplicate(db.UserFightUsingItems, "using item") ||
                   ReportDuplicate(db.UserNineStoneItems, "stone") ||
                   ReportDuplicate(db.Achievements.Achievements, "achievement");
  db.UserHeroes.ForEach([&](const UserGameHeroInfo& hero) {
    if (hero.PartsItems.DuplicateKey()) {
      LogError("The player database gives hero " + std::to_string(hero.HeroUniqNumber) + " two parts of one kind");
      duplicate = true;
    }
  });
  return duplicate;
}

// The kinds that IsEnableCreateAnyPartsItem tries. A kind missing here would not be offered by it.
constexpr HeroPartsIDs kPartKinds[] = {HeroPartsIDs::Weapon, HeroPartsIDs::Body, HeroPartsIDs::Hand, HeroPartsIDs::Ring,
                                       HeroPartsIDs::Foot};

}  // namespace

UserGameDbSetAccessHelper::UserGameDbSetAccessHelper() { current = this; }

UserGameDbSetAccessHelper::~UserGameDbSetAccessHelper() {
  // When a newer helper has already taken over, destroying the older one must not unset it.
  if (current == this) current = nullptr;
}

UserGameDbSetAccessHelper* UserGameDbSetAccessHelper::Current() { return current; }

bool UserGameDbSetAccessHelper::TryBuildForClientData(IUserGameDbSetContext& context) {
  // Refused before the context is attached, so after a failure the helper goes on with the
  // database it had.
  if (HasDuplicates(context)) return false;
  db_ = &context;
  MarkEquippedRelics();
  db_->Achievements.BuildIndex();
  db_->EventLoginGroup.TryInit();
  db_->BossDungeonData.TryInit();
  // Starts from 0 so that a higher number from an earlier database does not survive. Bosses 1, 2
  // and 4 give 4.
  lastBossDungeonStageNum_ = 0;
  db_->BossDungeonData.StageInfo.ForEach([&](const UserBossDungeonStageInfo& stage) {
    lastBossDungeonStageNum_ = std::max(lastBossDungeonStageNum_, stage.BossNumber);
  });
  // The cached scores may belong to the previous database.
  bonusLineScoresDirty_ = true;
  // The products live in the helper and not in the context, so counts already recorded stay
  // through a rebuild.
  shopProducts_.TryInit();
  return true;
}

const UserHeroPartsItemInfo* UserGameDbSetAccessHelper::FindPartsItem(int itemNumber) {
  const UserHeroPartsItemInfo* found = nullptr;
  db_->UserHeroes.ForEach([&](const UserGameHeroInfo& hero) {
    hero.PartsItems.ForEach([&](const UserHeroPartsItemInfo& part) {
      // ForEach cannot be left early, so the first match is kept by ignoring later ones.
      if (!found && part.ItemNumber == itemNumber) found = &part;
    });
  });
  return found;
}

int UserGameDbSetAccessHelper::FindNineStoneBonusLineScore(NineStoneIds id) {
  // The id serves as an array index below, so an id that is no stone symbol has to be turned away
  // here.
  if (!IsStoneSymbol(id)) return 0;
  // Rebuilt at most once per change, however many symbols are asked for.
  if (bonusLineScoresDirty_) {
    BuildNineStoneBonusLineScore();
    bonusLineScoresDirty_ = false;
  }
  return bonusLineScores_[static_cast<size_t>(id)];
}

void UserGameDbSetAccessHelper::ForEachEquipNineStoneItem(const Visitor<IUserNineStoneItem>& action) {
  db_->UserNineStoneDeckInfo.ForEachSlot(action);
}

void UserGameDbSetAccessHelper::ForEachPartsItem(const Visitor<IUserHeroPartsItemInfo>& action) {
  db_->UserHeroes.ForEach([&](const UserGameHeroInfo& hero) { hero.PartsItems.ForEach(action); });
}

bool UserGameDbSetAccessHelper::IsNeedRelicItemGradeUp() {
  return db_->UserRelicItems.Any([](const UserRelicItem& relic) { return relic.IsEnableGradeUp(); });
}

bool UserGameDbSetAccessHelper::IsNeedNineStoneItemGradeUpOrLevel(std::optional<NineStoneIds> id) {
  return db_->UserNineStoneItems.Any([&](const UserNineStoneItem& stone) {
    // With an id given, stones of another symbol or without a configuration do not count. Without
    // one, any stone can answer yes.
    if (id) {
      const NineStoneItemConfig* config = stone.Config();
      if (!config || config->Id != *id) return false;
    }
    return stone.IsEnableGradeUp() || stone.IsEnableLevelUp();
  });
}

bool UserGameDbSetAccessHelper::IsNeedHeroLevelUp() {
  return db_->UserHeroes.Any([](const UserGameHeroInfo& hero) { return hero.IsEnableLevelUp(); });
}

bool UserGameDbSetAccessHelper::IsNeedHeroSkillLevelUp() {
  return db_->UserHeroes.Any([](const UserGameHeroInfo& hero) { return hero.IsEnableSkillLevelUp(); });
}

bool UserGameDbSetAccessHelper::IsNeedCreateHeroPartsItem() {
  return db_->UserHeroes.Any([&](const UserGameHeroInfo& hero) {
    // A hero may be listed while still at level 0, and no part can be made for it then.
    return hero.HeroLevel > 0 && IsEnableCreateAnyPartsItem(hero.HeroUniqNumber);
  });
}

bool UserGameDbSetAccessHelper::IsEnableCreateAnyPartsItem(int heroNumber) {
  for (const HeroPartsIDs kind : kPartKinds) {
    if (IsEnableCreatePartsItem(heroNumber, kind)) return true;
  }
  return false;
}

// Asks whether the next part of this kind can be made. With none held that is make index 0. With a
// part of make index 2 and maximum level 10 held, level 9 answers no and level 10 goes on to index
// 3. When the configuration has no part at that index, the answer is no.
bool UserGameDbSetAccessHelper::IsEnableCreatePartsItem(int heroNumber, HeroPartsIDs partsId) {
  const GameData* config = PlayerConfig();
  const UserGameHeroInfo* hero = FindHeroChar(heroNumber);
  if (!config || !hero || hero->HeroLevel <= 0) return false;
  int makeIndex = 0;
  if (const UserHeroPartsItemInfo* held = hero->GetPartsItem(partsId)) {
    const HeroPartsItemConfig* heldConfig = held->Config();
    if (!heldConfig || held->Level != heldConfig->MaxLevel) return false;
    makeIndex = heldConfig->MakeIndex + 1;
  }
  const HeroPartsItemConfig* next =
      config->GetHeroPartsByItemMakeIndex(static_cast<HeroIDs>(heroNumber), partsId, makeIndex);
  return next && IsEnableCreatePartsItem(next->ItemUniqNum);
}

// Checks the hero and the cost of this one part. Whether the part before it is held at its maximum
// level is left to the overload that takes a kind.
bool UserGameDbSetAccessHelper::IsEnableCreatePartsItem(int itemNumber) {
  const GameData* config = PlayerConfig();
  const HeroPartsItemConfig* part = config ? config->GetHeroPartsItem(itemNumber) : nullptr;
  if (!part) return false;
  const UserGameHeroInfo* hero = FindHeroChar(static_cast<int>(part->HeroID));
  return hero && hero->HeroLevel > 0 && CoversRecipe(*part);
}

bool UserGameDbSetAccessHelper::CoversRecipe(const HeroPartsItemConfig& part) {
  // A part without a recipe cannot be made. Medals are compared first, which spares the walk
  // through the materials when they fall short.
  if (!part.Recipe || UserGameInfo().GetPossessionOf(PossessionType::HeroMedal) < part.Recipe->MedalCost) return false;
  bool covered = true;
  part.Recipe->ForEachConsumItems([&](const ConsumableItemInfo& need) {
    const UserConsumableItem* owned = FindConsumableItem(need.ItemNum);
    // One missing material settles the answer, since covered never turns true again. Owning
    // exactly the amount needed is enough.
    covered = covered && owned && owned->Count >= need.Cost;
  });
  return covered;
}

// Sets the total. At 0 or less the item leaves the list, and if it comes back later it starts as a
// fresh record.
void UserGameDbSetAccessHelper::UpdateConsumableItemCount(int itemNumber, int count) {
  if (count <= 0) {
    db_->UserConsumableItems.Remove(itemNumber);
    return;
  }
  db_->UserConsumableItems.FindOrAdd({.ItemNumber = itemNumber}).Count = count;
}

// Unlike a consumable, a relic stays listed at a count of 0, so there is a record to return
// whatever the count. The starting grade applies just to a relic that was not listed.
UserRelicItem& UserGameDbSetAccessHelper::UpdateRelicItemCount(int itemNumber, int count) {
  UserRelicItem& relic =
      db_->UserRelicItems.FindOrAdd({.ItemNumber = itemNumber, .GradeLevel = UserRelicItem::StartingGrade(itemNumber)});
  relic.Count = count;
  return relic;
}

// Null means that the item is no longer listed, so callers must check before using the result.
UserFightUsingItem* UserGameDbSetAccessHelper::UpdateFightUsingItemCount(int itemNumber, int count) {
  if (count <= 0) {
    db_->UserFightUsingItems.Remove(itemNumber);
    return nullptr;
  }
  UserFightUsingItem& item = db_->UserFightUsingItems.FindOrAdd({.ItemNumber = itemNumber});
  item.Count = count;
  return &item;
}

UserFightBuffItem* UserGameDbSetAccessHelper::UpdateFightBuffItemCount(int itemNumber, int count, int64_t time) {
  if (count <= 0) {
    db_->UserFightBuffItems.Remove(itemNumber);
    return nullptr;
  }
  UserFightBuffItem& item = db_->UserFightBuffItems.FindOrAdd({.ItemNumber = itemNumber});
  item.Count = count;
  // Set on each call, also for an item already held, so the time passed in replaces the earlier
  // one. UpdateFightBuffItem leaves the time of a held item alone.
  item.PurchaseTime = DateTime::FromTicks(time);
  item.Using = true;
  return &item;
}

UserNineStoneItem& UserGameDbSetAccessHelper::UpdateNineStoneItemCount(int itemNumber, int count) {
  UserNineStoneItem* stone = db_->UserNineStoneItems.Find(itemNumber);
  if (!stone) {
    const GameData* config = PlayerConfig();
    const NineStoneItemConfig* stoneConfig = config ? config->GetNineStoneItemConfig(itemNumber) : nullptr;
    // Records do not move when the list grows, so the address stays good. Without a configuration
    // the grade starts at 0.
    stone = &db_->UserNineStoneItems.Add(
        {.ItemNumber = itemNumber, .GradeLevel = stoneConfig ? static_cast<int>(stoneConfig->BeginGradeLevel) : 0});
    bonusLineScoresDirty_ = true;
  }
  // The scores are built from level and grade, so a change of count alone does not outdate them.
  stone->Count = count;
  return *stone;
}

UserGameHeroInfo& UserGameDbSetAccessHelper::UpdateHeroSoulStoneCount(int heroId, int soulCount) {
  // A hero that is not listed gets a record here, which lets soul stones be counted for it. One
  // listed before comes back with its parts list at the old address.
  UserGameHeroInfo& hero = db_->UserHeroes.FindOrRelist(UserGameHeroInfo::CreateHero(heroId));
  hero.SoulStone = soulCount;
  return hero;
}

// Adds a signed change. With 5 held, -2 leaves 3, while -5 removes the item and returns null. The
// relic, using item and buff item versions below follow the same pattern.
UserConsumableItem* UserGameDbSetAccessHelper::UpdateConsumableItem(int itemNumber, int count) {
  UserConsumableItem* item = FindConsumableItem(itemNumber);
  // There is nothing to take from, so no record is made just to be removed again.
  if (!item && count <= 0) return nullptr;
  if (!item) item = &db_->UserConsumableItems.Add({.ItemNumber = itemNumber});
  item->Count += count;
  if (item->Count > 0) return item;
  db_->UserConsumableItems.Remove(itemNumber);
  return nullptr;
}

UserRelicItem* UserGameDbSetAccessHelper::UpdateRelicItem(int itemNumber, int count) {
  UserRelicItem* item = FindRelicItem(itemNumber);
  if (!item && count <= 0) return nullptr;
  if (!item) {
    item = &db_->UserRelicItems.Add({.ItemNumber = itemNumber, .GradeLevel = UserRelicItem::StartingGrade(itemNumber)});
  }
  item->Count += count;
  if (item->Count > 0) return item;
  // A relic whose count is used up is removed here, whereas UpdateRelicItemCount keeps it listed.
  db_->UserRelicItems.Remove(itemNumber);
  return nullptr;
}

UserFightUsingItem* UserGameDbSetAccessHelper::UpdateFightUsingItem(int itemNumber, int count) {
  UserFightUsingItem* item = FindUsingItem(itemNumber);
  if (!item && count <= 0) return nullptr;
  if (!item) item = &db_->UserFightUsingItems.Add({.ItemNumber = itemNumber});
  item->Count += count;
  if (item->Count > 0) return item;
  db_->UserFightUsingItems.Remove(itemNumber);
  return nullptr;
}

UserFightBuffItem* UserGameDbSetAccessHelper::UpdateFightBuffItem(int itemNumber, int count) {
  UserFightBuffItem* item = FindBuffItem(itemNumber);
  if (!item && count <= 0) return nullptr;
  if (!item) {
    // The purchase time is the moment of the first addition. Adding more to a held item does not
    // renew it.
    item = &db_->UserFightBuffItems.Add({.ItemNumber = itemNumber, .PurchaseTime = TimeManager::Now(), .Using = true});
  }
  item->Count += count;
  if (item->Count > 0) return item;
  db_->UserFightBuffItems.Remove(itemNumber);
  return nullptr;
}

UserNineStoneItem& UserGameDbSetAccessHelper::UpdateNineStoneItem(int itemNumber, int count) {
  UserNineStoneItem* stone = FindNineStoneItem(itemNumber);
  // For a stone not yet listed, the change and the total are the same number, so the setter can do
  // the work. It also picks the starting grade and marks the scores as out of date.
  if (!stone) return UpdateNineStoneItemCount(itemNumber, count);
  stone->Count += count;
  return *stone;
}

UserGameHeroInfo& UserGameDbSetAccessHelper::UpdateHeroSoulStone(int heroId, int soulCount) {
  UserGameHeroInfo& hero = db_->UserHeroes.FindOrRelist(UserGameHeroInfo::CreateHero(heroId));
  // Adds to the soul stones, where UpdateHeroSoulStoneCount replaces them.
  hero.SoulStone += soulCount;
  return hero;
}

// The entries carry totals, so applying the same list twice gives the same counts. The events are
// optional, and an event is sent per entry, not once per list.
void UserGameDbSetAccessHelper::UpdateItemCountFromList(const std::vector<NetUserItemInfo>& items,
                                                        NetClientEvents* events) {
  const auto mark = [&](NetClientEventType type) {
    if (events) events->OnNeedUpdate(type);
  };
  for (const NetUserItemInfo& item : items) {
    switch (item.Position()) {
      case ItemPosition::Relic: UpdateRelicItemCount(item.IdentityNumber, item.Count); break;
      case ItemPosition::Consumable:
        UpdateConsumableItemCount(item.IdentityNumber, item.Count);
        mark(NetClientEventType::UpdatePartsConumItem);
        break;
      // Shares the consumables list but sends no event.
      case ItemPosition::PartsBuildBuff: UpdateConsumableItemCount(item.IdentityNumber, item.Count); break;
      case ItemPosition::FightBuff:
        // Parm depends on the position: here it is the purchase time in ticks, for a stone it is
        // the level.
        UpdateFightBuffItemCount(item.IdentityNumber, item.Count, item.Parm);
        mark(NetClientEventType::UpdateFightBuffItem);
        break;
      case ItemPosition::FightUsing:
        UpdateFightUsingItemCount(item.IdentityNumber, item.Count);
        mark(NetClientEventType::UpdateFightUsingItem);
        break;
      case ItemPosition::SoulStone: UpdateHeroSoulStoneCount(item.IdentityNumber, item.Count); break;
      case ItemPosition::NineStone:
        UpdateNineStoneItemCountWithLevel(item.IdentityNumber, item.Count, static_cast<int32_t>(item.Parm));
        break;
      // Entries for other positions are skipped.
      default: break;
    }
  }
}

void UserGameDbSetAccessHelper::UpdateConsumableItemList(const std::vector<NetUserConsumableItem>& items) {
  for (const NetUserConsumableItem& item : items) UpdateConsumableItemCount(item.ItemNumber, item.Count);
}

UserNineStoneItem& UserGameDbSetAccessHelper::UpdateNineStoneItemCountWithLevel(int itemNumber, int count, int level) {
  // The count goes first, since that step creates a stone that is missing.
  UserNineStoneItem& stone = UpdateNineStoneItemCount(itemNumber, count);
  // A stone's score counts from level 1, so any change of level changes the scores.
  if (stone.Level != level) bonusLineScoresDirty_ = true;
  stone.Level = level;
  return stone;
}

UserNineStoneItem* UserGameDbSetAccessHelper::UpdateNineStoneItem(const NetUserNineStoneItem& info) {
  if (!info.IsValid()) return nullptr;
  UserNineStoneItem& stone = UpdateNineStoneItemCount(info.ItemNumber, info.Count);
  // The comparison has to come before the assignments, or a change could not be seen.
  if (stone.Level != info.Level || stone.GradeLevel != info.GradeLevel) bonusLineScoresDirty_ = true;
  stone.Level = info.Level;
  stone.GradeLevel = info.GradeLevel;
  return &stone;
}

// Equips the named stones on the deck as it stands, without emptying it first as the login does. A
// missing list changes nothing.
void UserGameDbSetAccessHelper::UpdateNineStoneDeck(const NetUserNineStoneDeck& info) {
  if (!info.ActiveItem) return;
  for (const int number : *info.ActiveItem) EquipNineStoneItem(number);
}

void UserGameDbSetAccessHelper::EquipNineStoneItem(int itemNumber) {
  UserNineStoneItem* stone = FindNineStoneItem(itemNumber);
  // A stone already marked as in use is passed over, so sending the same deck again does not equip
  // it twice.
  if (stone && !stone->Using) db_->UserNineStoneDeckInfo.UpdateItem(stone);
}

void UserGameDbSetAccessHelper::UpdateRelicItemInfo(int itemNumber, int count, int level) {
  UpdateRelicItemCount(itemNumber, count).GradeLevel = level;
}

std::optional<RelicSlotInfo> UserGameDbSetAccessHelper::UpdateRelicItemSlotInfo(int index, int itemNumber) {
  const std::optional<RelicSlotInfo> slot = db_->UserRelicDeck.GetAtSlot(index);
  // An unknown or locked slot refuses the change before any relic's mark is touched.
  if (!slot || slot->Lock) return std::nullopt;
  // The old mark goes before the new one is set. If relic 7 is put into the slot that already
  // holds 7, it ends up marked; in the other order it would lose its mark.
  if (UserRelicItem* old = slot->ItemNumber > 0 ? FindRelicItem(slot->ItemNumber) : nullptr) old->Using = false;
  if (UserRelicItem* fresh = itemNumber > 0 ? FindRelicItem(itemNumber) : nullptr) fresh->Using = true;
  return db_->UserRelicDeck.EquipItem(index, itemNumber);
}

UserGameHeroInfo* UserGameDbSetAccessHelper::UpdateHeroInfo(const NetUserHeroCharInfo& info) {
  // A hero that is not listed is not added, and the caller gets null.
  UserGameHeroInfo* hero = FindHeroChar(info.HeroNumber);
  if (hero) hero->UpdateInfo(info);
  return hero;
}

void UserGameDbSetAccessHelper::UpdateHeroPartsItemInfo(int itemNumber, int level) {
  const GameData* config = PlayerConfig();
  const HeroPartsItemConfig* part = config ? config->GetHeroPartsItem(itemNumber) : nullptr;
  UserGameHeroInfo* hero = part ? FindHeroChar(static_cast<int>(part->HeroID)) : nullptr;
  if (!hero) return;
  const UserHeroPartsItemInfo* held = hero->GetPartsItem(part->PartID);
  if (held && held->ItemNumber == part->ItemUniqNum) {
    // For the same item just the level changes. GetPartsItem gives a read-only record, so the one
    // to write comes from the list itself.
    hero->PartsItems.Find(part->PartID)->Level = level;
    return;
  }
  // Reached when the hero has no part of this kind or holds a different item.
  hero->InsertPartsItem({.PartsID = part->PartID, .ItemNumber = part->ItemUniqNum, .Level = level});
}

void UserGameDbSetAccessHelper::UpdateFightBossDungeonInfo(const NetBossDungeonData& info,
                                                           const std::vector<NetBossStageData>& stages) {
  PlayerBossDungeonData& boss = db_->BossDungeonData;
  boss.CurrentBossStage = info.CurrentStage;
  boss.EnterCoinCount = info.EnterCoinCount;
  boss.TryBuyCoinCount = info.TryBuyCoinCount;
  boss.UpdateTime = info.UpdateTime;
  // Stages of the earlier state go first, because the update below merges and would otherwise keep
  // those that the reply does not name.
  boss.ClearStages();
  UpdateFightBossDungeonStage(stages);
}

void UserGameDbSetAccessHelper::UpdateFightBossDungeonStage(const std::vector<NetBossStageData>& stages) {
  PlayerBossDungeonData& boss = db_->BossDungeonData;
  // The stages must be set up before the entries are applied. Entries are merged, so this can also
  // be called alone with a few stages.
  boss.TryInit();
  for (const NetBossStageData& entry : stages) {
    UserBossDungeonStageInfo& stage = boss.ProcUnlockMainStage(entry.BossNumber);
    UserBossStageInfo& level = stage.Stage.FindOrAdd({.BossNumber = entry.BossNumber, .LevelIndex = entry.LevelIndex});
    level.ClearType = static_cast<BossDungeonClearType>(entry.ClearType);
    level.TryFightCount = entry.TryFightCount;
    level.CurrentEnemyIndex = entry.CurrentEnemyIndex;
    level.EnterCount = entry.EnterCount;
  }
  // Worked out again because applying the entries may have unlocked a further boss.
  lastBossDungeonStageNum_ = 0;
  boss.StageInfo.ForEach([&](const UserBossDungeonStageInfo& stage) {
    lastBossDungeonStageNum_ = std::max(lastBossDungeonStageNum_, stage.BossNumber);
  });
}

void UserGameDbSetAccessHelper::UpdateGoldDungeonInfo(const NetUserGoldDungeonDataWithFullSlotInfo& info) {
  db_->GoldDungeonData.UpdateTime = info.UpdateTime;
  db_->GoldDungeonData.NumMaxKilled = info.NumMaxKilled;
  db_->GoldDungeonData.SetSlots(info.SlotData);
}

bool UserGameDbSetAccessHelper::CheckDeleteUsingItem(int itemNumber) {
  const UserFightUsingItem* item = FindUsingItem(itemNumber);
  // Remove runs last, and only for an item that is listed and no longer valid, so true means that
  // it was taken off by this call.
  return item && !item->IsValid() && db_->UserFightUsingItems.Remove(itemNumber);
}

bool UserGameDbSetAccessHelper::CheckDeleteBuffItem(int itemNumber) {
  const UserFightBuffItem* item = FindBuffItem(itemNumber);
  return item && !item->IsValid() && db_->UserFightBuffItems.Remove(itemNumber);
}

bool UserGameDbSetAccessHelper::CheckDeleteUsingItem() {
  // Sweeps the whole list and keeps the order of what remains. True when at least one item went.
  return db_->UserFightUsingItems.RemoveIf([](const UserFightUsingItem& item) { return !item.IsValid(); });
}

bool UserGameDbSetAccessHelper::CheckDeleteBuffItem() {
  return db_->UserFightBuffItems.RemoveIf([](const UserFightBuffItem& item) { return !item.IsValid(); });
}

// The deck names relics by number, so this carries the equipped state over to the relic records.
// It needs the relic list filled.
void UserGameDbSetAccessHelper::MarkEquippedRelics() {
  db_->UserRelicDeck.ForEachSlot([&](const RelicSlotInfo& slot) {
    // A slot with 0 or less holds no relic.
    if (slot.ItemNumber <= 0) return;
    if (UserRelicItem* relic = FindRelicItem(slot.ItemNumber)) {
      relic->Using = true;
    } else {
      // A slot naming a relic that is not listed is logged and passed over; the build goes on.
      LogError("slot item is null = " + std::to_string(slot.ItemNumber));
    }
  });
}

void UserGameDbSetAccessHelper::BuildNineStoneBonusLineScore() {
  // The scores are added up below, so without this a rebuild would count on top of the old sums.
  bonusLineScores_.fill(0);
  db_->UserNineStoneItems.ForEach([&](const UserNineStoneItem& stone) {
    const NineStoneItemConfig* config = stone.Config();
    // A stone below level 1 adds nothing. Those without a configuration or a symbol have no score
    // to add to.
    if (stone.Level < 1 || !config || !IsStoneSymbol(config->Id)) return;
    int& score = bonusLineScores_[static_cast<size_t>(config->Id)];
    // Stones of one symbol add up: two that score 3 and 4 at their grades give 7.
    score += config->GetBonusLineScore(stone.Grade());
  });
}

}  // namespace morvane

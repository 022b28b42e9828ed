/*
 * Copies the login reply into the player database, one group of records after another. The reply
 * is checked for repeated keys before anything is written. Records are then cleared and listed
 * again in their old slots, so pointers to them stay good across logins. Items are built before
 * decks, because the stone deck is filled from the stones just listed. Adverts and quests also
 * draw on the configuration, when there is one.
 */
#include "net/player/UserDbSetBuilder.h"

#include <set>
#include <utility>

#include "config/GameData.h"
#include "config/Records.h"
#include "engine/base/Log.h"
#include "frame/time/TimeManager.h"
#include "net/player/PlayerWallet.h"
#include "net/player/UserNetDbSet.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// The records of a list that the reply carries replace those of the earlier login in place, so that whatever
// points at a record of the same key sees the new one.
template <class Record, class Key, class Entry, class Make>
void ReplaceList(StableList<Record, Key>& list, const std::optional<std::vector<Entry>>& entries, Make make) {
  // A list missing from the reply keeps the earlier records, while one that is present but empty
  // clears them.
  if (!entries) return;
  list.Clear();
  for (const Entry& entry : *entries) list.Add(make(entry));
}

void BuildHeroes(UserNetDbSet& db, const NetUserSyncDbSet& from) {
  // Unlike the item lists, a reply without heroes leaves none listed.
  db.UserHeroes.Clear();
  if (!from.HeroInfos) return;
  for (const NetUserHeroCharInfo& info : *from.HeroInfos) {
    // Relisting brings back the hero's old record with its parts list inside, so pointers to the
    // parts hold as well. A plain Add would overwrite that list.
    UserGameHeroInfo& hero = db.UserHeroes.FindOrRelist(UserGameHeroInfo::CreateHero(info.HeroNumber));
    hero.UpdateInfo(info);
    // The relisted hero still has the parts of the earlier login. They must go before the new ones
    // are inserted, and they stay gone when the reply has no parts list.
    hero.PartsItems.Clear();
    if (!from.HeroParts) continue;
    for (const NetUserHeroPartsData& part : *from.HeroParts) {
      // The reply holds the parts of the heroes in one flat list, so each hero picks out its own.
      if (part.HeroId != info.HeroNumber) continue;
      hero.InsertPartsItem(
          {.PartsID = static_cast<HeroPartsIDs>(part.PartsID), .ItemNumber = part.ItemNumber, .Level = part.Level});
    }
  }
}

void BuildAdverts(UserNetDbSet& db, const NetUserSyncDbSet& from, const GameData* config) {
  if (from.AdsInfo) db.Advertisement.OnUpdateInfo(*from.AdsInfo);
  if (!config) return;
  config->ForEachAdvertisement([&](const VideoAdvertisementConfig& advert) {
    // Runs after the server's entries are in, so it adds an entry just for a configured advert
    // that they left out.
    UserAdvertisementInfo& entry = db.Advertisement.Db.FindOrAdd({.UniqNumber = advert.UniqNumber});
    // The day's views start again on a new day.
    if (TimeManager::IsOneDayPasses(entry.UpdateTime)) entry.Count = 0;
  });
}

void BuildQuests(UserNetDbSet& db, const NetUserSyncDbSet& from, const GameData* config) {
  constexpr int kOpenQuestGroup = 1;
  const QuestGroupConfig* group = config ? config->GetQuestGroup(kOpenQuestGroup) : nullptr;
  if (group && group->IsAvailable(TimeManager::Now())) {
    // The configured quests of the open group go in first, with just their group and sequence set.
    // The server's records follow and have the last word on the quests they name.
    db.QuestGroupInfo.OnUpdateGroupInfo({.Group = group->GroupSequence});
    group->ForEachConfigs([&](const QuestConfig& quest) {
      db.QuestGroupInfo.OnUpdateInfo(NetQuestData{.Group = group->GroupSequence, .Sequence = quest.Sequence});
    });
  }
  if (from.QuestInfo) db.QuestGroupInfo.OnUpdateInfo(*from.QuestInfo);
  if (from.QuestGroupInfo) {
    for (const NetQuestGroupData& info : *from.QuestGroupInfo) db.QuestGroupInfo.OnUpdateGroupInfo(info);
  }
}

void BuildTemplars(UserNetDbSet& db, const NetUserSyncDbSet& from) {
  db.TemplarsManagement.Clear();
  if (from.TemplarsInfo && !from.TemplarsInfo->empty()) {
    for (const NetUserTemplarsData& info : *from.TemplarsInfo) db.TemplarsManagement.OnUpdateInfo(info);
  } else {
    // With no templars in the reply, the player gets templar 1 at level 1, already in use.
    db.TemplarsManagement.OnUpdateInfo(NetUserTemplarsData{.UniqNumber = 1, .Level = 1, .Point = 0, .Using = true});
  }
}

// A list that names one record twice cannot be told apart from a damaged one.
template <class Entry, class Key>
bool HasUniqueKeys(const std::optional<std::vector<Entry>>& entries, Key key) {
  if (!entries) return true;
  // The key's type is taken from the call without running it, so front() is harmless on an empty
  // list.
  std::set<decltype(key(entries->front()))> seen;
  for (const Entry& entry : *entries) {
    if (!seen.insert(key(entry)).second) return false;
  }
  return true;
}

// Covers the lists whose records are added one by one under a key. Parts are compared by hero and
// kind together: kind 2 for heroes 1 and 2 passes, kind 2 twice for hero 1 fails. Templars need no
// check, as a second entry updates the first.
bool IsWellFormed(const NetUserSyncDbSet& from) {
  return HasUniqueKeys(from.HeroInfos, [](const NetUserHeroCharInfo& e) { return e.HeroNumber; }) &&
         HasUniqueKeys(from.HeroParts, [](const NetUserHeroPartsData& e) { return std::pair(e.HeroId, e.PartsID); }) &&
         HasUniqueKeys(from.ConsumableItems, [](const NetUserConsumableItem& e) { return e.ItemNumber; }) &&
         HasUniqueKeys(from.FightUsingItems, [](const NetUserUsingItem& e) { return e.ItemNumber; }) &&
         HasUniqueKeys(from.FightBuffItems, [](const NetUserBuffItem& e) { return e.ItemNumber; }) &&
         HasUniqueKeys(from.RelicItems, [](const NetUserRelicItem& e) { return e.ItemNumber; }) &&
         HasUniqueKeys(from.NineStoneItems, [](const NetUserNineStoneItem& e) { return e.ItemNumber; }) &&
         HasUniqueKeys(from.Achievements, [](const NetUserAchievementsData& e) { return e.UniqNumber; });
}

void BuildAchievements(UserNetDbSet& db, const NetUserSyncDbSet& from) {
  // Cleared even when the reply has no achievements, unlike the item lists below.
  db.Achievements.Achievements.Clear();
  if (from.Achievements) {
    for (const NetUserAchievementsData& info : *from.Achievements) {
      db.Achievements.Achievements.Add({.Id = info.UniqNumber,
                                        .Level = info.Level,
                                        .AchievePoint = info.AchievePoint,
                                        .LevelCompletionNotified = info.LevelCompletionNotified});
    }
  }
}

void BuildItems(UserNetDbSet& db, const NetUserSyncDbSet& from) {
  ReplaceList(db.UserRelicItems, from.RelicItems, [](const NetUserRelicItem& item) {
    return UserRelicItem{.ItemNumber = item.ItemNumber, .GradeLevel = item.GradeLevel, .Count = item.Count};
  });
  ReplaceList(db.UserConsumableItems, from.ConsumableItems, [](const NetUserConsumableItem& item) {
    return UserConsumableItem{.ItemNumber = item.ItemNumber, .Count = item.Count};
  });
  ReplaceList(db.UserFightUsingItems, from.FightUsingItems, [](const NetUserUsingItem& item) {
    return UserFightUsingItem{.ItemNumber = item.ItemNumber, .Count = item.Count};
  });
  ReplaceList(db.UserFightBuffItems, from.FightBuffItems, [](const NetUserBuffItem& item) {
    // A buff item from the login counts as in use from the start.
    return UserFightBuffItem{
        .ItemNumber = item.ItemNumber, .Count = item.Count, .PurchaseTime = item.PurchaseTime, .Using = true};
  });
  ReplaceList(db.UserNineStoneItems, from.NineStoneItems, [](const NetUserNineStoneItem& item) {
    return UserNineStoneItem{
        .ItemNumber = item.ItemNumber, .Count = item.Count, .Level = item.Level, .GradeLevel = item.GradeLevel};
  });
}

void BuildDecks(UserNetDbSet& db, const NetUserSyncDbSet& from) {
  if (from.NineStoneDeck.ActiveItem) {
    // The deck is emptied first, so that stones of the earlier deck do not stay beside the new
    // ones.
    db.UserNineStoneDeckInfo = {};
    for (const int number : *from.NineStoneDeck.ActiveItem) {
      db.UserNineStoneDeckInfo.UpdateItem(db.UserNineStoneItems.Find(number));
    }
  }
  // The relic deck stores item numbers, not pointers. The relics' own marks are set later, by
  // MarkEquippedRelics in the access helper.
  if (from.RelicDeck) {
    db.UserRelicDeck.Deck.clear();
    for (const NetUserRelicItemSlotData& slot : *from.RelicDeck) {
      db.UserRelicDeck.Deck.push_back({.SlotIndex = slot.SlotIndex, .Lock = slot.Lock, .ItemNumber = slot.ItemNumber});
    }
  }
}

}  // namespace

bool BuildUserDbSet(UserNetDbSet& db, const NetUserSyncDbSet& from) {
  // Must stay ahead of the first write: the steps below overwrite records in place and nothing
  // could bring the old ones back.
  if (!IsWellFormed(from)) {
    LogError("The login's data set lists a record twice");
    return false;
  }
  const GameData* config = PlayerConfig();
  db.UserGameInfo.UpdateUserInfo(from.GameInfo);
  db.MultiPurposePoints.Clear();
  db.MultiPurposePoints.OnUpdatePoint(from.MultiPoint.Points);

  BuildAchievements(db, from);
  BuildHeroes(db, from);
  BuildItems(db, from);
  BuildDecks(db, from);
  BuildAdverts(db, from, config);
  // A number of 0 or less means that the reply has no chest, and the chest record is then left as
  // it was.
  if (from.ChestInfo.UniqNumber > 0) db.ChestInfo.UpdateInfo(from.ChestInfo);
  // The login carries no gacha state; the shop page data brings it.
  db.GachaInfo.RelicJewelGacha = {};
  db.GachaInfo.RelicGoldGacha = {};
  db.GachaInfo.TodayRelicGacha = {};
  db.GachaInfo.TodayStoneGacha = {};
  BuildQuests(db, from, config);
  BuildTemplars(db, from);
  db.NormalDungeonData.UpdateDungeonData(from.NormalDungeon);
  db.DailyReward.UpdateData(from.DailyReward);
  if (from.EventLoginInfo) db.EventLoginGroup.OnUpdateInfo(*from.EventLoginInfo);
  return true;
}

}  // namespace morvane

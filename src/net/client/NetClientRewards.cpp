// The operations of the lobby's rewards: gacha, the chest, login rewards, adverts, quests, achievements and ranking.
#include "config/GameData.h"
#include "config/Records.h"
#include "frame/time/TimeManager.h"
#include "net/client/NetClientLogic.h"
#include "net/client/Operation.h"
#include "net/client/PlayerListeners.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// These two counts are what the achievement listener hears per draw. A default nine-stone draw and
// a relic draw count as 1, and a multiple nine-stone draw counts as 11.
constexpr int kDefaultDrawCount = 1;
constexpr int kMultipleDrawCount = 11;

// Asks for the current game data on each call and keeps no pointer. The result can be null, so
// callers test it before they read a price or a limit.
const GameData* RewardConfig() { return GameData::Current(); }

}  // namespace

// Gacha.

IUserGachaInfo& NetClientLogic::GachaInfo() const { return db_->GachaInfo(); }

// Compares the jewels held with the price of the chosen draw. The price itself is enough: with a
// price of 100, a balance of 100 passes and 99 does not. Without config there is no price to
// compare, so the answer is no.
bool NetClientLogic::IsEnableTryNineStoneGacha(bool isDefault) const {
  const GameData* config = RewardConfig();
  if (!config) return false;
  const NineStoneGachaConfig& gacha = config->NineStoneGachaConfigs();
  return GetUserPossessionOf(PossessionType::Jewel) >= (isDefault ? gacha.DefaultJewelPrice : gacha.MultipleJewelPrice);
}

bool NetClientLogic::IsEnableTryRelicGoldGacha() const {
  // A negative price means that no draw can be bought. Without the test for it, a price of -1
  // would let even an empty purse pass.
  const int price = db_->GachaInfo().FindGoldGachaPrice();
  return price >= 0 && GetUserPossessionOf(PossessionType::Gold) >= price;
}

bool NetClientLogic::IsEnableTryRelicJewelGacha(bool usingFreeCoin) const {
  // The free-coin path returns before the daily limit and the jewel price are looked at, so one
  // coin is enough even when the paid draws of the day are used up.
  if (usingFreeCoin) return GetUserMultiPointOf(MultiPurposePoint::JewelRelcGacha) > 0;
  const GameData* config = RewardConfig();
  if (!config) return false;
  const UserGachaInfo& gacha = db_->GachaInfo();
  // The count holds the draws already made, hence the >=. With a limit of 3, counts 0, 1 and 2 may
  // still draw and 3 may not.
  if (gacha.RelicJewelGacha.DailyTryPayCount >= config->RelicGachaConfigs().DailyJewelGachaCount()) return false;
  const int price = gacha.FindJewelGachaPrice();
  return price >= 0 && GetUserPossessionOf(PossessionType::Jewel) >= price;
}

Dispatch NetClientLogic::ExecuteTryNineStoneGachaAsync(bool isDefaultGacha,
                                                       Callback<const NetGachaOpenResult*> callback) {
  // A draw that can't be paid for is answered with null before the call returns, so a caller must
  // be ready for its callback to run inside this function.
  if (!IsEnableTryNineStoneGacha(isDefaultGacha)) {
    if (callback) callback(nullptr);
    return Dispatch::Answered;
  }
  return Send(&IDataSyncProvider::ExecuteTryNineStoneGacha, QueryTryNineStoneGacha{isDefaultGacha},
              [this, isDefaultGacha, callback = std::move(callback)](const ResultTryNineStoneGacha* result) {
                // Tested before anything is changed, so an answer that failed or names an unknown
                // item leaves the stored counts alone and raises no event from here.
                if (!result || !KnownItems(result->items)) {
                  if (callback) callback(nullptr);
                  return;
                }
                FirePossessions(result->Possessions);
                if (achievementListener_) {
                  achievementListener_->OnFireLobbyGacha(isDefaultGacha ? kDefaultDrawCount : kMultipleDrawCount);
                }
                db_->UpdateItemCountFromList(result->items);
                CheckNotifyEventByReward(result->Result.Reward);
                // The pointer leads into the answer itself, so a callback that needs the result
                // later has to copy it.
                if (callback) callback(&result->Result);
              });
}

Dispatch NetClientLogic::ExecuteTryRelicGachaAsync(bool isJewelGacha, bool usingFreeCoin,
                                                   Callback<const NetGachaOpenResult*> callback) {
  // The coin flag matters only to the jewel check. A gold draw is judged by its gold price,
  // whatever usingFreeCoin says.
  const bool allowed = isJewelGacha ? IsEnableTryRelicJewelGacha(usingFreeCoin) : IsEnableTryRelicGoldGacha();
  if (!allowed) {
    if (callback) callback(nullptr);
    return Dispatch::Answered;
  }
  // A free coin pays only for a jewel draw.
  const bool freeCoin = isJewelGacha && usingFreeCoin;
  // The narrowed freeCoin is sent and captured, not the raw argument. A gold draw asked for with
  // usingFreeCoin set goes out as {false, false}, and its answer takes no coin.
  return Send(&IDataSyncProvider::ExecuteTryRelicGacha, QueryTryRelicGacha{isJewelGacha, freeCoin},
              [this, freeCoin, callback = std::move(callback)](const ResultTryRelicGacha* result) {
                if (!result || !KnownItems(result->Items)) {
                  if (callback) callback(nullptr);
                  return;
                }
                FirePossessions(result->Possessions);
                if (freeCoin) {
                  // The coin is taken off the local count only once the answer has been accepted,
                  // so 2 becomes 1 after a good draw and stays 2 after a refused one.
                  db_->MultiPoints().AddPointOf(MultiPurposePoint::JewelRelcGacha, -1);
                  Fire(EventType::UpdateMultiPoint);
                }
                if (achievementListener_) achievementListener_->OnFireLobbyGacha(kDefaultDrawCount);
                db_->UpdateItemCountFromList(result->Items);
                CheckNotifyEventByReward(result->Result.Reward);
                // Either info may be absent from the answer, in which case the stored one stays as
                // it was.
                if (result->JewelGachaInfo) db_->GachaInfo().UpdateGachaInfo(*result->JewelGachaInfo);
                if (result->GoldGachaInfo) db_->GachaInfo().UpdateGachaInfo(*result->GoldGachaInfo);
                if (callback) callback(&result->Result);
              });
}

// Shared by the relic and the stone refresh. The handler keeps a reference to the gacha record, so
// pass only one that outlives the request, as the two callers do with records held in db_; a local
// copy would dangle. When a check fails the result is Silent and the callback is not called.
Dispatch NetClientLogic::RefreshTodayGacha(UserTodayGachaInfo& gacha, Done callback) {
  const GameData* config = RewardConfig();
  if (!config) return Dispatch::Silent;
  const int price = gacha.TryRefreshJewelPrice();
  const int maxRefresh = gacha.IsNineStone() ? config->NineStoneGachaConfigs().TodayRefreshMaxCount()
                                             : config->RelicGachaConfigs().TodayRefreshMaxCount();
  // Three things stop a refresh: no valid price, too few jewels, or a used-up limit. With a
  // maximum of 5, a count of 4 still passes and 5 does not.
  if (price < 0 || GetUserPossessionOf(PossessionType::Jewel) < price || gacha.DailyRefreshCount >= maxRefresh)
    return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteTryTodayGachaRefresh,
             QueryTryTodayGachaRefresh{gacha.IsNineStone(), gacha.DailyRefreshCount}, std::move(callback),
             [this, &gacha](const ResultTryTodayGachaRefresh& result) {
               MarkPossessions(result.Possessions);
               // The count is taken over from the answer, not raised by one here, so the local
               // value follows what the answer reports.
               gacha.DailyRefreshCount = result.TryIndex;
               gacha.ItemRange = result.Range;
               // The record is filled in and the event marked before OnFireEventNotify, so whoever
               // reacts to the notification reads the new range and count.
               events_.OnNeedUpdate(EventType::UpdateTodayGachaInfo);
               OnFireEventNotify();
               return true;
             });
}

Dispatch NetClientLogic::ExecuteTryTodayRelicGachaRefreshAsync(Done callback) {
  return RefreshTodayGacha(db_->GachaInfo().TodayRelicGacha, std::move(callback));
}

Dispatch NetClientLogic::ExecuteTryTodayStoneGachaRefreshAsync(Done callback) {
  return RefreshTodayGacha(db_->GachaInfo().TodayStoneGacha, std::move(callback));
}

// Shared by the relic and the stone draw, with the same demand on the record's lifetime as
// RefreshTodayGacha. A failed check here returns Silent without calling the callback, unlike
// ExecuteTryNineStoneGachaAsync, which answers null. A caller that waits for the callback must
// therefore look at the returned Dispatch.
Dispatch NetClientLogic::TryTodayGacha(UserTodayGachaInfo& gacha, Callback<const NetTodayGachaOpenResult*> callback) {
  const int price = gacha.TryJewelPrice();
  if (!gacha.IsAvailable() || price < 0 || GetUserPossessionOf(PossessionType::Jewel) < price) return Dispatch::Silent;
  return Send(&IDataSyncProvider::ExecuteTryTodayGacha, QueryTryTodayGacha{gacha.IsNineStone(), gacha.DailyTryCount},
              [this, &gacha, callback = std::move(callback)](const ResultTryTodayGacha* result) {
                if (!result || !KnownItems(result->items)) {
                  if (callback) callback(nullptr);
                  return;
                }
                MarkPossessions(result->Possessions);
                // Passing events_ lets the item update add its own events to those marked here, so
                // it has to come before OnFireEventNotify.
                db_->UpdateItemCountFromList(result->items, &events_);
                gacha.DailyTryCount = result->TryIndex;
                events_.OnNeedUpdate(EventType::UpdateTodayGachaInfo);
                OnFireEventNotify();
                if (callback) callback(&result->Result);
              });
}

Dispatch NetClientLogic::ExecuteTryTodayRelicGachaAsync(Callback<const NetTodayGachaOpenResult*> callback) {
  return TryTodayGacha(db_->GachaInfo().TodayRelicGacha, std::move(callback));
}

Dispatch NetClientLogic::ExecuteTryTodayStoneGachaAsync(Callback<const NetTodayGachaOpenResult*> callback) {
  return TryTodayGacha(db_->GachaInfo().TodayStoneGacha, std::move(callback));
}

// The chest, login rewards, adverts and quests.

IUserChestInfo& NetClientLogic::ChestInfo() const { return db_->ChestInfo(); }

IUserDailyRewardInfo& NetClientLogic::DailyRewardsInfo() const { return db_->DailyReward(); }

bool NetClientLogic::IsNeedDailyReward() const { return db_->DailyReward().IsAvailableCompleteReward(); }

// Null when the group has no record, so test the result before use.
IUserEventLoginInfo* NetClientLogic::GetEventLoginInfo(int group) const {
  return db_->EventLoginGroup().GetGroup(group);
}

IUserAdvertisementInfo* NetClientLogic::GetAdvertisementInfo(int uniqNumber) const {
  return db_->Advertisement().GetAdsInfo(uniqNumber);
}

IUserQuestInfo* NetClientLogic::GetQuestInfo(int group, int sequence) const {
  return db_->QuestInfo().GetQuest(group, sequence);
}

IUserQuestGroupInfo* NetClientLogic::GetQuestGroup(int group) const { return db_->QuestInfo().GetGroupInfo(group); }

// Asks only when the chest is valid and due for an update. Otherwise it returns Silent and the
// callback is not run.
Dispatch NetClientLogic::ExecuteUpdateChestAsync(Done callback) {
  const UserChestInfo& chest = db_->ChestInfo();
  if (!chest.IsVaild() || !chest.IsNeedUpdateChest()) return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteUpdateChest, QueryUpdateChest{chest.UniqNumber}, std::move(callback),
             [this](const ResultUpdateChest& result) {
               // The chest is fetched from db_ again when the answer arrives, so the handler does
               // not depend on the reference used for the check above.
               db_->ChestInfo().UpdateInfo(result.Chest);
               Fire(EventType::UpdateChestInfo);
               return true;
             });
}

Dispatch NetClientLogic::ExecuteOpenChestAsync(Callback<const NetChestOpenResult*> callback) {
  const UserChestInfo& chest = db_->ChestInfo();
  // Only a completed chest can be opened. Any other is answered at once with null and nothing is
  // sent.
  if (!chest.IsVaild() || !chest.IsCompleted()) {
    if (callback) callback(nullptr);
    return Dispatch::Answered;
  }
  return Send(&IDataSyncProvider::ExecuteOpenChest, QueryOpenChest{chest.UniqNumber},
              [this, callback = std::move(callback)](const ResultOpenChest* result) {
                if (!result || !KnownItems(result->items)) {
                  if (callback) callback(nullptr);
                  return;
                }
                MarkPossessions(result->Possessions);
                db_->UpdateItemCountFromList(result->items);
                CheckNotifyEventByReward(result->Result.Reward);
                // The chest carried by the result replaces the stored state, so later calls of
                // ExecuteUpdateChestAsync and ExecuteOpenChestAsync judge by the new one.
                db_->ChestInfo().UpdateInfo(result->Result.AcquireChest);
                events_.OnNeedUpdate(EventType::UpdateChestInfo);
                if (callback) callback(&result->Result);
              });
}

// The int argument is ignored. Which reward is asked for comes from the stored record's
// NextSequence, so a caller can't pick a day.
Dispatch NetClientLogic::ExecuteReceiveDailyRewardAsync(int, Done callback) {
  const GameData* config = RewardConfig();
  const UserDailyRewardInfo& daily = db_->DailyReward();
  const int sequence = daily.NextSequence();
  if (!config || !TimeManager::IsOneDayPasses(daily.LastConfirmTime)) return Dispatch::Silent;
  // A sequence with no configured reward is not asked for. This ends the run once NextSequence
  // points past the configured entries.
  if (!config->DailyRewardLogic().FindConfig(sequence)) return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteReceiveDailyReward, QueryDailyReceiveReward{sequence}, std::move(callback),
             [this](const ResultDailyReceiveReward& result) {
               // Returning false refuses the answer before the daily record moves on, so
               // LastConfirmTime and the sequence are not touched by a reward with unknown items.
               if (!KnownItems(result.Items)) return false;
               db_->DailyReward().UpdateData(result.Info);
               FirePossessions(result.Possessions);
               Fire(EventType::UpdateDailyReward);
               // A reward may consist of possessions alone. Those have been announced above, so
               // the item update and its notification are skipped for an empty list.
               if (!result.Items.empty()) {
                 db_->UpdateItemCountFromList(result.Items, &events_);
                 OnFireEventNotify();
               }
               return true;
             });
}

// Only UniqNumber is read from the given config; availability and count come from the stored
// record. The two refusals differ: an advert without a record returns Silent with no callback,
// while a known but unavailable one calls back with false and returns Answered.
Dispatch NetClientLogic::ExecuteRewardAdvertisementAsync(const AdvertisementConfig& advert, Done callback) {
  const UserAdvertisementInfo* record = db_->Advertisement().GetAdsInfo(advert.UniqNumber);
  if (!record) return Dispatch::Silent;
  if (!record->IsAvailable()) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  return Run(&IDataSyncProvider::ExecuteRewardAdvertisement,
             QueryRewardAdvertisement{record->UniqNumber, record->Count}, std::move(callback),
             [this](const ResultRewardAdvertisement& result) {
               if (!KnownItems(result.Items)) return false;
               db_->Advertisement().OnUpdateInfo(result.Ads);
               FirePossessions(result.Possessions);
               // The event is raised only when OnUpdatePoint returns true.
               if (db_->MultiPoints().OnUpdatePoint(result.Points.Points)) Fire(EventType::UpdateMultiPoint);
               // Told of, so that a running fight takes up a buff or item won by an ad at once.
               db_->UpdateItemCountFromList(result.Items, &events_);
               OnFireEventNotify();
               return true;
             });
}

Dispatch NetClientLogic::ExecuteTryEventLoginRewardAsync(int group, Done callback) {
  const UserEventLoginInfo* record = db_->EventLoginGroup().GetGroup(group);
  // A missing record and one that can't be completed yet get the same answer: false, given before
  // the call returns.
  if (!record || !record->IsAvailableTryComplete()) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  return Run(&IDataSyncProvider::ExecuteTryEventLoginReward, QueryTryEventLoginReward{record->Group, record->Sequence},
             std::move(callback), [this, group](const ResultTryEventLoginReward& result) {
               // The answer must belong to the group that was asked for. If group 2 was requested
               // and the answer carries group 3, it is refused before possessions, items or the
               // login record change.
               if (!KnownItems(result.Items) || result.LoginEvent.Group != group) return false;
               MarkPossessions(result.Possessions);
               db_->UpdateItemCountFromList(result.Items, &events_);
               db_->EventLoginGroup().OnUpdateInfo(result.LoginEvent);
               OnFireEventNotify();
               return true;
             });
}

// Needs a stored quest whose reward is available; otherwise it returns Silent. The handler
// captures no quest pointer and updates by the data in the answer, so a record replaced in the
// meantime does no harm.
Dispatch NetClientLogic::ExecuteTryQuestCompleteAsync(int group, int sequence, Done callback) {
  const UserQuestInfo* quest = db_->QuestInfo().GetQuest(group, sequence);
  if (!quest || !quest->IsAvailableReward()) return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteTryQuestComplete, QueryTryQuestComplete{group, sequence}, std::move(callback),
             [this](const ResultQuestComplete& result) {
               if (!KnownItems(result.Items)) return false;
               MarkPossessions(result.Possessions);
               db_->UpdateItemCountFromList(result.Items, &events_);
               // The quest is updated before OnFireEventNotify, so a listener that reads it on the
               // notification no longer sees the state from before the claim.
               db_->QuestInfo().OnUpdateInfo(result.Quest);
               OnFireEventNotify();
               return true;
             });
}

// Follows the same steps as ExecuteTryQuestCompleteAsync, but for the reward of the whole group,
// which has its own record and its own availability check.
Dispatch NetClientLogic::ExecuteTryQuestGroupCompleteAsync(int group, Done callback) {
  const UserQuestGroupInfo* record = db_->QuestInfo().GetGroupInfo(group);
  if (!record || !record->IsAvailableCompleteReward()) return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteTryQuestGroupComplete, QueryTryQuestGroupComplete{group}, std::move(callback),
             [this](const ResultQuestGroupComplete& result) {
               if (!KnownItems(result.Items)) return false;
               MarkPossessions(result.Possessions);
               db_->UpdateItemCountFromList(result.Items, &events_);
               db_->QuestInfo().OnUpdateGroupInfo(result.Group);
               OnFireEventNotify();
               return true;
             });
}

// Achievements.

UserAchievementsDataList& NetClientLogic::Achievements() const { return db_->Achievements(); }

// Takes the updates by value and moves them into the query. The handler changes no local
// achievement; it only tells the callback whether an answer came.
Dispatch NetClientLogic::ExecuteAchievementsUpdateAsync(std::vector<NetAchievementUpdate> updates, Done callback) {
  return Send(
      &IDataSyncProvider::ExecuteAchievementsUpdate, QueryAchievementsUpdate{std::move(updates)},
      [callback = std::move(callback)](const ResultAchievementsUpdate* result) {
        if (callback) callback(result != nullptr);
      },
      false);
}

Dispatch NetClientLogic::ExecuteCompletedAchievementsAsync(const UserAchievementsData& achievement, Done callback) {
  if (!achievement.IsClaimable()) return Dispatch::Silent;
  // The id is copied because the handler runs later, when the caller's reference may no longer be
  // valid. The record is then looked up anew by this id.
  const int id = achievement.Id;
  return Run(&IDataSyncProvider::ExecuteCompletedAchievements, QueryAchievementsCompleted{id, achievement.Level},
             std::move(callback), [this, id](const ResultAchievementsCompleted& result) {
               UserAchievementsData* record = db_->Achievements().GetAtById(id);
               // A record that has gone refuses the whole answer. The lookup comes first so that
               // possessions and items are not applied without the achievement going up as well.
               if (!record || !KnownItems(result.items)) return false;
               FirePossessions(result.Possessions);
               db_->UpdateItemCountFromList(result.items);
               record->OnCompleteProcess();
               return true;
             });
}

Dispatch NetClientLogic::ExecuteCompletedAllAchievementsAsync(
    const std::vector<const UserAchievementsData*>& achievements,
    Callback<const std::vector<QORRewardInfo>*> callback) {
  // Claims many achievements with one request. While the query is built, the rewards are added up
  // from the local achievement info, and that sum, not a list from the answer, is what the
  // callback receives.
  QueryAchievementsAllCompleted query;
  std::vector<QORRewardInfo> rewards;
  for (const UserAchievementsData* achievement : achievements) {
    // Only what can be claimed is sent, and only what was sent goes up a level.
    if (!achievement || !achievement->IsClaimable()) continue;
    const AchievementInfo info = achievement->CurrentAchievementInfo();
    // The two lists run in parallel: the level at an index belongs to the id at the same index.
    // Always push to both.
    query.UniqNumber.push_back(achievement->Id);
    query.CurrentLevel.push_back(achievement->Level);
    // Rewards are merged when both type and identity match. Two achievements giving 10 and 20 of
    // type 1, identity 5 become one entry of 30, while 10 of type 1, identity 6 gets its own
    // entry. Entries keep the order in which they were first met.
    auto same = std::ranges::find_if(rewards, [&](const QORRewardInfo& reward) {
      return reward.TypeId == info.Rewardtype && reward.Identity == info.RewardValueID;
    });
    if (same != rewards.end()) {
      same->Count += info.RewardCount;
    } else {
      rewards.push_back({info.Rewardtype, info.RewardValueID, info.RewardCount});
    }
  }
  // An empty list, or one with nothing claimable, is answered with null and sends no request.
  if (query.UniqNumber.empty()) {
    if (callback) callback(nullptr);
    return Dispatch::Answered;
  }
  // A copy, because the ids are needed twice: in the query that is sent and in the handler that
  // later raises the records. Moving them out would leave the query without its ids.
  std::vector<int> sent = query.UniqNumber;
  return Send(&IDataSyncProvider::ExecuteAllCompletedAchievements, query,
              [this, sent = std::move(sent), rewards = std::move(rewards),
               callback = std::move(callback)](const ResultAchievementsCompleted* result) {
                if (!result || !KnownItems(result->items)) {
                  if (callback) callback(nullptr);
                  return;
                }
                FirePossessions(result->Possessions);
                db_->UpdateItemCountFromList(result->items);
                for (const int id : sent) {
                  // Unlike the single claim, a record that is missing by now is skipped, and the
                  // remaining ones still go up.
                  if (UserAchievementsData* record = db_->Achievements().GetAtById(id)) record->OnCompleteProcess();
                }
                // The vector belongs to the handler, so the callback must copy the rewards if it
                // wants to keep them.
                if (callback) callback(&rewards);
              });
}

// Ranking.

Dispatch NetClientLogic::ExecuteGetNormalRankListAsync(RankType type, RankSortType sort,
                                                       Callback<const ResultNormalRankList&> callback) {
  const QueryNormalRankList query{.TypeVal = static_cast<int>(type), .SortTypeVal = static_cast<int>(sort)};
  // The callback gets a reference to a temporary, whether it is a copy of the answer or an empty
  // list, so it is valid only during the call.
  return Send(&IDataSyncProvider::ExecuteGetNormalFightRank, query,
              [callback = std::move(callback)](const ResultNormalRankList* result) {
                // A list that did not come answers as a refused one, so the screen can say that it has nothing to show.
                if (callback) callback(result ? *result : ResultNormalRankList{});
              });
}

}  // namespace morvane

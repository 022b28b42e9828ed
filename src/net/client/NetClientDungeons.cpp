// The operations around fights: the three dungeons, their results and purchases, and the fight items.
#include <utility>

#include "config/GameData.h"
#include "config/Records.h"
#include "net/client/NetClientLogic.h"
#include "net/client/Operation.h"
#include "net/client/PlayerListeners.h"
#include "net/player/IFightRecord.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// The currencies that a fight reports to the server. A kind missing from this list never reaches a
// query through AddGains.
constexpr PossessionType kGainKinds[] = {PossessionType::Gold, PossessionType::Jewel, PossessionType::HeroMedal,
                                         PossessionType::TimePiece, PossessionType::Cash};

// What the fight has earned and the server has not booked yet.
void AddGains(NetPossessionsInfo& query, const IFightRecord& fight) {
  for (const PossessionType kind : kGainKinds) {
    // A kind without gains leaves its field in the query as it was, instead of writing a zero over
    // it.
    if (const int gained = fight.GainedPossessionOf(kind); gained != 0) query.SetPossessionOf(kind, gained);
  }
}

// Null while no config is loaded, so callers check it before reading limits or prices.
const GameData* DungeonConfig() { return GameData::Current(); }

}  // namespace

// The normal dungeon.

const PlayerNormalDungeonData& NetClientLogic::NormalDungeonData() const { return db_->NormalDungeon(); }

Dispatch NetClientLogic::ExecuteEnterNormalDungeonAsync(Done callback) {
  return Run(&IDataSyncProvider::ExecuteEnterNormalDungeon, QueryrNormalDungeonEnter{}, std::move(callback),
             [this](const ResultNormalDungeonEnter& result) {
               // The sign-in received here is what the result query of this dungeon sends back, so
               // a result belongs to the latest successful entry.
               userDungeonSignin_.OnUpdate(DungeonIds::NormalDungeon, result.Signin);
               // A slot reached in a fight whose result never went out is not the new fight's to book.
               readyOpenRelicSlotIndex_ = -1;
               return true;
             });
}

// Uses Send and not Run because its handler also has to act on a failed request: the pending uses
// and the reached slot are dropped even when there is no result. The fight is read completely
// before sending, and the handler keeps no reference to it.
Dispatch NetClientLogic::ExecuteFightNormalDungeonResultAsync(const IFightRecord& fight, Done callback) {
  const FightSummary summary = fight.Summary();
  QueryFightNormalResult query{};
  query.Signin = userDungeonSignin_.Signin;
  query.CurrentStage = summary.CurrentStage;
  query.CurrentSubStage = summary.CurrentSubStage;
  // Skipped monsters count as killed here: 40 killed and 10 skipped are reported as 50.
  query.NumMonstersKilled = summary.NumMonstersKilled + summary.NumSkipMonster;
  query.UseItems = fightItemSync_.BuildAllUseItemList();
  query.TryOpenRelicSlot = readyOpenRelicSlotIndex_;
  query.DropItems = fight.BuildDropItem();
  query.HeroNumber = GetMainSelectedHeroCharNum();
  query.HeroMedal = summary.ReslutHeroMedal;
  query.Gold = summary.ResultGold;
  query.TemplarsPoint = summary.TemplarsPoint;
  AddGains(query, fight);
  return Send(&IDataSyncProvider::ExecuteFightNormalDungeonResult, query,
              [this, callback = std::move(callback)](const ResultFightNormalResult* result) {
                // The uses went with the result, accepted or not.
                fightItemSync_.DoCleanup();
                // So did the slot that the fight reached: the deck says whether the server opened it, and a slot it
                // left locked is the one the next fight may open.
                const int askedSlot = std::exchange(readyOpenRelicSlotIndex_, -1);
                // Both item lists are checked before the first write, so a rejected answer leaves
                // the player's data untouched. The uses and the slot have already been cleared by
                // then and are not restored.
                if (!result || !KnownItems(result->DropItems) || !KnownItems(result->UseItems)) {
                  if (callback) callback(false);
                  return;
                }
                FirePossessions(result->Possessions);
                // Read before the update below replaces it, as it is the only way to tell a new
                // record. With 900 before, an answer of 950 goes to the game service, while
                // another 900 does not.
                const int64_t bestBefore = db_->NormalDungeon().NumMaxKilled;
                db_->NormalDungeon().UpdateDungeonData(result->dungeon);
                db_->UpdateItemCountFromList(result->DropItems);
                db_->UpdateItemCountFromList(result->UseItems);
                db_->QuestInfo().OnUpdateInfo(result->Quest);
                if (result->Templars) db_->TemplarsManagement().OnUpdateInfo(*result->Templars);
                if (result->Chest) {
                  db_->ChestInfo().UpdateInfo(*result->Chest);
                  Fire(EventType::UpdateChestInfo);
                }
                // Only the slot that was asked for opens.
                if (result->OpenRelicSlotIndex >= 0 && result->OpenRelicSlotIndex == askedSlot) {
                  db_->RelicDeck().UnLockSlot(result->OpenRelicSlotIndex);
                }
                const int64_t best = db_->NormalDungeon().NumMaxKilled;
                if (best > bestBefore && gameServiceListener_) {
                  gameServiceListener_->UnlockAchievement(best);
                  gameServiceListener_->UpdateEnemyKillScore(best);
                }
                if (achievementListener_)
                  achievementListener_->OnAddPossessionsGroup(PossessionType::HeroMedal, result->MedalCount);
                if (callback) callback(true);
              });
}

// The boss dungeon.

const PlayerBossDungeonData& NetClientLogic::BossDungeonData() const { return db_->BossDungeon(); }

int NetClientLogic::LastBossDungeonStageNum() const { return db_->LastBossDungeonStageNum(); }

// Entries are paid from two stores, the dungeon's own coins and the multi-purpose points: 2 coins
// and 3 points allow 5 entries. Checks on whether the player can enter should use this sum, not
// one of its parts.
int NetClientLogic::BossDungeonEnterCoin() const {
  return db_->BossDungeon().EnterCoinCount + db_->MultiPoints().GetPointOf(MultiPurposePoint::BossDungeonEnterCoin);
}

Dispatch NetClientLogic::ExecuteEnterBossDungeonAsync(Done callback, bool force) {
  // Once the info has been fetched, later calls answer true at once from what is stored. The
  // counter rises only on success, so a failed fetch is tried again by the next call, and force
  // fetches in any case.
  if (updateBossDungeonCount_ > 0 && !force) {
    if (callback) callback(true);
    return Dispatch::Answered;
  }
  const QueryBossDungeonInfo query{
      .Stage = db_->BossDungeon().CurrentBossStage,
      .KeepDungeonPoint = db_->MultiPoints().GetPointOf(MultiPurposePoint::BossDungeonEnterCoin)};
  return Run(&IDataSyncProvider::ExecuteGetBossDungeonInfo, query, std::move(callback),
             [this](const ResultBossDungeonInfo& result) {
               ++updateBossDungeonCount_;
               db_->UpdateFightBossDungeonInfo(result.Dungeon, *result.Stage);
               return true;
             });
}

// Purely local: no request is made and the callback runs before the method returns. An unknown
// stage leaves the selection as it was and answers false.
void NetClientLogic::ExecuteBossDungeonSelectedStage(int stage, const Done& callback) {
  const bool known = db_->BossDungeon().FindBossStage(stage) != nullptr;
  if (known) db_->BossDungeon().OnSelectedBossStage(stage);
  if (callback) callback(known);
}

// Every refusal before the request returns Silent without running the callback, so the caller has
// to look at the returned value. Only the current boss stage can be entered.
Dispatch NetClientLogic::ExecuteEnterFightBossDungeonAsync(int bossStage, int level, Done callback) {
  const GameData* config = DungeonConfig();
  PlayerBossDungeonData& boss = db_->BossDungeon();
  const UserBossStageInfo* stageLevel = boss.FindStageLevel(bossStage, level);
  if (!config || bossStage != boss.CurrentBossStage || !stageLevel || BossDungeonEnterCoin() <= 0)
    return Dispatch::Silent;
  // Counts the entry about to be made: with a limit of 3, a level entered twice may be entered
  // again (2 + 1 = 3), but after the third entry it is refused (4 > 3).
  if (stageLevel->EnterCount + 1 > config->BossDungeonSettingConfig().DungeonEnterCount) return Dispatch::Silent;
  const bool usePoint = GetUserMultiPointOf(MultiPurposePoint::BossDungeonEnterCoin) > 0;
  return Run(&IDataSyncProvider::ExecuteEnterFightBossDungeon, QueryBossDungeonEnter{bossStage, level, usePoint},
             std::move(callback), [this, bossStage, level](const ResultBossDungeonEnter&) {
               PlayerBossDungeonData& boss = db_->BossDungeon();
               // Looked up again because the answer can arrive later, when the stage data may have
               // been replaced. A pointer taken before the request must not be carried into the
               // handler.
               UserBossStageInfo* entered = boss.FindStageLevel(bossStage, level);
               if (!entered) return false;
               ++entered->EnterCount;
               UserMultiPurposePoints& points = db_->MultiPoints();
               // The new counts are worked out here and not read from the answer. Points go before
               // coins: with 1 point and 2 coins, the first entry leaves 0 points and 2 coins, and
               // the second leaves 1 coin.
               if (points.GetPointOf(MultiPurposePoint::BossDungeonEnterCoin) <= 0) {
                 --boss.EnterCoinCount;
               } else {
                 points.AddPointOf(MultiPurposePoint::BossDungeonEnterCoin, -1);
               }
               // Uses still pending from before this fight must not appear in its result. Unlike
               // InitLogic, this drops only the pending uses and leaves a batch that is under way
               // to finish.
               fightItemSync_.DoCleanup();
               Fire(EventType::UpdateBossDungeonEnterCount);
               return true;
             });
}

Dispatch NetClientLogic::ExecuteFightBossDungeonResultAsync(int bossStage, int level, bool clearLevel,
                                                            const IFightRecord& fight, Done callback) {
  if (bossStage != db_->BossDungeon().CurrentBossStage) return Dispatch::Silent;
  const FightSummary summary = fight.Summary();
  QueryFightBossResult query{};
  query.bossStage = bossStage;
  query.StageLevel = level;
  query.ClearLevel = clearLevel;
  query.TryCount = 1;
  // The index counts skipped monsters too, but the kill count below does not: 12 killed and 3
  // skipped give an index of 15 and 12 kills.
  query.CurrentEnemyIndex = static_cast<int>(summary.NumMonstersKilled + summary.NumSkipMonster);
  query.NumMonstersKilled = static_cast<int>(summary.NumMonstersKilled);
  query.UseItems = fightItemSync_.BuildAllUseItemList();
  query.DropItems = fight.BuildDropItem();
  query.UsePoint = false;
  AddGains(query, fight);
  // Taken before sending, so that the handler can tell whether the answer added a stage and fire
  // the event just for that.
  const int stagesBefore = db_->BossDungeon().HasBossStageCount();
  return Run(&IDataSyncProvider::ExecuteFightBossDungeonNormalResult, query, std::move(callback),
             [this, stagesBefore](const ResultFightBossResult& result) {
               if (!KnownItems(result.DropItems) || !KnownItems(result.UseItems)) return false;
               FirePossessions(result.Possessions);
               db_->UpdateFightBossDungeonStage(result.Stage);
               db_->UpdateItemCountFromList(result.DropItems);
               db_->UpdateItemCountFromList(result.UseItems);
               if (db_->BossDungeon().HasBossStageCount() > stagesBefore)
                 Fire(EventType::UpdateBossDungeonHasStageCount);
               // Reached only after an accepted answer. If the request fails or names unknown
               // items, the uses stay pending and can still go out with a later batch, unlike in
               // the normal dungeon, which drops them either way.
               fightItemSync_.DoCleanup();
               return true;
             });
}

// Books several runs of a level in one request, without entering a fight for each. The stage must
// be the current one and present in both the config and the player's data, and the level must have
// been cleared completely. As in the entry, a refusal is Silent and leaves the callback uncalled.
Dispatch NetClientLogic::ExecuteFightBossDungeonSweepResultAsync(int bossStage, int level, int tryCount,
                                                                 const IFightRecord& fight, Done callback) {
  const GameData* config = DungeonConfig();
  const PlayerBossDungeonData& boss = db_->BossDungeon();
  if (!config || bossStage != boss.CurrentBossStage || tryCount <= 0) return Dispatch::Silent;
  const BossDungeonFightConfig& stages = config->BossDungeonFightStageConfig();
  if (!stages.FindBossStage(bossStage, level) || !stages.FindFightConfig(bossStage) || !boss.FindBossStage(bossStage)) {
    return Dispatch::Silent;
  }
  const UserBossStageInfo* stageLevel = boss.FindStageLevel(bossStage, level);
  // All the tries must be covered at once by coins and points together: with 5 available, 5 tries
  // pass (5 - 5 = 0) and 6 are refused (-1).
  if (!stageLevel || BossDungeonEnterCoin() - tryCount < 0 || !stageLevel->IsCompleteClear()) return Dispatch::Silent;
  const FightSummary summary = fight.Summary();
  QueryFightBossResult query{};
  query.bossStage = bossStage;
  query.StageLevel = level;
  query.ClearLevel = true;
  query.TryCount = tryCount;
  query.CurrentEnemyIndex = static_cast<int>(summary.NumMonstersKilled + summary.NumSkipMonster);
  query.NumMonstersKilled = static_cast<int>(summary.NumMonstersKilled);
  query.DropItems = fight.BuildDropItem();
  query.UsePoint = GetUserMultiPointOf(MultiPurposePoint::BossDungeonEnterCoin) > 0;
  AddGains(query, fight);
  return Run(&IDataSyncProvider::ExecuteFightBossDungeonSweepResult, query, std::move(callback),
             [this](const ResultFightBossResult& result) {
               if (!KnownItems(result.DropItems) || !KnownItems(result.UseItems)) return false;
               // From here to the notify, changes are only marked in events_, so listeners are
               // told once, after currencies, coins, stage and items all hold their new values.
               // Firing in between would show them a half-updated player.
               MarkPossessions(result.Possessions);
               if (result.CurrentPoint) {
                 db_->MultiPoints().SetPointOf(MultiPurposePoint::BossDungeonEnterCoin, *result.CurrentPoint);
                 events_.OnNeedUpdate(EventType::UpdateMultiPoint);
               }
               // Coins, and points when the answer has them, are overwritten with the server's
               // counts. Subtracting the tries here as well would charge them twice.
               db_->BossDungeon().EnterCoinCount = result.CurrentCoin;
               db_->UpdateFightBossDungeonStage(result.Stage);
               db_->UpdateItemCountFromList(result.DropItems, &events_);
               db_->UpdateItemCountFromList(result.UseItems, &events_);
               events_.OnNeedUpdate(EventType::UpdateBossDungeonEnterCount);
               OnFireEventNotify();
               return true;
             });
}

Dispatch NetClientLogic::ExecuteBuyBossDungeonEnterCoinAsync(int tryCount, Done callback) {
  const GameData* config = DungeonConfig();
  if (!config) return Dispatch::Silent;
  // The limit applies to the purchase about to be made: with a daily maximum of 2, the second
  // passes (1 + 1 = 2) and a third is refused (3 > 2).
  if (db_->BossDungeon().TryBuyCoinCount + 1 > config->BossDungeonSettingConfig().MaxDailyReChargeCount)
    return Dispatch::Silent;
  // The price is chosen by the number the caller passes, and the same number goes to the server.
  // No price for it, or too little of the price's currency, ends in Silent before any request.
  const std::optional<BossDungeonCoinPaymentConfig> price = config->GetBossDungeonEnterCoinCostConfig(tryCount);
  if (!price || GetUserPossessionOf(price->priceUnit) < price->Price) return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteBuyBossDungeonEnterCoin, QueryBuyBossEnterCoin{tryCount}, std::move(callback),
             [this](const ResultBuyBossEnterCoin& result) {
               FirePossessions(result.Possessions);
               db_->BossDungeon().EnterCoinCount = result.EnterCoinCount;
               db_->BossDungeon().TryBuyCoinCount = result.TryBuyCoinCount;
               Fire(EventType::UpdateBossDungeonEnterCount);
               return true;
             });
}

// The gold dungeon.

const PlayerGoldDungeonData& NetClientLogic::GoldDungeonData() const { return db_->GoldDungeon(); }

// A ticket can be bought only once the slot has none left and while its purchases are below the
// daily maximum. An index without a slot, or a missing config, gives false, so the method can be
// called with any index.
bool NetClientLogic::IsEnableBuyGoldDungeonTicket(int index) const {
  const GameData* config = DungeonConfig();
  const GoldDungeonPlayerSlot* slot = db_->GoldDungeon().GetSlotAt(index);
  return config && slot && slot->NumBuyTryCount < config->GoldDungeonConfig().MaxDailyReChargeCount &&
         slot->NumCurrentTicket <= 0;
}

Dispatch NetClientLogic::ExecuteEnterGoldDungeonAsync(Done callback) {
  return Run(&IDataSyncProvider::ExecuteGetGoldDungeonInfo, QueryGoldDungeonEnter{0}, std::move(callback),
             [this](const ResultGoldDungeonInfoForClient& result) {
               db_->UpdateGoldDungeonInfo(result.Dungeon);
               return true;
             });
}

Dispatch NetClientLogic::ExecuteEnterFightGoldDungeonAsync(int index, Done callback) {
  const GoldDungeonPlayerSlot* slot = db_->GoldDungeon().GetSlotAt(index);
  if (!slot || slot->NumCurrentTicket <= 0) return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteEnterFightGoldDungeon, QueryGoldDungeonEnter{index}, std::move(callback),
             [this, index](const ResultGoldDungeonEnter& result) {
               // The slot is found again by its index, since the answer may come after the dungeon
               // data has been refreshed. The ticket count is the one the server sends, not one
               // lowered here.
               GoldDungeonPlayerSlot* entered = db_->GoldDungeon().GetSlotAt(index);
               if (!entered) return false;
               entered->NumCurrentTicket = result.EnterCoin;
               return true;
             });
}

// Needs just an existing slot, not a remaining ticket, because the entry has already settled the
// ticket count. Kills go out without the skipped monsters, and no items are reported for this
// dungeon.
Dispatch NetClientLogic::ExecuteFightGoldDungeonResultAsync(int index, const IFightRecord& fight, Done callback) {
  if (!db_->GoldDungeon().GetSlotAt(index)) return Dispatch::Silent;
  QueryFightGoldResult query{};
  query.StageIndex = index;
  query.NumMonstersKilled = static_cast<int>(fight.Summary().NumMonstersKilled);
  AddGains(query, fight);
  return Run(&IDataSyncProvider::ExecuteFightGoldDungeonResult, query, std::move(callback),
             [this, index](const ResultFightGoldResult& result) {
               GoldDungeonPlayerSlot* slot = db_->GoldDungeon().GetSlotAt(index);
               if (!slot) return false;
               // The slot part of the answer is optional. Without it the slot keeps its values,
               // while the currencies and the best kill count are still taken over.
               if (result.Slot) slot->OnUpdateInfo(*result.Slot);
               FirePossessions(result.Possessions);
               db_->GoldDungeon().NumMaxKilled = result.NumMonstersKilled;
               return true;
             });
}

Dispatch NetClientLogic::ExecuteBuyGoldDungeonEnterCoinAsync(int index, Done callback) {
  const GameData* config = DungeonConfig();
  const GoldDungeonPlayerSlot* slot = db_->GoldDungeon().GetSlotAt(index);
  if (!config || !slot || !IsEnableBuyGoldDungeonTicket(index)) return Dispatch::Silent;
  // The price is that of the next purchase: after 2 purchases it is looked up for number 3, while
  // the query carries the 2 made so far. The answer then sets both the tickets and the purchase
  // count.
  const std::optional<GoldDungeonCoinPaymentConfig> price =
      config->GetGoldDungeonEnterCoinCostConfig(slot->NumBuyTryCount + 1);
  if (!price || GetUserPossessionOf(price->priceUnit) < price->Price) return Dispatch::Silent;
  return Run(&IDataSyncProvider::ExecuteBuyGoldDungeonEnterCoin, QueryBuyGoldEnterCoin{index, slot->NumBuyTryCount},
             std::move(callback), [this, index](const ResultBuyGoldEnterCoin& result) {
               GoldDungeonPlayerSlot* bought = db_->GoldDungeon().GetSlotAt(index);
               if (!bought) return false;
               FirePossessions(result.Possessions);
               bought->NumCurrentTicket = result.EnterCoin;
               bought->NumBuyTryCount = result.BuyCount;
               return true;
             });
}

// Fight items.

IUserFightUsingItem* NetClientLogic::GetFightUsingItem(int itemNumber) const { return db_->FindUsingItem(itemNumber); }

IUserFightBuffItem* NetClientLogic::GetFightBuffItem(int itemNumber) const { return db_->FindBuffItem(itemNumber); }

void NetClientLogic::ForEachFightUsingItem(const Callback<IUserFightUsingItem&>& action) const {
  db_->ForEachUsingItem(action);
}

void NetClientLogic::ForEachFightBuffItem(const Callback<IUserFightBuffItem&>& action) const {
  db_->ForeachBuffItem(action);
}

// The callback runs before this returns and tells only whether the use was booked locally. True
// does not mean that the server has heard of it, as the use may still be waiting for a batch.
void NetClientLogic::ExecuteFireUseUsingItem(int itemNumber, int count, const Done& callback) {
  const bool used = fightItemSync_.FireFightUseItem(itemNumber, count);
  if (callback) callback(used);
}

void NetClientLogic::ExecuteFireUseBuffItem(int itemNumber, int count, const Done& callback) {
  const bool used = fightItemSync_.FireFightUseBuffItem(itemNumber, count);
  if (callback) callback(used);
}

void NetClientLogic::ExecuteFightUsingItemOnOff(IUserFightUsingItem& item, bool use, const Done& callback) {
  // The argument serves only for its item number. The change is made on the player's own record,
  // and an item the player does not have answers false.
  UserFightUsingItem* owned = db_->FindUsingItem(item.ItemNumber);
  if (!owned) {
    if (callback) callback(false);
    return;
  }
  owned->Using = use;
  const GameData* config = DungeonConfig();
  const UsingItemConfig* kind = config ? config->GetFightUsingItem(owned->ItemNumber) : nullptr;
  // Switching an item off, or switching on one without a config, leaves the others alone. If A and
  // B have the same ItemType and A is in use, switching B on switches A off, and B is spared by
  // the pointer comparison. A found kind also means that config is not null inside the loop.
  if (use && kind) {
    // One item of each kind is in use at a time.
    db_->ForEachUsingItem([&](UserFightUsingItem& other) {
      const UsingItemConfig* otherKind = config->GetFightUsingItem(other.ItemNumber);
      if (&other != owned && other.Using && otherKind && otherKind->ItemType == kind->ItemType) other.Using = false;
    });
  }
  Fire(EventType::UpdateFightUsingItem);
  if (callback) callback(true);
}

void NetClientLogic::OnFightBuffItemTimeLimitCheck() {
  if (db_->CheckDeleteBuffItem()) Fire(EventType::UpdateFightBuffItem);
}

Dispatch NetClientLogic::ExecuteBuyFightShopItemAsync(IFightRecord& fight, const ShopItemConfig& product,
                                                      Done callback) {
  if (!IsActiveFight()) return Dispatch::Silent;
  // Only the id is kept for the request. BuyFightShopItem looks the product up again, so the
  // caller's reference need not outlive this call.
  const int productId = product.ProductId;
  // With nothing pending the purchase starts directly, and a refusal reaches the caller as Silent.
  // In the other path the caller has already been given the batch's Dispatch, so a later refusal
  // has to come through the callback.
  if (!fightItemSync_.IsDirty()) {
    return BuyFightShopItem(fight, productId, std::move(callback));
  }
  // The server must have seen the uses before it answers with the new counts. A batch that cannot go out has already
  // answered false.
  return fightItemSync_.OnProcNetSyncItemData(
      [this, record = Handle<IFightRecord>(&fight), productId, callback = std::move(callback)](bool synced) mutable {
        // The fight can end while the batch is on its way. The handle is then empty, and the
        // purchase is given up with false instead of touching a record that is gone.
        if (!synced || !record) {
          if (callback) callback(false);
          return;
        }
        // The uses have gone out, so the caller is already waiting: a purchase that is no longer affordable answers.
        const Done answer = callback;
        // The copy in answer is needed because the move empties callback. If the purchase returns
        // without ever calling back, answer delivers the false; otherwise the purchase's own
        // handler answers, and the caller hears once.
        if (!CallsBack(BuyFightShopItem(*record, productId, std::move(callback))) && answer) answer(false);
      });
}

Dispatch NetClientLogic::BuyFightShopItem(IFightRecord& fight, int productId, Done callback) {
  const GameData* config = DungeonConfig();
  const ShopItemConfig* product = config ? config->GetShopProduct(productId) : nullptr;
  // What can be spent comes from the fight record and not from the player's stored amounts. The
  // check is made here, after any batch, because the amounts may have changed during the wait.
  if (!product || fight.SpendablePossessionOf(product->PriceUnit) < product->Price) return Dispatch::Silent;
  // A snapshot of the gains at the moment of sending, as the fight may go on earning until the
  // answer. With 100 gold gained at sending and 130 at the answer, OnGainsBooked gets the 100 that
  // were reported, not the 130.
  PossessionAmounts gains{};
  for (size_t kind = 0; kind < gains.size(); ++kind) {
    gains[kind] = fight.GainedPossessionOf(static_cast<PossessionType>(kind));
  }
  QueryFightShopItemBuy query{};
  query.productId = productId;
  AddGains(query, fight);
  return Send(&IDataSyncProvider::ExecuteBuyFightShopItem, query,
              [this, record = Handle<IFightRecord>(&fight), gains,
               callback = std::move(callback)](const ResultFightShopItemBuy* result) {
                if (!result || !KnownItems(result->Items)) {
                  if (callback) callback(false);
                  return;
                }
                db_->UserGameInfo().UpdatePossessionForServer(result->Possessions);
                // The player's amounts are updated even if the fight has ended by now; only the
                // record's own bookkeeping is skipped then.
                if (record) record->OnGainsBooked(gains);
                // Has to come before the correction below, since storing overwrites the counts: a
                // server count of 10 with 2 uses pending becomes 8, but in the reverse order the
                // 10 would stand and the 2 uses would reappear.
                StoreBoughtItems(result->Items);
                // Uses made while the purchase was under way are not in the counts that the server just wrote.
                if (fightItemSync_.IsDirty()) fightItemSync_.OnProcLocalSyncItemData(result->Items);
                OnFireEventNotify();
                if (callback) callback(true);
              });
}

void NetClientLogic::StoreBoughtItems(const std::vector<NetUserItemInfo>& items) {
  const GameData* config = DungeonConfig();
  for (const NetUserItemInfo& item : items) {
    if (item.Position() == ItemPosition::FightUsing) {
      const UsingItemConfig* using_ = config ? config->GetFightUsingItem(item.IdentityNumber) : nullptr;
      if (!using_) continue;
      // Spin recharges for immediate use never enter the inventory: the count goes straight to the
      // listeners. Other using items are stored, and one without a config is skipped along with
      // its event.
      if (using_->ItemType == FightUsingItemType::SpinCount && using_->ImmediateUse) {
        onReChargeSpinCount_.Fire(item.Count);
      } else {
        db_->UpdateFightUsingItemCount(item.IdentityNumber, item.Count);
      }
      events_.OnNeedUpdate(EventType::UpdateFightUsingItem);
    } else if (item.Position() == ItemPosition::FightBuff) {
      db_->UpdateFightBuffItemCount(item.IdentityNumber, item.Count, item.Parm);
      // Events are only marked in this method. The caller must follow with OnFireEventNotify, as
      // BuyFightShopItem does once the pending uses have been subtracted, so listeners do not see
      // the uncorrected counts.
      events_.OnNeedUpdate(EventType::UpdateFightBuffItem);
    }
  }
}

}  // namespace morvane

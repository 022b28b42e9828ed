// The service through which every screen reads the player's state and asks the server for a change. An operation checks
// its preconditions, sends its query, validates the reply as a whole, applies it, fires the change events and calls
// back. A refused or malformed reply changes nothing. Callbacks may be empty; wrap them in Bind to tie them to a
// screen. The records it hands out (net/player/) stay readable until the application restarts.
//
// Every Execute…Async operation returns a Dispatch: whether its query went out, and so whether its callback comes.
// - Sent: the callback comes once, with the applied reply or with the failure value for a refused, incomplete or lost
//   reply.
// - Answered: nothing went out and the callback has already come: with the failure when a local check of an unmarked
//   operation failed or there is no server (none was given, or a restart is under way), and with true for a boss
//   dungeon already fetched this run (ExecuteEnterBossDungeonAsync).
// - Silent: a local check of an operation marked "Silent" below failed, or the coupon found no server. Nothing went
//   out and the callback never comes.
// A caller that waits on it (a busy flag, a pending claim) needs no copy of the operation's checks:
// `if (!CallsBack(net.ExecuteXAsync(..., done))) done(false);` lets it go exactly once either way.
// One operation breaks the rule, as said at it: ExecuteUsingCouponAsyc calls back on a valid reply only, so its caller
// must not wait on it (IsValidResult shows the refusal's message). It is Sent when its query went out, even though a
// refused or lost reply then never calls back, and Silent when there is no server. Two answer where one might expect
// silence, so that their waiting callers are let go: ExecuteGetNormalRankListAsync answers a refused or lost reply with
// an empty list that is not valid, and ExecuteBuyFightShopItemAsync answers false when the batch of fight-item uses
// that it sends first fails, or when the fight can no longer pay once that batch is through. A reply that arrives after
// a restart request belongs to the run before and is dropped with its callback.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/enums/Enums.h"
#include "config/enums/QORRewardInfo.h"
#include "frame/base/AppContextBehaviour.h"
#include "frame/util/DateTime.h"
#include "net/client/Dispatch.h"
#include "net/client/FightItemNetSyncLogic.h"
#include "net/client/IUserPossessionContext.h"
#include "net/player/NetClientEventHandler.h"
#include "net/player/RecordsFwd.h"
#include "net/player/RelicRecords.h"
#include "net/wire/WireEnums.h"

namespace morvane {

class IAchievementListener;
class IDataSyncProvider;
class IFightRecord;
class IGameServiceListener;
class ILoginProvider;
class UserGameDbSetAccessHelper;
enum class IAP_EERROR;
enum class LoginProvider;
struct AdvertisementConfig;
struct ApplePurchaseReceipt;
struct ClinetResultPurchasePayload;
struct GooglePurchaseReceipt;
struct HeroPartsItemConfig;
struct NetAchievementUpdate;
struct NetChestOpenResult;
struct NetFightOtherUserInfo;
struct NetUserItemInfo;
struct NetGachaOpenResult;
struct NetTodayGachaOpenResult;
struct PartsMakeBuffItemConfig;
struct RelicItemConfig;
struct ResultDevSetCount;
struct ResultNormalRankList;
struct ShopItemConfig;
struct UserTodayGachaInfo;

// The sign-in that the server issued for the dungeon entered; the fight's result returns it.
struct UserDungeonSigninInfo {
  DungeonIds Dungeon = DungeonIds::None;
  std::string Signin;

  void OnUpdate(DungeonIds id, std::string signin) { *this = {id, std::move(signin)}; }
  void Clear() { *this = {}; }
};

// What the operations need of the frame and of the services above them. The application wires them; without them
// messages are only logged and a restart or purchase restore does not happen.
struct NetClientHooks {
  // Gets the translation key of the message.
  std::function<void(const std::string& key)> ShowOKMessage{};
  std::function<void(const std::string& title, const std::string& message)> OpenFatalErrorScreen{};
  std::function<void()> RestartApplication{};
  // Re-sends the store receipts kept from earlier runs; called after every login.
  std::function<void()> RestorePurchases{};
  // The token of the game server is still usable.
  std::function<bool()> IsAccessTokenValid{};
  // Makes the provider that talks to the game server.
  std::function<std::unique_ptr<IDataSyncProvider>()> MakeProvider{};
  // Deletes the local files.
  std::function<void()> WipeDeviceData{};
};

class NetClientLogic : public AppContextBehaviour, public IUserPossessionContext, private IFightItemNetSyncContext {
 public:
  using EventType = NetClientEventType;
  template <class... Args>
  using Callback = std::function<void(Args...)>;
  using Done = Callback<bool>;

  NetClientLogic();
  ~NetClientLogic() override;

  // Life.
  void SetHooks(NetClientHooks hooks) { hooks_ = std::move(hooks); }
  void OnStartup() override;
  void Initialize(const Done& callback);
  // The same over a given provider.
  void Initialize(std::unique_ptr<IDataSyncProvider> provider, const Done& callback);
  void OnFireRestartApplication() override;
  void Update() override;
  void OnFocusChanged(bool focus) override;
  // Restarts the application after a long pause or with an expired token, once the lobby has been entered.
  void OnPauseChanged(bool pause) override;
  // A listener that is a component is forgotten when it goes; another takes itself back with nullptr.
  void SetAchievementListener(IAchievementListener* listener);
  void SetGameServiceListener(IGameServiceListener* listener);
  bool IsActiveLogic() const { return isActiveLogic_; }

  // Change events.
  Event<>& OnEvent(EventType type) { return events_.GetHandler(type).Handler(); }
  Event<>& OnUpdatePossessionInfo() override { return OnEvent(EventType::UpdatePossessions); }
  Event<>& OnUpdateUserPossessions() { return OnEvent(EventType::UpdatePossessions); }
  Event<>& OnUpdatePartsConumItems() { return OnEvent(EventType::UpdatePartsConumItem); }
  Event<>& OnUpdateHeroPartsItem() { return OnEvent(EventType::UpdateHeroPartsItem); }
  Event<>& OnUpdateRelicItemLevelUp() { return OnEvent(EventType::UpdateRelicItemLevelUp); }
  Event<>& OnUpdateRelicItemEquip() { return OnEvent(EventType::UpdateRelicItemEquip); }
  Event<>& OnUpdateNineStoneItemEquip() { return OnEvent(EventType::UpdateNineStoneItemEquip); }
  Event<>& OnUpdateFightBuffItem() { return OnEvent(EventType::UpdateFightBuffItem); }
  Event<>& OnUpdateFightUsingItem() { return OnEvent(EventType::UpdateFightUsingItem); }
  Event<>& OnUpdateMainSelectedHero() { return OnEvent(EventType::UpdateMainSelectedHero); }
  Event<>& OnUpdateChestInfo() { return OnEvent(EventType::UpdateChestInfo); }
  Event<>& OnUpdateMailBoxInfo() { return OnEvent(EventType::UpdateMailBoxInfo); }
  Event<>& OnUpdatDailyReward() { return OnEvent(EventType::UpdateDailyReward); }
  Event<>& OnUpdatTodayGacha() { return OnEvent(EventType::UpdateTodayGachaInfo); }
  Event<>& OnUpdateMultiPurposePoint() { return OnEvent(EventType::UpdateMultiPoint); }
  // Spins bought in the fight shop and used at once.
  Event<int>& OnReChargeSpinCount() { return onReChargeSpinCount_; }
  void OnFireEventNotify() { events_.OnFireNotify(); }
  void CheckNotifyEventByReward(const std::vector<QORRewardInfo>& rewards);
  NetClientEventHandler* CheckNotifyEventByReward(const QORRewardInfo& reward);

  // Shows the message of a result code; `showMessage` only governs the general one. Nothing stands for no reply.
  bool IsValidResult(std::optional<int> errorNum, bool showMessage);

  // The start road.
  void TryConnectionServer(Done callback);
  bool IsNeedRegisterOrFindAccount() const;
  LoginProvider UserCurrentLoginType() const;
  ILoginProvider* GetLoginProvider(LoginProvider kind);
  void ExecUserAccountLogin(LoginProvider kind, Callback<ILoginProvider*, bool> callback);
  void ExecRegisterUserAccountAsync(LoginProvider kind, Done callback);
  void TryUserLoginAsync(Done callback);

  // Scenes.
  void OnEnterMainScene();
  void OnEnterFightScene(DungeonIds id) { currentDungeon_ = id; }
  void OnExitFightScene() { currentDungeon_ = DungeonIds::None; }
  void OnStartupFightScene(DungeonIds) { fightItemSync_.InitLogic(); }
  void OnCleanupFightScene(DungeonIds) { fightItemSync_.DoCleanup(); }
  DungeonIds CurrentDungeon() const { return currentDungeon_; }
  bool IsActiveFight() const { return currentDungeon_ != DungeonIds::None; }

  // The account. AppUserInfo is nullptr before the login.
  const UserInfo* AppUserInfo() const;
  std::string UserNickname() const;
  bool IsUpdateableUserNickName() const;
  int GetUserPossessionOf(PossessionType type) const override;
  int GetUserMultiPointOf(MultiPurposePoint kind) const;
  // Wipes the preferences and the local files, and quits.
  void RemoveDeviceData();
  Dispatch ExecuteModifyUserNickNameAsync(std::string name, Callback<MODIFY_NICKNAME_RESULT> callback);
  // Calls back on a valid reply only (the exception above), so no screen waits on it. Silent without a server.
  Dispatch ExecuteUsingCouponAsyc(std::string coupon, Callback<COUPON_USE_RESULT> callback);
  Dispatch ExecuteGetOtherUserInfoAsync(int64_t userNumber, Callback<const NetFightOtherUserInfo*> callback);
  // A list query would answer a valid reply only; this one, unlike that, answers a refused or lost reply too, with an
  // empty list that is not valid, so that a screen that waits for it can say that it has nothing to show.
  Dispatch ExecuteGetNormalRankListAsync(RankType type, RankSortType sort,
                                         Callback<const ResultNormalRankList&> callback);

  // Developer operations: they set a count on the server and take its new totals. Only a server started for
  // development answers them; any other refuses them, and then nothing changes and `done` is not called. A negative
  // count, an unknown item or a currency that cannot be set sends nothing.
  static constexpr int kDevAllItemsCount = 9'999;
  void DevSetUserPossessionOf(PossessionType type, int value, const Callback<>& done);
  // A hero-part material or a part-making buff item.
  void DevSetCountHeroPartsConsumItem(int itemNumber, int count, const Callback<>& done);
  // Every material, buff item, relic, stone and soul stone of the configuration, and every multi-purpose point, to
  // kDevAllItemsCount.
  void DevSetCountAllItems(const Callback<>& done);
  void DevSetCountRelicItem(int itemNumber, int count, const Callback<>& done);
  void DevSetHeroSoulStoneCount(int heroNumber, int count, const Callback<>& done);
  void DevSetCountNineStoneCount(int itemNumber, int count, const Callback<>& done);
  // A multi-purpose point: jewel-draw coins, boss-dungeon coins (spent before the daily ones) or templar coins.
  void DevSetMultiPurposePoint(MultiPurposePoint kind, int count, const Callback<>& done);

  // Below, an operation marked "Silent" does not call back when a local check fails, and returns Dispatch::Silent;
  // the others answer the failure at once and return Dispatch::Answered. The account operations above answer every
  // local failure at once.

  // Heroes.
  int GetMainSelectedHeroCharNum() const;
  const UserGameHeroInfo* GetMainSelectedHeroChar() const;
  const UserGameHeroInfo* GetHeroCharInfo(int heroNumber) const;
  int GetHasActiveHeroCharNum() const;
  bool IsNeedHeroLevelUp() const;
  bool IsNeedHeroSkillLevelUp() const;
  Dispatch ExecuteMainSelectedHeroAsync(int heroNumber, Done callback);
  Dispatch ExecuteHeroLevelUpAsync(int heroNumber, Done callback);                       // Silent.
  Dispatch ExecuteHeroSkillLevelUpAsync(int heroNumber, int skillIndex, Done callback);  // Silent.

  // Hero parts and their materials.
  IUserHeroPartsItemInfo* GetHeroPartsItemInfo(int heroNumber, HeroPartsIDs partsId) const;
  IUserHeroPartsItemInfo* GetHeroPartsItemInfo(int itemNumber) const;
  void ForEachPartsItemList(const Callback<IUserHeroPartsItemInfo&>& action) const;
  IUserConsumableItem* GetConsumableItem(int itemNumber) const;
  int GetKeepPartsConsumItemCount() const;
  const HeroPartsItemConfig* FindNextMakeHeroPartsItem(int heroNumber, HeroPartsIDs partsId) const;
  bool IsNeedHeroCreatePartsItem() const;
  bool IsEnableCreatePartsItem(int heroNumber, HeroPartsIDs partsId) const;
  bool IsEnableCreatePartsItem(int heroNumber) const;
  bool IsEnableMakeHeroPartsItem(const HeroPartsItemConfig& item) const;
  bool IsEnableFullCheckMakeHeroPartsItem(const HeroPartsItemConfig& item) const;
  bool IsEnableHeroPartsItemUpgrade(const HeroPartsItemConfig& item) const;
  // The callback has false also for a failed attempt, whose materials are spent. Silent for a hero not owned.
  Dispatch ExecuteHeroPartItemCreateAsync(const HeroPartsItemConfig& item, const PartsMakeBuffItemConfig* buffItem,
                                          Done callback);
  Dispatch ExecuteHeroPartItemLevelUpAsync(const HeroPartsItemConfig& item, Done callback);

  // Relics.
  IUserRelicItem* GetRelicItem(int itemNumber) const;
  std::vector<IUserRelicItem*> GetRelicItemList() const;
  void ForEachRelicItemList(const Callback<IUserRelicItem&>& action) const;
  std::optional<RelicSlotInfo> GetAtRelicDeckSlot(int index) const;
  std::optional<RelicSlotInfo> GetAtRelicSlotWithItem(int itemNumber) const;
  bool IsNeedRelicItemGradeUp() const;
  bool IsEnableLevelUpRelicItemGrade(const RelicItemConfig& item) const;
  Dispatch ExecuteRelicItemGradeLevelUpAsync(const RelicItemConfig& item, Done callback);  // Silent.
  // nullptr empties the slot.
  Dispatch ExecuteEquipRelicItemAsync(int slotIndex, const RelicItemConfig* item, Done callback);  // Silent.
  // The slot that a fight can open by kills, or -1.
  int GetNextRelicSlotIndex() const;
  // Remembers the slot for the next normal-dungeon result.
  void ExecuteUnlockRelocSlot(int index, const Done& callback);

  // Stones.
  IUserNineStoneItem* GetNineStoneItem(int itemNumber) const;
  IUserNineStoneItem* GetNineStoneItemAtSlot(NineStoneIds id) const;
  void ForEachNineStoneItem(NineStoneIds id, const Callback<IUserNineStoneItem&>& action) const;
  void ForEachEquipNineStoneItem(const Callback<IUserNineStoneItem&>& action) const;
  int GetNineStoneBonusLineScore(NineStoneIds id) const;
  bool IsNeedNineStoneLevelUpOrGradeUp(std::optional<NineStoneIds> id = std::nullopt) const;
  Dispatch ExecuteNineStoneItemLevelUpAsync(int itemNumber, Done callback);
  Dispatch ExecuteNineStoneItemGradeUpAsync(int itemNumber, Done callback);
  Dispatch ExecuteNineStoneEquipAsync(int itemNumber, Done callback);

  // Templars.
  IUserTemplarsInfo* ActiveTemplars() const;
  Dispatch ExecuteTryTemplarsPointMultipleAsync(std::string signin, int point, bool usePoint, Done callback);

  // The normal dungeon.
  const PlayerNormalDungeonData& NormalDungeonData() const;
  const UserDungeonSigninInfo& UserDungeonSignin() const { return userDungeonSignin_; }
  Dispatch ExecuteEnterNormalDungeonAsync(Done callback);
  Dispatch ExecuteFightNormalDungeonResultAsync(const IFightRecord& fight, Done callback);

  // The boss dungeon.
  const PlayerBossDungeonData& BossDungeonData() const;
  int LastBossDungeonStageNum() const;
  // The day's coins plus the boss-coin points.
  int BossDungeonEnterCoin() const;
  // Fetches the dungeon's state once for each run, unless forced; once fetched it is Answered with true at once.
  Dispatch ExecuteEnterBossDungeonAsync(Done callback, bool force = false);
  void ExecuteBossDungeonSelectedStage(int stage, const Done& callback);
  Dispatch ExecuteEnterFightBossDungeonAsync(int bossStage, int level, Done callback);  // Silent.
  Dispatch ExecuteFightBossDungeonResultAsync(int bossStage, int level, bool clearLevel, const IFightRecord& fight,
                                              Done callback);  // Silent.
  Dispatch ExecuteFightBossDungeonSweepResultAsync(int bossStage, int level, int tryCount, const IFightRecord& fight,
                                                   Done callback);            // Silent.
  Dispatch ExecuteBuyBossDungeonEnterCoinAsync(int tryCount, Done callback);  // Silent.

  // The gold dungeon.
  const PlayerGoldDungeonData& GoldDungeonData() const;
  bool IsEnableBuyGoldDungeonTicket(int index) const;
  Dispatch ExecuteEnterGoldDungeonAsync(Done callback);
  Dispatch ExecuteEnterFightGoldDungeonAsync(int index, Done callback);                              // Silent.
  Dispatch ExecuteFightGoldDungeonResultAsync(int index, const IFightRecord& fight, Done callback);  // Silent.
  Dispatch ExecuteBuyGoldDungeonEnterCoinAsync(int index, Done callback);                            // Silent.

  // Fight items. All but the purchase answer before they return. The purchase is silent outside a fight or when the
  // fight cannot pay; once it is Sent (the purchase, or the batch of uses that goes before it) it answers false also
  // for a failed batch.
  IUserFightUsingItem* GetFightUsingItem(int itemNumber) const;
  IUserFightBuffItem* GetFightBuffItem(int itemNumber) const;
  void ForEachFightUsingItem(const Callback<IUserFightUsingItem&>& action) const;
  void ForEachFightBuffItem(const Callback<IUserFightBuffItem&>& action) const;
  void ExecuteFireUseUsingItem(int itemNumber, int count, const Done& callback);
  void ExecuteFireUseBuffItem(int itemNumber, int count, const Done& callback);
  // Switching an item on switches the others of its type off.
  void ExecuteFightUsingItemOnOff(IUserFightUsingItem& item, bool use, const Done& callback);
  void OnFightBuffItemTimeLimitCheck();
  // Silent when its own checks fail before anything is sent. Unlike the other silent operations, it answers false
  // once it has begun: when the batch of fight-item uses that it sends first fails, or when the fight can no longer
  // pay once that batch is through, though neither sends the purchase. Answered when there is no server, also for the
  // batch.
  Dispatch ExecuteBuyFightShopItemAsync(IFightRecord& fight, const ShopItemConfig& product, Done callback);  // Silent.

  // Gacha. A result is nullptr on failure and lives only during the callback.
  IUserGachaInfo& GachaInfo() const;
  bool IsEnableTryNineStoneGacha(bool isDefault) const;
  bool IsEnableTryRelicGoldGacha() const;
  bool IsEnableTryRelicJewelGacha(bool usingFreeCoin) const;
  Dispatch ExecuteTryNineStoneGachaAsync(bool isDefaultGacha, Callback<const NetGachaOpenResult*> callback);
  Dispatch ExecuteTryRelicGachaAsync(bool isJewelGacha, bool usingFreeCoin,
                                     Callback<const NetGachaOpenResult*> callback);
  Dispatch ExecuteTryTodayRelicGachaRefreshAsync(Done callback);                               // Silent.
  Dispatch ExecuteTryTodayStoneGachaRefreshAsync(Done callback);                               // Silent.
  Dispatch ExecuteTryTodayRelicGachaAsync(Callback<const NetTodayGachaOpenResult*> callback);  // Silent.
  Dispatch ExecuteTryTodayStoneGachaAsync(Callback<const NetTodayGachaOpenResult*> callback);  // Silent.

  // The chest, login rewards, adverts and quests.
  IUserChestInfo& ChestInfo() const;
  IUserDailyRewardInfo& DailyRewardsInfo() const;
  bool IsNeedDailyReward() const;
  IUserEventLoginInfo* GetEventLoginInfo(int group) const;
  IUserAdvertisementInfo* GetAdvertisementInfo(int uniqNumber) const;
  IUserQuestInfo* GetQuestInfo(int group, int sequence) const;
  IUserQuestGroupInfo* GetQuestGroup(int group) const;
  Dispatch ExecuteUpdateChestAsync(Done callback);  // Silent.
  // Only marks its events: the screen fires them when it has shown the rewards.
  Dispatch ExecuteOpenChestAsync(Callback<const NetChestOpenResult*> callback);
  // Claims the day after the last one claimed, whichever is passed.
  Dispatch ExecuteReceiveDailyRewardAsync(int sequence, Done callback);  // Silent.
  // Silent for an advert without a record; one not available now calls back false.
  Dispatch ExecuteRewardAdvertisementAsync(const AdvertisementConfig& advert, Done callback);
  Dispatch ExecuteTryEventLoginRewardAsync(int group, Done callback);
  Dispatch ExecuteTryQuestCompleteAsync(int group, int sequence, Done callback);  // Silent.
  Dispatch ExecuteTryQuestGroupCompleteAsync(int group, Done callback);           // Silent.

  // Achievements.
  UserAchievementsDataList& Achievements() const;
  Dispatch ExecuteAchievementsUpdateAsync(std::vector<NetAchievementUpdate> updates, Done callback);
  Dispatch ExecuteCompletedAchievementsAsync(const UserAchievementsData& achievement, Done callback);  // Silent.
  // Claims those that are claimable and answers their summed rewards, or nullptr.
  Dispatch ExecuteCompletedAllAchievementsAsync(const std::vector<const UserAchievementsData*>& achievements,
                                                Callback<const std::vector<QORRewardInfo>*> callback);

  // The shop and the steps of a store purchase.
  IUserShopBuyItemInfo* GetShopProduct(int product) const;
  int UpdateShopDataCount() const { return updateShopDataCount_; }
  Dispatch ExecuteUpdateShopPageDataAsync(Done callback);
  Dispatch ExecuteShopBuyItemNonCashAsync(const ShopItemConfig& product, Callback<SHOP_BUY_ITEM_ERROR_CODE> callback);
  Dispatch ExecuteBeginPurchaseAsync(int product, Callback<const ClinetResultPurchasePayload&> callback);
  Dispatch ExecuteProcessPurchaseAsync(int product, std::string devPayload, const ApplePurchaseReceipt* apple,
                                       const GooglePurchaseReceipt* google,
                                       Callback<SHOP_BUY_ITEM_ERROR_CODE> callback);
  Dispatch ExecuteFailedPurchaseAsync(int product, IAP_EERROR reason, Callback<SHOP_BUY_ITEM_ERROR_CODE> callback);
  Dispatch ExecuteTryRestorePurchaseAsync(const GooglePurchaseReceipt& google,
                                          Callback<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> callback);  // Silent.

  // Mail.
  bool IsNeedOpenMailBox() const;
  void ForEachMailBox(const Callback<IUserMailBoxInfo&>& action) const;
  // Takes the new-mail count; it has no callback.
  Dispatch ExecuteUserMailBoxCountAsyc();
  Dispatch ExecuteUpdateUserMailBoxAsync(Done callback);
  Dispatch ExecuteConfirmMailBoxAsync(int64_t mailNumber, Done callback);

 private:
  UserFightBuffItem* FindFightBuffItem(int itemNumber) override;
  UserFightUsingItem* FindFightUsingItem(int itemNumber) override;
  void CheckDeleteUsingItem(int itemNumber) override;
  void CheckDeleteBuffItem(int itemNumber) override;
  Dispatch ExecuteUseItemSyncAsyc(std::vector<NetUserItemInfo> items, BatchCallback callback) override;

  // Defined in net/client/Operation.h.
  template <class Query, class Result, class Handler>
  Dispatch Send(void (IDataSyncProvider::*operation)(const Query&, Callback<const Result*>), const Query& query,
                Handler handler, bool showMessage = true);
  template <class Query, class Result, class Apply>
  Dispatch Run(void (IDataSyncProvider::*operation)(const Query&, Callback<const Result*>), const Query& query,
               Done callback, Apply apply);

  void Fire(EventType type) { events_.OnNeedUpdate(type).OnFire(); }
  // Take a reply's currency totals and, when there were any, fire or mark UpdatePossessions.
  void FirePossessions(const std::map<int, int>& totals);
  void MarkPossessions(const std::map<int, int>& totals);
  void ResetRunCounters();
  Dispatch BuyFightShopItem(IFightRecord& fight, int productId, Done callback);
  void StoreBoughtItems(const std::vector<NetUserItemInfo>& items);
  void DevSetCount(RewardItemType type, int identity, int count, const Callback<>& done);
  void ApplyDevCounts(const ResultDevSetCount& result);
  Dispatch RefreshTodayGacha(UserTodayGachaInfo& gacha, Done callback);
  Dispatch TryTodayGacha(UserTodayGachaInfo& gacha, Callback<const NetTodayGachaOpenResult*> callback);

  void ShowMessage(std::string_view key);
  bool KnownItems(const std::vector<NetUserItemInfo>& items) const;

  NetClientHooks hooks_;
  NetClientEvents events_;
  Event<int> onReChargeSpinCount_;
  std::map<LoginProvider, std::unique_ptr<ILoginProvider>> loginProviders_;
  std::unique_ptr<IDataSyncProvider> provider_;
  std::unique_ptr<UserGameDbSetAccessHelper> db_;
  FightItemNetSyncLogic fightItemSync_;
  // Replies that belong to an earlier initialisation are dropped with it.
  Lifetime run_;
  // Read as null once their services are gone, also when a reply arrives during a restart.
  InterfaceHandle<IAchievementListener> achievementListener_;
  InterfaceHandle<IGameServiceListener> gameServiceListener_;
  UserDungeonSigninInfo userDungeonSignin_;
  DungeonIds currentDungeon_ = DungeonIds::None;
  NetTransfeErrorCode lastSyncError_ = NetTransfeErrorCode::VAILD;
  DateTime applicationPauseTime_;
  DateTime updateUserMailCountTime_;
  int enterMainSceneCount_ = 0;
  int readyOpenRelicSlotIndex_ = -1;
  int updateBossDungeonCount_ = 0;
  int updateShopDataCount_ = 0;
  bool isActiveLogic_ = false;
  bool isApplicationPause_ = false;
  // From a restart request to the next Initialize. The provider is kept, for closing screens still read its database.
  bool isRestarting_ = false;
};

}  // namespace morvane

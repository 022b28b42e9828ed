// The operations of the game server. Client and server both take an operation's path and its record types from here.
#pragma once

#include <string_view>

#include "net/wire/Wire.h"

namespace morvane {

// An HTTPS POST whose body is a QueryType and whose reply is a ResultType, both as JSON.
template <class QueryType, class ResultType>
struct Operation {
  using Query = QueryType;
  using Result = ResultType;

  // MakeWireCall copies the path into the request, but its reply handler keeps this view for the
  // error log. The text therefore has to outlive the request, as the string literals below do.
  std::string_view Path;
  bool Token = true;        // Needs the bearer token.
  bool Background = false;  // Does not show the busy screen.
  // Counts tries after the first one: the token renewal sets 0 and still goes out once.
  // MakeWireCall passes the number on unchanged.
  int Retries = 1;
};

// A table of constants with no state. An entry binds a path to its two record types, and
// MakeWireCall deduces both types from the entry alone, so a query or callback of another type
// fails to compile unless it converts. Designated initialisers must follow the order of the
// fields, and a field left out keeps its default: an entry with just a path needs the token, shows
// the busy screen and has one retry.
struct Api {
  // Names one request across its re-sends. The server answers a repeat with the reply it gave the first time.
  static constexpr std::string_view kRequestIdHeader = "X-Request-Id";

  // Needs no token, since the client sends it to learn the server address and the accepted
  // version, which comes before signing in.
  static constexpr Operation<ReqTransferServerInfo, RecvTransferGameServerServerInfo> kServerInfo{
      .Path = "/api/ServerInfo/GetInfo", .Token = false};
  // Works without the bearer token, because that is the very thing being replaced; the account
  // number and password in the body take its place. It runs behind the screen and is not repeated.
  static constexpr Operation<QueryTokenRevalidate, ResultTokenRevalidate> kTokenRevalidate{
      .Path = "/api/token/revalidate", .Token = false, .Background = true, .Retries = 0};
  // The step that hands out the token, so it cannot require one. Registration below is in the same
  // position.
  static constexpr Operation<QueryPreLogin, ResultPreLogin> kPreLogin{
      .Path = "/api/login/prelogin", .Token = false, .Retries = 3};
  // Unlike the pre-login, this keeps the default Token = true, so it can go out only after the
  // pre-login has supplied a token. Its reply holds the player's whole state.
  static constexpr Operation<QueryLogin, ResultGetUserDbSet> kLogin{.Path = "/api/login/login", .Retries = 3};
  // A re-send matters here when the first reply was lost: the request id lets the server return
  // the account it already made instead of making another.
  static constexpr Operation<QueryRegisterPlayer, ResultRegisterUser> kRegisterUserAccount{
      .Path = "/api/register/reguser", .Token = false};
  // This and the other upgrades keep the single default retry. The repeat carries the same request
  // id, so it is answered with the first reply and not applied as a second level.
  static constexpr Operation<QueryRelicGradeLevelUp, ResultRelicGradeLevelUp> kRelicItemGradeLevelUp{
      .Path = "/api/relic/levelup"};
  static constexpr Operation<QueryRelicItemSlotUpdate, ResultRelicItemSlotUpdate> kEquipRelicItem{
      .Path = "/api/relic/equip"};
  static constexpr Operation<QueryHeroMainSelect, ResultHeroMainSelect> kMainSelectedHero{.Path = "/api/hero/selected"};
  static constexpr Operation<QueryHeroLevelUp, ResultHeroLevelUp> kHeroLevelUp{.Path = "/api/hero/levelup"};
  static constexpr Operation<QueryHeroSkillLevelUp, ResultHeroSkillLevelUp> kHeroSkillLevelUp{
      .Path = "/api/hero/skill-levelup"};
  static constexpr Operation<QueryHeroPartsItemCreate, ResponseHeroPartsItemCreate> kHeroPartItemCreate{
      .Path = "/api/parts/create"};
  static constexpr Operation<QueryPartsItemLevelUp, ResultPartsItemLevelUp> kHeroPartItemLevelUp{
      .Path = "/api/parts/levelup"};
  // The reply carries a Signin text that the result request below sends back. A fight's entry and
  // its result are thus a pair, and the text has to be kept for the whole fight.
  static constexpr Operation<QueryrNormalDungeonEnter, ResultNormalDungeonEnter> kEnterNormalDungeon{
      .Path = "/api/fight/normaldg/enter", .Retries = 2};
  static constexpr Operation<QueryFightNormalResult, ResultFightNormalResult> kFightNormalDungeonResult{
      .Path = "/api/fight/normaldg/result", .Retries = 2};
  static constexpr Operation<QueryFightShopItemBuy, ResultFightShopItemBuy> kBuyFightShopItem{
      .Path = "/api/fight/shop/buy"};
  // Used in the middle of a fight, so it leaves the busy screen off. The three retries do no harm,
  // because the body states the counts that remain and not an amount to subtract.
  static constexpr Operation<QueryFightItemUse, ResultFightItemUse> kFightUseItemList{
      .Path = "/api/fight/shop/useitem", .Background = true, .Retries = 3};
  static constexpr Operation<QueryBossDungeonInfo, ResultBossDungeonInfo> kGetBossDungeonInfo{
      .Path = "/api/fight/bossdg/dungeon", .Retries = 2};
  static constexpr Operation<QueryBossDungeonEnter, ResultBossDungeonEnter> kEnterFightBossDungeon{
      .Path = "/api/fight/bossdg/enter", .Retries = 2};
  // Shares both record types with the sweep entry below. The compiler cannot notice if one is used
  // for the other; the path and the number of retries are the only differences.
  static constexpr Operation<QueryFightBossResult, ResultFightBossResult> kFightBossDungeonNormalResult{
      .Path = "/api/fight/bossdg/result", .Retries = 2};
  static constexpr Operation<QueryFightBossResult, ResultFightBossResult> kFightBossDungeonSweepResult{
      .Path = "/api/fight/bossdg/sweepresult"};
  static constexpr Operation<QueryBuyBossEnterCoin, ResultBuyBossEnterCoin> kBuyBossDungeonEnterCoin{
      .Path = "/api/fight/bossdg/buyecoin"};
  // Takes the same query as the entry request below, a stage index. The path decides whether the
  // server describes the dungeon or enters it, and the result types differ, so a callback for one
  // does not fit the other.
  static constexpr Operation<QueryGoldDungeonEnter, ResultGoldDungeonInfo> kGetGoldDungeonInfo{
      .Path = "/api/fight/golddg/dungeon", .Retries = 2};
  static constexpr Operation<QueryGoldDungeonEnter, ResultGoldDungeonEnter> kEnterFightGoldDungeon{
      .Path = "/api/fight/golddg/enter", .Retries = 2};
  // Has one retry more than the normal and boss results, which have two.
  static constexpr Operation<QueryFightGoldResult, ResultFightGoldResult> kFightGoldDungeonResult{
      .Path = "/api/fight/golddg/result", .Retries = 3};
  static constexpr Operation<QueryBuyGoldEnterCoin, ResultBuyGoldEnterCoin> kBuyGoldDungeonEnterCoin{
      .Path = "/api/fight/golddg/buyecoin"};
  static constexpr Operation<QueryAchievementsUpdate, ResultAchievementsUpdate> kAchievementsUpdate{
      .Path = "/api/achievements/update", .Retries = 3};
  static constexpr Operation<QueryAchievementsCompleted, ResultAchievementsCompleted> kCompletedAchievements{
      .Path = "/api/achievements/complete"};
  // Returns the same record as the request for a single achievement, so one handler can serve
  // both.
  static constexpr Operation<QueryAchievementsAllCompleted, ResultAchievementsCompleted> kAllCompletedAchievements{
      .Path = "/api/achievements/allcomplete"};
  static constexpr Operation<QueryDailyReceiveReward, ResultDailyReceiveReward> kReceiveDailyReward{
      .Path = "/api/dailyreward/tryreceive"};
  static constexpr Operation<QueryRewardAdvertisement, ResultRewardAdvertisement> kRewardAdvertisement{
      .Path = "/api/advertisement/reward"};
  static constexpr Operation<QueryNormalRankList, ResultNormalRankList> kGetNormalFightRank{
      .Path = "/api/rank-service/default"};
  static constexpr Operation<QueryNineStoneLevelUp, ResultNineStoneLevelUp> kNineStoneItemLevelUp{
      .Path = "/api/ninestone/level-up"};
  static constexpr Operation<QueryNineStoneGradeUp, ResultNineStoneGradeUp> kNineStoneItemGradeUp{
      .Path = "/api/ninestone/grade-up"};
  static constexpr Operation<QueryNineStoneEquip, ResultQueryNineStoneEquip> kNineStoneEquip{
      .Path = "/api/ninestone/slot-equip"};
  static constexpr Operation<QueryOpenChest, ResultOpenChest> kOpenChest{.Path = "/api/chest/open"};
  static constexpr Operation<QueryUpdateChest, ResultUpdateChest> kUpdateChest{.Path = "/api/chest/update"};
  static constexpr Operation<QueryTryNineStoneGacha, ResultTryNineStoneGacha> kTryNineStoneGacha{
      .Path = "/api/gacha/ninestone"};
  static constexpr Operation<QueryTryRelicGacha, ResultTryRelicGacha> kTryRelicGacha{.Path = "/api/gacha/relic"};
  static constexpr Operation<QueryTryTodayGachaRefresh, ResultTryTodayGachaRefresh> kTryTodayGachaRefresh{
      .Path = "/api/gacha/todayrefresh"};
  static constexpr Operation<QueryTryTodayGacha, ResultTryTodayGacha> kTryTodayGacha{.Path = "/api/gacha/todaygacha"};
  static constexpr Operation<QueryUserNicknameUpdate, ResultUserNicknameUpdate> kModifyUserNickName{
      .Path = "/api/userinfo/modify-name"};
  static constexpr Operation<QueryGetUserMail, ResultGetUserMail> kUpdateUserMailBox{.Path = "/api/mailbox/getall"};
  static constexpr Operation<QueryConfirmMail, ResultConfirmMail> kConfirmMailBox{.Path = "/api/mailbox/confirm"};
  static constexpr Operation<QueryGetCountMailBox, ResultGetMailBoxCount> kUserMailBoxCount{.Path =
                                                                                                "/api/mailbox/count"};
  static constexpr Operation<QueryUseCoupon, ResultUseCoupon> kUseCoupon{.Path = "/api/coupon/use"};
  static constexpr Operation<QueryTryUpdateShopPageData, ResultTryUpdateShopPageData> kUpdateShopPageData{
      .Path = "/api/shopdata/update"};
  // This entry is for purchases without cash. Cash purchases go through the payload, purchase,
  // cancel and restore entries that follow, each with its own pair of record types.
  static constexpr Operation<QueryTryBuyShopItemNoCash, ResultTryBuyShopItemNoCash> kBuyShopItem{
      .Path = "/api/shop/buy-nonecash"};
  // The four cash purchase entries keep the defaults: they need the token, show the busy screen
  // and are retried once.
  static constexpr Operation<QueryPurchasePayload, ResultPurchasePayload> kBeginPurchase{.Path = "/api/shop/payload"};
  static constexpr Operation<QueryProcessPurchase, ResultProcessPurchase> kProcessPurchase{.Path =
                                                                                               "/api/shop/purchase"};
  static constexpr Operation<QueryCancelledPurchase, ResultCancelledPurchase> kCancelledPurchase{
      .Path = "/api/shop/cancel"};
  static constexpr Operation<QueryRestorePurchase, ResotreRestorePurchase> kRestorePurchase{.Path =
                                                                                                "/api/shop/restore"};
  static constexpr Operation<QueryTryEventLoginReward, ResultTryEventLoginReward> kTryEventLoginReward{
      .Path = "/api/eventlogin/reward"};
  static constexpr Operation<QueryTryQuestComplete, ResultQuestComplete> kTryQuestComplete{.Path =
                                                                                               "/api/quest/complete"};
  static constexpr Operation<QueryTryQuestGroupComplete, ResultQuestGroupComplete> kTryQuestGroupComplete{
      .Path = "/api/quest/complete-group"};
  static constexpr Operation<QueryTemplarsPointMultiple, ResultTemplarsPointMultiple> kTryTemplarsPointMultiple{
      .Path = "/api/templars/multiple"};
  static constexpr Operation<QueryFightOtherUserInfo, ResultFightOtherUserInfo> kTryGetOtherUserInfo{
      .Path = "/api/userinfo/other"};

  // Only a server started for development has these.
  static constexpr Operation<QueryDevSetCount, ResultDevSetCount> kDevSetCount{.Path = "/api/dev/set-count"};
  // Shares its result type with kDevSetCount, but its query holds a single number and names no
  // item.
  static constexpr Operation<QueryDevSetAllCounts, ResultDevSetCount> kDevSetAllCounts{.Path = "/api/dev/set-all"};
};

}  // namespace morvane

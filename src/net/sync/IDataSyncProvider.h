// The seam between the operation layer and the game server. An operation sends its query record and hands back the
// reply's record as it came, or nullptr when no readable reply came; checking and applying it is the caller's work.
#pragma once

#include <memory>

#include "net/login/ILoginProvider.h"
#include "net/player/ResultGoldDungeonInfoForClient.h"
#include "net/transport/WireCall.h"

namespace morvane {

class GameData;
struct UserNetDbSet;

// The provider's own answer to a login. It never travels.
struct ResultLogin : ISyncResult {
  // The provider's player database; null on failure.
  UserNetDbSet* DbContext = nullptr;
  int UserMailBoxCount = 0;
};

class IDataSyncProvider {
 public:
  virtual ~IDataSyncProvider() = default;

  // Loads the stored account.
  virtual void TryInit(GameData& gameData) = 0;
  // The sign-in kind of the stored account; None while there is no usable one.
  virtual LoginProvider UserCurrentLoginType() const = 0;
  bool IsNeedRegisterOrFindAccount() const { return UserCurrentLoginType() == LoginProvider::None; }

  // These two call back exactly once, with code 0 on failure, unless they opened the fatal error screen.
  virtual void TryLogin(ILoginProvider& provider, ResultCallback<ResultLogin> callback) = 0;
  virtual void ExecRegisterUserAccount(ILoginProvider& provider, ResultCallback<ResultRegisterUser> callback) = 0;

  virtual void UpdateFrame(float /*deltaTime*/) {}
  virtual void NotifyFocus(bool /*focus*/) {}
  virtual void NotifyPause(bool /*pause*/) {}

  // These two join the reply with the slots that the client rolls. The first calls back only on success.
  virtual void ExecuteGetGoldDungeonInfo(const QueryGoldDungeonEnter& query,
                                         ResultCallback<ResultGoldDungeonInfoForClient> callback) = 0;
  virtual void ExecuteFightGoldDungeonResult(const QueryFightGoldResult& query,
                                             ResultCallback<ResultFightGoldResult> callback) = 0;

  // Each row is: void name(const Query& query, ResultCallback<Result> callback).
#define MORVANE_OPERATION(name, operation)                                                                   \
  void name(const decltype(operation)::Query& query, ResultCallback<decltype(operation)::Result> callback) { \
    Send(MakeWireCall(operation, query, std::move(callback)));                                               \
  }
  MORVANE_OPERATION(ExecuteRelicItemGradeLevelUp, Api::kRelicItemGradeLevelUp)
  MORVANE_OPERATION(ExecuteEquipRelicItem, Api::kEquipRelicItem)
  MORVANE_OPERATION(ExecuteMainSelectedHero, Api::kMainSelectedHero)
  MORVANE_OPERATION(ExecuteHeroLevelUp, Api::kHeroLevelUp)
  MORVANE_OPERATION(ExecuteHeroSkillLevelUp, Api::kHeroSkillLevelUp)
  MORVANE_OPERATION(ExecuteHeroPartItemCreate, Api::kHeroPartItemCreate)
  MORVANE_OPERATION(ExecuteHeroPartItemLevelUp, Api::kHeroPartItemLevelUp)
  MORVANE_OPERATION(ExecuteEnterNormalDungeon, Api::kEnterNormalDungeon)
  MORVANE_OPERATION(ExecuteFightNormalDungeonResult, Api::kFightNormalDungeonResult)
  MORVANE_OPERATION(ExecuteBuyFightShopItem, Api::kBuyFightShopItem)
  MORVANE_OPERATION(ExecuteFightUseItemList, Api::kFightUseItemList)
  MORVANE_OPERATION(ExecuteGetBossDungeonInfo, Api::kGetBossDungeonInfo)
  MORVANE_OPERATION(ExecuteEnterFightBossDungeon, Api::kEnterFightBossDungeon)
  MORVANE_OPERATION(ExecuteFightBossDungeonNormalResult, Api::kFightBossDungeonNormalResult)
  MORVANE_OPERATION(ExecuteFightBossDungeonSweepResult, Api::kFightBossDungeonSweepResult)
  MORVANE_OPERATION(ExecuteBuyBossDungeonEnterCoin, Api::kBuyBossDungeonEnterCoin)
  MORVANE_OPERATION(ExecuteEnterFightGoldDungeon, Api::kEnterFightGoldDungeon)
  MORVANE_OPERATION(ExecuteBuyGoldDungeonEnterCoin, Api::kBuyGoldDungeonEnterCoin)
  MORVANE_OPERATION(ExecuteAchievementsUpdate, Api::kAchievementsUpdate)
  MORVANE_OPERATION(ExecuteCompletedAchievements, Api::kCompletedAchievements)
  MORVANE_OPERATION(ExecuteAllCompletedAchievements, Api::kAllCompletedAchievements)
  MORVANE_OPERATION(ExecuteReceiveDailyReward, Api::kReceiveDailyReward)
  MORVANE_OPERATION(ExecuteRewardAdvertisement, Api::kRewardAdvertisement)
  MORVANE_OPERATION(ExecuteGetNormalFightRank, Api::kGetNormalFightRank)
  MORVANE_OPERATION(ExecuteNineStoneItemLevelUp, Api::kNineStoneItemLevelUp)
  MORVANE_OPERATION(ExecuteNineStoneItemGradeUp, Api::kNineStoneItemGradeUp)
  MORVANE_OPERATION(ExecuteNineStoneEquip, Api::kNineStoneEquip)
  MORVANE_OPERATION(ExecuteOpenChest, Api::kOpenChest)
  MORVANE_OPERATION(ExecuteUpdateChest, Api::kUpdateChest)
  MORVANE_OPERATION(ExecuteTryNineStoneGacha, Api::kTryNineStoneGacha)
  MORVANE_OPERATION(ExecuteTryRelicGacha, Api::kTryRelicGacha)
  MORVANE_OPERATION(ExecuteTryTodayGachaRefresh, Api::kTryTodayGachaRefresh)
  MORVANE_OPERATION(ExecuteTryTodayGacha, Api::kTryTodayGacha)
  MORVANE_OPERATION(ExecuteModifyUserNickName, Api::kModifyUserNickName)
  MORVANE_OPERATION(ExecuteUpdateUserMailBox, Api::kUpdateUserMailBox)
  MORVANE_OPERATION(ExecuteConfirmMailBox, Api::kConfirmMailBox)
  MORVANE_OPERATION(ExecuteUserMailBoxCount, Api::kUserMailBoxCount)
  MORVANE_OPERATION(ExecuteUseCoupon, Api::kUseCoupon)
  MORVANE_OPERATION(ExecuteUpdateShopPageData, Api::kUpdateShopPageData)
  MORVANE_OPERATION(ExecuteBuyShopItem, Api::kBuyShopItem)
  MORVANE_OPERATION(ExecuteBeginPurchase, Api::kBeginPurchase)
  MORVANE_OPERATION(ExecuteProcessPurchase, Api::kProcessPurchase)
  MORVANE_OPERATION(ExecuteCancelledPurchase, Api::kCancelledPurchase)
  MORVANE_OPERATION(ExecuteRestorePurchase, Api::kRestorePurchase)
  MORVANE_OPERATION(ExecuteTryEventLoginReward, Api::kTryEventLoginReward)
  MORVANE_OPERATION(ExecuteTryQuestComplete, Api::kTryQuestComplete)
  MORVANE_OPERATION(ExecuteTryQuestGroupComplete, Api::kTryQuestGroupComplete)
  MORVANE_OPERATION(ExecuteTryTemplarsPointMultiple, Api::kTryTemplarsPointMultiple)
  MORVANE_OPERATION(ExecuteTryGetOtherUserInfo, Api::kTryGetOtherUserInfo)
  MORVANE_OPERATION(ExecuteDevSetCount, Api::kDevSetCount)
  MORVANE_OPERATION(ExecuteDevSetAllCounts, Api::kDevSetAllCounts)
#undef MORVANE_OPERATION

 protected:
  virtual void Send(WireCall call) = 0;
};

namespace SyncProviderExtensions {

// The provider that talks to the game server.
std::unique_ptr<IDataSyncProvider> GetDataSyncProvider();

}  // namespace SyncProviderExtensions
}  // namespace morvane

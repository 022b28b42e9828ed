#include "net/client/NetClientLogic.h"

#include "net/client/IFightRecord.h"
#include "net/client/PlayerListeners.h"
#include "net/iap/PurchaseReceipts.h"
#include "net/login/ILoginProvider.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/sync/IDataSyncProvider.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

template <class Callback, class... Args>
void Answer(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

NetClientLogic::NetClientLogic() : db_(std::make_unique<UserGameDbSetAccessHelper>()), fightItemSync_(*this) {}

NetClientLogic::~NetClientLogic() = default;

// not yet: the operations below answer false and change nothing until they are built.

void NetClientLogic::Initialize(const Done& callback) { Answer(callback, false); }
void NetClientLogic::Initialize(std::unique_ptr<IDataSyncProvider> provider, const Done& callback) {
  provider_ = std::move(provider);
  Answer(callback, false);
}
void NetClientLogic::OnFireRestartApplication() {}
void NetClientLogic::Update() {}
void NetClientLogic::OnFocusChanged(bool) {}
void NetClientLogic::OnPauseChanged(bool pause) { isApplicationPause_ = pause; }

void NetClientLogic::CheckNotifyEventByReward(const std::vector<QORRewardInfo>&) {}
NetClientEventHandler* NetClientLogic::CheckNotifyEventByReward(const QORRewardInfo&) { return nullptr; }

bool NetClientLogic::IsValidResult(std::optional<int> errorNum, bool) { return errorNum == 1; }

void NetClientLogic::TryConnectionServer(Done callback) { Answer(callback, false); }
bool NetClientLogic::IsNeedRegisterOrFindAccount() const { return true; }
LoginProvider NetClientLogic::UserCurrentLoginType() const { return LoginProvider::None; }
ILoginProvider* NetClientLogic::GetLoginProvider(LoginProvider) { return nullptr; }
void NetClientLogic::ExecUserAccountLogin(LoginProvider, Callback<ILoginProvider*, bool> callback) {
  Answer(callback, nullptr, false);
}
void NetClientLogic::ExecRegisterUserAccountAsync(LoginProvider, Done callback) { Answer(callback, false); }
void NetClientLogic::TryUserLoginAsync(Done callback) { Answer(callback, false); }

void NetClientLogic::OnEnterMainScene() { ++enterMainSceneCount_; }

const UserInfo* NetClientLogic::AppUserInfo() const { return nullptr; }
std::string NetClientLogic::UserNickname() const { return db_->UserGameInfo().NickName; }
bool NetClientLogic::IsUpdateableUserNickName() const { return false; }
int NetClientLogic::GetUserPossessionOf(PossessionType) const { return 0; }
int NetClientLogic::GetUserMultiPointOf(MultiPurposePoint) const { return 0; }
void NetClientLogic::RemoveDeviceData() {}
void NetClientLogic::ExecuteModifyUserNickNameAsync(std::string, Callback<MODIFY_NICKNAME_RESULT> callback) {
  Answer(callback, MODIFY_NICKNAME_RESULT::INVAILD);
}
void NetClientLogic::ExecuteUsingCouponAsyc(std::string, Callback<COUPON_USE_RESULT>) {}
void NetClientLogic::ExecuteGetOtherUserInfoAsync(int64_t, Callback<const NetFightOtherUserInfo*> callback) {
  Answer(callback, nullptr);
}
void NetClientLogic::ExecuteGetNormalRankListAsync(RankType, RankSortType, Callback<const ResultNormalRankList&>) {}

int NetClientLogic::GetMainSelectedHeroCharNum() const { return 0; }
const UserGameHeroInfo* NetClientLogic::GetMainSelectedHeroChar() const { return nullptr; }
const UserGameHeroInfo* NetClientLogic::GetHeroCharInfo(int) const { return nullptr; }
int NetClientLogic::GetHasActiveHeroCharNum() const { return 0; }
bool NetClientLogic::IsNeedHeroLevelUp() const { return false; }
bool NetClientLogic::IsNeedHeroSkillLevelUp() const { return false; }
void NetClientLogic::ExecuteMainSelectedHeroAsync(int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteHeroLevelUpAsync(int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteHeroSkillLevelUpAsync(int, int, Done callback) { Answer(callback, false); }

IUserHeroPartsItemInfo* NetClientLogic::GetHeroPartsItemInfo(int, HeroPartsIDs) const { return nullptr; }
IUserHeroPartsItemInfo* NetClientLogic::GetHeroPartsItemInfo(int) const { return nullptr; }
void NetClientLogic::ForEachPartsItemList(const Callback<IUserHeroPartsItemInfo&>&) const {}
IUserConsumableItem* NetClientLogic::GetConsumableItem(int) const { return nullptr; }
int NetClientLogic::GetKeepPartsConsumItemCount() const { return 0; }
const HeroPartsItemConfig* NetClientLogic::FindNextMakeHeroPartsItem(int, HeroPartsIDs) const { return nullptr; }
bool NetClientLogic::IsNeedHeroCreatePartsItem() const { return false; }
bool NetClientLogic::IsEnableCreatePartsItem(int, HeroPartsIDs) const { return false; }
bool NetClientLogic::IsEnableCreatePartsItem(int) const { return false; }
bool NetClientLogic::IsEnableMakeHeroPartsItem(const HeroPartsItemConfig&) const { return false; }
bool NetClientLogic::IsEnableFullCheckMakeHeroPartsItem(const HeroPartsItemConfig&) const { return false; }
bool NetClientLogic::IsEnableHeroPartsItemUpgrade(const HeroPartsItemConfig&) const { return false; }
void NetClientLogic::ExecuteHeroPartItemCreateAsync(const HeroPartsItemConfig&, const PartsMakeBuffItemConfig*,
                                                    Done callback) {
  Answer(callback, false);
}
void NetClientLogic::ExecuteHeroPartItemLevelUpAsync(const HeroPartsItemConfig&, Done callback) {
  Answer(callback, false);
}

IUserRelicItem* NetClientLogic::GetRelicItem(int) const { return nullptr; }
std::vector<IUserRelicItem*> NetClientLogic::GetRelicItemList() const { return {}; }
void NetClientLogic::ForEachRelicItemList(const Callback<IUserRelicItem&>&) const {}
std::optional<RelicSlotInfo> NetClientLogic::GetAtRelicDeckSlot(int) const { return std::nullopt; }
std::optional<RelicSlotInfo> NetClientLogic::GetAtRelicSlotWithItem(int) const { return std::nullopt; }
bool NetClientLogic::IsNeedRelicItemGradeUp() const { return false; }
bool NetClientLogic::IsEnableLevelUpRelicItemGrade(const RelicItemConfig&) const { return false; }
void NetClientLogic::ExecuteRelicItemGradeLevelUpAsync(const RelicItemConfig&, Done callback) {
  Answer(callback, false);
}
void NetClientLogic::ExecuteEquipRelicItemAsync(int, const RelicItemConfig*, Done callback) { Answer(callback, false); }
int NetClientLogic::GetNextRelicSlotIndex() const { return -1; }
void NetClientLogic::ExecuteUnlockRelocSlot(int, const Done& callback) { Answer(callback, false); }

IUserNineStoneItem* NetClientLogic::GetNineStoneItem(int) const { return nullptr; }
IUserNineStoneItem* NetClientLogic::GetNineStoneItemAtSlot(NineStoneIds) const { return nullptr; }
void NetClientLogic::ForEachNineStoneItem(NineStoneIds, const Callback<IUserNineStoneItem&>&) const {}
void NetClientLogic::ForEachEquipNineStoneItem(const Callback<IUserNineStoneItem&>&) const {}
int NetClientLogic::GetNineStoneBonusLineScore(NineStoneIds) const { return 0; }
bool NetClientLogic::IsNeedNineStoneLevelUpOrGradeUp(std::optional<NineStoneIds>) const { return false; }
void NetClientLogic::ExecuteNineStoneItemLevelUpAsync(int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteNineStoneItemGradeUpAsync(int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteNineStoneEquipAsync(int, Done callback) { Answer(callback, false); }

IUserTemplarsInfo* NetClientLogic::ActiveTemplars() const { return nullptr; }
void NetClientLogic::ExecuteTryTemplarsPointMultipleAsync(std::string, int, bool, Done callback) {
  Answer(callback, false);
}

const PlayerNormalDungeonData& NetClientLogic::NormalDungeonData() const { return db_->NormalDungeon(); }
void NetClientLogic::ExecuteEnterNormalDungeonAsync(Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteFightNormalDungeonResultAsync(const IFightRecord&, Done callback) {
  Answer(callback, false);
}

const PlayerBossDungeonData& NetClientLogic::BossDungeonData() const { return db_->BossDungeon(); }
int NetClientLogic::LastBossDungeonStageNum() const { return db_->LastBossDungeonStageNum(); }
int NetClientLogic::BossDungeonEnterCoin() const { return 0; }
void NetClientLogic::ExecuteEnterBossDungeonAsync(Done callback, bool) { Answer(callback, false); }
void NetClientLogic::ExecuteBossDungeonSelectedStage(int, const Done& callback) { Answer(callback, false); }
void NetClientLogic::ExecuteEnterFightBossDungeonAsync(int, int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteFightBossDungeonResultAsync(int, int, bool, const IFightRecord&, Done callback) {
  Answer(callback, false);
}
void NetClientLogic::ExecuteFightBossDungeonSweepResultAsync(int, int, int, const IFightRecord&, Done callback) {
  Answer(callback, false);
}
void NetClientLogic::ExecuteBuyBossDungeonEnterCoinAsync(int, Done callback) { Answer(callback, false); }

const PlayerGoldDungeonData& NetClientLogic::GoldDungeonData() const { return db_->GoldDungeon(); }
bool NetClientLogic::IsEnableBuyGoldDungeonTicket(int) const { return false; }
void NetClientLogic::ExecuteEnterGoldDungeonAsync(Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteEnterFightGoldDungeonAsync(int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteFightGoldDungeonResultAsync(int, const IFightRecord&, Done callback) {
  Answer(callback, false);
}
void NetClientLogic::ExecuteBuyGoldDungeonEnterCoinAsync(int, Done callback) { Answer(callback, false); }

IUserFightUsingItem* NetClientLogic::GetFightUsingItem(int) const { return nullptr; }
IUserFightBuffItem* NetClientLogic::GetFightBuffItem(int) const { return nullptr; }
void NetClientLogic::ForEachFightUsingItem(const Callback<IUserFightUsingItem&>&) const {}
void NetClientLogic::ForEachFightBuffItem(const Callback<IUserFightBuffItem&>&) const {}
void NetClientLogic::ExecuteFireUseUsingItem(int, int, const Done& callback) { Answer(callback, false); }
void NetClientLogic::ExecuteFireUseBuffItem(int, int, const Done& callback) { Answer(callback, false); }
void NetClientLogic::ExecuteFightUsingItemOnOff(IUserFightUsingItem&, bool, const Done& callback) {
  Answer(callback, false);
}
void NetClientLogic::OnFightBuffItemTimeLimitCheck() {}
void NetClientLogic::ExecuteBuyFightShopItemAsync(IFightRecord&, const ShopItemConfig&, Done callback) {
  Answer(callback, false);
}

IUserGachaInfo& NetClientLogic::GachaInfo() const { return db_->GachaInfo(); }
bool NetClientLogic::IsEnableTryNineStoneGacha(bool) const { return false; }
bool NetClientLogic::IsEnableTryRelicGoldGacha() const { return false; }
bool NetClientLogic::IsEnableTryRelicJewelGacha(bool) const { return false; }
void NetClientLogic::ExecuteTryNineStoneGachaAsync(bool, Callback<const NetGachaOpenResult*> callback) {
  Answer(callback, nullptr);
}
void NetClientLogic::ExecuteTryRelicGachaAsync(bool, bool, Callback<const NetGachaOpenResult*> callback) {
  Answer(callback, nullptr);
}
void NetClientLogic::ExecuteTryTodayRelicGachaRefreshAsync(Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteTryTodayStoneGachaRefreshAsync(Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteTryTodayRelicGachaAsync(Callback<const NetTodayGachaOpenResult*> callback) {
  Answer(callback, nullptr);
}
void NetClientLogic::ExecuteTryTodayStoneGachaAsync(Callback<const NetTodayGachaOpenResult*> callback) {
  Answer(callback, nullptr);
}

IUserChestInfo& NetClientLogic::ChestInfo() const { return db_->ChestInfo(); }
IUserDailyRewardInfo& NetClientLogic::DailyRewardsInfo() const { return db_->DailyReward(); }
bool NetClientLogic::IsNeedDailyReward() const { return false; }
IUserEventLoginInfo* NetClientLogic::GetEventLoginInfo(int) const { return nullptr; }
IUserAdvertisementInfo* NetClientLogic::GetAdvertisementInfo(int) const { return nullptr; }
IUserQuestInfo* NetClientLogic::GetQuestInfo(int, int) const { return nullptr; }
IUserQuestGroupInfo* NetClientLogic::GetQuestGroup(int) const { return nullptr; }
void NetClientLogic::ExecuteUpdateChestAsync(Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteOpenChestAsync(Callback<const NetChestOpenResult*> callback) { Answer(callback, nullptr); }
void NetClientLogic::ExecuteReceiveDailyRewardAsync(int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteRewardAdvertisementAsync(const AdvertisementConfig&, Done callback) {
  Answer(callback, false);
}
void NetClientLogic::ExecuteTryEventLoginRewardAsync(int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteTryQuestCompleteAsync(int, int, Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteTryQuestGroupCompleteAsync(int, Done callback) { Answer(callback, false); }

UserAchievementsDataList& NetClientLogic::Achievements() const { return db_->Achievements(); }
void NetClientLogic::ExecuteAchievementsUpdateAsync(std::vector<NetAchievementUpdate>, Done callback) {
  Answer(callback, false);
}
void NetClientLogic::ExecuteCompletedAchievementsAsync(const UserAchievementsData&, Done callback) {
  Answer(callback, false);
}
void NetClientLogic::ExecuteCompletedAllAchievementsAsync(const std::vector<const UserAchievementsData*>&,
                                                          Callback<const std::vector<QORRewardInfo>*> callback) {
  Answer(callback, nullptr);
}

IUserShopBuyItemInfo* NetClientLogic::GetShopProduct(int) const { return nullptr; }
void NetClientLogic::ExecuteUpdateShopPageDataAsync(Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteShopBuyItemNonCashAsync(const ShopItemConfig&,
                                                    Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) {
  Answer(callback, SHOP_BUY_ITEM_ERROR_CODE::INVAILD);
}
void NetClientLogic::ExecuteBeginPurchaseAsync(int, Callback<const ClinetResultPurchasePayload&> callback) {
  Answer(callback, ClinetResultPurchasePayload{});
}
void NetClientLogic::ExecuteProcessPurchaseAsync(int, std::string, const ApplePurchaseReceipt*,
                                                 const GooglePurchaseReceipt*,
                                                 Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) {
  Answer(callback, SHOP_BUY_ITEM_ERROR_CODE::INVAILD);
}
void NetClientLogic::ExecuteFailedPurchaseAsync(int, IAP_EERROR, Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) {
  Answer(callback, SHOP_BUY_ITEM_ERROR_CODE::INVAILD);
}
void NetClientLogic::ExecuteTryRestorePurchaseAsync(const GooglePurchaseReceipt&,
                                                    Callback<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> callback) {
  Answer(callback, SHOP_BUY_ITEM_RESTORE_ERROR_CODE::INVAILD);
}

bool NetClientLogic::IsNeedOpenMailBox() const { return false; }
void NetClientLogic::ForEachMailBox(const Callback<IUserMailBoxInfo&>&) const {}
void NetClientLogic::ExecuteUserMailBoxCountAsyc() {}
void NetClientLogic::ExecuteUpdateUserMailBoxAsync(Done callback) { Answer(callback, false); }
void NetClientLogic::ExecuteConfirmMailBoxAsync(int64_t, Done callback) { Answer(callback, false); }

UserFightBuffItem* NetClientLogic::FindFightBuffItem(int itemNumber) { return db_->FindBuffItem(itemNumber); }
UserFightUsingItem* NetClientLogic::FindFightUsingItem(int itemNumber) { return db_->FindUsingItem(itemNumber); }
void NetClientLogic::CheckDeleteUsingItem(int) {}
void NetClientLogic::CheckDeleteBuffItem(int) {}
void NetClientLogic::ExecuteUseItemSyncAsyc(std::vector<NetUserItemInfo>, BatchCallback callback) {
  Answer(callback, nullptr);
}

void NetClientLogic::FirePossessions(const std::map<int, int>&) {}
void NetClientLogic::MarkPossessions(const std::map<int, int>&) {}
void NetClientLogic::ResetRunCounters() {}

}  // namespace morvane

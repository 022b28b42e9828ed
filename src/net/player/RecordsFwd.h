// Declares the player's records, and the read-only views under which screens and the fight receive them.
#pragma once

namespace morvane {

class PlayerBossDungeonData;
class UserAchievementsDataList;
struct GoldDungeonPlayerSlot;
struct PlayerGameInfo;
struct PlayerGoldDungeonData;
struct PlayerNormalDungeonData;
struct RelicSlotInfo;
struct UserAchievementsData;
struct UserAdvertisementInfo;
// Through its const view a chest can be asked IsAvailable(), but calling UpdateInfo() or
// UpdatePoint() does not compile.
struct UserChestInfo;
struct UserConsumableItem;
struct UserDailyRewardInfo;
struct UserEventLoginInfo;
struct UserFightBuffItem;
struct UserFightUsingItem;
struct UserGachaInfo;
struct UserGameHeroInfo;
struct UserHeroPartsItemInfo;
struct UserInfo;
struct UserMailBoxInfo;
// The alias for this one adds no const, so whoever receives it under that name can change the
// records.
struct UserNetDbSet;
struct UserNineStoneItem;
struct UserQuestGroupInfo;
struct UserQuestInfo;
struct UserRelicGoldGachaInfo;
struct UserRelicItem;
struct UserRelicJewelGachaInfo;
struct UserShopBuyItemInfo;
struct UserTemplarsInfo;
struct UserTodayNineStoneGachaInfo;
struct UserTodayRelicGachaInfo;

using IUserGameDbSetContext = UserNetDbSet;

using IUserAdvertisementInfo = const UserAdvertisementInfo;
using IUserChestInfo = const UserChestInfo;
using IUserConsumableItem = const UserConsumableItem;
using IUserDailyRewardInfo = const UserDailyRewardInfo;
using IUserEventLoginInfo = const UserEventLoginInfo;
using IUserFightBuffItem = const UserFightBuffItem;
using IUserFightUsingItem = const UserFightUsingItem;
using IUserGachaInfo = const UserGachaInfo;
using IUserHeroPartsItemInfo = const UserHeroPartsItemInfo;
using IUserMailBoxInfo = const UserMailBoxInfo;
using IUserNineStoneItem = const UserNineStoneItem;
using IUserQuestGroupInfo = const UserQuestGroupInfo;
using IUserQuestInfo = const UserQuestInfo;
using IUserRelicGoldGachaInfo = const UserRelicGoldGachaInfo;
using IUserRelicItem = const UserRelicItem;
using IUserRelicJewelGachaInfo = const UserRelicJewelGachaInfo;
using IUserShopBuyItemInfo = const UserShopBuyItemInfo;
using IUserTemplarsInfo = const UserTemplarsInfo;
using IUserTodayNineStoneGachaInfo = const UserTodayNineStoneGachaInfo;
using IUserTodayRelicGachaInfo = const UserTodayRelicGachaInfo;

}  // namespace morvane

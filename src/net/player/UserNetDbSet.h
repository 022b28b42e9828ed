// The client's copy of the player's state. Only the account and the day's gold-dungeon slots are saved locally; the
// rest comes from the server at every login.
#pragma once

#include <vector>

#include "net/player/AccountRecords.h"
#include "net/player/AchievementRecords.h"
#include "net/player/DungeonRecords.h"
#include "net/player/GachaRecords.h"
#include "net/player/HeroRecords.h"
#include "net/player/ItemRecords.h"
#include "net/player/NineStoneRecords.h"
#include "net/player/QuestRecords.h"
#include "net/player/RelicRecords.h"
#include "net/player/RewardRecords.h"
#include "net/player/TemplarsRecords.h"

namespace morvane {

struct UserNetDbSet {
  UserInfo GameUserInfo;
  std::vector<GoldDungeonPlayerSlot> GoldDungeonSlot;
  // When the slots were rolled, in seconds of the game clock.
  double GoldDungeonSlotBuildTime = 0;

  PlayerGameInfo UserGameInfo;
  UserReliscDeck UserRelicDeck;
  StableList<UserGameHeroInfo> UserHeroes;
  StableList<UserConsumableItem> UserConsumableItems;
  StableList<UserRelicItem> UserRelicItems;
  StableList<UserFightBuffItem> UserFightBuffItems;
  StableList<UserFightUsingItem> UserFightUsingItems;
  StableList<UserNineStoneItem> UserNineStoneItems;
  PlayerNormalDungeonData NormalDungeonData;
  PlayerGoldDungeonData GoldDungeonData;
  PlayerBossDungeonData BossDungeonData;
  UserAchievementsDataList Achievements;
  UserDailyRewardInfo DailyReward;
  UserNineStoneDeck UserNineStoneDeckInfo;
  UserChestInfo ChestInfo;
  UserGachaInfo GachaInfo;
  UserEventLoginGroupInfo EventLoginGroup;
  UserQuestManagement QuestGroupInfo;
  UserAdsManagement Advertisement;
  UserTemplarsManagement TemplarsManagement;
  UserMultiPurposePoints MultiPurposePoints;

  void Members(JsonMembers& m);
};

}  // namespace morvane

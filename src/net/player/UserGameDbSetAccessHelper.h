// The operation layer's way into the player database: lookups, the badge questions, and applying what replies carry.
// Until a login hands it the database it answers from an empty one. No record that it gives out ever moves or dies.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "net/player/NetClientEventHandler.h"
#include "net/player/ShopRecords.h"
#include "net/player/UserMailBoxService.h"
#include "net/player/UserNetDbSet.h"

namespace morvane {

struct NetBossDungeonData;
struct NetBossStageData;
struct NetUserConsumableItem;
struct NetUserGoldDungeonDataWithFullSlotInfo;
struct NetUserItemInfo;
struct NetUserNineStoneDeck;
struct NetUserNineStoneItem;

class UserGameDbSetAccessHelper {
 public:
  // The newest accessor answers the records' questions about the player's amounts (PlayerWallet.h).
  UserGameDbSetAccessHelper();
  ~UserGameDbSetAccessHelper();
  UserGameDbSetAccessHelper(const UserGameDbSetAccessHelper&) = delete;
  UserGameDbSetAccessHelper& operator=(const UserGameDbSetAccessHelper&) = delete;
  static UserGameDbSetAccessHelper* Current();

  // After a login: prepares what the client derives from the database, which must outlive its use here. False, with
  // the reason logged and the database not taken, when it lists a record twice.
  bool TryBuildForClientData(IUserGameDbSetContext& context);
  bool HasDatabase() const { return db_ != &empty_; }
  const UserNetDbSet& Database() const { return *db_; }

  UserInfo& UserAppInfo() { return db_->GameUserInfo; }
  PlayerGameInfo& UserGameInfo() { return db_->UserGameInfo; }
  UserReliscDeck& RelicDeck() { return db_->UserRelicDeck; }
  UserAchievementsDataList& Achievements() { return db_->Achievements; }
  UserDailyRewardInfo& DailyReward() { return db_->DailyReward; }
  PlayerNormalDungeonData& NormalDungeon() { return db_->NormalDungeonData; }
  PlayerBossDungeonData& BossDungeon() { return db_->BossDungeonData; }
  PlayerGoldDungeonData& GoldDungeon() { return db_->GoldDungeonData; }
  UserChestInfo& ChestInfo() { return db_->ChestInfo; }
  UserGachaInfo& GachaInfo() { return db_->GachaInfo; }
  UserEventLoginGroupInfo& EventLoginGroup() { return db_->EventLoginGroup; }
  UserQuestManagement& QuestInfo() { return db_->QuestGroupInfo; }
  UserAdsManagement& Advertisement() { return db_->Advertisement; }
  UserTemplarsManagement& TemplarsManagement() { return db_->TemplarsManagement; }
  UserMultiPurposePoints& MultiPoints() { return db_->MultiPurposePoints; }
  UserShopProductManagement& ShopProductManagement() { return shopProducts_; }
  UserMailBoxService& MailBoxService() { return mailBox_; }
  int LastBossDungeonStageNum() const { return lastBossDungeonStageNum_; }

  UserGameHeroInfo* FindHeroChar(int heroNumber) { return db_->UserHeroes.Find(heroNumber); }
  UserRelicItem* FindRelicItem(int itemNumber) { return db_->UserRelicItems.Find(itemNumber); }
  UserConsumableItem* FindConsumableItem(int itemNumber) { return db_->UserConsumableItems.Find(itemNumber); }
  UserFightBuffItem* FindBuffItem(int itemNumber) { return db_->UserFightBuffItems.Find(itemNumber); }
  UserFightUsingItem* FindUsingItem(int itemNumber) { return db_->UserFightUsingItems.Find(itemNumber); }
  UserNineStoneItem* FindNineStoneItem(int itemNumber) { return db_->UserNineStoneItems.Find(itemNumber); }
  UserNineStoneItem* FindNineStoneItemAtSlot(NineStoneIds id) { return db_->UserNineStoneDeckInfo.FindItem(id); }
  const UserHeroPartsItemInfo* FindPartsItem(int itemNumber);
  // What all owned stones of a symbol add to its lines.
  int FindNineStoneBonusLineScore(NineStoneIds id);

  template <class Record>
  using Visitor = std::function<void(Record&)>;
  void ForEachHeroChar(const Visitor<UserGameHeroInfo>& action) { db_->UserHeroes.ForEach(action); }
  void ForEachConsumableItem(const Visitor<UserConsumableItem>& action) { db_->UserConsumableItems.ForEach(action); }
  void ForEachRelicItem(const Visitor<UserRelicItem>& action) { db_->UserRelicItems.ForEach(action); }
  void ForEachUsingItem(const Visitor<UserFightUsingItem>& action) { db_->UserFightUsingItems.ForEach(action); }
  void ForeachBuffItem(const Visitor<UserFightBuffItem>& action) { db_->UserFightBuffItems.ForEach(action); }
  void ForeEachNineStoneItem(const Visitor<UserNineStoneItem>& action) { db_->UserNineStoneItems.ForEach(action); }
  void ForEachEquipNineStoneItem(const Visitor<IUserNineStoneItem>& action);
  void ForEachPartsItem(const Visitor<IUserHeroPartsItemInfo>& action);

  bool IsNeedRelicItemGradeUp();
  // Of all stones, or of those of one symbol.
  bool IsNeedNineStoneItemGradeUpOrLevel(std::optional<NineStoneIds> id = std::nullopt);
  bool IsNeedHeroLevelUp();
  bool IsNeedHeroSkillLevelUp();
  bool IsNeedCreateHeroPartsItem();
  bool IsEnableCreateAnyPartsItem(int heroNumber);
  bool IsEnableCreatePartsItem(int heroNumber, HeroPartsIDs partsId);
  bool IsEnableCreatePartsItem(int itemNumber);
  // The medals and materials of the part's recipe are owned.
  bool CoversRecipe(const HeroPartsItemConfig& part);

  // These write a new total. Materials and fight items go at 0; relics, stones and heroes stay.
  void UpdateConsumableItemCount(int itemNumber, int count);
  UserRelicItem& UpdateRelicItemCount(int itemNumber, int count);
  UserFightUsingItem* UpdateFightUsingItemCount(int itemNumber, int count);
  // `time` is the purchase time in DateTime's binary form.
  UserFightBuffItem* UpdateFightBuffItemCount(int itemNumber, int count, int64_t time);
  UserNineStoneItem& UpdateNineStoneItemCount(int itemNumber, int count);
  UserGameHeroInfo& UpdateHeroSoulStoneCount(int heroId, int soulCount);

  // These add a difference. An item that goes or is not created gives nullptr.
  UserConsumableItem* UpdateConsumableItem(int itemNumber, int count);
  UserRelicItem* UpdateRelicItem(int itemNumber, int count);
  UserFightUsingItem* UpdateFightUsingItem(int itemNumber, int count);
  UserFightBuffItem* UpdateFightBuffItem(int itemNumber, int count);
  UserNineStoneItem& UpdateNineStoneItem(int itemNumber, int count);
  UserGameHeroInfo& UpdateHeroSoulStone(int heroId, int soulCount);

  // Applies a reply's totals, and marks the events of the kinds it changed when given the event list.
  void UpdateItemCountFromList(const std::vector<NetUserItemInfo>& items, NetClientEvents* events = nullptr);
  void UpdateConsumableItemList(const std::vector<NetUserConsumableItem>& items);
  UserNineStoneItem& UpdateNineStoneItemCountWithLevel(int itemNumber, int count, int level);
  UserNineStoneItem* UpdateNineStoneItem(const NetUserNineStoneItem& info);
  void UpdateNineStoneDeck(const NetUserNineStoneDeck& info);
  void EquipNineStoneItem(int itemNumber);
  void UpdateRelicItemInfo(int itemNumber, int count, int level);
  std::optional<RelicSlotInfo> UpdateRelicItemSlotInfo(int index, int itemNumber);
  UserGameHeroInfo* UpdateHeroInfo(const NetUserHeroCharInfo& info);
  void UpdateHeroPartsItemInfo(int itemNumber, int level);
  void UpdateFightBossDungeonInfo(const NetBossDungeonData& info, const std::vector<NetBossStageData>& stages);
  void UpdateFightBossDungeonStage(const std::vector<NetBossStageData>& stages);
  void UpdateGoldDungeonInfo(const NetUserGoldDungeonDataWithFullSlotInfo& info);

  // Drop one item, or every item, that has run out; true when any went.
  bool CheckDeleteUsingItem(int itemNumber);
  bool CheckDeleteBuffItem(int itemNumber);
  bool CheckDeleteUsingItem();
  bool CheckDeleteBuffItem();

 private:
  void MarkEquippedRelics();
  void BuildNineStoneBonusLineScore();

  UserNetDbSet empty_;
  UserNetDbSet* db_ = &empty_;
  UserShopProductManagement shopProducts_;
  UserMailBoxService mailBox_;
  std::array<int, static_cast<size_t>(NineStoneIds::NumValues)> bonusLineScores_{};
  bool bonusLineScoresDirty_ = true;
  int lastBossDungeonStageNum_ = 0;
};

}  // namespace morvane

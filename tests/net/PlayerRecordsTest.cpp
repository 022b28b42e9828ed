/*
 * Exercises the player records and the helper that updates them, mostly without any query to a
 * server. A test either builds a record on its own or fills the provider's database through
 * Store(), logs in, and then changes it through Db(). Both reach the same records, so a pointer
 * taken before the login can be checked after it. Several tests keep such pointers on purpose,
 * because records must keep their address across removals, replies and repeated logins. Records
 * that depend on configuration are chosen by searching the loaded tables, so the tests do not rely
 * on particular item numbers there.
 */
#include <gtest/gtest.h>

#include "config/GameConfigLoader.h"
#include "frame/time/TimeManager.h"
#include "net/player/StableList.h"
#include "net/player/UserDbSetBuilder.h"
#include "tests/net/PlayerFixture.h"

namespace morvane {
namespace {

class PlayerRecordsTest : public PlayerFixture {
 protected:
  // A stone with a second grade row whose level-up rows price each level apart.
  const NineStoneItemConfig* StoneWithTwoGrades() {
    const NineStoneItemConfig* found = nullptr;
    data->ForEachNineStoneItemConfig([&](const NineStoneItemConfig& stone) {
      const int grade = static_cast<int>(stone.BeginGradeLevel);
      // The first match wins, since the walk cannot be left early. A maximum level of at least 2
      // makes the step from 1 to 2 exist, and a score above 0 makes the change from no score
      // visible.
      if (!found && stone.FindGradeConfig(grade) && stone.FindGradeConfig(grade + 1) &&
          stone.FindGradeConfig(grade)->MaxLevel >= 2 && stone.GetBonusLineScore(stone.BeginGradeLevel) > 0) {
        found = &stone;
      }
    });
    return found;
  }
};

TEST_F(PlayerRecordsTest, PossessionsGrowOnDemandAndReadZeroOutside) {
  PlayerGameInfo info;
  info.SetPossessionOf(PossessionType::TimePiece, 10);
  // TimePiece has index 4, so setting it grows the empty list to five entries and fills the four
  // before it with zeros.
  EXPECT_EQ(info.possessions, (std::vector<int>{0, 0, 0, 0, 10}));
  // Index 9 lies past the five entries and -1 before the first. Both read as 0 and must not touch
  // the vector.
  EXPECT_EQ(info.GetPossessionOf(static_cast<PossessionType>(9)), 0);
  EXPECT_EQ(info.GetPossessionOf(static_cast<PossessionType>(-1)), 0);
  PlayerGameInfo untouched;
  // Adding nothing must not grow the list either.
  untouched.AddPossessionOf(PossessionType::Gold, 0);
  EXPECT_TRUE(untouched.possessions.empty());
  // The list mixes gold, which is number 1, with the odd numbers -3 and 17. The gold is still
  // booked and the call answers true, while an empty list below answers false.
  EXPECT_TRUE(info.UpdatePossessionForServer({{1, 50}, {-3, 7}, {17, 2}}));
  EXPECT_EQ(info.GetPossessionOf(PossessionType::Gold), 50);
  EXPECT_FALSE(info.UpdatePossessionForServer({}));
}

TEST_F(PlayerRecordsTest, RemovedRecordsStayReadableAndComeBackInPlace) {
  StableList<UserConsumableItem> list;
  // The address is kept while another record is added, removed and added again, as callers hold
  // such pointers.
  UserConsumableItem* first = &list.Add({.ItemNumber = 7, .Count = 3});
  list.Add({.ItemNumber = 8, .Count = 1});
  EXPECT_TRUE(list.Remove(7));
  EXPECT_EQ(list.Find(7), nullptr);
  // Removal hides the record from Find but leaves its memory and content, so a pointer held
  // elsewhere still reads 3.
  EXPECT_EQ(first->Count, 3);
  list.Add({.ItemNumber = 7, .Count = 9});
  // Adding number 7 again reuses the old place, so the held pointer sees the new count 9.
  EXPECT_EQ(list.Find(7), first);
  EXPECT_EQ(first->Count, 9);
}

TEST_F(PlayerRecordsTest, SetAndAddFamiliesTreatMissingAndEmptyItemsByKind) {
  ASSERT_TRUE(Login());
  // A consumable that is set to 0 disappears, whereas a relic set to 0 below stays as a record
  // with count 0.
  Db().UpdateConsumableItemCount(501, 4);
  Db().UpdateConsumableItemCount(501, 0);
  EXPECT_EQ(Db().FindConsumableItem(501), nullptr);
  EXPECT_EQ(Db().UpdateRelicItemCount(9001, 0).Count, 0);
  EXPECT_NE(Db().FindRelicItem(9001), nullptr);
  // A new relic has a grade, as the server gives it one.
  const RelicItemConfig* relic = data->GetAtRelicItemConfig(0);
  ASSERT_NE(relic, nullptr);
  EXPECT_GE(Db().UpdateRelicItemCount(relic->ItemNumber, 1).GradeLevel, static_cast<int>(ItemGradePosition::Normal));
  // Setting a missing fight item to 0 creates nothing. UpdateFightUsingItem, in contrast to the
  // Count version, adds: 0 + 3 gives 3, and 3 - 3 gives 0, which answers null.
  EXPECT_EQ(Db().UpdateFightUsingItemCount(77, 0), nullptr);
  EXPECT_EQ(Db().FindUsingItem(77), nullptr);
  ASSERT_NE(Db().UpdateFightUsingItem(77, 3), nullptr);
  EXPECT_EQ(Db().FindUsingItem(77)->Count, 3);
  EXPECT_EQ(Db().UpdateFightUsingItem(77, -3), nullptr);
  // Taking from a consumable that the player does not own creates no record with a negative count.
  EXPECT_EQ(Db().UpdateConsumableItem(502, -1), nullptr);
}

TEST_F(PlayerRecordsTest, ReplyItemsMarkOnlyTheirOwnEvents) {
  ASSERT_TRUE(Login());
  NetClientEvents events;
  // One list carries two kinds of item. The parts buff lands among the consumables with count 2
  // but must leave the parts event clean, while the fight item marks its own event once.
  Db().UpdateItemCountFromList(
      {{.Pos = static_cast<int>(ItemPosition::PartsBuildBuff), .IdentityNumber = 3, .Count = 2},
       {.Pos = static_cast<int>(ItemPosition::FightUsing), .IdentityNumber = 4, .Count = 1}},
      &events);
  EXPECT_EQ(Db().FindConsumableItem(3)->Count, 2);
  EXPECT_EQ(events.GetHandler(NetClientEventType::UpdatePartsConumItem).DirtyCount(), 0);
  EXPECT_EQ(events.GetHandler(NetClientEventType::UpdateFightUsingItem).DirtyCount(), 1);
}

// A stone that a reply takes from level 0 to 1 adds its score at once, not only once something else marks the scores.
TEST_F(PlayerRecordsTest, AStoneReachingLevelOneAddsItsBonusScore) {
  const NineStoneItemConfig* stone = StoneWithTwoGrades();
  ASSERT_NE(stone, nullptr);
  // The stone is stored before the login at level 0, where it adds no score yet.
  Store().UserNineStoneItems.Add({.ItemNumber = stone->ItemNumber,
                                  .Count = 1,
                                  .Level = 0,
                                  .GradeLevel = static_cast<int>(stone->BeginGradeLevel)});
  ASSERT_TRUE(Login());
  EXPECT_EQ(Db().FindNineStoneBonusLineScore(stone->Id), 0);
  // The count stays 1 and Parm carries the new level, so the level alone has to bring the score up
  // to date.
  Db().UpdateItemCountFromList(
      {{.Pos = static_cast<int>(ItemPosition::NineStone), .IdentityNumber = stone->ItemNumber, .Count = 1, .Parm = 1}});
  EXPECT_EQ(Db().FindNineStoneBonusLineScore(stone->Id), stone->GetBonusLineScore(stone->BeginGradeLevel));
  // The two end markers of the id range are no stones and read as 0 instead of indexing outside
  // the scores.
  EXPECT_EQ(Db().FindNineStoneBonusLineScore(NineStoneIds::None), 0);
  EXPECT_EQ(Db().FindNineStoneBonusLineScore(NineStoneIds::NumValues), 0);
}

// The check and the screen price a level-up by the row of the level that the stone reaches.
TEST_F(PlayerRecordsTest, AStoneLevelUpIsPricedByTheLevelItReaches) {
  const NineStoneItemConfig* stone = StoneWithTwoGrades();
  ASSERT_NE(stone, nullptr);
  // The stone below has level 1, so the row that counts is the one for level 2, not the one for
  // level 1.
  const LevelUpCost* reached = data->GetNineStoneItemLevelUpCostInfo(stone->BeginGradeLevel, 2);
  ASSERT_NE(reached, nullptr);
  UserNineStoneItem& owned = Store().UserNineStoneItems.Add({.ItemNumber = stone->ItemNumber,
                                                             .Count = reached->Cost,
                                                             .Level = 1,
                                                             .GradeLevel = static_cast<int>(stone->BeginGradeLevel)});
  ASSERT_TRUE(Login());
  EXPECT_EQ(owned.LevelUpCostRow(), reached);
  // One unit short must refuse and the exact price must pass: for a price of 100, 99 is too little
  // and 100 is enough.
  SetPossession(reached->PriceUnit, reached->Price - 1);
  EXPECT_FALSE(owned.IsEnableLevelUp());
  SetPossession(reached->PriceUnit, reached->Price);
  EXPECT_TRUE(owned.IsEnableLevelUp());
}

TEST_F(PlayerRecordsTest, ChecksWithoutConfigurationAnswerNo) {
  ASSERT_TRUE(Login());
  // With plenty of jewels and gold, a refusal below cannot come from a lack of money.
  SetPossession(PossessionType::Jewel, 1'000'000);
  SetPossession(PossessionType::Gold, 1'000'000);
  // Count and level are chosen generously as well, so what is left to refuse is the item number,
  // for which no configuration is found.
  const UserNineStoneItem stone{.ItemNumber = 999'999, .Count = 99, .Level = 1, .GradeLevel = 9};
  EXPECT_FALSE(stone.IsEnableLevelUp());
  EXPECT_FALSE(stone.IsEnableGradeUp());
  // The points would satisfy a goal, but group 999 has none to compare them with.
  const UserQuestInfo quest{.GroupNumber = 999, .Sequence = 1, .AchievePoint = 1'000'000};
  EXPECT_FALSE(quest.IsAvailableReward());
  const UserQuestGroupInfo group{.GroupNumber = 999};
  EXPECT_FALSE(group.IsAvailableCompleteReward());
  EXPECT_FALSE(group.IsExisitCompleteReay());
}

TEST_F(PlayerRecordsTest, OnlyTheTemplarInUseIsMarked) {
  UserTemplarsManagement templars;
  templars.OnUpdateInfo(NetUserTemplarsData{.UniqNumber = 1, .Level = 1, .Using = true});
  // The second report claims the use, so the mark has to move from templar 1 to templar 2.
  templars.OnUpdateInfo(NetUserTemplarsData{.UniqNumber = 2, .Level = 3, .Using = true});
  EXPECT_EQ(templars.UsingTemplars(), templars.GetTemplars(2));
  EXPECT_FALSE(templars.GetTemplars(1)->Using);
  // A report that does not mention the use keeps the templar in use.
  templars.OnUpdateInfo(NetUserTemplarsData{.UniqNumber = 2, .Level = 4, .Using = false});
  EXPECT_TRUE(templars.GetTemplars(2)->Using);
  EXPECT_EQ(templars.UsingTemplars()->Level, 4);
  // Number 0 names no templar. The report is ignored although it claims the use, and templar 2
  // keeps it.
  templars.OnUpdateInfo(NetUserTemplarsData{.UniqNumber = 0, .Level = 9, .Using = true});
  EXPECT_EQ(templars.UsingTemplars(), templars.GetTemplars(2));
}

// A large stack must not overflow and read as expired.
TEST_F(PlayerRecordsTest, ABuffStackLastsOnePeriodForEachItem) {
  const BuffItemConfig* timed = nullptr;
  data->ForEachFightBuffItem([&](const BuffItemConfig& buff) {
    // A buff without a time limit would not expire, and the division by TimeLimit further down
    // needs a value above 0.
    if (!timed && buff.TimeLimit > 0) timed = &buff;
  });
  ASSERT_NE(timed, nullptr);
  // The exact comparisons below need the clock to stand still between this reading and the check.
  const DateTime now = TimeManager::Now();
  // With a limit of 60 seconds, two items last 120. Bought 90 seconds ago, they have 30 left,
  // which is half a period.
  UserFightBuffItem buff{
      .ItemNumber = timed->ItemNumber, .Count = 2, .PurchaseTime = now.AddSeconds(-1.5 * timed->TimeLimit)};
  EXPECT_DOUBLE_EQ(buff.ExpirationTime(), 0.5 * timed->TimeLimit);
  EXPECT_TRUE(buff.IsValid());
  // One second past both periods: for a limit of 60 the purchase lies 121 seconds back, and the
  // stack has run out.
  buff.PurchaseTime = now.AddSeconds(-2.0 * timed->TimeLimit - 1);
  EXPECT_FALSE(buff.IsValid());
  // A count of 0 still lasts one period, the same as a count of 1.
  buff.Count = 0;
  buff.PurchaseTime = now;
  EXPECT_DOUBLE_EQ(buff.ExpirationTime(), timed->TimeLimit);
  // This count times the limit just exceeds the int range. For a limit of 60 it is 35791396, and
  // the product 2147483760 is above 2147483647, so the length must not be computed in int.
  buff.Count = std::numeric_limits<int>::max() / timed->TimeLimit + 2;
  EXPECT_GT(buff.ExpirationTime(), 0);
  EXPECT_TRUE(buff.IsValid());
}

TEST_F(PlayerRecordsTest, BossStagesOpenOneAfterAnother) {
  UserBossDungeonStageInfo stage{.BossNumber = 2};
  // TryInit opens level 1, so a new stage has a first level to play.
  stage.TryInit();
  ASSERT_NE(stage.FindStageLevel(1), nullptr);
  // Level 3 is refused because level 2 is missing. Level 1 is already open and answers true, and
  // level 2 is refused as long as level 1 is not cleared.
  EXPECT_FALSE(stage.ProcUnlockStage(3));
  EXPECT_TRUE(stage.ProcUnlockStage(1));
  EXPECT_FALSE(stage.ProcUnlockStage(2));
  // The clear is written straight into the record. The next unlock then succeeds and adds level 2,
  // which makes two levels.
  stage.Stage.Find(1)->ClearType = BossDungeonClearType::GradeRank1;
  EXPECT_TRUE(stage.ExecUnlockNextStage());
  EXPECT_EQ(stage.Stage.Count(), 2);
}

// Replacing the stage list rebuilds what is derived from it, also when the new list is empty.
TEST_F(PlayerRecordsTest, ANewBossStageListReplacesTheOldOne) {
  ASSERT_TRUE(Login());
  // Stage 3 is in the list and current, and level 1 of stage 1 is cleared, so the second call has
  // both to undo.
  Db().UpdateFightBossDungeonInfo(
      {.CurrentStage = 3}, {{.BossNumber = 1, .LevelIndex = 1, .ClearType = 3}, {.BossNumber = 3, .LevelIndex = 1}});
  EXPECT_EQ(Db().LastBossDungeonStageNum(), 3);
  const UserBossStageInfo* level = Db().BossDungeon().FindStageLevel(1, 1);
  ASSERT_NE(level, nullptr);
  Db().UpdateFightBossDungeonInfo({.CurrentStage = 1}, {});
  // The empty list must drop stage 3, not leave the old derived values standing.
  EXPECT_EQ(Db().LastBossDungeonStageNum(), 1);
  EXPECT_EQ(Db().BossDungeon().FindBossStage(3), nullptr);
  // Stage 1 is there again without being listed. Its level keeps the address that was handed out
  // earlier, but the clear is gone.
  EXPECT_EQ(Db().BossDungeon().FindStageLevel(1, 1), level);
  EXPECT_FALSE(level->IsLevelClear());
}

TEST_F(PlayerRecordsTest, MailsAreKeptNewestFirstAndMergedByNumber) {
  UserMailBoxService mail;
  // The server first reports only a number, which is enough to announce new mail before a list
  // arrives.
  mail.UpdateMailBoxCountFromServer(2);
  EXPECT_TRUE(mail.IsRecvNewMailBox());
  const auto numbers = [&] {
    std::vector<int64_t> list;
    mail.ForEachMailBox([&](const UserMailBoxInfo& m) { list.push_back(m.UniqNumber); });
    return list;
  };
  // The mails arrive as 3, 9, 5 and are kept as 9, 5, 3. Receiving a list also sets the announced
  // count back to 0.
  mail.UpdateMailInfo({{.UniqNumber = 3}, {.UniqNumber = 9, .Message = "first"}, {.UniqNumber = 5}});
  EXPECT_EQ(numbers(), (std::vector<int64_t>{9, 5, 3}));
  EXPECT_EQ(mail.RecvMailBoxCountFromServer(), 0);
  // Mail 9 is already known and keeps its first message, while the unknown mail 10 goes to the
  // front.
  mail.UpdateMailInfo({{.UniqNumber = 9, .Message = "changed"}, {.UniqNumber = 10}});
  EXPECT_EQ(numbers(), (std::vector<int64_t>{10, 9, 5, 3}));
  EXPECT_EQ(mail.FindMail(9)->Message, "first");
  mail.OnConfirmMail(9);
  // Mail 7 does not exist, so confirming it changes nothing; confirming 9 removed that one.
  mail.OnConfirmMail(7);
  EXPECT_EQ(numbers(), (std::vector<int64_t>{10, 5, 3}));
}

TEST_F(PlayerRecordsTest, ChestGoalFollowsItsOpeningsAndADisabledChestIsEmpty) {
  UserChestInfo chest;
  // Number 0 marks the chest as disabled. Its 5 points must not make it look valid or completed.
  chest.UpdateInfo({.UniqNumber = 0, .AchievePoint = 5});
  EXPECT_FALSE(chest.IsVaild());
  EXPECT_FALSE(chest.IsCompleted());
  // The limit is inclusive: at 10 the chest is still available, and at 11 it is not.
  chest.TryIndexCount = 10;
  chest.UpdateTime = TimeManager::Now();
  EXPECT_TRUE(chest.IsAvailable());
  chest.TryIndexCount = 11;
  EXPECT_FALSE(chest.IsAvailable());
}

// Every achievement of a condition sees the value reported, whatever the one before it made of it.
TEST_F(PlayerRecordsTest, AchievementsOfOneConditionAllReceiveTheReportedValue) {
  // A second kill-count achievement beside the shipped one.
  std::string text(GameConfigLoader::BundledText());
  // The inner search finds the table's name and the outer one its opening bracket. If the name is
  // missing, the outer search starts at npos and finds nothing either, so one assertion covers
  // both.
  const size_t table = text.find('[', text.find("\"AchievementsConfigs\""));
  ASSERT_NE(table, std::string::npos);
  // The new row goes directly behind the bracket and ends with a comma, because the shipped rows
  // follow it.
  text.insert(table + 1, R"({"Id": 901, "Condition": "KillCount", "Accumulative": false, "Goals": [20, 40],
      "Reward": ["Jewel", "Jewel"], "RewardDefId": [0, 0], "RewardCount": [1, 1]},)");
  // The configuration is replaced before the login, so that the records made there include
  // achievement 901.
  ASSERT_TRUE(data->LoadGameData(text)) << data->LoadingError();
  ASSERT_TRUE(Login());
  UserAchievementsDataList& list = Db().Achievements();
  const std::span<UserAchievementsData* const> kills = list.GetAtByCondition(AchievementCondition::KillCount);
  ASSERT_EQ(kills.size(), 2u);
  // The reported 4 is compared with the points, while the added values build a total of their own:
  // 5, then 5 + 4 = 9. The larger value is kept, so both records hold 9 and not 4 + 9 = 13.
  list.SetAchievePointCompareMax(AchievementCondition::KillCount, 4);
  list.AddNextValueAchievePoint(AchievementCondition::KillCount, 5);
  list.AddNextValueAchievePoint(AchievementCondition::KillCount, 4);
  EXPECT_EQ(kills[0]->AchievePoint, 9);
  EXPECT_EQ(kills[1]->AchievePoint, 9);
  const int dirty = list.DirtyCount();
  // A value of 2 is below the 9 already reached, so nothing changes and nothing may be marked as
  // dirty.
  list.SetAchievePointCompareMax(AchievementCondition::KillCount, 2);
  EXPECT_EQ(list.DirtyCount(), dirty);
  // The best total of one fight counts, not the sum of fights.
  list.OnEnterFightScene();
  list.AddNextValueAchievePoint(AchievementCondition::KillCount, 6);
  EXPECT_EQ(kills[0]->AchievePoint, 9);
  EXPECT_EQ(kills[1]->AchievePoint, 9);
}

TEST_F(PlayerRecordsTest, ALoginFillsTheDatabaseInPlace) {
  const int stone = data->GetAtNineStoneItemConfig(0)->ItemNumber;
  NetUserSyncDbSet set;
  // The list is indexed by possession kind, so 500 is the gold at index 1.
  set.GameInfo = {.nickName = "Ilsa", .SelectedHeroNumber = 1, .possessions = {0, 500, 20}};
  set.HeroInfos = std::vector<NetUserHeroCharInfo>{{.HeroNumber = 1, .Level = 3}, {.HeroNumber = 2, .Level = 1}};
  // Part 0 belongs to hero 1 and must turn up as that hero's weapon, although the two lists arrive
  // separately.
  set.HeroParts = std::vector<NetUserHeroPartsData>{{.HeroId = 1, .PartsID = 0, .ItemNumber = 1101, .Level = 2}};
  set.NineStoneItems =
      std::vector<NetUserNineStoneItem>{{.ItemNumber = stone, .Count = 2, .Level = 1, .GradeLevel = 1}};
  // The stone's own record does not say that it is in use. The deck does, and the build has to
  // carry that over.
  set.NineStoneDeck.ActiveItem = std::vector<int>{stone};
  ASSERT_TRUE(BuildUserDbSet(Store(), set));
  const UserGameHeroInfo* hero = Store().UserHeroes.Find(1);
  ASSERT_NE(hero, nullptr);
  const UserHeroPartsItemInfo* weapon = hero->GetPartsItem(HeroPartsIDs::Weapon);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->Level, 2);
  EXPECT_TRUE(Store().UserNineStoneItems.Find(stone)->Using);
  // Without templars the player has the first one, in use.
  EXPECT_EQ(Store().TemplarsManagement.UsingTemplars()->UniqNumber, 1);

  // The same set is built a second time with higher levels. The pointers from the first build must
  // stay valid and show 4 and 3.
  set.HeroInfos->at(0).Level = 4;
  set.HeroParts->at(0).Level = 3;
  ASSERT_TRUE(BuildUserDbSet(Store(), set));
  EXPECT_EQ(Store().UserHeroes.Find(1), hero);
  EXPECT_EQ(hero->HeroLevel, 4);
  EXPECT_EQ(hero->GetPartsItem(HeroPartsIDs::Weapon), weapon);
  EXPECT_EQ(weapon->Level, 3);

  // Hero 1 now appears twice. The build refuses the whole set, and the hero keeps level 4 instead
  // of taking the 9.
  set.HeroInfos->push_back({.HeroNumber = 1, .Level = 9});
  EXPECT_FALSE(BuildUserDbSet(Store(), set));
  EXPECT_EQ(hero->HeroLevel, 4);
}

TEST_F(PlayerRecordsTest, TheLocalFileKeepsOnlyTheAccountAndTheGoldSlots) {
  Store().GameUserInfo = {.AuthNumber = 5, .GameUserNum = 6, .Password = "pw", .LoginType = UserLoginType::Guest};
  Store().GoldDungeonSlot = {{.DungeonId = 2, .FightHeroIDs = {1, 3}, .NumBuyTryCount = 1, .NumCurrentTicket = 2}};
  // The hero is there to prove that it is left out of the text below.
  Store().UserHeroes.Add(UserGameHeroInfo::CreateHero(1));
  const std::string text = JsonWriter::WriteToString(Store(), BindingFlags::All);
  EXPECT_NE(text.find("\"UserInfo\""), std::string::npos);
  EXPECT_NE(text.find("\"goldDgSlots\""), std::string::npos);
  EXPECT_NE(text.find("\"goldDgSlotBuildTime\""), std::string::npos);
  // The login type is written by name and not as a number.
  EXPECT_NE(text.find("\"guest\""), std::string::npos);
  EXPECT_EQ(text.find("HeroNum"), std::string::npos);
  // The text must also be enough to restore the account and the slots, including the list of
  // heroes.
  const std::optional<UserNetDbSet> read = JsonReader::ReadFromString<UserNetDbSet>(text, BindingFlags::All);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->GameUserInfo.GameUserNum, 6);
  EXPECT_EQ(read->GameUserInfo.LoginType, UserLoginType::Guest);
  EXPECT_EQ(read->GoldDungeonSlot.at(0).FightHeroIDs, (std::vector<int>{1, 3}));
}

// Past its last level an achievement has no goal, so it is never completed again and keeps no badge on.
TEST_F(PlayerRecordsTest, AnAchievementPastItsLastLevelOffersNothing) {
  ASSERT_TRUE(Login());
  UserAchievementsData* record = nullptr;
  Db().Achievements().Achievements.ForEach([&](UserAchievementsData& a) {
    // A record without configuration has no goals, so the first one that has some is used.
    if (!record && a.Config()) record = &a;
  });
  ASSERT_NE(record, nullptr);
  // With this many points the current goal is surely reached, so the later refusal can come only
  // from the level.
  record->AchievePoint = 1'000'000;
  EXPECT_TRUE(record->IsClaimable());
  // Levels count from 0, so a level equal to the number of goals is the first without one. With
  // goals 20 and 40, levels 0 and 1 have a goal and level 2 has none.
  record->Level = record->Config()->NumGoals();
  EXPECT_FALSE(record->IsCurrentLevelCompleted());
  EXPECT_FALSE(record->IsClaimable());
}

}  // namespace
}  // namespace morvane

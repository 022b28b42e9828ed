/*
 * Checks the lobby's records: chests, shop products, quests, login days, achievements, adverts and
 * Templars. Each test loads a few rows, some of them deliberately incomplete or repeated, and then
 * asks the lookups about them. The links between tables are made during the load, so records are
 * fetched after it. Rows that do not fit together are expected to give null, an empty result or
 * zero instead of failing the load.
 */
#include "tests/config/ConfigFixture.h"

namespace morvane {

using LobbyTest = ConfigFixture;
using testing::ElementsAre;
using testing::FieldsAre;

TEST_F(LobbyTest, ChestsByDrawGroupAndKillCount) {
  // Before any chest condition is loaded, the lookup gives null.
  EXPECT_EQ(data.ChestConfigs().FindOpenConditionGroup(1, 5), nullptr);
  Load(R"('ChestTakeProb':[{'Grade':'Normal','Percent':60},{'Grade':'Magic','Percent':30}],
    'ChestCondition':[{'GroupNumber':1,'EnemyKillCount':'0~9','Point':[3,4]},{'GroupNumber':2,'EnemyKillCount':'10~19'},
                      {'GroupNumber':3,'EnemyKillCount':'20~29'}],
    'RareChest':[{'UniqNumber':1,'GroupNumber':1,'Reward':['FightUsing2'],'RewardCount':[4]},
                 {'UniqNumber':2,'GroupNumber':7,'Reward':['Relic']}])");
  const ChestConfigsGroup& chests = data.ChestConfigs();
  // The percentages add up in row order and each upper bound is included: up to 60 is Normal, up
  // to 90 is Magic. A draw of 95 lies beyond the total and falls back to Normal.
  EXPECT_EQ(chests.GradeOfDraw(60), ChestGrade::Normal);
  EXPECT_EQ(chests.GradeOfDraw(60.5), ChestGrade::Magic);
  EXPECT_EQ(chests.GradeOfDraw(95), ChestGrade::Normal);
  // The fixed seed makes the count below repeatable. Of 2000 draws 30 percent should be Magic,
  // which is 600, and the margin of 80 is about four standard deviations.
  Random random(3);
  int magic = 0;
  for (int i = 0; i < 2000; ++i) magic += chests.GradeRandomPickup(random) == ChestGrade::Magic;
  EXPECT_NEAR(magic, 600, 80);

  // Both ends of a range belong to it, so 19 is still group 2 and 20 is group 3. A count above the
  // last range, such as 500, stays in the last group.
  for (const auto& [kills, group] : {std::pair{5, 1}, {15, 2}, {19, 2}, {20, 3}, {500, 3}}) {
    EXPECT_EQ(chests.FindOpenConditionGroup(kills)->GroupNumber, group);
    EXPECT_EQ(chests.FindOpenConditionGroup(2, kills)->GroupNumber, group);
  }
  EXPECT_EQ(chests.FindOpenConditionGroup(4, 5)->GroupNumber, 1);
  // A previous count of 0, or one equal to the current count, gives no group, although going from
  // 4 to 5 within the same range does.
  for (const int previous : {0, 5}) EXPECT_EQ(chests.FindOpenConditionGroup(previous, 5), nullptr);

  // The stray chest names group 7, which has no condition row, and lists a reward without a count.
  const ChestConfig &sound = *data.GetChestConfig(1), &stray = *data.GetChestConfig(2);
  EXPECT_EQ(chests.FindConfigWithGroupNum(ChestGrade::Rare, 1), &sound);
  EXPECT_EQ(chests.FindConfigWithGroupNum(ChestGrade::Rare, 2), nullptr);
  // NumValues is the end marker of the grades, and passing it must give null instead of reading
  // past the grades.
  EXPECT_EQ(chests.FindConfigWithGroupNum(ChestGrade::NumValues, 1), nullptr);
  EXPECT_THAT(*sound.GetAtRandomRewardInfo(0), FieldsAre(ChestRandomReward::FightUsingItem2, 4));
  // Reward and count are read as a pair, so a reward without a count is no entry at all.
  EXPECT_FALSE(stray.GetAtRandomRewardInfo(0));

  // Tries count from 1 and the points repeat when the list runs out: with 3 and 4, the second try
  // needs 4 and the third needs 3 again.
  EXPECT_EQ(chests.GetGoalPointToChestOpen(sound, 2), 4);
  EXPECT_EQ(chests.GetGoalPointToChestOpen(sound, 3), 3);
  EXPECT_TRUE(errors.empty());
  // A chest whose group has no condition gives no goal and reports exactly one error.
  EXPECT_EQ(chests.GetGoalPointToChestOpen(stray, 1), std::nullopt);
  EXPECT_EQ(errors.size(), 1U);
}

// The server pays an opening by these two rules; the chest screen's promise rests on them too.
TEST_F(LobbyTest, AChestPaysMoreGoldWithEachTryAndMayDrawAnEntryTwice) {
  Load(R"('RareChest':[{'UniqNumber':1,'Gold':100,'AddGold':10,'RandomRewardCount':3,'Reward':['Relic'],
                        'RewardCount':[2]},
                       {'UniqNumber':2,'AddGold':10,'RandomRewardCount':2},
                       {'UniqNumber':3,'RandomRewardCount':2,'Reward':['Relic','SoulStone'],'RewardCount':[1]}])");
  const ChestConfig &paying = *data.GetChestConfig(1), &goldless = *data.GetChestConfig(2),
                    &broken = *data.GetChestConfig(3);
  // The base gold grows by AddGold for each try, the first included: 100 + 1 x 10 is 110 and 100 +
  // 10 x 10 is 200. A chest without base gold pays nothing, even though it has an AddGold.
  for (const auto& [tryIndex, gold] : {std::pair{1, 110}, {2, 120}, {10, 200}}) {
    EXPECT_EQ(paying.GoldOnOpening(tryIndex), gold) << tryIndex;
    EXPECT_EQ(goldless.GoldOnOpening(tryIndex), 0) << tryIndex;
  }
  Random random(5);
  // With a single entry and three draws the result does not depend on the seed, and it shows that
  // a drawn entry is put back.
  EXPECT_THAT(paying.DrawRandomRewards(random),
              ElementsAre(FieldsAre(ChestRandomReward::Relic, 2), FieldsAre(ChestRandomReward::Relic, 2),
                          FieldsAre(ChestRandomReward::Relic, 2)));
  EXPECT_TRUE(goldless.DrawRandomRewards(random).empty());
  // Lists of different lengths have no entry to give.
  EXPECT_TRUE(broken.DrawRandomRewards(random).empty());
}

TEST_F(LobbyTest, AProductWithBrokenSourcesHandsOutNothing) {
  // Product 9 has a lobby row but no shop item, product 2 lacks its item numbers and product 3 has
  // no sources at all.
  Load(R"('LobbyShopProductConfigs':[{'ProductId':1},{'ProductId':9}],'ShopItemConfig':[
    {'ProductId':1,'SrcItemPos':['HeroSoulSton','TimePiece'],'SrcItemNumber':[2,0],'SrcItemCount':[5,6]},
    {'ProductId':2,'SrcItemPos':['FightUsingItem'],'SrcItemCount':[5]},{'ProductId':3}])");
  const ShopItemConfig& bundle = *data.GetShopProduct(1);
  // The three source lists are read side by side, one reward for each position. An item number of
  // 0 is accepted.
  EXPECT_THAT(bundle.SelectRewardTypeFromShopSrcType(),
              ElementsAre(FieldsAre(RewardItemType::SoulStone, 2, 5), FieldsAre(RewardItemType::TimePiece, 0, 6)));
  // The lobby row and the shop item with the same ProductId point at each other. A lobby row
  // without a shop item keeps a null link, which callers must check.
  EXPECT_EQ(bundle.LobbyShopProduct->ShopItemProduct, &bundle);
  EXPECT_EQ(data.GetLobbyShopProduct(9)->ShopItemProduct, nullptr);
  EXPECT_EQ(ShopItemConfig::FindProductItemImage(bundle), "sprites/shop_item/default");
  for (const int id : {2, 3}) {
    const ShopItemConfig& product = *data.GetShopProduct(id);
    EXPECT_FALSE(product.IsValid());
    EXPECT_TRUE(product.SelectRewardTypeFromShopSrcType().empty());
    EXPECT_EQ(ShopItemConfig::FindProductItemImage(product), "sprites/shop_item/default");
  }
}

TEST_F(LobbyTest, ASingleCurrencyProductWithoutAPictureShowsThatCurrency) {
  // Each product has exactly one source and the icon name 'none', and that source then picks the
  // picture. The two-source product in the test above gets the default picture.
  Load(
      R"('ShopItemConfig':[{'ProductId':1,'IconName':'none','SrcItemPos':['Gold'],'SrcItemNumber':[0],'SrcItemCount':[5]},
    {'ProductId':2,'IconName':'none','SrcItemPos':['Jewel'],'SrcItemNumber':[0],'SrcItemCount':[5]},
    {'ProductId':3,'IconName':'none','SrcItemPos':['TimePiece'],'SrcItemNumber':[0],'SrcItemCount':[5]}])");
  const std::pair<int, const char*> cases[] = {
      {1, "sprites/possession/gold"}, {2, "sprites/possession/jewel"}, {3, "sprites/possession/timepiece"}};
  for (const auto& [id, picture] : cases)
    EXPECT_EQ(ShopItemConfig::FindProductItemImage(*data.GetShopProduct(id)), picture);
}

TEST_F(LobbyTest, QuestsJoinTheirGroup) {
  Load(R"('QuestGroupConfigs':[{'GroupSequence':1,'BeginDate':'2020-01-01T00:00Z','EndDate':'2020-01-08T00:00Z',
      'RewardType':['Jewel'],'RewardIdentity':[0],'RewardCount':[9]}],
    'QuestConfigs':[{'GroupSequence':1,'Sequence':1,'RewardType':['Gold']},{'GroupSequence':1,'Sequence':2,'Hero':'Gaia'},
      {'GroupSequence':1,'Sequence':3,'Hero':'Ares'},{'GroupSequence':1,'Sequence':3}])");
  const QuestGroupConfig& group = *data.GetQuestGroup(1);
  // The begin date belongs to the period and the end date does not, so the group has ended at
  // midnight on the 8th.
  EXPECT_TRUE(group.IsAvailable(DateTime::FromCalendar({2020, 1, 1})));
  EXPECT_FALSE(group.IsAvailable(DateTime::FromCalendar({2020, 1, 8})));
  EXPECT_THAT(*group.GetRewardList(), ElementsAre(FieldsAre(RewardItemType::Jewel, 0, 9)));
  // This quest names a reward type but neither identity nor count, so it has no reward list.
  EXPECT_FALSE(data.GetQuestConfig(1, 1)->GetRewardList());
  EXPECT_EQ(data.GetQuestConfig(2, 1), nullptr);
  std::vector<int> counted;
  // Hero 2 is Gaia: quest 1 names no hero and counts for anyone, quest 2 names Gaia, and quest 3
  // belongs to Ares. The repeated quest 3 names no hero and would be visited too if it had not
  // been dropped in favor of the first row.
  group.ForEachFightCondition(2, [&](const QuestConfig& quest) { counted.push_back(quest.Sequence); });
  EXPECT_THAT(counted, ElementsAre(1, 2));
}

TEST_F(LobbyTest, LoginDaysAreLinkedWithinTheirGroup) {
  Load(R"('EventLoginRewardGroupConfigs':[{'GroupSequence':1},{'GroupSequence':2}],'EventLoginRewardConfigs':[
    {'GroupSequence':1,'Sequence':1},{'GroupSequence':2,'Sequence':1},{'GroupSequence':1,'Sequence':2},
    {'GroupSequence':1,'Sequence':2}])");
  const EventLoginRewardConfig *first = data.GetLoginEventConfig(1, 1), *second = data.GetLoginEventConfig(1, 2);
  EXPECT_EQ(first->PreNode, nullptr);
  // A row of group 2 stands between the two days of group 1, so the link must follow the group and
  // not the row order.
  EXPECT_EQ(first->NextNode, second);
  EXPECT_EQ(second->PreNode, first);
  // The second row for day 2 is not linked in as a further day.
  EXPECT_EQ(second->NextNode, nullptr);
  EXPECT_EQ(DayInfo::From(DayInfo{2024, 2, 29}.ToInt()).ToString(), "[2024,2,29]");
  EXPECT_FALSE(DayInfo::From(315).IsValid());
}

TEST_F(LobbyTest, AchievementLevelsAndAdvertIntervals) {
  // The second goal has no matching reward. The last advert row repeats number 1 without its
  // values, and the checks below hold because the first row wins.
  Load(R"('AchievementsConfigs':[{'Id':1,'Condition':'6Lines','Goals':[10,20],'Reward':['Relic'],'RewardDefId':[7],
    'RewardCount':[3]}],'VideoAds':[{'UniqNumber':1,'Available':true,'Interval':60},{'UniqNumber':2},{'UniqNumber':1}])");
  const AchievementsConfig& achievement = *data.GetAchievementsConfig(1);
  EXPECT_THAT(achievement.FindAchievementsInfo(0), FieldsAre(RewardItemType::Relic, 7, 3, 10));
  // Level 1 has a goal of 20 but no reward to go with it, so it is as invalid as the levels
  // outside the list.
  for (const int level : {-1, 1, 2}) EXPECT_FALSE(achievement.FindAchievementsInfo(level).IsValid());

  const DateTime now = DateTime::FromCalendar({2024, 5, 1});
  EXPECT_TRUE(data.GetAdvertisement(1)->IsReady(now, {}));
  // The interval is inclusive: after exactly 60 seconds the advert is ready again, after 59 it is
  // not.
  EXPECT_TRUE(data.GetAdvertisement(1)->IsReady(now, now.AddSeconds(-60)));
  EXPECT_FALSE(data.GetAdvertisement(1)->IsReady(now, now.AddSeconds(-59)));
  EXPECT_FALSE(data.GetAdvertisement(2)->IsReady(now, {}));
}

TEST_F(LobbyTest, TemplarsRiseInSteps) {
  Load(R"('TemplarsConfig':[{'UniqNumber':1}],'TemplarsPointStageMultiple':[{'Stage':2,'Multiple':1.5}],
    'TemplarsLevelUpConfig':[{'UniqNumber':1,'Level':1,'Point':10},{'UniqNumber':2,'Level':1,'Point':99},
      {'UniqNumber':1,'Level':2,'Point':10},{'UniqNumber':1,'Level':3,'Point':10}],
    'TemplarsAbilitiesConfig':[{'UniqNumber':1,'UnLockLevel':2,'AttrId':'MaxHP','Level':[1,5,10],'Attributes':[5,8,12]}])");
  const TemplarsConfig& templar = *data.GetTemplarsConfig(1);
  EXPECT_EQ(templar.GetLevelUpPoint(3), 10);
  EXPECT_EQ(templar.GetLevelUpPoint(4), 0);
  // The second field is the number of points spent. From level 1, 25 points pay for two steps of
  // 10 and leave 5 over.
  EXPECT_THAT(templar.CalcLevel(1, 25), FieldsAre(3, 20));
  // At the top level one more step of 10 is spent but the level stays 3, and the other 35 points
  // are left.
  EXPECT_THAT(templar.CalcLevel(3, 45), FieldsAre(3, 10));
  // A starting level of 0 is lifted to 1, and 5 points do not pay for a step.
  EXPECT_THAT(templar.CalcLevel(0, 5), FieldsAre(1, 0));

  const TemplarsAbilitiesConfig& ability = *templar.AbilitiesConfigs.at(0);
  EXPECT_EQ(ability.GetAttribute(0), 0);
  EXPECT_EQ(ability.GetAttribute(10), 12);
  // The value list starts at level 1, but the ability unlocks at level 2, so there is no info yet.
  EXPECT_FALSE(ability.GetAttributeInfo(1));
  EXPECT_EQ(ability.GetAttributeInfo(7)->Value, 8);
  // Between steps the last one reached applies: level 7 has the value 8 of step 5, and the next
  // step is 10. Past the last step the next one is given as 0.
  EXPECT_THAT(*ability.GetAttributeInfoEx(7), FieldsAre(ItemAttrIDs::MaxHP, 7, 10, 8));
  EXPECT_THAT(*ability.GetAttributeInfoEx(12), FieldsAre(ItemAttrIDs::MaxHP, 12, 0, 12));
  EXPECT_EQ(data.TemplarsConfigsMgr().GetPointStageMultipleValue(2), 1.5f);
  // A stage without a row gives 0, not 1, so points multiplied by it would vanish.
  EXPECT_EQ(data.TemplarsConfigsMgr().GetPointStageMultipleValue(3), 0);
}

}  // namespace morvane

/*
 * Checks how items are assembled from separate tables: hero parts with recipes, stones with grades
 * and dependencies, relics from one row per grade, and gacha prices and boards. Documents go in
 * through the fixture's Load, and the tests then query the built items, or compare the logged
 * errors where rows are faulty. Duplicate rows, gaps between grades, lists of unequal length and
 * numbers past the end of a table get most of the attention.
 */
#include <set>

#include "tests/config/ConfigFixture.h"

namespace morvane {

using ItemTest = ConfigFixture;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

// The rows arrive as 3, 1, 2 and must come out ordered by MakeIndex.
TEST_F(ItemTest, PartsFormChainsWithTheirRecipes) {
  Load(R"('HeroPartsItemConfigs':[
    {'ItemUniqNum':3,'HeroID':'Gaia','PartID':'Ring','MakeIndex':3},
    {'ItemUniqNum':1,'HeroID':'Gaia','PartID':'Ring','MakeIndex':1,'Cost':100,'CostAdd':20,
     'AttrIDs':['MaxHP'],'AttrValues':[10,99],'AttrLvAdds':[1.5]},
    {'ItemUniqNum':2,'HeroID':'Gaia','PartID':'Ring','MakeIndex':2},{'ItemUniqNum':4,'HeroID':9}],
    'HeroPartsItemRecipeConfigs':[{'ItemUniqNum':1,'ConsumItem':[501,502],'Cost':[3,4]},
                                  {'ItemUniqNum':2,'ConsumItem':[501,502],'Cost':[3]}])");
  const auto part = [&](int number) { return data.GetHeroPartsItem(number); };
  EXPECT_THAT(*data.GetHeroPartsList(HeroIDs::Gaia, HeroPartsIDs::Ring), ElementsAre(part(1), part(2), part(3)));
  // The index asked for is a place in the chain counted from 0, not the MakeIndex: 1 gives the
  // part whose MakeIndex is 2, and 3 is past the end.
  EXPECT_EQ(data.GetHeroPartsByItemMakeIndex(HeroIDs::Gaia, HeroPartsIDs::Ring, 1), part(2));
  EXPECT_EQ(data.GetHeroPartsByItemMakeIndex(HeroIDs::Gaia, HeroPartsIDs::Ring, 3), nullptr);
  EXPECT_EQ(data.GetHeroPartsByItemMaxIndex(HeroIDs::Gaia, HeroPartsIDs::Ring), part(3));
  EXPECT_EQ(data.GetHeroPartsByItemMaxIndex(HeroIDs::Ares, HeroPartsIDs::Foot), nullptr);
  EXPECT_EQ(data.GetHeroPartsList(HeroIDs::None, HeroPartsIDs::Ring), nullptr);
  EXPECT_EQ(data.GetHeroPartsList(HeroIDs::NumValues, HeroPartsIDs::Ring), nullptr);
  EXPECT_EQ(data.GetHeroPartsList(HeroIDs::Aegis, HeroPartsIDs::NumValues), nullptr);

  // The cost grows from level 1: 100 + 4 * 20 = 180. The attribute does likewise: 10 + 4 * 1.5 =
  // 16. The surplus value 99 has no attribute id and is ignored.
  EXPECT_EQ(part(1)->GetLvUpCost(5), 180);
  ASSERT_EQ(part(1)->Attributes.Configs.size(), 1U);
  EXPECT_EQ(part(1)->Attributes.Configs[0].GetValueFromLevel(5), 16);
  EXPECT_THAT(part(1)->Recipe->GetConsumableItem(), ElementsAre(FieldsAre(501, 3), FieldsAre(502, 4)));
  // Two ingredients with only one cost give an empty list rather than a partial one, while the
  // recipe itself still exists. Part 3 has no recipe row and so no recipe.
  EXPECT_TRUE(part(2)->Recipe->GetConsumableItem().empty());
  EXPECT_EQ(part(3)->Recipe, nullptr);
}

TEST_F(ItemTest, AStoneKeepsWhatItsPassedGradesGave) {
  using enum ItemGradePosition;
  // A second Rare row follows from the loop, which makes this one a duplicate; its 999 must not
  // survive.
  std::string rows = "{'ItemNumber':7,'Grade':'Rare','LineScore':999}";
  for (const int grade : {1, 2, 3, 5}) {
    // Doubled braces come out as single ones. Grade 3 yields a LineScore of 300, a BonusLineScore
    // of 3 and an attribute value of 300. Grade 4 is left out to make a gap.
    rows += FormatText(
        ",{{'ItemNumber':7,'Grade':{0},'MaxLevel':10,'LineScore':{0}00,'BonusLineScore':{0},"
        "'AttrIDs':['MaxHP'],'AttrValues':[{0}00],'AttrValuesLvAdd':[1]}}",
        grade);
  }
  Load(
      "'NineStoneItemConfigs':[{'ItemNumber':7,'BeginGrade':'Magic','Dependency':1},{'ItemNumber':8,'Dependency':2}],"
      "'NineStoneItemdependency':[{'GroupNum':1,'Dependency':[7,9]}],'NineStoneItemGradeConfigs':[" +
      rows + "]");
  EXPECT_THAT(errors,
              ElementsAre("NineStoneItemGradeConfigError = 7", "NineStoneItemGradeConfig= itemNum = [7],grade=[Rare]"));

  const NineStoneItemConfig& stone = *data.GetNineStoneItemConfig(7);
  EXPECT_EQ(stone.GetLineScore(Rare), 300);
  for (const int grade : {0, 4, 7}) EXPECT_EQ(stone.FindGradeConfig(grade), nullptr);
  EXPECT_EQ(stone.GetBonusLineScore(Normal), 0);
  // Bonuses add up from the stone's BeginGrade, Magic, to the asked grade: 2 + 3 + 5. Normal lies
  // before the start and the missing grade 4 adds nothing.
  EXPECT_EQ(stone.GetBonusLineScore(Hero), 2 + 3 + 5);

  std::vector<std::pair<ItemGradePosition, float>> seen;
  const auto note = [&](ItemGradePosition grade, ItemAttributeInfo attribute) {
    seen.emplace_back(grade, attribute.Value);
  };
  stone.ForEachCharItemAttribute(Rare, 4, note);
  // A passed grade counts at its MaxLevel: Magic gives 200 + 9 = 209. The current grade uses the
  // given level: Rare gives 300 + 3 = 303. Hero, not yet reached, shows its first-level value of
  // 500, and the active variant below leaves it out.
  EXPECT_THAT(std::exchange(seen, {}), ElementsAre(Pair(Magic, 209), Pair(Rare, 303), Pair(Hero, 500)));
  stone.ForEachCharItemActiveAttribute(Rare, 4, note);
  EXPECT_THAT(seen, ElementsAre(Pair(Magic, 209), Pair(Rare, 303)));

  EXPECT_EQ(stone.Dependency->GetAt(1), 9);
  // Places count from 0, and one past the end answers -1 instead of failing.
  EXPECT_EQ(stone.Dependency->GetAt(2), -1);
  EXPECT_FALSE(data.GetNineStoneItemConfig(8)->IsDependency());
}

// Eight scores cover two to nine kings; one and ten score 0. A table that is one entry short
// scores 0 even for two kings, whose entry is still present.
TEST_F(ItemTest, KingsScoreOnlyWithAFullTable) {
  NineStoneSlotmachineConfig machine;
  machine.KingCategoryScore = {2, 3, 4, 5, 6, 7, 8, 9};
  for (int count = 1; count <= 10; ++count)
    EXPECT_EQ(machine.GetKingCountScore(count), count == 1 || count == 10 ? 0 : count);
  machine.KingCategoryScore.pop_back();
  EXPECT_EQ(machine.GetKingCountScore(2), 0);
}

TEST_F(ItemTest, ARelicIsAssembledFromItsRows) {
  using enum ItemGradePosition;
  // Each row ends with a comma so that rows can be strung together before the closing item 5. That
  // item has no grade and logs an error, but it still counts as a relic.
  const auto row = [](int grade, int value) {
    return FormatText(
        "{{'ItemNumber':4,'Grade':{0},'GradeCost':{1},'AttrIDs':['MaxHP'],'AttrValues':[{1}],"
        "'PutOnAttrIDs':['Defense'],'PutOnAttrValues':[{1}]}},",
        grade, value);
  };
  Load("'RelicConfigScript':[" + row(1, 10) + row(3, 30) + row(3, 31) + row(4, 40) + "{'ItemNumber':5}]");
  EXPECT_THAT(errors, ElementsAre("ERROR : BuildRelicItemAttribute[5]"));
  EXPECT_EQ(data.RelicItemCount(), 2);

  const RelicItemConfig& relic = *data.GetRelicItemConfig(4);
  // Of the two Rare rows the later one sets the cost. Magic, a valid grade without a row, costs 0,
  // while None and NumValues answer -1.
  EXPECT_EQ(relic.GetGradeLevelUpCost(Rare), 31);
  EXPECT_EQ(relic.GetGradeLevelUpCost(Magic), 0);
  EXPECT_EQ(relic.GetGradeLevelUpCost(None), -1);
  EXPECT_EQ(relic.GetGradeLevelUpCost(NumValues), -1);
  EXPECT_THAT(relic.GetDefaultAttributes(Rare), ElementsAre(FieldsAre(ItemAttrIDs::MaxHP, 10)));

  std::vector<float> values;
  relic.ForEachAutoActiveAttrbute([&](auto, ItemAttributeInfo attribute) { values.push_back(attribute.Value); }, Rare);
  // Automatic attributes gather over the grades up to the asked one: 10 from the first and 31 from
  // Rare, where the later row has replaced 30. The 40 of the next grade stays out.
  EXPECT_THAT(std::exchange(values, {}), ElementsAre(10, 31));
  for (const ItemGradePosition grade : {None, Rare, NumValues}) {
    relic.ForEachEquipActiveAttrbute([&](ItemAttributeInfo attribute) { values.push_back(attribute.Value); }, grade);
  }
  // Equip attributes come only from the asked grade, so the 10 is absent, yet both Rare rows
  // contribute. None and NumValues add nothing.
  EXPECT_THAT(values, ElementsAre(30, 31));
}

TEST_F(ItemTest, GachaPricesPastTheTables) {
  Load(R"('RelicGachaConfigs':{'TodayGachaPrice':[10,20,30],'RefreshPrice':[5,6],'GoldGachaRange':[42]},
    'JewelGachaConfigs':[{'TryCount':1,'Price':50},{'TryCount':2,'Price':70}],
    'GoldGachaConfigs':[{'Level':1,'TryCount':3},{'Level':2,'TryCount':6},{'Level':3,'TryCount':9}])");
  const RelicGachaConfigGroup& gacha = data.RelicGachaConfigs();
  EXPECT_EQ(gacha.FindTodayGachaTryPrice(1), 10);
  // Outside its list the try price falls back to the last entry, even for 0, while the refresh
  // price answers -1.
  for (const int index : {0, 3, 4}) {
    EXPECT_EQ(gacha.FindTodayGachaTryPrice(index), 30);
    EXPECT_EQ(gacha.FindTodayGachaRefreshPrice(index), -1);
  }
  EXPECT_EQ(gacha.FindTodayGachaRefreshPrice(2), 6);
  EXPECT_EQ(gacha.GetJewelGachaConfig(9)->Price, 70);
  EXPECT_EQ(gacha.GetGoldGachaConfig(9)->Level, 3);
  // Five tries have passed the 3 of Level 1 but not the 6 of Level 2. One try alone would point to
  // Level 1, but the second argument keeps the answer at Level 2 or above. Twenty tries exceed the
  // table and get its last row.
  EXPECT_EQ(gacha.GetNextGoldGachaConfig(5, 1)->Level, 2);
  EXPECT_EQ(gacha.GetNextGoldGachaConfig(1, 2)->Level, 2);
  EXPECT_EQ(gacha.GetNextGoldGachaConfig(20, 1)->Level, 3);
  // The range holds only item 42, so the random pick has a certain result.
  EXPECT_EQ(gacha.RandomPickupGoldGacha(3), (QORRewardInfo{RewardItemType::Relic, 42, 3}));
}

TEST_F(ItemTest, ATodayBoardHoldsTwoToFiveDifferentItems) {
  TodayGachaConfig gacha;
  gacha.TodayGachaItemRange = {1, 2, 3, 4, 5, 6, 7};
  Random random(1);
  std::set<size_t> sizes;
  for (int i = 0; i < 100; ++i) {
    // The list passed in names the items to leave out, here 3, which leaves six to draw from.
    const std::vector<int> board = gacha.RandomPickupTodayGachaRange(std::vector{3}, random);
    sizes.insert(board.size());
    EXPECT_EQ(std::set(board.begin(), board.end()).size(), board.size());
    EXPECT_THAT(board, testing::Not(testing::Contains(3)));
  }
  // The fixed seed makes this repeatable: the hundred boards must show each of the four sizes and
  // no other.
  EXPECT_THAT(sizes, ElementsAre(2, 3, 4, 5));
  // With six of the seven items left out only 7 remains, and the board shrinks to one item instead
  // of repeating it to reach two.
  EXPECT_THAT(gacha.RandomPickupTodayGachaRange(std::vector{1, 2, 3, 4, 5, 6}, random), ElementsAre(7));
}

}  // namespace morvane

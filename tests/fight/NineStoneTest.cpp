/*
 * Checks the scores that equipped stones give to slot machine symbols, alone and by category. The
 * fixture writes matching tables and player stones for four symbols, and the logic is built on
 * them afterwards. Symbols left without a stone must score 0 and be reported as errors.
 */
#include "fight/slot/FightNineStoneLogic.h"

#include <gmock/gmock.h>

#include "tests/fight/FightFixture.h"

namespace morvane {
namespace {

// Three swords and a potion are equipped; the king and the other four symbols have no stone.
class NineStoneTest : public FightFixture {
 protected:
  NineStoneTest() {
    std::string stones, grades;
    // Pairs of symbol and line score. The swords add up to 10 + 12 + 14 = 36, and the potion has
    // 21.
    const std::pair<int, int> equipped[] = {{2, 10}, {3, 12}, {4, 14}, {9, 21}};
    for (const auto& [id, score] : equipped) {
      // Doubled braces come out as single ones. Item numbers are 100 plus the symbol, so symbol 9
      // has item 109, and the same number ties the stone, its grade row and the player's item
      // together.
      stones += FormatText("{0}{{'Id':{1},'ItemNumber':{2},'BeginGrade':1}}", stones.empty() ? "" : ",", id, 100 + id);
      grades += FormatText(
          "{0}{{'ItemNumber':{1},'Grade':1,'LineScore':{2},'AttrIDs':[],'AttrValues':[],"
          "'AttrValuesLvAdd':[]}}",
          grades.empty() ? "" : ",", 100 + id, score);
      player.Stones.push_back({.ItemNumber = 100 + id, .Level = 1, .GradeLevel = 1, .Using = true});
    }
    Load("'NineStoneItemConfigs':[" + stones + "],'NineStoneItemGradeConfigs':[" + grades +
         "],'NineStoneSlotmachineConfigs':{'FullSwordScore':500,'SwordLineScorePer':50,"
         "'PotionLineScorePerX1':15,'PotionLineScorePerX2':40}");
  }
};

TEST_F(NineStoneTest, ASymbolWithoutAStoneScoresNothingAndIsReported) {
  // Drops whatever loading logged, so that only errors from here on are compared.
  errors.clear();
  const FightNineStoneLogic stones(simulation);
  EXPECT_EQ(stones.GetLineMatchScore(NineStoneIds::Sword2), 12);
  EXPECT_EQ(stones.GetSwordCategoryScore(), 18);   // floor(36 × 50 / 100)
  EXPECT_EQ(stones.GetPotionCategoryScore(1), 3);  // floor(21 × 15 / 100)
  EXPECT_EQ(stones.GetPotionCategoryScore(2), 8);  // floor(21 × 40 / 100)
  // The tables give a share for one and for two potions only.
  EXPECT_EQ(stones.GetPotionCategoryScore(3), 0);
  EXPECT_EQ(stones.GetFullSwordCategoryScore(), 500);
  EXPECT_EQ(stones.GetKingCountScore(3), 0);  // No king table.
  ASSERT_NE(stones.FindSlot(NineStoneIds::Potion), nullptr);
  EXPECT_EQ(stones.FindSlot(NineStoneIds::Potion)->ItemNumber, 109);

  for (const NineStoneIds missing : {NineStoneIds::King, NineStoneIds::Dark, NineStoneIds::Fire}) {
    EXPECT_EQ(stones.FindSlot(missing), nullptr);
    EXPECT_EQ(stones.GetLineMatchScore(missing), 0);
  }
  EXPECT_EQ(stones.FindSlot(NineStoneIds::None), nullptr);
  // Five symbols are reported once each and in order, though only three of them are looked up
  // above, some twice. Looking up None adds no error.
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("symbol 1"), testing::HasSubstr("symbol 5"),
                                           testing::HasSubstr("symbol 6"), testing::HasSubstr("symbol 7"),
                                           testing::HasSubstr("symbol 8")));
}

}  // namespace
}  // namespace morvane

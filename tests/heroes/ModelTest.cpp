/*
 * Checks the calculations behind the item screens on their own, with no widget built: bar text and
 * fill, the timing of a parts craft, the commands a stone offers, and the attribute rows of stones
 * and relics. The gauge and craft tests need no engine; they hand in progress or elapsed time and
 * read what comes back. The stone and relic tests run on HeroesFixture for its configuration,
 * loaded once and shared, so their expected prices and row counts follow the shipped data and must
 * change with it.
 */
#include <gtest/gtest.h>

#include "config/items/NineStoneConfigs.h"
#include "heroes/model/ItemAttrRows.h"
#include "heroes/model/PartsCraftProduction.h"
#include "heroes/model/SoulStoneGauge.h"
#include "heroes/model/StoneDetailCommands.h"
#include "net/player/NineStoneRecords.h"
#include "tests/heroes/HeroesFixture.h"

namespace morvane {
namespace {

TEST(SoulStoneGaugeTest, BarsShowSoulStonesAgainstTheNextCost) {
  EXPECT_EQ(BoxSoulStoneBar(7, 20).text, "7 / 20");
  // 7 of 20 fills 7 / 20 = 0.35 of the bar.
  EXPECT_FLOAT_EQ(BoxSoulStoneBar(7, 20).target, 0.35f);
  EXPECT_TRUE(BoxSoulStoneBar(20, 20).full);
  // A cost of 0 means there is no next cost: the text drops it, and the fill is set without
  // dividing by it, to 1 with 7 stones and to 0 with none.
  EXPECT_EQ(BoxSoulStoneBar(7, 0).text, "7");
  EXPECT_EQ(BoxSoulStoneBar(7, 0).target, 1);
  EXPECT_EQ(BoxSoulStoneBar(0, 0).target, 0);
}

TEST(SoulStoneGaugeTest, WithoutANextLevelTheBarIsNeverFull) {
  SoulStoneGauge gauge;
  // Each change is told relative to the call before it, so the order of the two calls matters.
  const SoulStoneGauge::Change full = gauge.SetProgress(20, 20);
  EXPECT_TRUE(full.effectOn && full.startPulse && full.lookChanged);
  // The stones are still 20; only the cost goes away. That alone must switch the effect off and
  // stop the running pulse.
  const SoulStoneGauge::Change last = gauge.SetProgress(20, 0);
  EXPECT_FALSE(last.effectOn);
  EXPECT_TRUE(last.stopPulse);
  EXPECT_TRUE(last.lookChanged);
  EXPECT_FALSE(gauge.PreviousFull());
  EXPECT_EQ(SoulStonePulseAlpha(0), 1);
  // The pulse dips from 1 to 0.7 at 0.6 and is back at 1 at 1.2.
  EXPECT_NEAR(SoulStonePulseAlpha(0.6f), 0.7f, 1e-5f);
  EXPECT_NEAR(SoulStonePulseAlpha(1.2f), 1, 1e-5f);
}

TEST(PartsCraftProductionTest, OutcomeWaitsForTheLeastTimeAndTheReply) {
  PartsCraftProduction production;
  PartsCraftProduction::Reply reply;
  // The send function only stores the reply callback, so the test decides when the server answers.
  production.Begin(true, [&reply](PartsCraftProduction::Reply r) { reply = std::move(r); });
  reply(true);
  // The reply is already there, but the outcome is held back until 1.5 has passed: 1.0 is too
  // early, and 0.5 more reaches it. An empty result means still waiting, which differs from false,
  // a failed craft.
  EXPECT_EQ(production.Advance(1.0f), std::nullopt);
  EXPECT_EQ(production.Advance(0.5f), true);
  EXPECT_FALSE(production.IsRunning());
}

// A failure must not show again for a later craft whose reply is slow.
TEST(PartsCraftProductionTest, EachCraftStartsClean) {
  PartsCraftProduction production;
  PartsCraftProduction::Reply reply;
  const auto send = [&reply](PartsCraftProduction::Reply r) { reply = std::move(r); };
  production.Begin(true, send);
  reply(false);
  EXPECT_EQ(production.Advance(1.5f), false);

  production.Begin(true, send);
  // 2.0 is well past the least time, so only the absent reply holds the outcome back. The false of
  // the first craft would surface here if Begin kept it.
  EXPECT_EQ(production.Advance(2.0f), std::nullopt);
  reply(true);
  EXPECT_EQ(production.Advance(0.1f), true);
}

TEST(PartsCraftProductionTest, ACraftWithoutTheHeroFailsInsteadOfWaitingForever) {
  PartsCraftProduction production;
  bool sent = false;
  // With false as first argument nothing is sent, so no reply can ever come; the failure has to
  // follow from the time alone.
  production.Begin(false, [&sent](const PartsCraftProduction::Reply&) { sent = true; });
  EXPECT_FALSE(sent);
  EXPECT_EQ(production.Advance(1.0f), std::nullopt);
  EXPECT_EQ(production.Advance(0.5f), false);
}

using StoneModelTest = HeroesFixture;

// The record takes count before level, the other way round from this helper. Both are plain ints,
// so a mix-up would still compile.
UserNineStoneItem Stone(int number, ItemGradePosition grade, int level, int count, bool equipped = false) {
  return {number, count, level, static_cast<int>(grade), equipped};
}

TEST_F(StoneModelTest, DetailCommandsFollowOwnershipLevelAndGrade) {
  const NineStoneItemConfig& king = *Data().GetNineStoneItemConfig(1001);
  const NineStoneItemConfig& sword = *Data().GetNineStoneItemConfig(2001);
  // Shows the stone as in the player's own lobby unless told otherwise; a null stone stands for
  // one the player does not own.
  const auto commands = [&](const NineStoneItemConfig& config, const UserNineStoneItem* stone,
                            StoneDisplayType display = StoneDisplayType::MainLobby) {
    return GetStoneDetailCommands(display, config, stone, Data());
  };

  // A stone the player does not own offers no level-up with another stone's price.
  const StoneDetailCommands unowned = commands(king, nullptr);
  EXPECT_TRUE(unowned.area && unowned.equip);
  EXPECT_FALSE(unowned.levelUp || unowned.gradeUp);

  const UserNineStoneItem young = Stone(1001, ItemGradePosition::Rare, 2, 0);
  const StoneDetailCommands levelling = commands(king, &young);
  EXPECT_TRUE(levelling.levelUp && !levelling.gradeUp && levelling.equip);
  // The level-up and its price are offered even with a count of 0; the lack of copies is told
  // apart through its own flag.
  EXPECT_EQ(levelling.levelUpPrice->price, 800);
  EXPECT_FALSE(levelling.levelUpHasCopies);

  // At Rare, level 5 ends the levelling and the grade-up takes its place. At Legend, the same
  // level and count leave neither, though the stone can still be equipped.
  const UserNineStoneItem topped = Stone(1001, ItemGradePosition::Rare, 5, 3);
  const StoneDetailCommands grading = commands(king, &topped);
  EXPECT_TRUE(grading.gradeUp && !grading.levelUp);
  EXPECT_EQ(grading.gradeUpPrice->unit, PossessionType::Jewel);
  EXPECT_EQ(grading.gradeUpPrice->price, 62);

  const UserNineStoneItem legend = Stone(1001, ItemGradePosition::Legend, 5, 3);
  const StoneDetailCommands done = commands(king, &legend);
  EXPECT_FALSE(done.gradeUp || done.levelUp);
  EXPECT_TRUE(done.equip);

  // Equipping is refused for three separate reasons: level 0, already worn, and, for 2001, the
  // stone's own configuration, since its record is otherwise fit to equip.
  const UserNineStoneItem asleep = Stone(1001, ItemGradePosition::Rare, 0, 1);
  const UserNineStoneItem worn = Stone(1001, ItemGradePosition::Rare, 2, 1, true);
  const UserNineStoneItem member = Stone(2001, ItemGradePosition::Rare, 2, 1);
  EXPECT_FALSE(commands(king, &asleep).equip);
  EXPECT_FALSE(commands(king, &worn).equip);
  EXPECT_FALSE(commands(sword, &member).equip);
  EXPECT_FALSE(commands(king, &young, StoneDisplayType::OtherUser).area);
}

// A reused row must redraw for another stone, whose relic-taking row names another relic.
TEST_F(StoneModelTest, RowsOfDifferentStonesDiffer) {
  const std::vector<StoneItemAttrInfo> first =
      StoneBasicAttributeRows(*Data().GetNineStoneItemConfig(1001), ItemGradePosition::Epic, 2);
  const std::vector<StoneItemAttrInfo> second =
      StoneBasicAttributeRows(*Data().GetNineStoneItemConfig(1002), ItemGradePosition::Epic, 2);
  ASSERT_EQ(first.back().Attribute.Id, ItemAttrIDs::TakeRelicItem);
  // Only the relic's number differs between the two rows, so they compare unequal only if the
  // comparison looks at that number.
  StoneItemAttrInfo other = first.back();
  other.ItemNumber = second.back().ItemNumber;
  EXPECT_NE(first.back(), other);
  EXPECT_EQ(TakeNineStoneName(2003), "암흑의 단검III");
  EXPECT_EQ(TakeNineStoneName(9001), "");
}

TEST_F(StoneModelTest, BasicRowsLockTheGradesAboveTheStone) {
  const std::vector<StoneItemAttrInfo> rows =
      StoneBasicAttributeRows(*Data().GetNineStoneItemConfig(1001), ItemGradePosition::Epic, 2);
  // The indexes below need all five rows, hence the assertion that stops the test. The last one is
  // the relic-taking row, locked here as well.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(rows[0].IsActive && rows[1].IsActive);
  EXPECT_FALSE(rows[2].IsActive || rows[3].IsActive || rows[4].IsActive);
  EXPECT_EQ(rows[3].GradePosition, ItemGradePosition::Legend);

  const std::vector<StoneBonusRow> bonus =
      StoneBonusRows(*Data().GetNineStoneItemConfig(1001), ItemGradePosition::Epic, 0);
  ASSERT_EQ(bonus.size(), 4u);
  EXPECT_TRUE(bonus[0].locked) << "a stone at level 0 has no bonus";
}

TEST_F(StoneModelTest, RelicRowsAreActiveUpToTheGrade) {
  const RelicItemConfig& relic = *Data().GetRelicItemConfig(101);
  const std::vector<RelicItemAttributeInfo> rows = RelicAutoAttributeRows(relic, ItemGradePosition::Rare);
  ASSERT_FALSE(rows.empty());
  for (const RelicItemAttributeInfo& row : rows) {
    // Checked in both directions: rows up to and including Rare are active, and rows above it are
    // not.
    EXPECT_EQ(row.IsActive, row.GradePosition <= ItemGradePosition::Rare) << static_cast<int>(row.GradePosition);
  }
  // Without a grade there are no equip rows at all, whereas false as last argument keeps the rows
  // but leaves them inactive.
  EXPECT_TRUE(RelicEquipAttributeRows(relic, ItemGradePosition::None, true).empty());
  for (const RelicItemAttributeInfo& row : RelicEquipAttributeRows(relic, ItemGradePosition::Rare, false)) {
    EXPECT_FALSE(row.IsActive);
  }
}

}  // namespace
}  // namespace morvane

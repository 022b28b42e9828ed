/*
 * Drives hero levels, part crafting, relic slots and stone growth through server calls, and checks
 * both the price taken and the refusal of steps out of order. A test signs a player up, puts goods
 * straight into the stored state with Edit, sends requests with Call, and reads balances from the
 * reply or from Fresh. Prices come from the loaded config rather than from literals, so the tests
 * follow a changed price but not a changed rule.
 */
#include "ServerFixture.h"
#include "config/Records.h"

namespace morvane::server {
namespace {

using HeroTest = ServerFixture;

// Has to be a hero that a new account has not unlocked, as the test takes it from level 0 to 1.
constexpr int kSecondHero = 2;

TEST_F(HeroTest, LevelUpChargesTheConfiguredRowAndNothingElse) {
  SignUp();
  // Cost rows are looked up by the level to be reached, so row 1 prices the step from 0 to 1.
  const LevelUpCost& unlock = *Config().GetHeroLevelUpCostInfo(1);
  // Without the soul stones the step is refused and nothing is taken.
  const std::string before = Json(Fresh());
  EXPECT_EQ(Call(Api::kHeroLevelUp, {.HeroNumber = kSecondHero, .CurrentLevel = 0}).Code(),
            NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
  // Comparing the whole state as JSON also catches a change in a field that the test does not
  // name.
  EXPECT_EQ(Json(Fresh()), before);

  // The surplus of five makes the exact charge visible: with a cost of 10 the hero gets 15 stones
  // and must be left with 5.
  Edit([&](Player& player) { player.Give({RewardItemType::SoulStone, kSecondHero, unlock.Cost + 5}); });
  const int gold = Wallet(Fresh(), PossessionType::Gold);
  const auto reply = Call(Api::kHeroLevelUp, {.HeroNumber = kSecondHero, .CurrentLevel = 0});
  ASSERT_TRUE(reply.IsAccepted());
  EXPECT_EQ(reply.HeroInfo.Level, 1);
  EXPECT_EQ(reply.HeroInfo.SoulStoneCount, 5);
  // The expected value starts from the gold balance, so this check relies on the row's price being
  // in gold.
  EXPECT_EQ(Possession(reply, static_cast<PossessionType>(unlock.PriceUnit)), gold - unlock.Price);
  // A step from a level the hero no longer has is refused.
  EXPECT_FALSE(Call(Api::kHeroLevelUp, {.HeroNumber = kSecondHero, .CurrentLevel = 0}).IsAccepted());
  // Hero 2 can be selected now that it has reached level 1, while hero 3 was never unlocked.
  EXPECT_TRUE(Call(Api::kMainSelectedHero, {.HeroNumber = kSecondHero}).IsAccepted());
  EXPECT_FALSE(Call(Api::kMainSelectedHero, {.HeroNumber = 3}).IsAccepted());
}

TEST_F(HeroTest, PartsFollowTheirChainAndCostMedalsAndMaterials) {
  SignUp();
  const HeroPartsItemConfig& first = *Config().GetHeroPartsByItemMakeIndex(HeroIDs::Aegis, HeroPartsIDs::Weapon, 0);
  const HeroPartsItemConfig& second = *Config().GetHeroPartsByItemMakeIndex(HeroIDs::Aegis, HeroPartsIDs::Weapon, 1);
  // The test expects the first try to succeed, which holds only for a recipe without chance.
  ASSERT_EQ(first.Recipe->Probability, 100);
  const auto make = [&](const HeroPartsItemConfig& part) {
    return Call(Api::kHeroPartItemCreate, {.HeroNumber = 1, .ItemNumber = part.ItemUniqNum, .BuffItemNumber = -1});
  };
  EXPECT_FALSE(make(first).IsAccepted());  // no medals or materials yet
  Edit([&](Player& player) {
    // The medals have to last for the recipe and for every level-up below, whereas the materials
    // are given in the exact amount and must end at zero.
    player.Give({RewardItemType::HeroMedal, 0, 1000});
    for (const ConsumableItemInfo& material : first.Recipe->GetConsumableItem()) {
      player.Give({RewardItemType::PartsConsumItem, material.ItemNum, material.Cost});
    }
  });
  // Must run before the first part is made, because afterwards the second would be next in the
  // chain.
  EXPECT_FALSE(make(second).IsAccepted());  // the chain starts at its first part

  const auto made = make(first);
  ASSERT_TRUE(made.IsSuccess());
  EXPECT_EQ(Possession(made, PossessionType::HeroMedal), 1000 - first.Recipe->MedalCost);
  for (const NetUserConsumableItem& material : made.ConsumItems) EXPECT_EQ(material.Count, 0);

  // From level L to L + 1 costs LvCost + L × LvCostAdd medals, up to the highest level.
  int medals = Possession(made, PossessionType::HeroMedal);
  // A new part has level 1, so reaching MaxLevel takes MaxLevel - 1 steps.
  for (int level = 1; level < first.MaxLevel; ++level) {
    const auto step = Call(Api::kHeroPartItemLevelUp, {.ItemNumber = first.ItemUniqNum});
    ASSERT_TRUE(step.IsAccepted()) << level;
    // With LvCost 10 and LvCostAdd 5, the step from 1 to 2 takes 15 medals and the one from 2 to 3
    // takes 20.
    medals -= first.LvCost + level * first.LvCostAdd;
    EXPECT_EQ(Possession(step, PossessionType::HeroMedal), medals);
    EXPECT_EQ(step.ItemLevel, level + 1);
  }
  EXPECT_FALSE(Call(Api::kHeroPartItemLevelUp, {.ItemNumber = first.ItemUniqNum}).IsAccepted());
}

TEST_F(HeroTest, RelicSlotsChargeForAReplacementAndLockedOnesStayShut) {
  SignUp();
  Edit([](Player& player) {
    player.Give({RewardItemType::Relic, 101, 1});
    player.Give({RewardItemType::Relic, 102, 1});
  });
  const int jewels = Wallet(Fresh(), PossessionType::Jewel);
  // Relic 101 is owned and fits slot 0 below, so what is refused here is the slot.
  EXPECT_FALSE(Call(Api::kEquipRelicItem, {.SlotIndex = 1, .ItemNumber = 101}).IsAccepted());
  EXPECT_FALSE(Call(Api::kEquipRelicItem, {.SlotIndex = 0, .ItemNumber = 150}).IsAccepted());  // not owned
  const auto equipped = Call(Api::kEquipRelicItem, {.SlotIndex = 0, .ItemNumber = 101});
  ASSERT_TRUE(equipped.IsAccepted());
  // Filling an empty slot is free, and its reply is expected to show -1 in place of a jewel
  // balance.
  EXPECT_EQ(Possession(equipped, PossessionType::Jewel), -1);
  const auto replaced = Call(Api::kEquipRelicItem, {.SlotIndex = 0, .ItemNumber = 102});
  ASSERT_TRUE(replaced.IsAccepted());
  EXPECT_EQ(Possession(replaced, PossessionType::Jewel), jewels - Config().AppConfig().RelicSlotCancelCost);
  EXPECT_EQ(Fresh().RelicDeck->front().ItemNumber, 102);
}

TEST_F(HeroTest, StonesLevelForThePriceOfTheNextLevelThenChangeGrade) {
  SignUp();
  const NineStoneItemConfig& stone = *Config().GetNineStoneItemConfig(1001);
  const NineStoneItemGradeConfig& grade = *stone.FindGradeConfig(stone.BeginGradeLevel);
  Edit([](Player& player) {
    // Stones and gold have to cover the whole climb and the grade change, so that only the level
    // decides what is refused.
    player.Give({RewardItemType::NineStoneItem, 1001, 50});
    player.Give({RewardItemType::Gold, 0, 100000});
  });
  EXPECT_FALSE(Call(Api::kNineStoneItemGradeUp, {.ItemNumber = 1001}).IsAccepted());  // below the grade's top
  int gold = Wallet(Fresh(), PossessionType::Gold);
  for (int level = 1; level < grade.MaxLevel; ++level) {
    // Uses the level to be reached, unlike the parts above, whose price follows from the current
    // level: going from 1 to 2 reads row 2.
    const LevelUpCost& row = *Config().GetNineStoneItemLevelUpCostInfo(stone.BeginGradeLevel, level + 1);
    const auto step = Call(Api::kNineStoneItemLevelUp, {.ItemNumber = 1001});
    ASSERT_TRUE(step.IsAccepted()) << level;
    gold -= row.Price;
    EXPECT_EQ(Possession(step, PossessionType::Gold), gold);
    EXPECT_EQ(step.Item.Level, level + 1);
  }
  // At the top of the grade only a grade change leads further.
  EXPECT_FALSE(Call(Api::kNineStoneItemLevelUp, {.ItemNumber = 1001}).IsAccepted());
  const auto graded = Call(Api::kNineStoneItemGradeUp, {.ItemNumber = 1001});
  ASSERT_TRUE(graded.IsAccepted());
  EXPECT_EQ(graded.Item.GradeLevel, static_cast<int>(stone.BeginGradeLevel) + 1);
}

}  // namespace
}  // namespace morvane::server

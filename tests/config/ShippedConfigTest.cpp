// Walks the document that comes with the game: whatever one table names, another must hold.
#include <set>

#include "config/GameConfigLoader.h"
#include "config/GameData.h"
#include "config/Records.h"
#include "config/dungeons/GoldDungeonRoll.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/json/JsonReader.h"
#include "tests/config/ConfigFixture.h"

namespace morvane {

namespace {

// Notes every key of `document` that the records did not write back, which is every key they do not know.
void FindUnboundKeys(const JsonNode& document, const JsonNode& bound, const std::string& path,
                     std::set<std::string>& keys) {
  // Array elements are paired by position and object members by key. The path is built from keys,
  // not from the position, so a key that is unknown in many rows is noted once.
  for (size_t i = 0; i < document.children.size(); ++i) {
    const JsonNode& child = document.children[i];
    const JsonNode* twin = document.kind == JsonNode::Kind::Array ? &bound.children.at(i) : bound.Get(child.key);
    if (twin) {
      // The walk goes deeper only where both sides have the node, so an unknown object is noted by
      // its own key and not by the keys inside it.
      FindUnboundKeys(child, *twin, path + "/" + child.key, keys);
    } else {
      keys.insert(path + "/" + child.key);
    }
  }
}

// Loads the bundled document afresh for each test and offers the checks that the tests share. The
// helpers take a reward or a monster row from one table and look up its target in another.
class ShippedConfigTest : public ConfigFixture {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so the walks never run on a document
  // that failed to load.
  void SetUp() override { ASSERT_TRUE(data.LoadBundled()) << data.LoadingError(); }
  // A lookup that reports an error fails the test, even if the walk itself noticed nothing.
  void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  const GameConfigs& Tables() const { return data.Configs(); }

  // Tells whether a reward points at something real. The table lookups give pointers, which turn
  // into true when a record was found.
  bool Exists(RewardItemType type, int id) const {
    using enum RewardItemType;
    switch (type) {
      case PartsConsumItem: return data.GetPartsConsumableItem(id);
      case PartsBuildBuffItem: return data.GetHeroPartsBuildBuffItem(id);
      case Relic: return data.GetRelicItemConfig(id);
      // A soul stone is identified by the number of its hero, so the hero table is the one to ask.
      case SoulStone: return data.GetHeroCharConfig(id);
      case FightUsingItem: return data.GetFightUsingItem(id);
      case FightBuffItem: return data.GetFightBuffItem(id);
      case NineStoneItem: return data.GetNineStoneItemConfig(id);
      // The remaining types are checked by their range alone and the id is ignored. A new type
      // with a table of its own needs its own case above, or a wrong id would pass.
      default: return type > None && type < NumValues;
    }
  }

  void ExpectRewards(const std::string& owner, const std::optional<std::vector<QORRewardInfo>>& rewards) const {
    // A missing list and an empty one both fail. The assertion leaves this helper only, so the
    // calling test goes on with its next row.
    ASSERT_TRUE(rewards && !rewards->empty()) << owner;
    for (const auto& [type, id, count] : *rewards) {
      EXPECT_TRUE(Exists(type, id) && count > 0) << FormatText("{0}: {1} {2} x{3}", owner, EnumName(type), id, count);
    }
  }
  void ExpectReward(const std::string& owner, QORRewardInfo reward) const { ExpectRewards(owner, {{reward}}); }

  void ExpectPool(const std::string& owner, RewardItemType type, const std::vector<int>& pool) const {
    EXPECT_FALSE(pool.empty()) << owner;
    // The count of 1 is there to satisfy the check for a positive count, since a pool lists ids
    // alone.
    for (const int id : pool) ExpectReward(owner, {type, id, 1});
  }

  void ExpectMonsters(const DungeonMonsterConfig& row) const {
    EXPECT_TRUE(data.GetMonsterConfigWithId(row.MonsterId)) << row.MonsterId;
    // A second monster is optional: zero or less means there is none, and a positive id must
    // exist.
    EXPECT_TRUE(row.Monster2Id <= 0 || data.GetMonsterConfigWithId(row.Monster2Id)) << row.Monster2Id;
  }
};

}  // namespace

TEST_F(ShippedConfigTest, HoldsEveryTableAndNoKeyThatIsNotRead) {
  const JsonNode document = JsonNode::Parse(GameConfigLoader::BundledText());
  GameConfigs configs;
  // Reads straight through the codec and skips the loader, then writes the records back with the
  // same flags. What comes out holds just the keys that the records know.
  JsonCodec::Read(document, configs, GameConfigs::ReflectionBindingFlags);
  JsonNode bound;
  JsonCodec::Write(bound, configs, GameConfigs::ReflectionBindingFlags);

  // Pins the number of tables, so adding or removing one in GameConfigs means changing this figure
  // too.
  EXPECT_EQ(bound.children.size(), 60U);
  // This covers the opposite direction to the unbound keys: a table that the records know must be
  // in the document and have content.
  for (const JsonNode& table : bound.children)
    EXPECT_TRUE(document.Get(table.key) && !table.children.empty()) << table.key;
  std::set<std::string> unbound;
  FindUnboundKeys(document, bound, "", unbound);
  EXPECT_THAT(unbound, testing::IsEmpty());
}

TEST_F(ShippedConfigTest, HeroesAndTheirParts) {
  // Hero numbers start at 1, so the enum value 0 is left out, whereas the part slots further down
  // start at 0.
  for (int number = 1; number < kEnumCount<HeroIDs>; ++number) {
    SCOPED_TRACE(FormatText("hero {0}", number));
    const HeroCharacterConfig* hero = data.GetHeroCharConfig(number);
    // Fatal because the hero is dereferenced below.
    ASSERT_TRUE(hero && static_cast<int>(hero->HeroID) == number && !hero->Skill.empty());
    for (const HeroFightSkillConfig* skill : hero->Skill) {
      // Looking the skill up by its index must return this very record, which fails if two skills
      // of a hero share an index.
      EXPECT_EQ(hero->GetSkillAt(skill->SkillIndex), skill);
      // The cost tables must reach the level that unlocks the skill and the highest level the
      // skill can have.
      EXPECT_TRUE(data.GetHeroLevelUpCostInfo(skill->UnLockLevel) && data.GetHeroSkillLevelUpCostInfo(skill->MaxLevel));
    }
    for (int slot = 0; slot < kEnumCount<HeroPartsIDs>; ++slot) {
      EXPECT_TRUE(data.GetHeroPartsByItemMaxIndex(hero->HeroID, static_cast<HeroPartsIDs>(slot))) << slot;
    }
  }
  // Runs from the rows back to their owner, because a skill of an unknown hero would not turn up
  // in the loop over the heroes.
  for (const HeroFightSkillConfig& skill : Tables().HeroSkillConfigs) EXPECT_TRUE(data.GetHeroCharConfig(skill.HeroId));
  for (const HeroPartsItemConfig& part : Tables().HeroPartsItem.HeroPartItemConfigs) {
    EXPECT_TRUE(part.Recipe && data.GetHeroPartsList(part.HeroID, part.PartID) && !part.Attributes.Configs.empty())
        << part.ItemUniqNum;
  }
  // Recipes are checked from their own side too: each must belong to a part, and its ingredients
  // must be real items with a positive count.
  for (const HeroPartsItemRecipeConfig& recipe : Tables().HeroPartItemRecipeConfigs) {
    EXPECT_TRUE(data.GetHeroPartsItem(recipe.ItemUniqNum)) << recipe.ItemUniqNum;
    for (const auto& [id, count] : recipe.GetConsumableItem())
      ExpectReward("recipe", {RewardItemType::PartsConsumItem, id, count});
  }
}

TEST_F(ShippedConfigTest, StonesRelicsAndGachas) {
  for (const NineStoneItemConfig& stone : Tables().NineStoneItemConfigs) {
    SCOPED_TRACE(FormatText("stone {0}", stone.ItemNumber));
    EXPECT_TRUE(data.NineStoneSlotMachineConfigs().FindNineStoneSlotConfig(stone.Id));
    // A stone has a group number above zero exactly when it counts as dependent. This is fatal
    // because the branch below follows the link to the group.
    ASSERT_EQ(stone.IsDependency(), stone.DependencyGroupNum > 0);
    if (stone.IsDependency()) {
      // The link must hold from both sides: the group that the stone points at has to list the
      // stone.
      EXPECT_THAT(stone.Dependency->Dependency, testing::Contains(stone.ItemNumber));
    }
    // Grades need not start at the lowest one, but from the stone's first grade up to the top no
    // row may be missing, and each row's highest level needs a cost.
    for (int grade = static_cast<int>(stone.BeginGradeLevel); grade < kEnumCount<ItemGradePosition>; ++grade) {
      const NineStoneItemGradeConfig* row = stone.FindGradeConfig(grade);
      EXPECT_TRUE(row && data.GetNineStoneItemLevelUpCostInfo(row->GradePosition, row->MaxLevel)) << grade;
    }
  }
  for (const auto& group : Tables().NineStoneItemDependency)
    ExpectPool("stone group", RewardItemType::NineStoneItem, group.Dependency);
  EXPECT_GT(data.NineStoneSlotMachineConfigs().GetKingCountScore(9), 0);
  // Slots count from 0, and each one up to the maximum needs a price.
  for (int slot = 0; slot < data.RelicSlotMaxCount(); ++slot) EXPECT_TRUE(data.GetAtRelicSlotCost(slot)) << slot;

  const RelicGachaConfigGroup& gacha = data.RelicGachaConfigs();
  // An empty pool fails as well as an unknown id, since a gacha would have nothing to draw from
  // it.
  ExpectPool("gold gacha", RewardItemType::Relic, gacha.GoldGachaItemRange());
  ExpectPool("jewel gacha", RewardItemType::Relic, gacha.JewelGachaItemRange());
  ExpectPool("relic board", RewardItemType::Relic, gacha.Configs.TodayGachaItemRange);
  ExpectPool("stone board", RewardItemType::NineStoneItem, data.NineStoneGachaConfigs().TodayGachaItemRange);
  // Gacha levels count from 1 and include the maximum, so a gap in the middle fails here.
  for (int level = 1; level <= gacha.GoldGachaMaxLevel(); ++level)
    EXPECT_TRUE(gacha.GetGoldGachaConfig(level)) << level;
}

TEST_F(ShippedConfigTest, Dungeons) {
  for (const DungeonMonsterConfig& row : data.NormalDungeonMonsterConfigs()) {
    ExpectMonsters(row);
    EXPECT_TRUE(data.FindFightSceneBg(row.Stage) && data.GetNormalDungeonSlotMiisionWithStage(row.Stage)) << row.Stage;
    // A stage without a row has the multiple 0, which is why the check asks for a value above
    // zero.
    EXPECT_GT(data.TemplarsConfigsMgr().GetPointStageMultipleValue(row.Stage), 0) << row.Stage;
  }

  // Many rows share a stage, and the set reduces them to sorted, distinct numbers.
  std::set<int> goldDungeons;
  for (const GoldDungeonMonsterConfig& row : data.GoldDungeonMonsterConfigs()) {
    ExpectMonsters(row);
    EXPECT_TRUE(data.FindFightSceneBg(row.Stage)) << row.Stage;
    goldDungeons.insert(row.Stage);
  }
  // The comparison respects order, so kGoldDungeonIds must list the same stages in ascending order
  // without repeats.
  EXPECT_THAT(goldDungeons, testing::ElementsAreArray(GoldDungeonRoll::kGoldDungeonIds));

  const BossDungeonFightConfig& boss = data.BossDungeonFightStageConfig();
  std::set<const BossDungeonStageConfig*> levelsWithWaves;
  for (const BossDungeonMonsterConfig& row : data.BossDungeonMonsterConfigs()) {
    ExpectMonsters(row);
    // A wave whose boss level does not exist puts a null pointer into the set, where the check
    // after the loop finds it.
    levelsWithWaves.insert(boss.FindBossStage(row.BossStageNumber, row.Stage));
  }
  EXPECT_FALSE(levelsWithWaves.contains(nullptr));
  // With null ruled out, equal sizes mean that no boss level is left without waves.
  EXPECT_EQ(levelsWithWaves.size(), boss.StageConfigs.size());
  for (const BossDungeonStageConfig& level : boss.StageConfigs) {
    ExpectReward("boss level", {level.RewardType, level.RewardDefID, level.RewardCount});
    // The fight is tested first in the condition below, so the later parts read it only when it
    // was found. Its StageMaxCount must itself be an existing level of that boss.
    const auto fight = boss.FindFightConfig(level.BossStageNumber);
    EXPECT_TRUE(fight && data.FindFightSceneBg(fight->StageBgNumber) && data.GetMonsterConfigWithId(fight->CharResID) &&
                boss.FindBossStage(level.BossStageNumber, fight->StageMaxCount) &&
                data.GetBossDungeonSlotMiisionWithStage(level.StageLevel))
        << level.BossStageNumber;
  }

  // Recharges count from 1 up to and including the daily maximum, and each needs a price.
  for (int n = 1; n <= data.GoldDungeonConfig().MaxDailyReChargeCount; ++n)
    EXPECT_TRUE(data.GetGoldDungeonEnterCoinCostConfig(n));
  for (int n = 1; n <= data.BossDungeonSettingConfig().MaxDailyReChargeCount; ++n)
    EXPECT_TRUE(data.GetBossDungeonEnterCoinCostConfig(n));
}

TEST_F(ShippedConfigTest, ChestsShopAndRewards) {
  const ChestConfigsGroup& chests = data.ChestConfigs();
  ExpectPool("chest relics", RewardItemType::Relic, chests.RandomPickRange.RelicItemRange);
  ExpectPool("chest stones", RewardItemType::NineStoneItem, chests.RandomPickRange.NineStoneRange);
  // Crosses each grade that can be drawn with each kill-count group, because any such pair can
  // come up in play. The chest found must have a first reward and a goal for the first try.
  for (const ChestCreateProbConfig& chance : chests.ChestTakeProb) {
    for (const ChestOpenConditionConfig& group : chests.ChestOpenCondition) {
      const ChestConfig* chest = chests.FindConfigWithGroupNum(chance.Grade, group.GroupNumber);
      EXPECT_TRUE(chest && chest->GetAtRandomRewardInfo(0) && chests.GetGoalPointToChestOpen(*chest, 1))
          << group.GroupNumber;
    }
  }

  data.ForEachShopItemConfig([&](const ShopItemConfig& product) {
    ExpectRewards(FormatText("product {0}", product.ProductId), product.SelectRewardTypeFromShopSrcType());
  });
  // The lobby row's link is null when no shop item has its ProductId.
  for (const auto& layout : Tables().ShopItemGroupConfigs.LobbyShopProductConfigs)
    EXPECT_TRUE(layout.ShopItemProduct) << layout.ProductId;

  std::set<AchievementCondition> conditions;
  data.ForEachAchievementsConfig([&](const AchievementsConfig& achievement) {
    conditions.insert(achievement.Condition);
    // Levels count from 0, and each goal needs a reward that exists, so reward lists shorter than
    // the goals show up here.
    for (int level = 0; level < achievement.NumGoals(); ++level) {
      const AchievementInfo info = achievement.FindAchievementsInfo(level);
      ExpectReward(FormatText("achievement {0}", achievement.Id),
                   {info.Rewardtype, info.RewardValueID, info.RewardCount});
    }
  });
  // The set holds distinct conditions, so matching the enum's count means that no condition lacks
  // an achievement.
  EXPECT_EQ(std::ssize(conditions), kEnumCount<AchievementCondition>);

  data.ForEachAdvertisement([&](const auto& ad) {
    ExpectReward("advert", {ad.RewardType, ad.RewardDefID, ad.RewardCount});
  });
  data.DailyRewardLogic().ForEachConfig([&](const auto& day) {
    ExpectReward("daily", {day.ItemType, day.ItemIdentity, day.ItemCount});
  });
  data.QuestGroupConfigs().ForEachGroup(
      [&](const auto& group) { ExpectRewards("quest group", group.GetRewardList()); });
  for (const QuestConfig& quest : data.QuestGroupConfigs().Configs) ExpectRewards("quest", quest.GetRewardList());
  for (const auto& day : data.EventLoginRewardGroupConfigs().ConfigList)
    ExpectRewards("login event", day.GetRewardList());
  // These rows name their Templar by number, and one with an unknown number would belong to
  // nobody.
  for (const auto& row : data.TemplarsConfigsMgr().LevelUpConfigs) EXPECT_TRUE(data.GetTemplarsConfig(row.UniqNumber));
  for (const auto& row : data.TemplarsConfigsMgr().AbilitiesConfigs)
    EXPECT_TRUE(data.GetTemplarsConfig(row.UniqNumber));
}

// Every name, description and skill text that the records look up is in the shipped translation files.
TEST(ShippedTextsTest, EveryKeyThatTheRecordsReadHasAText) {
  Engine engine;
  // Earlier notes are dropped before listening starts, so that other tests in the same process do
  // not influence this one.
  ForgetMissing();
  std::vector<std::string> missing;
  // Declared after the list of missing names and therefore destroyed before it, so the owner of
  // the callback does not outlive the vector that the callback fills.
  struct Owner : Tracked {
  } owner;
  OnMissing().Subscribe(&owner, [&](std::string_view kind, std::string_view name) {
    missing.push_back(std::string(kind) + " " + std::string(name));
  });
  // Created after the subscription, so that lookups made during the load are heard as well.
  GameData& data = engine.SceneRoot().CreateChild("GameData").Add<GameData>();
  ASSERT_TRUE(data.LoadGameData()) << data.LoadingError();
  data.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    hero.ForEachHeroSkill([&](const HeroFightSkillConfig& skill) {
      // The returned text is dropped on purpose: the lookup matters because it announces a key
      // that has no text.
      Translations::Instance().GetTextValuef("hero/skill/fmt/{0}", skill.UniqNumber);
    });
  });
  EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace morvane

/*
 * Checks how character data is looked up and grown by level, from the bare level formula up to
 * monsters, hero skills, base stats and level-up prices. Apart from the formula test, each test
 * loads a small document through the fixture and then queries the lookups. The rows are often out
 * of order, incomplete or without a match, because the answers in those cases are part of what is
 * pinned down.
 */
#include "tests/config/ConfigFixture.h"

namespace morvane {

using CharacterTest = ConfigFixture;
using testing::ElementsAre;
using testing::FieldsAre;

// Growth counts from level 1, so 10 with 2 per level gives 10 + 4 * 2 = 18 at level 5, and level 0
// is treated like level 1. Negative growth is ignored: -2 leaves 10, not 2.
TEST_F(CharacterTest, TheLevelUpFormula) {
  using namespace ItemAttribute;
  EXPECT_EQ(LevelUpFloat(10, 1, 5, {0, 0, 2, 0}), 18);
  EXPECT_EQ(LevelUpFloat(10, 1, 0, {0, 0, 2, 0}), 10);
  EXPECT_EQ(LevelUpFloat(10, 1, 5, {0, 0, -2, 0}), 10);
  EXPECT_EQ(LevelUpFloat(10, 3, 1, {2, 0, 0, 1}), 40);
  // The last number, 5, holds the value back at level 3: the result is 0 although base and growth
  // would make 12.
  EXPECT_EQ(LevelUpFloat(10, 1, 3, {0, 0, 1, 5}), 0);
  // Whole results are cut, but a value just short of the next integer is lifted to it: 5.996 gives
  // 6 while 5.98 gives 5.
  EXPECT_EQ(LevelUpInt(5, 1, 2, {0, 0, 0.996f, 0}), 6);
  EXPECT_EQ(LevelUpInt(5, 1, 2, {0, 0, 0.98f, 0}), 5);
  EXPECT_EQ(LevelUpLong(100, 1, 4, {0, 0, 2.5f, 0}), 107);
  // The 64-bit result stops at its maximum instead of overflowing.
  EXPECT_EQ(LevelUpLong(INT64_MAX, 2, 4, {2, 0, 1, 0}), INT64_MAX);
}

// One ModelScale in the row fills two fields, and MaxHp may be a quoted number beyond 32 bits. A
// row with Id 0 cannot be found by its Id.
TEST_F(CharacterTest, ARowCarriesItsStatsFlat) {
  Load("'monsters':[{'Id':0},{'Id':3,'ModelScale':1.5,'MaxHp':'9000000000','HPLv':2.5}]");
  const MonsterCharConfig& monster = *data.GetMonsterConfigWithId(3);
  EXPECT_EQ(monster.ScaleInDungeon, 1.5f);
  EXPECT_EQ(monster.Stats.ModelScale, 1.5f);
  EXPECT_EQ(monster.Stats.MaxHp, 9'000'000'000);
  EXPECT_EQ(monster.LevelUpConfig.HPLvAdd, 2.5f);
  EXPECT_EQ(data.GetMonsterConfigWithId(0), nullptr);
  EXPECT_EQ(data.GetAtMonsterConfig(1), &monster);
  EXPECT_EQ(data.GetAtMonsterConfig(2), nullptr);
}

TEST_F(CharacterTest, SkillsAreSortedAndBuiltForALevel) {
  Load(R"('HeroConfigs':[{'UniqNum':1,'HeroID':'Aegis'}],'HeroFightSkillConfigs':[
    {'UniqNumber':13,'HeroId':'Aegis','Index':3,'EffectiveType':['Invincible'],'Parm':[],'LvUpParm':[]},
    {'UniqNumber':21,'HeroId':'Gaia','Index':2,'EffectiveType':[],'Parm':[],'LvUpParm':[]},
    {'UniqNumber':11,'HeroId':'Aegis','Index':1,'SwitchOff':'UseCount','SwitchOnParm':30,'SwitchOnLvParm':-1,
     'SwitchOffParm':4,'SwitchOffLvParm':0.5,
     'EffectiveType':['StoneScoreAddPerFire'],'Parm':[10],'LvUpParm':[2],'Multiple':[true]}])");
  const HeroCharacterConfig& hero = *data.GetHeroCharConfig(HeroIDs::Aegis);
  EXPECT_THAT(hero.Skill, ElementsAre(data.GetHeroSkillConfig(11), data.GetHeroSkillConfig(13)));
  // Skill 13 has Index 3 but stands second in the list, and neither 2 nor 3 reaches it, so a gap
  // in the Index numbers hides it from GetSkillAt.
  for (const int index : {0, 2, 3}) EXPECT_EQ(hero.GetSkillAt(index), nullptr);

  FightSkillEntry entry = hero.GetSkillAt(1)->BuildSkillEntryForFight(1);
  entry.UseCount = 2;
  // Building into an existing entry refreshes its values for level 3 but keeps the running
  // UseCount. The effect becomes 10 + 2 * 2 = 14 and replaces the old one, SwitchOffParm becomes 4
  // + 2 * 0.5 = 5, and SwitchOnParm stays 30 because its growth is negative.
  hero.GetSkillAt(1)->BuildSkillEntryForFight(entry, 3);
  EXPECT_EQ(entry.SwitchOff, SkillSwitchOffCondition::Count);
  EXPECT_EQ(entry.SwitchOnParm, 30);
  EXPECT_EQ(entry.SwitchOffParm, 5);
  EXPECT_EQ(entry.UseCount, 2);
  EXPECT_THAT(entry.Effective, ElementsAre(FieldsAre(SkillEffectiveType::NineStoneScoreAddPerFire, 14, 1U, true)));

  // Skill 13 names an effect without a Parm for it, so the effect is left out and one error is
  // logged.
  EXPECT_TRUE(data.GetHeroSkillConfig(13)->BuildSkillEntryForFight(1).Effective.empty());
  EXPECT_THAT(errors, ElementsAre("FightSkillEffectiveConfig"));
}

TEST_F(CharacterTest, BaseStatsBecomeAttributesAndABaseOfZeroAddsNothing) {
  Load(R"('HeroConfigs':[{'UniqNum':1}],'HeroBaseStatConfigs':[
    {'HeroId':'Aegis','StatId':'Strength','Base':10,'AttrID':'MaxHP','value':3},
    {'HeroId':'Aegis','StatId':'Strength','Base':0,'AttrID':'Defense','value':3}])");
  const HeroBaseStatsConfig& stats = data.GetHeroCharConfig(1)->BaseStatsConfig;
  std::vector<ItemAttributeInfo> attributes;
  stats.BuildAttributes({HeroStatIds::Strength, 9}, attributes);
  stats.BuildAttributes({HeroStatIds::Energy, 25}, attributes);
  stats.BuildAttributes({HeroStatIds::Strength, 25}, attributes);
  // 25 points over a base of 10, times 3, give 7.5, so the ratio is not cut to whole steps. The 9
  // points, which lie under the base, and Energy, which has no row, leave no entry.
  EXPECT_THAT(attributes, ElementsAre(FieldsAre(ItemAttrIDs::MaxHP, 7.5f)));
}

TEST_F(CharacterTest, ACostRowPricesEveryLevelUpToItsOwn) {
  Load(R"('HeroesLevelUpCost':[{'Level':5,'Price':1},{'Level':20,'Price':2},{'Level':10,'Price':3}],
    'NineStoneLevelUpCost':[{'Grade':'Rare','Level':9,'Price':4},{'Grade':'Epic','Level':9,'Price':5}])");
  EXPECT_EQ(data.GetHeroLevelUpCostInfo(5)->Price, 1);
  // The first row in document order whose Level reaches the asked one wins: for 6 that is the row
  // of 20, although the row of 10 further down is nearer. Past the highest Level there is no
  // price.
  EXPECT_EQ(data.GetHeroLevelUpCostInfo(6)->Price, 2);
  EXPECT_EQ(data.GetHeroLevelUpCostInfo(21), nullptr);
  EXPECT_EQ(data.GetHeroSkillLevelUpCostInfo(1), nullptr);
  EXPECT_EQ(data.GetNineStoneItemLevelUpCostInfo(ItemGradePosition::Epic, 2)->Price, 5);
  EXPECT_EQ(data.GetNineStoneItemLevelUpCostInfo(ItemGradePosition::Hero, 2), nullptr);
}

}  // namespace morvane

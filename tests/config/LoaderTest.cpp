/*
 * Feeds small hand-written documents to the config loader and checks what a load leaves behind.
 * The tests share the fixture's data object and its list of reported errors, and they compare
 * state before and after a load. A refused document must name its fault and keep the earlier
 * records, while an accepted one replaces them, raises the load count and changes the hash.
 */
#include "config/GameConfigLoader.h"
#include "tests/config/ConfigFixture.h"

namespace morvane {

using LoaderTest = ConfigFixture;
using testing::HasSubstr;

TEST_F(LoaderTest, BrokenDocumentsSayWhatIsWrongAndChangeNothing) {
  // The hero and stone fragments let a case get past one lookup, so that the next check is the one
  // that refuses the document.
  const std::string hero = "'HeroConfigs':[{'UniqNum':1}],";
  const std::string stone = "'NineStoneItemConfigs':[{'ItemNumber':5}],";
  // The five lists are all empty and so of equal length, which leaves the stone or the grade as
  // the fault in the rows that use them.
  const std::string lists = "'AttrIDs':[],'AttrValues':[],'AttrValuesLvAdd':[],'PutOnAttrIDs':[],'PutOnAttrValues':[]";
  const std::pair<std::string, std::string> cases[] = {
      {"{oops", "error! "},
      {"null", "Parsing error!"},
      {"{}", "GameConfigLoader: ConfigInfo is Null !! "},
      {Document("'ConfigInfo':{'Version':3}"), "GameConfigLoader: model version is not correct! 3"},
      {R"({"ConfigInfo":{"Version":2}})", "\"RelicConfigScript\" is missing"},
      {Document("'BossDungeonStageConfig':null"), "\"BossDungeonStageConfig\" is missing"},
      {Document("'monsters':[{'Id':'many'}]"), "many"},
      {Document("'monsters':[{'Id':77},{'Id':77}]"), "77"},
      {Document("'HeroBaseStatConfigs':[{'HeroId':'Gaia'}]"), "unknown hero 2"},
      {Document(hero + "'HeroBaseStatConfigs':[{'HeroId':1,'AttrID':'Energy'}]"), "BuildHeroBaseStat"},
      {Document(hero + "'HeroBaseStatConfigs':[{'HeroId':1,'StatId':4}]"), "unknown stat 4"},
      {Document("'HeroFightSkillConfigs':[{'EffectiveType':['Invincible'],'Parm':[1],'LvUpParm':[0]}]"), "Multiple"},
      {Document("'HeroPartsItemConfigs':[{'ItemUniqNum':8,'AttrIDs':['MaxHP'],'AttrValues':[1]}]"), "part 8"},
      {Document("'NineStoneItemGradeConfigs':[{'ItemNumber':6," + lists + "}]"), "unknown stone 6"},
      {Document(stone + "'NineStoneItemGradeConfigs':[{'ItemNumber':5,'Grade':7," + lists + "}]"), "unknown grade 7"},
      {Document("'RelicConfigScript':[{'Grade':-1," + lists + "}]"), "unknown grade -1"},
      {Document("'RelicConfigScript':[{'Grade':7," + lists + "}]"), "unknown grade 7"},
      {Document("'NineStoneSlotConfigs':[{'Id':'Fire'},{'Id':'Fire'}]"), "Fire"},
      {Document("'QuestConfigs':[{'GroupSequence':9}]"), "unknown group 9"},
      {Document("'EventLoginRewardConfigs':[{'GroupSequence':9}]"), "unknown group 9"},
      {Document("'TemplarsAbilitiesConfig':[{'Level':[1,2],'Attributes':[1]}]"), "unequal"},
  };
  // A good load comes first, because its hash and monster 1 are what each refused document must
  // leave in place.
  Load("'monsters':[{'Id':1}]");
  const std::string hash = data.ConfigFileHash();
  for (const auto& [text, message] : cases) {
    // Cleared for each case, so that a message from an earlier document cannot satisfy the check
    // on the reported errors.
    errors.clear();
    EXPECT_FALSE(data.Load(text)) << text;
    EXPECT_THAT(data.LoadingError(), HasSubstr(message));
    EXPECT_THAT(errors, testing::Contains(data.LoadingError()));
    EXPECT_EQ(data.ConfigFileHash(), hash);
    EXPECT_NE(data.GetMonsterConfigWithId(1), nullptr);
  }
}

TEST_F(LoaderTest, AnEmptyTextFailsQuietly) {
  // Unlike the broken documents above, an empty text sets the loading error but reports nothing to
  // the error list.
  EXPECT_FALSE(data.Load(""));
  EXPECT_EQ(data.LoadingError(), "null text!");
  EXPECT_TRUE(errors.empty());
}

TEST_F(LoaderTest, OnlyALoadThatPassedThePostBuildCountsAndIsAnnounced) {
  for (const bool sound : {false, true}) {
    GameConfigs configs;
    std::vector<int> countsHeard;
    // The callback reads the count at the moment of the notice, so hearing 1 proves that the count
    // is raised before subscribers are called.
    configs.onConfigDataUpdated.Subscribe(this, [&] { countsHeard.push_back(configs.LoadCount); });
    EXPECT_EQ(GameConfigLoader(configs).LoadFromString(Document(sound ? "" : "'QuestConfigs':[{'Sequence':1}]")),
              sound);
    EXPECT_EQ(configs.LoadCount, sound ? 1 : 0);
    EXPECT_EQ(countsHeard, sound ? std::vector{1} : std::vector<int>{});
  }
}

TEST_F(LoaderTest, RecordsOutliveAReload) {
  Load("'monsters':[{'Id':1,'Name':'Old'}]");
  const MonsterCharConfig* old = data.GetMonsterConfigWithId(1);
  // Loading the same text again keeps the record at the same address.
  Load("'monsters':[{'Id':1,'Name':'Old'}]");
  EXPECT_EQ(data.GetMonsterConfigWithId(1), old);
  Load("'monsters':[{'Id':1,'Name':'New'}]");
  EXPECT_EQ(data.GetMonsterConfigWithId(1)->Name, "New");
  // A pointer taken before a reload stays readable but keeps the old values, so code that wants
  // the new ones must look the record up again.
  EXPECT_EQ(old->Name, "Old");
}

TEST_F(LoaderTest, TheHashIsTheMd5OfTheText) {
  EXPECT_EQ(GameConfigLoader::GetMd5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
  Load("");
  // The hash covers the whole document text that was loaded, not just the part passed to Load.
  EXPECT_EQ(data.ConfigFileHash(), GameConfigLoader::GetMd5Hash(Document()));
}

TEST_F(LoaderTest, TuningValues) {
  EXPECT_EQ(data.ConstValues().MaxCriticalProbPer, 50);
  Load(
      "'ConfigInfo':{'Version':'2','MaxCriticalProb':40,'MaxCriticalDamagePer':300,'MaxDodgeProb':20,"
      "'MaxMagicDefensePer':60,'BettingWeightePer':250}");
  // The fields come in another order than the keys above: magic defense 60 is first, then 40, 300
  // and 20.
  EXPECT_THAT(data.ConstValues(), testing::FieldsAre(60, 40, 300, 20));
  // A weight of 250 is capped at 1, and an untouched ConfigInfo gives a tiny positive value
  // instead of zero.
  EXPECT_EQ(data.AppConfig().BettingWeightValuePer(), 1);
  EXPECT_FLOAT_EQ(ConfigInfo().BettingWeightValuePer(), 0.00001f);

  // The results fit 80 a spin: 3 x 80 less 10 percent is 216. A full discount still costs 1, and a
  // negative one is ignored, so 2 x 80 stays 160.
  EXPECT_EQ(Const_Values::SpinCost(3, 10), 216);
  EXPECT_EQ(Const_Values::SpinCost(1, 100), 1);
  EXPECT_EQ(Const_Values::SpinCost(2, -50), 160);
}

}  // namespace morvane

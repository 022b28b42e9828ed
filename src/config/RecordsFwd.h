// The names of the configuration records, for headers that only pass them on.
#pragma once

namespace morvane {

// A bare declaration is enough for pointers, references and function signatures. Code that reads a
// member, takes the size or holds a record by value must include the header that defines it. The
// names stand in alphabetical order, and each keyword should match the definition's.
struct AchievementsConfig;
struct BossDungeonCoinPaymentConfig;
struct BossDungeonConfig;
struct BossDungeonFightConfig;
struct BossDungeonMonsterConfig;
struct BuffItemConfig;
struct ChestConfig;
struct ChestConfigsGroup;
struct ConfigInfo;
struct Const_Values;
struct ConsumableItemConfig;
struct DailyRewardsLogic;
struct DungeonMonsterConfig;
struct DungeonSlotMissionReward;
struct EventLoginRewardConfig;
struct EventLoginRewardGroup;
struct EventLoginRewardGroupConfig;
struct FightSceneBgSetting;
// This one is the container of the records. Its own header pulls in config/Records.h, which a user
// of the bare name is spared.
struct GameConfigs;
struct GoldDungeonCoinPaymentConfig;
struct GoldDungeonFightConfig;
struct GoldDungeonMonsterConfig;
struct HeroCharacterConfig;
struct HeroFightSkillConfig;
struct HeroPartsItemConfig;
struct LevelUpCost;
struct LobbyShopProductConfig;
struct MonsterCharConfig;
struct NineStoneDependencyGroup;
struct NineStoneGachaConfig;
struct NineStoneItemConfig;
struct NineStoneSlotmachineConfig;
struct NormalDungeonFightConfig;
struct NormalDungeonHeroMedalDropConfig;
struct PartsMakeBuffItemConfig;
struct QuestConfig;
struct QuestConfigGroup;
struct QuestGroupConfig;
struct RelicGachaConfigGroup;
struct RelicItemConfig;
struct RelicSlotCost;
struct ShopItemConfig;
struct TemplarsConfig;
struct TemplarsConfigManagement;
struct UsingItemConfig;
struct VideoAdvertisementConfig;

}  // namespace morvane

// The one place that knows the resource paths of the game's pictures and sounds. Sprites go through a cache that
// lives for one scene: the loading scene empties it when a scene is left, and a path found missing is not looked up
// again in that scene. Missing pictures give nullptr; those that the screens expect are also reported missing.
//
// The getters that take an enumeration of the configuration take it as a template argument and use its value, whose
// order the configuration fixes: grades from None (0) to Legend (6), stones from None (0) King, Sword1 ... Potion (9),
// rewards and possessions in the order of their records.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "frame/base/SingletonBehaviour.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

struct Rig;
struct Sprite;

// The sprites of one scene by path, and the paths known to be missing.
class CashSpriteGroups {
 public:
  const Sprite* getSprite(std::string_view path, bool errormsg);
  void Clear();
  // How often a sprite was actually looked up, for tests.
  int LookupCount() const { return lookups_; }

 private:
  std::map<std::string, const Sprite*, std::less<>> spriteMap_;
  std::set<std::string, std::less<>> nullSprites_;
  int lookups_ = 0;
};

// What the resource list sets: the sound effects with their volumes and the frames and titles of the item screens.
class GameResourcesData {
 public:
  struct AudioInfo {
    // Lower case; empty when there is no such sound.
    std::string name;
    // The resource path.
    std::string audio;
    float volume = 1;
  };

  static AudioInfo GetAudioClip(std::string_view name);
  static std::string_view ItemGradeFrame(int position);
  static std::string_view StoneGradeFrame(int index);
  static std::string_view StoneTitleImage(int index);
};

class GameResources : public SingletonBehaviour<GameResources> {
 public:
  static constexpr int kGradeCount = 7;

  // The kinds of reward and of possession that have pictures, with the values of the configuration's RewardItemType
  // and PossessionType, which this layer cannot name. src/app checks at compile time that the values agree.
  enum class RewardKind {
    None,
    Gold,
    Jewel,
    HeroMedal,
    TimePiece,
    PartsConsumItem,
    PartsBuildBuffItem,
    Relic,
    SoulStone,
    FightUsingItem,
    FightBuffItem,
    NineStoneItem,
    RelicJewelGachaCoin,
    BossDungeonEnterCoin,
    TemplarsPointCoin
  };
  enum class PossessionKind { None, Gold, Jewel, HeroMedal, TimePiece, Cash };

  CashSpriteGroups& SceneCache() { return cache_; }
  // The scene name is not needed: there is one cache.
  void DoEndScene(std::string_view sceneName);

  const Sprite* GetHeroImage(int id) { return Numbered("sprites/hero/hero{0:000}", id); }
  const Sprite* GetHeroSoulImage(int id) { return Numbered("sprites/hero/hero{0:000}s", id); }
  const Sprite* GetHeroSoulOnImage(int id) { return Numbered("sprites/hero/hero{0:000}on", id); }
  const Sprite* GetheroSoulRewardImage(int id) { return Numbered("sprites/hero/hero{0:000}r", id); }
  static std::string SkillIconPath(int number);
  const Sprite* GetSkillIconImage(int number) { return Numbered(kSkillIconPattern, number); }
  const Sprite* GetHeroRingIcon(int hero) { return Numbered("sprites/icon/ring_hero/ring{0:00}", hero); }
  const Sprite* GetHeroPartsItemImage(int n) { return Numbered("sprites/hero_part/{0:0000}", n); }
  const Sprite* GetHeroPartsConsumableItem(int n) { return Numbered("sprites/consum_items/{0:00000}", n); }
  const Sprite* GetHeroPartsBuildBuffItem(int n) { return Numbered("sprites/hero_part_probabilityUp/{0:00000}", n); }
  const Sprite* GetRelicItemImage(int n) { return Numbered("sprites/relic/{0:0000}", n); }
  const Sprite* FindGameStageImage(int stage) { return Numbered("fight/bg/bg-{0:000}", stage); }
  const Sprite* GetFightUsingItemImage(int n) { return Numbered("sprites/fight_usingitem/{0:00000}", n); }
  const Sprite* GetFightBuffItemImage(int n) { return Numbered("sprites/fight_buffitem/{0:00000}", n); }
  const Sprite* GetNineStoneItemImage(int n) { return Numbered("sprites/ninestone/item/{0:00}", n); }
  const Sprite* GetNineStonItemImageForSlot(int n) { return Numbered("sprites/ninestone/slot/{0:0000}", n); }
  const Sprite* GetLogTypeImage(std::string_view path) { return Cached(path, true); }
  const Sprite* GetShopItemImage(std::string_view name);
  const Sprite* GetAchievementsImage(int n) { return Numbered("sprites/achievements/{0:00}", n, false); }
  const Sprite* GetBossDungeonStageImage(int stage) { return Numbered(kBossStageImagePattern, stage, false); }
  // The emblem of a boss stage, which its box in the boss list and the banner of a newly opened stage show.
  static std::string BossDungeonStageImagePath(int stage);
  template <class ItemAttrIDs>
  const Sprite* GetAttrIconImage(ItemAttrIDs id) {
    return Cached("sprites/attr/" + EnumName(id), true);
  }
  template <class ChestGrade>
  const Sprite* GetChestImage(ChestGrade grade) {
    return Cached("chest/sprite/" + Lowered(EnumName(grade)), true);
  }

  // A scenery layer, loaded directly, not through the scene cache.
  const Sprite* GetGameStageBgTexture(int stage, int subStage);

  // Rigs of the fight characters and chests; nullptr for an id of 0 or less.
  static const Rig* GetHeroCharacterSkeletonData(int id);
  static const Rig* GetMonsterCharacterSkeletonData(int id);

  // An icon of a sprite group, by "group/name" in any case.
  const Sprite* GetIconImage(std::string_view key);
  template <class PossessionType>
  const Sprite* GetPossessionImage(PossessionType type) {
    return PossessionImage(static_cast<int>(type));
  }
  template <class RewardItemType>
  const Sprite* GetRewardItemImage(RewardItemType type, int identity) {
    return RewardItemImage(static_cast<int>(type), identity);
  }
  template <class RewardItemType>
  const Sprite* GetRewardItemFrameImage(RewardItemType type) {
    return RewardItemFrameImage(static_cast<int>(type));
  }

  const Sprite* GetItemGradeFrameImage(int position);
  const Sprite* GetNineStoneGradeFrameImage(int position);
  template <class NineStoneIds>
  const Sprite* GetNineStoneTitleImage(NineStoneIds id) {
    return NineStoneTitleImage(static_cast<int>(id));
  }

 private:
  static std::string Lowered(std::string text);

  static const Rig* FindRig(const std::string& path);
  const Sprite* Cached(std::string_view path, bool logs) { return cache_.getSprite(path, logs); }
  static constexpr std::string_view kSkillIconPattern = "sprites/skill/{0:000}";
  static constexpr std::string_view kBossStageImagePattern = "sprites/boss_stage_icon/BossChoiceImg{0}";
  const Sprite* Numbered(std::string_view pattern, int number, bool logs = true);
  const Sprite* PossessionImage(int type);
  const Sprite* RewardItemImage(int type, int identity);
  const Sprite* RewardItemFrameImage(int type);
  const Sprite* NineStoneTitleImage(int id);

  CashSpriteGroups cache_;
};

}  // namespace morvane

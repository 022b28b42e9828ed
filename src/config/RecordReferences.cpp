// The steps of the records' post-build that look into the whole configuration. They are defined here, beside the
// configuration that is made of all the records, so that the records' own folders include nothing above them.
#include <algorithm>

#include "config/GameConfigs.h"
#include "config/base/ConfigError.h"

namespace morvane {

void HeroCharacterConfig::OnPostdataBuild(const GameConfigs& gameConfigs) {
  Skill.clear();
  for (const HeroFightSkillConfig& skill : gameConfigs.HeroSkillConfigs) {
    if (skill.HeroId == HeroID) Skill.push_back(&skill);
  }
  std::ranges::sort(Skill, {}, &HeroFightSkillConfig::SkillIndex);
}

void HeroPartsItemConfig::OnPostdataBuild(const GameConfigs& gameConfigs) {
  Recipe = gameConfigs.GetHeroPartItemRecipe(ItemUniqNum);
  if (!Attributes.OnPostdataBuild()) throw ConfigError("Hero part {0} has fewer values than attributes", ItemUniqNum);
}

void HeroPartsItemAcesser::OnPostdataBuild(const GameConfigs& gameConfigs) {
  IdHeroPartItemConfigs.Create(HeroPartItemConfigs);
  GameConfigs::OnPostdataBuild(HeroPartItemConfigs, gameConfigs);
  BuildChains();
}

void NineStoneItemConfig::OnPostdataBuild(const GameConfigs& gameConfigs) {
  Dependency = DependencyGroupNum > 0 ? gameConfigs.IdNineStoneItemDependency.GetValue(DependencyGroupNum) : nullptr;
}

void NineStoneSlotmachineConfig::OnPostdataBuild(const GameConfigs& gameConfigs) {
  for (const NineStoneSlotConfig& slot : gameConfigs.NineStoneSlotConfigs) {
    if (!NineStoneSlotConfigs.emplace(slot.Id, &slot).second) {
      throw ConfigError("\"NineStoneSlotConfigs\" has two rows for {0}", EnumName(slot.Id));
    }
  }
}

}  // namespace morvane

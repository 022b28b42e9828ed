/*
 * Computes a hero's skill entries and attribute list from its configuration, its record and the
 * items the client holds. BuildSkillEntries has to run before Build, which takes the learned
 * passives from the stored entries. Both refill members that are reused from hero to hero, so the
 * list that Build returns by reference holds only until the next Build or DoCleanup.
 */
#include "heroes/hero/HeroStats.h"

#include "config/characters/CharacterConfigs.h"
#include "config/characters/SkillConfigs.h"
#include "net/client/NetClientLogic.h"
#include "net/player/HeroRecords.h"

namespace morvane {

int HeroSkillLevel(const UserGameHeroInfo* record, int skillIndex) {
  return record ? record->GetAtSkillLevel(skillIndex) : 0;
}

void HeroStats::BuildSkillEntries(const HeroCharacterConfig* config, const UserGameHeroInfo* record) {
  if (!config) return;
  size_t k = 0;
  config->ForEachHeroSkill([&](const HeroFightSkillConfig& skill) {
    // Entries are rebuilt in place and the vector grows only when a hero has more skills than the
    // one before. Going from five skills to three, k ends at 3 and the resize drops the last two.
    // Pointers to entries may not survive either change.
    if (k == skills_.size()) skills_.emplace_back();
    skill.BuildSkillEntryForFight(skills_[k], HeroSkillLevel(record, skill.SkillIndex));
    ++k;
  });
  skills_.resize(k);
}

const std::vector<ItemAttributeInfo>& HeroStats::Build(const HeroCharacterConfig* config,
                                                       const UserGameHeroInfo* record, const NetClientLogic* net) {
  attributes_.clear();
  hero_.PrepareBuildFightHeroStats();
  hero_.UpdateFromCharacterConfigData(config);
  // Without a record, or at level 0, the hero keeps its configured stats; the relics, stones and
  // templar below are still applied.
  if (record && record->HeroLevel > 0) hero_.UpdateFromPlayerData(*record);
  if (net) {
    net->ForEachRelicItemList([this](IUserRelicItem& relic) { hero_.UpdateFromPlayerRelicItem(relic); });
    net->ForEachEquipNineStoneItem([this](IUserNineStoneItem& stone) { hero_.UpdateFromPlayerNineStone(stone); });
    if (IUserTemplarsInfo* templars = net->ActiveTemplars()) hero_.UpdateFromPlayerTemplars(*templars);
  }
  // Runs once every source above has been fed in, and before the stats are attached to effective_.
  hero_.BuildForFightData();

  // Emptied first, so the effects of an earlier Build don't add to this one.
  passives_.Clear();
  for (const FightSkillEntry& entry : skills_) {
    // Only learned passives that switch on as a passive buff count; a passive with another
    // switch-on condition is left out of the listed numbers.
    if (entry.Level <= 0 || entry.Type != SkillType::Passive || entry.SwitchOn != SkillSwitchOnCondition::PassiveBuff) {
      continue;
    }
    for (const FightSkillEffectiveInfo& effect : entry.Effective) passives_.Apply(effect);
  }
  // The four base stats below are read from hero_, without the passives; the other rows come from
  // effective_, which is given both.
  effective_.AttachStats(hero_, passives_.Stats());

  const auto add = [this](ItemAttrIDs id, float value) { attributes_.push_back({id, value}); };
  add(ItemAttrIDs::Strength, static_cast<float>(hero_.GetBaseStatValue(HeroStatIds::Strength)));
  add(ItemAttrIDs::Dexterity, static_cast<float>(hero_.GetBaseStatValue(HeroStatIds::Dexterity)));
  add(ItemAttrIDs::Energy, static_cast<float>(hero_.GetBaseStatValue(HeroStatIds::Energy)));
  add(ItemAttrIDs::Vitality, static_cast<float>(hero_.GetBaseStatValue(HeroStatIds::Vitality)));
  add(ItemAttrIDs::MaxHP, static_cast<float>(effective_.MaxHP()));
  add(ItemAttrIDs::SlotDamage, static_cast<float>(effective_.SlotAttackDamage()));
  add(ItemAttrIDs::MagicDefense, static_cast<float>(effective_.MagicDefense()));
  add(ItemAttrIDs::WeaponDamage, static_cast<float>(effective_.WeaponDamage()));
  add(ItemAttrIDs::Defense, static_cast<float>(effective_.Defense()));
  add(ItemAttrIDs::MagicDamage, static_cast<float>(effective_.MagicDamage()));
  add(ItemAttrIDs::SlotBetting, static_cast<float>(effective_.SlotBetting()));
  add(ItemAttrIDs::SlotMaxSpin, static_cast<float>(effective_.SlotMaxSpin()));
  add(ItemAttrIDs::CriticalDamagePer, effective_.CriticalDamagePer());
  add(ItemAttrIDs::CriticalProb, effective_.CriticalProbPer());
  add(ItemAttrIDs::MoveSpeed, effective_.MoveSpeed());
  add(ItemAttrIDs::DodgeDamage, static_cast<float>(effective_.DodgeDamage()));
  add(ItemAttrIDs::AttackSpeed, effective_.AttackTimeLength());
  add(ItemAttrIDs::DodgeProb, effective_.DodgeProbPer());
  add(ItemAttrIDs::HpRechargePerSec, effective_.HpRechargePerSec());
  return attributes_;
}

// hero_ and passives_ are left alone, because Build resets them before use.
void HeroStats::DoCleanup() {
  skills_.clear();
  attributes_.clear();
  effective_.DoCleanup();
}

}  // namespace morvane

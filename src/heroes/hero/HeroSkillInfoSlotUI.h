// One skill row of the hero overlay: icon, name with level, description and the level-up price. A skill locked by
// the hero's level says which level unlocks it.
#pragma once

#include <functional>

#include "config/characters/FightSkillEntry.h"
#include "frame/layout/Box.h"

namespace morvane {

class PriceUnitButton;
struct HeroFightSkillConfig;
struct UserGameHeroInfo;

class HeroSkillInfoSlotUI : public Component {
 public:
  struct View {
    Image& frame;
    Image& icon;
    Image& iconBack;
    Label& name;
    Label& desc;
    PriceUnitButton& levelUp;
    Image& effect;
  };
  explicit HeroSkillInfoSlotUI(View view) : view_(view) {}

  static HeroSkillInfoSlotUI& Build(const BoxParent& parent, int index);

  void InitSkillConfig(int hero, int skillIndex, const FightSkillEntry* entry);
  void UpdateView();
  void OnFireLevelUp();
  bool IsEnableSkillLevelUp() const;
  std::string GetSkillLevel(int level) const;
  int Level() const;

  std::function<void(HeroSkillInfoSlotUI&)> OnLevelUpAction;
  int HeroSkillIndex = 0;
  int HeroSkillUniqNumber = 0;
  bool IsSkillUnLock = false;
  const HeroFightSkillConfig* Config = nullptr;

 protected:
  void OnCreate() override;

 private:
  void OnClickLevelUp();

  View view_;
  const FightSkillEntry* entry_ = nullptr;
  int hero_ = 0;
  RoutineHandle flash_;
};

}  // namespace morvane

// What the hero tells its view directly. Everything else reaches the views through the fight's events.
#pragma once

namespace morvane {

struct FightSkillEntry;

class IFightCharControl {
 public:
  virtual void OnActivationCharSkill(const FightSkillEntry& entry) = 0;
  virtual void OnInActivationCharSkill(const FightSkillEntry& entry) = 0;

 protected:
  ~IFightCharControl() = default;
};

}  // namespace morvane

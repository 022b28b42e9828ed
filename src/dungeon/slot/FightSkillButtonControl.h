// The hero's active-skill button. It fills as the skill cools down and, once the skill is ready, glows with a slow
// pulse; a press asks for a skill spin, and the button keeps a gold face until the spin's score fires the skill with
// that strength. While the skill runs the button shows what is left of it.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class HeroCharLogic;
class Image;
class Label;
struct FightSkillEntry;

class FightSkillButtonControl final : public Component {
 public:
  // Each half of the ready glow's pulse, down to kGlowLow and up again.
  static constexpr float kGlowSeconds = 0.5f;
  static constexpr float kGlowLow = 0.3f;

  struct View {
    ButtonControl& button;
    Image& icon;
    Image& gauge;  // Darkens the part of the icon still cooling down.
    Image& readyFx;
    Label& status;
  };

  explicit FightSkillButtonControl(View view) : view_(view) {}

  void Init(HeroCharLogic* hero);
  // With the score of the skill spin that the press asked for.
  void OnFireActiveSkill(uint64_t score);
  bool IsSpinRequested() const { return spinRequested_; }
  bool IsGlowing() const { return glow_.IsRunning(); }

  // Gets the skill's number when the player asks for a skill spin.
  std::function<void(int)> FuncAction;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  const FightSkillEntry* Skill() const;
  void OnPressed();
  void ShowStatus(const FightSkillEntry& skill);
  void SetWaitingLook(bool waiting);
  Routine Pulse();

  View view_;
  Handle<HeroCharLogic> hero_;
  bool spinRequested_ = false;
  RoutineHandle glow_;
};

}  // namespace morvane

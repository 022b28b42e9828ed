// The widget that hangs over a fighter: its level (for a fighter that has one) and health bar, both hidden while it
// lies dead, and for the hero the icons of the skills now in effect. It follows its fighter's head on the canvas. A
// skill switched on again while its icon fades out keeps that icon.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class Camera;
class FightCharControl;
class Image;
class Label;
class Slider;
class UiRect;
struct FightSkillEntry;

class CharStatusUI final : public Component {
 public:
  static constexpr float kIconFadeSeconds = 0.5f;

  struct View {
    Slider& hp;
    UiRect& skills;
    Label* level = nullptr;
  };

  explicit CharStatusUI(View view) : view_(view) {}

  void Init(Camera& camera, FightCharControl& control);
  void SetBarsVisible(bool visible);
  void ActiveSkill(const FightSkillEntry& entry);
  void InActiveSkill(const FightSkillEntry& entry);
  void OnFree();
  // The skills whose icons are shown, fading or not.
  int SkillIconCount() const { return static_cast<int>(icons_.size()); }

 protected:
  void LateUpdate() override;

 private:
  struct SkillIcon {
    int skill = 0;
    Handle<SceneObject> object;
    RoutineHandle fade;
  };

  Routine FadeOut(int skill);

  View view_;
  Handle<Camera> camera_;
  Handle<FightCharControl> control_;
  std::vector<SkillIcon> icons_;
  int level_ = 0;
};

}  // namespace morvane

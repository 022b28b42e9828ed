#include "dungeon/fight/CharStatusUI.h"

#include <algorithm>

#include "config/characters/FightSkillEntry.h"
#include "dungeon/fight/FightCharControl.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/world/Camera.h"
#include "fight/character/CharLogic.h"
#include "frame/layout/Box.h"
#include "frame/resources/GameResources.h"

namespace morvane {
namespace {

constexpr float kIconSize = 36;
// Above the head's bone, which sits at the neck: in world units, then in canvas units.
constexpr float kAboveHead = 0.62f;
constexpr float kRaise = 20;

}  // namespace

void CharStatusUI::Init(Camera& camera, FightCharControl& control) {
  camera_ = camera;
  control_ = control;
  const CharLogic* logic = control.Logic();
  level_ = logic ? logic->CharFightInfo().Level : 0;
  if (view_.level && level_ > 0) view_.level->SetText(FormatText("Lv {0}", level_));
  SetBarsVisible(true);
  for (SkillIcon& icon : icons_) {
    if (icon.object) icon.object->Destroy();
  }
  icons_.clear();
  LateUpdate();
}

void CharStatusUI::SetBarsVisible(bool visible) {
  view_.hp.Object().SetActive(visible);
  if (view_.level) view_.level->Object().SetActive(visible && level_ > 0);
}

void CharStatusUI::ActiveSkill(const FightSkillEntry& entry) {
  // A buff that holds for the whole fight shows no icon.
  if (entry.Type == SkillType::Passive && entry.SwitchOn == SkillSwitchOnCondition::PassiveBuff) return;
  const auto found = std::ranges::find(icons_, entry.UniqNumber, &SkillIcon::skill);
  if (found != icons_.end()) {
    // Switched on again while fading out: the icon stays.
    found->fade.Stop();
    found->fade = {};
    if (found->object) found->object->GetOrAdd<CanvasGroup>().SetAlpha(1);
    return;
  }
  const Box icon = Box(view_.skills).Icon("Skill", GameResources::SkillIconPath(entry.UniqNumber), kIconSize);
  icons_.push_back({entry.UniqNumber, icon.Object(), {}});
}

void CharStatusUI::InActiveSkill(const FightSkillEntry& entry) {
  const auto found = std::ranges::find(icons_, entry.UniqNumber, &SkillIcon::skill);
  if (found == icons_.end() || found->fade.IsRunning()) return;
  found->fade = StartRoutine(FadeOut(entry.UniqNumber));
}

Routine CharStatusUI::FadeOut(int skill) {
  const auto find = [this, skill] { return std::ranges::find(icons_, skill, &SkillIcon::skill); };
  if (find() == icons_.end() || !find()->object) co_return;
  CanvasGroup* group = &find()->object->GetOrAdd<CanvasGroup>();
  co_await Tween::Fade(group, 0.0f, kIconFadeSeconds);
  const auto icon = find();
  if (icon == icons_.end()) co_return;
  if (icon->object) icon->object->Destroy();
  icons_.erase(icon);
}

void CharStatusUI::OnFree() {
  for (SkillIcon& icon : icons_) {
    icon.fade.Stop();
    if (icon.object) icon.object->Destroy();
  }
  icons_.clear();
  control_ = nullptr;
}

void CharStatusUI::LateUpdate() {
  FightCharControl* control = control_.Get();
  if (!control || !camera_) return;
  if (const CharLogic* logic = control->Logic(); logic && logic->MaxHp() > 0) {
    view_.hp.SetValue(static_cast<float>(logic->Hp()) / static_cast<float>(logic->MaxHp()));
  }
  const Vec2 head = camera_->WorldToCanvas(control->HeadPosition() + Vec2{0, kAboveHead});
  Object().Ui()->MoveToCanvasPoint(head - Vec2{0, kRaise});
}

}  // namespace morvane

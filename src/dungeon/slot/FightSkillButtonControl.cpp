/*
 * Update reads the hero's active skill each frame and picks one of three looks: running, ready or
 * cooling down. A press moves a ready skill into waiting, held in spinRequested_, and hands its
 * number to FuncAction; OnFireActiveSkill later ends the wait and passes the score to the hero.
 * While a request waits, Update leaves the ready look alone, so the pressed face set in OnPressed
 * stays.
 */
#include "dungeon/slot/FightSkillButtonControl.h"

#include <cmath>

#include "config/characters/FightSkillEntry.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/character/HeroCharLogic.h"
#include "frame/data/Translations.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {
namespace {

// The search goes on behind the inserted text, so a value that itself contains the placeholder is
// not replaced again. The placeholder must not be empty.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void FightSkillButtonControl::OnCreate() {
  view_.button.action = [this] { OnPressed(); };
}

// Looked up at each use and not stored, so a hero that is gone or has no active skill gives null,
// and the callers then do nothing or show the empty look.
const FightSkillEntry* FightSkillButtonControl::Skill() const {
  const HeroCharLogic* hero = hero_.Get();
  return hero ? hero->ActiveSkillLogic() : nullptr;
}

// Puts the button into its unready look for a new hero, or for none; the next Update lights it if
// the skill is ready. The glow is stopped before its image is hidden, as the old pulse would
// otherwise run on.
void FightSkillButtonControl::Init(HeroCharLogic* hero) {
  hero_ = hero;
  spinRequested_ = false;
  const FightSkillEntry* skill = Skill();
  view_.icon.SetSprite(skill ? GameResources::SkillIconPath(skill->UniqNumber) : std::string("sprites/ui/icon/star"));
  view_.icon.SetGrey(true);
  glow_.Stop();
  view_.readyFx.Object().SetActive(false);
  SetWaitingLook(false);
  view_.button.SetInteractable(false);
  view_.status.Object().SetActive(false);
  view_.gauge.Object().SetActive(skill != nullptr);
}

void FightSkillButtonControl::OnPressed() {
  const FightSkillEntry* skill = Skill();
  if (!skill || !skill->OnFireReday || spinRequested_) return;
  // Set before FuncAction runs, so an answer that comes within that call finds the request in
  // place and its reset is not overwritten afterwards.
  spinRequested_ = true;
  SetWaitingLook(true);
  view_.button.SetInteractable(false);
  glow_.Stop();
  view_.readyFx.Object().SetActive(false);
  view_.gauge.Object().SetActive(false);
  if (FuncAction) FuncAction(skill->UniqNumber);
}

void FightSkillButtonControl::OnFireActiveSkill(uint64_t score) {
  const FightSkillEntry* skill = Skill();
  // A score that arrives when the skill is not ready is dropped.
  if (!skill || !skill->OnFireReday) return;
  spinRequested_ = false;
  SetWaitingLook(false);
  if (HeroCharLogic* hero = hero_.Get()) hero->OnFireActiveTypeSkill(score);
}

// Asked for and waiting for its spin: gold, and not greyed although it cannot be pressed.
void FightSkillButtonControl::SetWaitingLook(bool waiting) {
  if (Image* face = view_.button.Object().Get<Image>()) {
    face->SetSprite(theme::SpriteOf(waiting ? ButtonStyle::Primary : ButtonStyle::Info));
  }
  if (Button* control = view_.button.Object().Get<Button>()) control->SetGreysWhenDisabled(!waiting);
}

// Runs until glow_ is stopped; one full beat takes 1 s. The alpha is set to 1 first because a
// stopped pulse may have left it anywhere down to kGlowLow.
Routine FightSkillButtonControl::Pulse() {
  CanvasGroup* glow = &view_.readyFx.Object().GetOrAdd<CanvasGroup>();
  glow->SetAlpha(1);
  for (;;) {
    co_await Tween::Fade(glow, kGlowLow, kGlowSeconds, Ease::InOutSine);
    co_await Tween::Fade(glow, 1.0f, kGlowSeconds, Ease::InOutSine);
  }
}

void FightSkillButtonControl::ShowStatus(const FightSkillEntry& skill) {
  std::string text = Translations::Instance().GetTextValuef("hero/skill/status fmt/{0}", skill.UniqNumber);
  // Rounded up, so 3.2 s left reads 4 and the text does not show 0 while time remains. The
  // placeholders {parm1} and {parm2} count from 1, the skill's parameters from 0.
  ReplaceAll(text, "{time}", FormatAmount(std::ceil(skill.EffectiveTimeLeft())));
  ReplaceAll(text, "{count}", FormatAmount(skill.EffectiveCountLeft()));
  ReplaceAll(text, "{parm1}", FormatAmount(skill.GetEffectiveParm(0)));
  ReplaceAll(text, "{parm2}", FormatAmount(skill.GetEffectiveParm(1)));
  view_.status.SetText(text);
  view_.status.Object().SetActive(true);
}

void FightSkillButtonControl::Update() {
  const FightSkillEntry* skill = Skill();
  if (!skill || !skill->IsActive) return;
  if (skill->OnFire) return ShowStatus(*skill);
  view_.status.Object().SetActive(false);
  if (skill->OnFireReday) {
    // A button that can be pressed already wears the ready look. Without this test the pulse would
    // start anew every frame and never get past its first step.
    if (spinRequested_ || view_.button.IsInteractable()) return;
    view_.button.SetInteractable(true);
    view_.icon.SetGrey(false);
    view_.readyFx.Object().SetActive(true);
    glow_.Stop();
    glow_ = StartRoutine(Pulse());
    view_.gauge.Object().SetActive(false);
    return;
  }
  glow_.Stop();
  view_.readyFx.Object().SetActive(false);
  view_.gauge.Object().SetActive(true);
  view_.icon.SetGrey(true);
  // With SwitchOnParm 20 and 5 elapsed, 15/20 leaves 0.75 of the icon dark. The comparison also
  // keeps a SwitchOnParm of 0 from being divided by.
  const float left = skill->SwitchOnParm > skill->ElapsedTime
                         ? Clamp01((skill->SwitchOnParm - skill->ElapsedTime) / skill->SwitchOnParm)
                         : 0.0f;
  // The dark part shrinks as the skill cools down.
  view_.gauge.SetFillAmount(left);
  view_.button.SetInteractable(false);
  spinRequested_ = false;
}

}  // namespace morvane

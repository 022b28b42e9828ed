/*
 * Swaps the rig on a UI graphic, starts its first motion and runs its alpha fade. OnCreate finds
 * the graphic, and the methods that use it do nothing when there is none. UpdateCharAnim records
 * the monster and its start motion, then ends in OnVisible, which starts the one fade there is;
 * targetAlpha_ carries that fade's goal over to OnDisable.
 */
#include "dungeon/boss/MonsterCharViewUI.h"

#include "engine/rig/RigGraphic.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tween.h"
#include "frame/layout/Box.h"
#include "frame/resources/GameResources.h"

namespace morvane {

MonsterCharViewUI& MonsterCharViewUI::Build(const BoxParent& parent, std::string name) {
  const Box stage = parent.Stack(std::move(name));
  // OnCreate looks for the graphic from this object upwards, so it is added before the view.
  stage.Add<RigGraphic>();
  return stage.Add<MonsterCharViewUI>();
}

void MonsterCharViewUI::OnCreate() {
  graphic_ = Object().GetInParents<RigGraphic>();
  if (!graphic_) return;
  graphic_->SetEnabled(false);
  // Transparent until a monster fades in.
  graphic_->SetAlpha(0);
}

void MonsterCharViewUI::OnDisable() {
  if (graphic_) graphic_->SetAlpha(targetAlpha_);
}

void MonsterCharViewUI::OnDestroy() {
  if (graphic_) graphic_->Player().SetRig(nullptr);
  graphic_ = nullptr;
  hasInstance_ = false;
}

void MonsterCharViewUI::UpdateCharAnim(int charId) {
  if (charId != characterId_) UpdateCharAnim(charId, "", false);
}

void MonsterCharViewUI::UpdateCharAnim(int charId, std::string_view animation, bool loop) {
  if (charId == characterId_ && graphic_) {
    graphic_->SetEnabled(true);
    // SetAnimation updates these two fields as well, so asking for the motion it last started also
    // returns here without a reload.
    if (animation == startAnimation_ && loop == startLoop_) return;
  }
  if (!graphic_) return;
  const Rig* rig = GameResources::GetMonsterCharacterSkeletonData(charId);
  if (!rig) return;
  // Recorded only after the rig was found, so a failed lookup leaves the fields describing what is
  // still shown.
  startAnimation_ = animation;
  startLoop_ = loop;
  graphic_->SetEnabled(true);
  // A new rig replaces the old one in its rest pose.
  graphic_->Player().SetRig(rig);
  if (!animation.empty()) graphic_->Player().Play(animation, loop);
  // Back to transparent even when another monster was fully visible, so that the fade below runs
  // from 0 to 1.
  graphic_->SetAlpha(0);
  hasInstance_ = true;
  characterId_ = charId;
  OnVisible(true);
}

void MonsterCharViewUI::SetAnimation(std::string_view animation, bool loop) {
  if (!hasInstance_ || !graphic_) return;
  startAnimation_ = animation;
  startLoop_ = loop;
  graphic_->Player().Play(animation, loop);
}

void MonsterCharViewUI::OnVisible(bool visible) {
  if (!graphic_) return;
  // Two fades running at once would both write the alpha.
  fade_.Stop();
  targetAlpha_ = visible ? 1.0f : 0.0f;
  fade_ = StartRoutine(Tween::Fade(graphic_.Get(), targetAlpha_, kFadeSeconds, Ease::Linear));
}

void MonsterCharViewUI::DoCleanup() {
  if (graphic_) graphic_->SetEnabled(false);
}

bool MonsterCharViewUI::AnimainFreeze() const { return hasInstance_ && graphic_ && graphic_->frozen; }

void MonsterCharViewUI::SetAnimainFreeze(bool frozen) {
  if (hasInstance_ && graphic_) graphic_->frozen = frozen;
}

}  // namespace morvane

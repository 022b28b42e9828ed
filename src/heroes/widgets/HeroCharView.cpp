/*
 * Puts a hero's rig on a graphic and restarts its animation only when the hero, the animation or
 * the looping differs from what is remembered.
 */
#include "heroes/widgets/HeroCharView.h"

#include "frame/resources/GameResources.h"

namespace morvane {

HeroCharView& HeroCharView::Build(const BoxParent& parent, std::string name) {
  const Box stage = parent.Stack(std::move(name));
  return stage.Add<HeroCharView>(stage.Add<RigGraphic>());
}

void HeroCharView::UpdateCharAnim(int hero) {
  if (hero != shown_) UpdateCharAnim(hero, "", false);
}

void HeroCharView::UpdateCharAnim(int hero, std::string_view animation, bool loop) {
  if (hero == shown_ && hasInstance_) {
    // Brings back a graphic that DoCleanup has hidden, even when the animation itself needs no
    // change.
    graphic_.SetEnabled(true);
    if (animation == animation_ && loop == loop_) return;
    SetAnimation(animation, loop);
    return;
  }
  const Rig* rig = GameResources::GetHeroCharacterSkeletonData(hero);
  if (!rig) return;
  graphic_.Player().SetRig(rig);
  graphic_.frozen = false;
  graphic_.SetEnabled(true);
  hasInstance_ = true;
  shown_ = hero;
  // Forgets the previous hero's animation. Otherwise a later request for the same name would count
  // as already playing on the new rig.
  animation_.clear();
  loop_ = false;
  if (!animation.empty()) SetAnimation(animation, loop);
}

void HeroCharView::SetAnimation(std::string_view animation, bool loop) {
  if (!hasInstance_) return;
  animation_ = animation;
  loop_ = loop;
  graphic_.Player().Play(animation, loop);
}

// Has no effect before the first rig is set, and setting another rig lifts the freeze.
void HeroCharView::SetAnimainFreeze(bool frozen) {
  if (hasInstance_) graphic_.frozen = frozen;
}

}  // namespace morvane

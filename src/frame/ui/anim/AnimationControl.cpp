/*
 * Steps the entities ahead of the first Join; that Join is dropped at the start of a later
 * Advance, once nothing precedes it.
 */
#include "frame/ui/anim/AnimationControl.h"

namespace morvane {

void AnimationControl::Advance(float delta) {
  while (!queue_.empty() && queue_.front().action == Action::Join) queue_.pop_front();
  for (auto entity = queue_.begin(); entity != queue_.end() && entity->action != Action::Join;) {
    entity->curTime += delta;
    if (!entity->animationFired && entity->curTime >= entity->delayTime) {
      entity->animationFired = true;
      impl_.StartAnimation(*entity);
    }
    // An entity whose animationFired was cleared stays past its end time.
    entity = entity->animationFired && entity->curTime >= entity->endTime ? queue_.erase(entity) : std::next(entity);
  }
}

}  // namespace morvane

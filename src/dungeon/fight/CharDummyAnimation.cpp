#include "dungeon/fight/CharDummyAnimation.h"

namespace morvane {

void CharDummyAnimation::Reset() {
  BaseCharAnimation::Reset();
  loop_ = false;
  previousTime_ = time_ = 0;
  current_.clear();
}

void CharDummyAnimation::SetAnimation(int track, std::string_view name, bool loop, float /*maxTimeLength*/) {
  if (track == 0) {
    current_ = name;
    loop_ = loop;
    previousTime_ = time_ = 0;
  }
  if (Listener()) Listener()->OnSetAnimation(*this, track, name, loop, 1);
}

void CharDummyAnimation::Update(float deltaTime) {
  previousTime_ = time_;
  time_ += deltaTime;
  // The one event of the motion: a listener lands a hit for "attack" as well as for "fire", so sending both would
  // land two.
  if (current_ == "attack" && previousTime_ <= kHitSeconds && kHitSeconds < time_) ReportEvent("attack");
  BaseCharAnimation::Update(deltaTime);
}

}  // namespace morvane

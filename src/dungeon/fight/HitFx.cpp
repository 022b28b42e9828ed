/*
 * Drives one additive sprite from a clock that Play sets to zero and Update advances, until the
 * object switches itself off.
 */
#include "dungeon/fight/HitFx.h"

#include "engine/scene/Tween.h"
#include "engine/world/WorldSprite.h"
#include "frame/time/QORTime.h"

namespace morvane {

void HitFx::OnCreate() {
  sprite_ = &Object().Add<WorldSprite>();
  sprite_->paint.additive = true;
  sprite_->depth = -5;
}

void HitFx::Play(std::string_view sprite, Vec2 at, float size, float angle) {
  Object().SetActive(true);
  sprite_->SetSprite(sprite);
  Object().position = at;
  Object().rotation = angle;
  size_ = size;
  time_ = 0;
  // Sets size and alpha at once; otherwise the sprite would keep the previous play's end state,
  // 1.3 times that size and transparent, until the next Update.
  Update();
}

void HitFx::Update() {
  time_ += QORTime::DeltaTime();
  const float t = std::min(1.0f, time_ / kSeconds);
  const float grow = 0.55f + 0.75f * Eased(Ease::OutQuad, t);
  sprite_->size = Vec2{size_, size_} * grow;
  sprite_->paint.tint.a = 1 - t * t;
  if (t >= 1) Object().SetActive(false);
}

}  // namespace morvane

// A short effect in the field: a spark or a slash that grows and fades where a hit landed, then puts itself away so
// that the field can use it again.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class WorldSprite;

class HitFx final : public Component {
 public:
  static constexpr float kSeconds = 0.32f;

  void Play(std::string_view sprite, Vec2 at, float size, float angle);
  bool IsPlaying() const { return time_ < kSeconds; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  WorldSprite* sprite_ = nullptr;
  float size_ = 1;
  float time_ = kSeconds;
};

}  // namespace morvane

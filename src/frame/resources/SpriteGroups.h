// Small icons gathered into groups, found by "group/name" in any case: the entry "gold" of the group "possession"
// is the sprite sprites/possession/gold. One instance lives in each scene and remembers what it found there.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace morvane {

struct Sprite;

class SpriteGroups : public Component {
 public:
  static constexpr std::string_view kPrefix = "sprites/";

  // Made in the current scene on first use.
  static SpriteGroups& Instance();
  static bool HasInstance();

  // nullptr for an empty key, a key without a group or a name, and a missing sprite.
  const Sprite* GetSprite(std::string_view key);

 private:
  std::map<std::string, const Sprite*, std::less<>> spriteMap_;
};

}  // namespace morvane

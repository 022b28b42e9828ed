/*
 * Looks up icons by lower-cased "group/name" and keeps each one found, so that repeated calls are
 * answered from the map without asking the sprite library.
 */
#include "frame/resources/SpriteGroups.h"

#include <algorithm>
#include <cctype>

#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"

namespace morvane {
namespace {

Handle<SpriteGroups>& Current() { return Engine::Current().Service<Handle<SpriteGroups>>(); }

}  // namespace

SpriteGroups& SpriteGroups::Instance() {
  Handle<SpriteGroups>& current = Current();
  if (!current) current = Engine::Current().SceneRoot().CreateChild("KZ.SpriteGroups").Add<SpriteGroups>();
  return *current;
}

bool SpriteGroups::HasInstance() { return static_cast<bool>(Current()); }

const Sprite* SpriteGroups::GetSprite(std::string_view key) {
  if (key.empty()) return nullptr;
  std::string lowered(key);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
  if (const auto found = spriteMap_.find(lowered); found != spriteMap_.end()) return found->second;
  const size_t slash = lowered.find('/');
  // "gold", "/gold" and "possession/" all stop here, so the library is asked only for keys with
  // text on both sides of the first slash.
  if (slash == std::string::npos || slash == 0 || slash + 1 == lowered.size()) return nullptr;
  const Sprite* sprite = Engine::Current().Service<SpriteLibrary>().FindOptional(std::string(kPrefix) + lowered);
  // A miss is not kept: the next call with that key asks the library again.
  if (sprite) spriteMap_.emplace(lowered, sprite);
  return sprite;
}

}  // namespace morvane

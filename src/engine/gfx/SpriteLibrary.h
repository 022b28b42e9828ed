// Finds sprites by resource path (an .svg or a .png). A sprite's address stays valid as long as the library does.
// Needs no GL context.
#pragma once

#include <string_view>

#include "engine/base/ResourceCache.h"
#include "engine/gfx/Sprite.h"

namespace morvane {

class SpriteLibrary {
 public:
  // Reads below `root`; by default, the assets.
  SpriteLibrary();
  explicit SpriteLibrary(std::string root);

  // A missing or broken sprite is reported once and gives nullptr. An empty path gives nullptr silently.
  const Sprite* Find(std::string_view path);
  // The same without the report, for pictures that are allowed to be absent.
  const Sprite* FindOptional(std::string_view path);
  bool Exists(std::string_view path) { return FindOptional(path) != nullptr; }

 private:
  std::string root_;
  ResourceCache<Sprite> sprites_;
};

}  // namespace morvane

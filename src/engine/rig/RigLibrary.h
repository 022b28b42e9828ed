// Finds rigs by resource path (a .rig.json file). A rig's address stays valid as long as the library does.
#pragma once

#include "engine/base/ResourceCache.h"
#include "engine/rig/Rig.h"

namespace morvane {

class SpriteLibrary;

class RigLibrary {
 public:
  // The assets, with the current engine's sprites.
  RigLibrary();
  RigLibrary(std::string root, SpriteLibrary& sprites);

  // A missing or broken rig is reported once and gives nullptr. An empty path gives nullptr silently.
  const Rig* Find(std::string_view path);
  // The same for rigs that are allowed to be absent: only a broken one is reported.
  const Rig* FindOptional(std::string_view path);

 private:
  std::string root_;
  SpriteLibrary& sprites_;
  ResourceCache<Rig> rigs_;
};

}  // namespace morvane

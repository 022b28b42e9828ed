/*
 * Keeps the current surface as an engine service together with its owner's life token, so that
 * Current answers nullptr rather than a dangling pointer once the owner is gone.
 */
#include "frame/base/SceneSurface.h"

#include "engine/scene/Engine.h"

namespace morvane {
namespace {

struct CurrentSurface {
  SceneSurface* surface = nullptr;
  LifeToken owner;
};

}  // namespace

SceneSurface* SceneSurface::Current() {
  if (!Engine::Exists()) return nullptr;
  const CurrentSurface& current = Engine::Current().Service<CurrentSurface>();
  return current.owner.IsAlive() ? current.surface : nullptr;
}

void SceneSurface::MakeCurrent(SceneSurface* surface, LifeToken owner) {
  Engine::Current().Service<CurrentSurface>() = {surface, owner};
}

}  // namespace morvane

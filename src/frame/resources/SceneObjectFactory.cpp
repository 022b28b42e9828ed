/*
 * Hands out copies of named templates and takes them back for reuse, with one factory per path.
 * CreateObject and FreeObject both find theirs through GetFactory.
 */
#include "frame/resources/SceneObjectFactory.h"

#include "engine/scene/Engine.h"

namespace morvane {

bool SceneObjectFactoryWithTemplate::HasTemplate() const { return Engine::Current().HasTemplate(name_); }

SceneObject* SceneObjectFactoryWithTemplate::Create() {
  // A freed object is reused before a new copy is made.
  if (Handle<SceneObject> free = freeObjects_.Pop()) return free.Get();
  if (!parent_ || !HasTemplate()) return nullptr;
  SceneObject* copy = Engine::Current().Instantiate(name_, *parent_);
  if (copy) copy->SetName(name_);
  return copy;
}

bool SceneObjectFactory::CreateObject(std::string_view path, std::string& templateName, SceneObject*& object) {
  // Both outputs are reset first, so a failed call leaves no stale name or pointer.
  templateName.clear();
  object = nullptr;
  SceneObjectFactoryWithTemplate* factory = GetFactory(path, true);
  if (!factory || !factory->HasTemplate()) return false;
  object = factory->Create();
  if (object) templateName = factory->Name();
  return object != nullptr;
}

void SceneObjectFactory::FreeObject(std::string_view path, SceneObject& object) {
  if (SceneObjectFactoryWithTemplate* factory = GetFactory(path, false)) {
    factory->Free(object);
  } else {
    // Without a factory for the path there is no pool to return to, so the object is destroyed.
    object.Destroy();
  }
}

SceneObjectFactoryWithTemplate* SceneObjectFactory::GetFactory(std::string_view path, bool create) {
  if (path.empty()) return nullptr;
  if (const auto found = factories_.find(path); found != factories_.end()) return found->second.get();
  if (!create) return nullptr;
  auto& slot = factories_[std::string(path)];
  // The map owns the factory; callers get a plain pointer.
  slot = std::make_unique<SceneObjectFactoryWithTemplate>(std::string(path), parent_);
  return slot.get();
}

}  // namespace morvane

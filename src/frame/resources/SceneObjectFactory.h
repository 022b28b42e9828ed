// Pools of scene objects made from templates, one pool for each template path. Neither making nor freeing
// activates, deactivates or resets an object: the caller does.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "frame/util/ObjectCache.h"

namespace morvane {

class SceneObjectFactoryWithTemplate {
 public:
  // `parent` is where new copies go; a template path that names no template makes nothing.
  SceneObjectFactoryWithTemplate(std::string path, SceneObject& parent) : name_(std::move(path)), parent_(parent) {}

  const std::string& Name() const { return name_; }
  bool HasTemplate() const;
  // A free object, or a new copy named after the pool; nullptr without a template.
  SceneObject* Create();
  void Free(SceneObject& object) { freeObjects_.Add(Handle<SceneObject>(object)); }

 private:
  std::string name_;
  Handle<SceneObject> parent_;
  ObjectCache<Handle<SceneObject>> freeObjects_;
};

class SceneObjectFactory {
 public:
  // New copies are made under `parent`.
  explicit SceneObjectFactory(SceneObject& parent) : parent_(parent) {}

  // False, leaving both empty, for an empty path or one that names no template.
  bool CreateObject(std::string_view path, std::string& templateName, SceneObject*& object);
  // Back to its pool; without a pool for the path the object is destroyed.
  void FreeObject(std::string_view path, SceneObject& object);
  // nullptr for an empty path, or when there is none and `create` is false.
  SceneObjectFactoryWithTemplate* GetFactory(std::string_view path, bool create);

 private:
  SceneObject& parent_;
  std::map<std::string, std::unique_ptr<SceneObjectFactoryWithTemplate>, std::less<>> factories_;
};

}  // namespace morvane

// A named node of the scene tree with a 2D transform. It owns its components and children. Destroy deactivates it and
// ends its handles at once, but the memory stays until the end of the frame, so running code is never cut short.
// A component may hold plain references to its own object's descendants; anything else needs a Handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace morvane {

class UiRect;

class SceneObject : public Tracked {
 public:
  SceneObject(std::string name, SceneObject* parent);
  SceneObject(const SceneObject&) = delete;
  ~SceneObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // The names from the top of the scene down, joined by '/'.
  std::string Path() const;

  SceneObject* Parent() const { return parent_; }
  // A snapshot, so the tree may change while it is walked.
  std::vector<SceneObject*> Children() const;
  size_t ChildCount() const { return children_.size(); }
  SceneObject& ChildAt(size_t index) const { return *children_[index]; }
  // The descendant at a relative path such as "View/Progress".
  SceneObject* Find(std::string_view path) const;
  bool IsWithin(const SceneObject& ancestor) const;

  SceneObject& CreateChild(std::string name);
  // Makes this the last child of `parent`, keeping the local transform.
  void SetParent(SceneObject& parent);
  void SetSiblingIndex(size_t index);
  void MoveToFront() { SetSiblingIndex(SIZE_MAX); }
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return destroyed_; }

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // These three look at this object too, and at inactive ones.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }

  template <class T, class Visit>
  void ForEachInChildren(const Visit& visit) const {
    if (T* found = Get<T>()) visit(*found);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->ForEachInChildren<T>(visit);
  }

  // The rectangle of a UI object, else nullptr.
  UiRect* Ui() const { return ui_; }

  // World objects only; UI objects are placed by UiRect::ToCanvas.
  Affine LocalTransform() const { return Affine::Compose(position, rotation, scale); }
  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().Apply({0, 0}); }

  // In the world: the place in the parent, y up. In the UI: an offset from where the layout puts the object, y down.
  Vec2 position{0, 0};
  // Degrees: anticlockwise in the world, clockwise in the UI.
  float rotation = 0;
  Vec2 scale{1, 1};

 private:
  friend class Engine;
  friend class UiRect;

  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<SceneObject> Detach();
  void RefreshActive();
  void NotifyDestroyed();
  void ExpireTree();
  void InvalidateLayout();

  std::string name_;
  SceneObject* parent_;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  UiRect* ui_ = nullptr;
  bool layoutDirty_ = true;
  bool active_ = true;
  bool activeInHierarchy_;
  bool destroyed_ = false;
};

}  // namespace morvane

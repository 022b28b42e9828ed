/*
 * Builds and changes the scene tree, in which parents own children through unique_ptr and children
 * point back plainly. Moves go through Detach, which needs parent_ still set. Activity is cached
 * in activeInHierarchy_ and pushed down by RefreshActive, while layout changes mark the path up to
 * the top as dirty.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/Engine.h"

namespace morvane {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : name_(std::move(name)), parent_(parent), activeInHierarchy_(!parent || parent->activeInHierarchy_) {}

SceneObject::~SceneObject() {
  // Last added first: a controller is added after the widgets that it refers to.
  while (!components_.empty()) components_.pop_back();
}

std::string SceneObject::Path() const { return parent_ && parent_->parent_ ? parent_->Path() + "/" + name_ : name_; }

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    // Only the first child with the name is followed. "View/Progress" matches "View" here and then
    // looks for "Progress" in it; without a slash the whole path is the name.
    if (child->name_ != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::CreateChild(std::string name) {
  InvalidateLayout();
  return *children_.emplace_back(std::make_unique<SceneObject>(std::move(name), this));
}

void SceneObject::SetParent(SceneObject& parent) {
  // A parent inside this subtree would make a cycle that the tree no longer owns.
  if (destroyed_ || parent.IsWithin(*this)) return;
  parent.children_.push_back(Detach());
  parent_ = &parent;
  InvalidateLayout();
  RefreshActive();
}

void SceneObject::SetSiblingIndex(size_t index) {
  if (destroyed_) return;
  std::unique_ptr<SceneObject> self = Detach();
  auto& siblings = parent_->children_;
  // The index counts the siblings without this one: moving A to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

void SceneObject::Destroy() {
  if (destroyed_) return;
  SetActive(false);
  // Deactivation reaches the components, whose code may itself destroy this object.
  if (destroyed_) return;
  // Burying keeps this object's memory, which the rest of this method still uses. OnDestroy runs
  // before the handles expire, so handles to the subtree still work in it.
  if (parent_) Engine::Current().Bury(Detach());
  NotifyDestroyed();
  ExpireTree();
  parent_ = nullptr;
}

void SceneObject::DestroyChildren() {
  for (SceneObject* child : Children()) child->Destroy();
}

void SceneObject::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  active_ = active;
  InvalidateLayout();
  RefreshActive();
}

Affine SceneObject::WorldTransform() const {
  return parent_ ? parent_->WorldTransform() * LocalTransform() : LocalTransform();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *components_.emplace_back(std::move(component));
  added.object_ = this;
  added.OnCreate();
  added.RefreshRunning();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  parent_->InvalidateLayout();
  return self;
}

void SceneObject::RefreshActive() {
  const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
  // Nothing below can have changed either, as a child's state depends only on its own flag and
  // this one.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  // Children first, so that a controller's OnEnable finds its widgets ready.
  for (SceneObject* child : Children()) child->RefreshActive();
  // By index, since a component's code may add another and move the vector's storage.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshRunning();
}

void SceneObject::NotifyDestroyed() {
  if (std::exchange(destroyed_, true)) return;
  for (size_t i = components_.size(); i-- > 0;) components_[i]->OnDestroy();
  for (SceneObject* child : Children()) child->NotifyDestroyed();
}

void SceneObject::ExpireTree() {
  ExpireHandles();
  for (const auto& component : components_) component->ExpireHandles();
  for (const auto& child : children_) child->ExpireTree();
}

void SceneObject::InvalidateLayout() {
  for (SceneObject* object = this; object; object = object->parent_) object->layoutDirty_ = true;
}

}  // namespace morvane

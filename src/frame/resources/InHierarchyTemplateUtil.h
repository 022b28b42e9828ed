// Copies of a model placed in a screen, handed out in order: a list of rows where the screen lays out one row and
// this makes and reuses the others. The copies go beside the model.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Engine.h"

namespace morvane {

template <class T>
class InHierarchyTemplateUtil {
 public:
  // `make` builds one copy under the given parent and answers its T.
  using Make = std::function<T&(SceneObject& parent)>;

  // The model is deactivated; with `parent`, its present children that carry a T become the first entries, and the
  // model itself the very first when `templateUse` is set.
  void TryInit(T& model, Make make, SceneObject* parent = nullptr, bool templateUse = false) {
    template_ = &model;
    make_ = std::move(make);
    model.Object().SetActive(false);
    objects_.clear();
    if (!parent) return;
    if (templateUse) objects_.push_back(&model);
    for (SceneObject* child : parent->Children()) {
      T* entry = child->Get<T>();
      if (entry && entry != &model) objects_.push_back(entry);
    }
  }

  // Makes copies until entry `index` exists, then activates it.
  T& GetAtEntry(size_t index) {
    while (objects_.size() <= index) objects_.push_back(&make_(*template_->Object().Parent()));
    T& entry = *objects_[index];
    entry.Object().SetActive(true);
    return entry;
  }

  // The first inactive entry, activated; a new one when all are in use.
  T& GetNext() {
    for (T* entry : objects_) {
      if (!entry->Object().IsActive()) {
        entry->Object().SetActive(true);
        return *entry;
      }
    }
    return GetAtEntry(objects_.size());
  }

  template <class Action>
  void ForEach(Action&& action) {
    for (T* entry : objects_) action(*entry);
  }
  template <class Action>
  void ForEachActive(Action&& action) {
    for (T* entry : objects_) {
      if (entry->Object().IsActive()) action(*entry);
    }
  }
  template <class Action>
  void ForEachActive(Action&& action) const {
    for (const T* entry : objects_) {
      if (entry->Object().IsActive()) action(*entry);
    }
  }
  // Deactivates the entries from `begin` on.
  void Disable(size_t begin) {
    for (size_t i = begin; i < objects_.size(); ++i) objects_[i]->Object().SetActive(false);
  }
  size_t Count() const { return objects_.size(); }

 private:
  T* template_ = nullptr;
  Make make_;
  std::vector<T*> objects_;
};

}  // namespace morvane

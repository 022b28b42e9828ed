// A component of which an application has one: made on first use, on an object of its own that is kept across scenes,
// and never made again once it is destroyed.
#pragma once

#include "engine/scene/Engine.h"
#include "frame/util/TypeName.h"

namespace morvane {

template <class T>
class SingletonBehaviour : public Component {
 public:
  // nullptr after the instance was destroyed.
  static T* Instance() {
    Slot& slot = Engine::Current().Service<Slot>();
    SceneObject& home = Engine::Current().PersistentRoot();
    if (std::exchange(slot.isFirst, false) && !home.IsDestroyed()) {
      slot.instance = &home.CreateChild(TypeName(typeid(T))).Add<T>();
      static_cast<SingletonBehaviour*>(slot.instance)->Init();
    }
    return slot.instance;
  }

  static bool HasInstance() { return Engine::Current().Service<Slot>().instance != nullptr; }

  virtual void CheckInit() {}

 protected:
  virtual void Init() {}
  virtual void OnBeforeDestroy() {}

  void OnDestroy() override {
    Slot& slot = Engine::Current().Service<Slot>();
    if (slot.instance != this) return;
    OnBeforeDestroy();
    slot.instance = nullptr;
  }

 private:
  struct Slot {
    T* instance = nullptr;
    bool isFirst = true;
  };
};

}  // namespace morvane

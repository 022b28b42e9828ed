// One page of the developer console. The console lays its views side by side and slides to the one it shows; a
// view hears when it is shown or left.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace morvane {

class IDevConsoleScene {
 public:
  virtual void EnumViews(const std::function<void(int index, const std::string& name)>& onView) = 0;
  virtual void SetView(int index) = 0;

 protected:
  ~IDevConsoleScene() = default;
};

class DevView : public Component {
 public:
  // The object's name by default.
  virtual std::string GetViewName() const { return Object().Name(); }
  virtual void Init(IDevConsoleScene& /*owner*/) {}
  // Whether the console opens on this view when it comes from the named scene.
  virtual bool MatchScene(const std::string& /*sceneName*/) const { return false; }
  virtual void SetActive(bool /*active*/) {}
};

}  // namespace morvane

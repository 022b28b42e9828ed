// What the kit below the scenes sees of the scene on screen: the view its popups go under and its back handling. The
// scene controller is the one implementation and makes itself current as it is created, so buttons and message boxes
// reach the scene without naming it.
#pragma once

#include "engine/base/Tracked.h"

namespace morvane {

class SceneObject;

class SceneSurface {
 public:
  // nullptr between scenes, and once the current scene is gone.
  static SceneSurface* Current();

  virtual SceneObject& PopupView() const = 0;
  // True when the scene used the back key itself.
  virtual bool OnBackBtn() = 0;

 protected:
  ~SceneSurface() = default;

  // `surface` stays current until another one is made current or `owner` is gone.
  static void MakeCurrent(SceneSurface* surface, LifeToken owner);
};

}  // namespace morvane

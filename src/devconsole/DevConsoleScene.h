// The scene "DevConsole", for developers and testers: a row of views side by side (the main view first, then the
// data views), of which one is shown at a time. The back key returns to the main view, and from there to the scene
// that opened the console, or to the lobby when none did.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devconsole/DevView.h"
#include "frame/scene/QORSceneLogic.h"

namespace morvane {

class Engine;

class DevConsoleScene : public QORSceneLogic, public IDevConsoleScene {
 public:
  static constexpr std::string_view SceneName = "DevConsole";
  // How far apart the views lie; the console is never wider.
  static constexpr float kViewStride = 1000;

  // Remembers the scene that opens the console, for the way back.
  struct Origin {
    std::string prevSceneName;
  };

  static void Load(SceneLogic* fromScene);
  static void Build(SceneObject& root);
  // Lets every game scene open the console, and the start scene reset; only a development start does this.
  static void LinkScenes(Engine& engine);
  // Removes every local data file, the account too, reloads the configuration and opens the scene again.
  static void ResetStart(SceneLogic* fromScene);

  void SetViewsRoot(SceneObject& viewsRoot) { viewsRoot_ = &viewsRoot; }
  void EnumViews(const std::function<void(int index, const std::string& name)>& onView) override;
  void SetView(int index) override;
  bool OnBackBtn() override;

  int CurrentView() const { return currentView_; }
  int ViewCount() const { return static_cast<int>(views_.size()); }

 protected:
  void OnStart() override;

 private:
  SceneObject* viewsRoot_ = nullptr;
  std::vector<DevView*> views_;
  int currentView_ = 0;
};

}  // namespace morvane

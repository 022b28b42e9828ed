// What every game scene tells the in-game toast queue: it shows its toasts only while a scene runs.
#pragma once

namespace morvane {

class QORSceneLogic;

class INotification {
 public:
  virtual void OnBeginScene(QORSceneLogic& scene) = 0;
  virtual void OnEndScene(QORSceneLogic& scene) = 0;

 protected:
  ~INotification() = default;
};

}  // namespace morvane

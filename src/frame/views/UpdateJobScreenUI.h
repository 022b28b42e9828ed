// The busy screen: it covers the scene while server requests run, clear at first, and shows a turning spinner once
// the requests have taken longer than VisibleProgressTime. When the last request ends it fades out; a new request
// during the fade brings it back at once.
#pragma once

#include "engine/scene/Component.h"
#include "frame/views/IUpdateJobScreenUI.h"

namespace morvane {

class CanvasGroup;
class Image;

class UpdateJobScreenUI : public Component, public IUpdateJobScreenUI {
 public:
  static constexpr const char* kTemplate = "prefabs/ui/UpdateJobScreen";
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kTurnDegreesPerSecond = 80;

  // Lays the screen out; it starts inactive.
  static SceneObject& Build(SceneObject& parent);

  void OnStartupJob(float visibleTime) override;
  void OnEndJob() override;
  bool IsActiveScreenUI() const override;

  float VisibleProgressTime = 2;
  bool IsProgressVisible() const { return isVisibleProgressImg_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void Update() override;

 private:
  Image* progressImage_ = nullptr;
  CanvasGroup* viewCanvas_ = nullptr;
  CanvasGroup* mainCanvas_ = nullptr;
  float elapsedTime_ = 0;
  bool isVisibleProgressImg_ = false;
  int updateJobCount_ = 0;
  RoutineHandle exitAnimation_;
};

}  // namespace morvane

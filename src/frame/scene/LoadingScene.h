// The scene "Loading", through which every scene switch goes. The leaving scene fades to black; the loading screen
// fades in, drops the leaving scene's sprites, waits until the application context has made its services (showing
// the step, or the error, meanwhile), rasterises what the next scene will show, and loads that scene in the
// background, with a bar and a percentage.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class CanvasGroup;
class Image;
class Label;
class Painter;
class SceneLogic;
class Slider;

// The two pictures that blink in turn while the screen waits.
class LoadingImageAnim : public Component {
 public:
  LoadingImageAnim(Image& first, Image& second) : first_(&first), second_(&second) {}

  void StartAnimation();

 protected:
  // The pictures blink whenever they are shown.
  void OnEnable() override { StartAnimation(); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Image* first_;
  Image* second_;
};

class LoadingScene : public Component {
 public:
  static constexpr std::string_view SceneName = "Loading";
  static constexpr float kLeaveFadeSeconds = 0.2f;
  static constexpr float kShowSeconds = 0.5f;

  // The one way to switch scenes. `fromScene` may be nullptr; the switch then starts at once.
  static void LoadLevel(SceneLogic* fromScene, const std::string& name);
  // The scene being left, the one to load, and the one requested last.
  static const std::string& PrevSceneName();
  static const std::string& NextSceneName();
  static const std::string& CurrentSceneName();

  static void Build(SceneObject& root);

  // One piece of getting a scene's pictures ready: it draws them in a rehearsal (Painter::Rehearse). Pieces are run
  // a few to a frame, so each should be short.
  using PreparationStep = std::function<void(Painter&)>;
  // What to rasterise before the scene `name` is shown, asked for anew at each load of it, so that its first frames
  // need not wait for the rasteriser.
  static void SetPreparation(const std::string& name, std::function<std::vector<PreparationStep>()> steps);

  LoadingScene(CanvasGroup& screen, Label& status, Slider& bar, LoadingImageAnim& animation)
      : mainCanvas_(&screen), statusText_(&status), progressBar_(&bar), animation_(&animation) {}

  // True once the context is ready and the screen has faded in; until then the status shows the context's step.
  bool IsLoadingCompleted();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override { fade_.Stop(); }

 private:
  Routine WaitLoading();
  Routine LoadLevelRoutine(std::string name);
  void ShowProgress(float value);

  CanvasGroup* mainCanvas_;
  Label* statusText_;
  Slider* progressBar_;
  LoadingImageAnim* animation_;
  RoutineHandle fade_;
  bool isLoadingCompleted_ = false;
};

}  // namespace morvane

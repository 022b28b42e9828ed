/*
 * Counts running requests and covers the scene while there are some. The first OnStartupJob
 * activates the object, which resets its state in OnEnable; Update then waits out the delay, fades
 * the view in and turns the spinner. Two canvas groups keep the fades apart: the inner one brings
 * in shade and spinner, the outer one fades everything out after the last OnEndJob.
 */
#include "frame/views/UpdateJobScreenUI.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"
#include "frame/ui/anim/AniUtil.h"

namespace morvane {
namespace {

constexpr float kSpinnerSize = 120;

}  // namespace

SceneObject& UpdateJobScreenUI::Build(SceneObject& parent) {
  // Touches are blocked by the outer box, so they are stopped even while the view inside is still
  // clear.
  const Box screen = Box(parent).Stack("UpdateJobScreen").Floating().BlockTouches();
  const Box view = screen.Stack("View");
  view.Solid("Shade", theme::kShade);
  view.Icon("Progress", theme::kSpinner, kSpinnerSize).Anchor(0.5f, 0.5f);
  screen.Add<UpdateJobScreenUI>();
  screen.Object().SetActive(false);
  return screen;
}

void UpdateJobScreenUI::OnCreate() {
  mainCanvas_ = &Object().GetOrAdd<CanvasGroup>();
  if (SceneObject* view = Object().Find("View")) viewCanvas_ = &view->GetOrAdd<CanvasGroup>();
  if (SceneObject* progress = Object().Find("View/Progress")) progressImage_ = progress->Get<Image>();
}

void UpdateJobScreenUI::OnEnable() {
  elapsedTime_ = 0;
  mainCanvas_->SetAlpha(1);
  if (viewCanvas_) viewCanvas_->SetAlpha(0);
  updateJobCount_ = 0;
  isVisibleProgressImg_ = false;
  exitAnimation_ = {};
}

void UpdateJobScreenUI::OnStartupJob(float visibleTime) {
  if (!Object().IsActiveInHierarchy()) {
    Object().SetActive(true);
    // Only the request that brings the screen up sets the delay; requests that join it later leave
    // it alone.
    VisibleProgressTime = visibleTime;
  }
  Object().MoveToFront();
  // Counted after the activation above, because OnEnable sets the count to zero.
  ++updateJobCount_;
  // A request during the fade out cancels it. The elapsed time is kept, so a spinner already
  // showing does not wait again.
  if (exitAnimation_.IsRunning()) {
    exitAnimation_.Stop();
    exitAnimation_ = {};
    mainCanvas_->SetAlpha(1);
  }
}

void UpdateJobScreenUI::Update() {
  if (exitAnimation_.IsRunning()) return;
  elapsedTime_ += FrameDelta();
  if (elapsedTime_ < VisibleProgressTime) return;
  // The first frame past the delay starts the fade in; turning begins on the next one.
  if (!isVisibleProgressImg_) {
    isVisibleProgressImg_ = true;
    if (viewCanvas_) AniUtil::StartSmoothLerp(*this, kFadeSeconds, [this](float t) { viewCanvas_->SetAlpha(t); });
  } else if (progressImage_) {
    SceneObject& spinner = progressImage_->Object();
    // The remainder keeps the angle within one turn, however long the wait.
    spinner.rotation = std::fmod(spinner.rotation + QORTime::DeltaTime() * kTurnDegreesPerSecond, 360.0f);
  }
}

void UpdateJobScreenUI::OnEndJob() {
  --updateJobCount_;
  // With two requests running, the first end leaves one and changes nothing else; the second
  // starts the fade.
  if (updateJobCount_ > 0 || !Object().IsActiveInHierarchy()) return;
  exitAnimation_ = AniUtil::StartSmoothLerp(
      *this, kFadeSeconds, [this](float t) { mainCanvas_->SetAlpha(1 - t); },
      [this] {
        exitAnimation_ = {};
        Object().SetActive(false);
      });
}

bool UpdateJobScreenUI::IsActiveScreenUI() const {
  return Object().IsActiveInHierarchy() && !exitAnimation_.IsRunning();
}

}  // namespace morvane

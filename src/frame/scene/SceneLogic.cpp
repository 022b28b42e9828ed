/*
 * Sets up what a scene shares with the others and drives it each frame. OnCreate makes the
 * canvases and their views before anything that is placed in them, and starts the fade in last.
 * Update follows the files waiting to be written and then routes the back key. Quit, loss of focus
 * and destruction all lead to SaveData, with one flag between them against saving twice.
 */
#include "frame/scene/SceneLogic.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "frame/data/DataFileManager.h"
#include "frame/layout/Box.h"
#include "frame/scene/FadeInOutScreen.h"
#include "frame/ui/dialogs/DialogUISystem.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"
#include "frame/ui/popups/BackKeyTaker.h"
#include "frame/views/FatalErrorScreenUI.h"
#include "frame/views/FrontScreenView.h"
#include "frame/views/SaveFaultScreenUI.h"
#include "frame/views/UpdateJobScreenUI.h"

namespace morvane {
namespace {

constexpr float kSmallestDragThreshold = 5;
constexpr float kDragThresholdShare = 0.015f;

// Finds the canvas's "MainView" or makes it, so a view that is already there is used and not
// doubled.
SceneObject& ContentView(Canvas& canvas) {
  SceneObject* view = canvas.Object().Find("MainView");
  return view ? *view : Box(canvas.Object()).Stack("MainView").Object();
}

}  // namespace

// Also nullptr when the current surface is not a SceneLogic.
SceneLogic* SceneLogic::Current() { return dynamic_cast<SceneLogic*>(SceneSurface::Current()); }

void SceneLogic::OnCreate() {
  MakeCurrent(this, Token());
  mainCanvas_ = &Canvas::Create(Object(), "MainCanvas");
  popupCanvas_ = &Canvas::Create(Object(), "PopupCanvas", kPopupCanvasOrder);
  mainView_ = &ContentView(*mainCanvas_);
  popupView_ = &ContentView(*popupCanvas_);
  FrontScreenView::Build(Object());
  CanvasAspectRatioHelper::AdoptCanvases();
  updateJobScreen_ = popupCanvas_->Object().GetInChildren<UpdateJobScreenUI>();
  if (!updateJobScreen_) {
    updateJobScreen_ = Engine::Current().Instantiate<UpdateJobScreenUI>(*popupView_);
  }
  FadeInOutScreen::StartFadeIn(*popupCanvas_, sceneFadeInTime);
}

void SceneLogic::OnDestroy() {
  // If another scene has already made itself current, it must stay so; only this scene's own entry
  // is cleared.
  if (Current() == this) MakeCurrent(nullptr, {});
  if (!saveDataCalled_) SaveData();
}

void SceneLogic::OnApplicationQuit() {
  // Losing focus saves and sets the flag, so a quit or destruction that follows does not save
  // again. Regaining focus clears the flag, and the next of these events saves once more.
  if (!saveDataCalled_) SaveData();
}

void SceneLogic::OnFocusChanged(bool focused) {
  if (focused) {
    saveDataCalled_ = false;
  } else if (!saveDataCalled_) {
    SaveData();
  }
}

void SceneLogic::OnStart() {
  // On a screen 1920 high the threshold is floor(28.8) = 28; at 300 it would be 4, and the minimum
  // of 5 applies.
  const float threshold = std::floor(UiSystem::Current().ScreenSize().y * kDragThresholdShare);
  UiSystem::Current().SetDragThreshold(std::max(kSmallestDragThreshold, threshold));
}

void SceneLogic::Update() {
  // Also the canvases that the scene made after it started, such as an overlay opened later.
  CanvasAspectRatioHelper::AdoptCanvases();
  // Comes before the back key, so a save fault screen that appears in this frame already holds the
  // key back.
  FollowHeldFiles();
  // The back key leaves the save fault screen as it is: nothing below it may be used until the files are written.
  const bool saveFault = saveFault_ && saveFault_->IsShown();
  // The order of the tests matters: OnEscapeKey may act, so it is asked only when the key was
  // pressed and no save fault shows, and OnBackBtn runs only if the scene did not use the key.
  if (UiSystem::Current().BackKeyPressed() && !saveFault && !OnEscapeKey()) OnBackBtn();
}

void SceneLogic::FollowHeldFiles() {
  const DataFileManager* files = Engine::Current().FindService<DataFileManager>();
  const std::vector<std::string> held = files ? files->HeldFiles() : std::vector<std::string>{};
  // The screen is made once, for the first held file, and reused. Follow is also called with an
  // empty list, which tells the screen that nothing is waiting any more.
  if (!saveFault_ && !held.empty()) {
    saveFault_ = Engine::Current().Instantiate<SaveFaultScreenUI>(*popupView_);
  }
  if (saveFault_) saveFault_->Follow(held);
}

bool SceneLogic::OnBackBtn() {
  // A show on the popup canvas, which is drawn over the dialog stacks, sees the key first.
  if (OfferBackKey(*popupView_)) return true;
  // An open modal dialog settles the matter: its answer is returned even when false, and the
  // overlays are not tried.
  if (DialogUISystem* modal = DialogUISystem::Find(); modal && modal->CurrentDialog()) {
    return modal->OnBackButtonCloseLastDialog();
  }
  OverlayDialogUISystem* overlays = OverlayDialogUISystem::Find();
  return overlays && overlays->CloseLastDialog();
}

void SceneLogic::OpenFatalErrorScreenUI(const std::string& title, const std::string& message) {
  if (FatalErrorScreenUI* fatal = Engine::Current().Instantiate<FatalErrorScreenUI>(*popupView_)) {
    fatal->OpenFatalErrorScreen(title, message);
  }
}

}  // namespace morvane

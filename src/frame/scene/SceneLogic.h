// The base of every scene's controller. It makes itself the current scene, carries the scene's two canvases (the
// main one for the screen, the popup one above the dialogs for fades, the busy screen and the fatal error screen),
// fades the scene in, turns the back key into closing the top dialog, saves once each time the application loses
// focus, and shows the save fault screen over everything while a file that only the device holds is waiting to be
// written.
//
// A scene is built by adding its controller to the scene's root and laying the screen out under MainView():
//   auto& scene = root.Add<LobbyScene>();
//   Box view = scene.MainView();
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "frame/base/SceneSurface.h"

namespace morvane {

class Canvas;
class IUpdateJobScreenUI;
class SaveFaultScreenUI;
class UpdateJobScreenUI;
class UiRect;

class SceneLogic : public Component, public SceneSurface {
 public:
  static constexpr int kPopupCanvasOrder = 10;
  static constexpr float kDefaultFadeInSeconds = 0.3f;

  // nullptr between scenes.
  static SceneLogic* Current();

  Canvas& MainCanvas() const { return *mainCanvas_; }
  Canvas& PopupCanvas() const { return *popupCanvas_; }
  // The child "MainView" of each canvas, where the scene's own objects go.
  SceneObject& MainView() const { return *mainView_; }
  SceneObject& PopupView() const override { return *popupView_; }
  UpdateJobScreenUI* UpdateJobScreen() const { return updateJobScreen_; }

  // A new fatal error screen over everything, for each call. Nothing when its template is missing.
  void OpenFatalErrorScreenUI(const std::string& title, const std::string& message);

  // True when the scene used the back key itself.
  virtual bool OnEscapeKey() { return false; }
  virtual bool CanBackBtn() { return true; }
  // Closes the top modal dialog, if it lets the back key close it; otherwise the top overlay. True when the key
  // was used: a modal dialog that refuses it also keeps the overlay below open.
  bool OnBackBtn() override;
  // An override must call this one.
  virtual void SaveData() { saveDataCalled_ = true; }

  // Where toasts show, clear of what the scene keeps in sight. By default they rise from the bottom edge, over what
  // a screen needs least while one shows (the end of a list), and leave its title, counters and
  // currency bar at the top alone. `fromTop` fades them in and out at the top edge. With a `band`, as in a
  // fight whose fighters fill the screen from edge to edge, a compact toast fades in over that rectangle, which
  // holds nothing that matters meanwhile; a scene that keeps such a band for its toasts gives it to SetToastBand.
  // With `line` as well, the band is too low for that: the toast is a single line as tall as the band, its title and
  // message side by side and shrunk to fit; a message that cannot fit one line grows it upwards from the band's foot
  // by as many lines as it needs at the smallest text size, no higher than the foot of `ceiling` when there is one,
  // and one that even that room does not hold takes the title into its lines.
  // While a scene `waits`, the next toast waits in the queue; a toast for a band also waits while a modal dialog is
  // open over the scene, and a scene waits while its own pages or popups cover its band. Over an overlay a toast
  // shows in the overlay's own band (OverlayDialogUI::SetToastBand), and waits while the last one fades out. A toast
  // on screen when its scene's place changes leaves, and shows again from the beginning in the new place.
  struct ToastPlace {
    bool fromTop = false;
    const UiRect* band = nullptr;
    bool line = false;
    const UiRect* ceiling = nullptr;
    bool waits = false;
    bool operator==(const ToastPlace&) const = default;
  };
  virtual ToastPlace ToastPlacement() const { return {.band = toastBand_}; }
  void SetToastBand(const UiRect& band) { toastBand_ = &band; }

  // The purchase service tells the scene in front that the store is ready, that a purchase of a store product began,
  // that the server confirmed it, or that the store failed or refused it.
  virtual void OnIapInitialized() {}
  virtual void OnBeginPurchase(const std::string& /*productId*/) {}
  virtual void OnProcessPurchaseOk(const std::string& /*productId*/) {}
  virtual void OnPurchaseFailed(const std::string& /*productId*/) {}

  float sceneFadeInTime = kDefaultFadeInSeconds;

 protected:
  // Overrides must call these.
  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void OnFocusChanged(bool focused) override;
  void OnEnable() override { saveDataCalled_ = false; }
  void OnStart() override;
  void Update() override;

 private:
  void FollowHeldFiles();

  Canvas* mainCanvas_ = nullptr;
  Canvas* popupCanvas_ = nullptr;
  SceneObject* mainView_ = nullptr;
  SceneObject* popupView_ = nullptr;
  UpdateJobScreenUI* updateJobScreen_ = nullptr;
  SaveFaultScreenUI* saveFault_ = nullptr;
  bool saveDataCalled_ = false;
  const UiRect* toastBand_ = nullptr;
};

}  // namespace morvane

/*
 * Fades a blocking notice in once and leads its button to a virtual action, which in both views
 * ends by quitting.
 */
#include "lobby/start/StartViews.h"

#include "engine/host/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "frame/context/AppContext.h"
#include "frame/ui/ButtonControl.h"
#include "net/transport/NetSettings.h"

namespace morvane {
namespace {

constexpr float kFadeInSeconds = 1.0f;

}  // namespace

void StartBlockingView::OnCreate() {
  button_.action = [this] { OnButton(); };
}

void StartBlockingView::OpenUI() {
  // Sets the flag and reads its old value in one step; a second call would otherwise drop the
  // alpha to 0 and restart the fade.
  if (std::exchange(shown_, true)) return;
  Object().SetActive(true);
  group_.SetAlpha(0);
  StartRoutine(Tween::Fade(&group_, 1, kFadeInSeconds, Ease::Linear));
}

void MaintenanceView::OnButton() { AppContext::ExecuteApplicationQuit(); }

void NeedAppUpdateView::OnButton() {
  const NetSettings* settings = Engine::Current().FindService<NetSettings>();
  // Without settings or a store page the button still quits.
  if (settings && !settings->StorePageUrl.empty()) Engine::Current().Service<Device>().OpenUrl(settings->StorePageUrl);
  AppContext::ExecuteApplicationQuit();
}

}  // namespace morvane

/*
 * Extends the base controller's start and end with a notice to the toast service and the music
 * volume, each skipped when its service is absent.
 */
#include "frame/scene/QORSceneLogic.h"

#include "engine/host/Preferences.h"
#include "engine/scene/Engine.h"
#include "frame/audio/BGMControl.h"
#include "frame/context/AppContext.h"
#include "frame/context/INotification.h"
#include "frame/scene/SceneLinks.h"

namespace morvane {

void QORSceneLogic::OnStart() {
  SceneLogic::OnStart();
  if (INotification* notice = AppContext::Notice()) notice->OnBeginScene(*this);
  if (BGMControl* music = AppContext::BGMController()) music->SetMasterVolume(kMusicVolume);
}

void QORSceneLogic::OnDestroy() {
  // Leaving a scene never makes the context: at the end of a run it may be gone already.
  INotification* notice = AppContext::HasInstance() ? AppContext::Notice() : nullptr;
  if (notice) notice->OnEndScene(*this);
  // The base comes last because it clears the current scene: OnEndScene still runs before that.
  SceneLogic::OnDestroy();
}

void QORSceneLogic::OnDevConsoleBtn() {
  // Does nothing until a function is installed in SceneLinks.
  if (const auto& open = Engine::Current().Service<SceneLinks>().openDevConsole) open(this);
}

bool QORSceneLogic::BundleVersionChanged(const std::string& key) {
  Preferences& preferences = Engine::Current().Service<Preferences>();
  // Each key stores its own version, so two callers with different keys do not use up each other's
  // answer.
  if (preferences.GetString(key, "") == MORVANE_VERSION) return false;
  preferences.SetString(key, MORVANE_VERSION);
  return true;
}

}  // namespace morvane

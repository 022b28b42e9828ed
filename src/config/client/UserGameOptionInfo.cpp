/*
 * Binds the player's options to JSON and pushes sound and quality into the engine's services.
 */
#include "config/client/UserGameOptionInfo.h"

#include "engine/audio/Audio.h"
#include "engine/host/Device.h"
#include "engine/scene/Engine.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

void UserGameOptionInfo::Members(JsonMembers& m) {
  m("Sound", EnableSound);
  m("quality", EnableHighQuality);
  m("Vibrate", FightEndVibrate);
  m("Auto", EnableAutoSpin);
}

// Reading the options does not apply them, so this has to be called after a change.
// FightEndVibrate and EnableAutoSpin are not touched here.
void UserGameOptionInfo::ApplyOption() const {
  constexpr int kHighFrameRate = 60, kLowFrameRate = 40;
  Engine::Current().Service<Audio>().SetMasterVolume(EnableSound ? 1.0f : 0.0f);
  Engine::Current().Service<Device>().targetFrameRate = EnableHighQuality ? kHighFrameRate : kLowFrameRate;
}

}  // namespace morvane

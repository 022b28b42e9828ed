/*
 * Resolves effect names to clip paths and volumes and passes them to the engine's audio while
 * effects are enabled.
 */
#include "frame/audio/AudioFx.h"

#include "engine/audio/Audio.h"
#include "frame/resources/GameResources.h"

namespace morvane {

void AudioFx::Play(std::string_view name, float volume) {
  if (!enabled_) return;
  const GameResourcesData::AudioInfo info = GameResourcesData::GetAudioClip(name);
  // A listed volume of 0.5 and a caller's 0.5 play at 0.25.
  if (!info.audio.empty()) PlayClip(info.audio, info.volume * volume);
}

void AudioFx::PlayClip(std::string_view path, float volume) {
  if (enabled_) Engine::Current().Service<Audio>().PlayEffect(path, volume);
}

void PlayClickSound() {
  if (AudioFx* fx = AudioFx::Instance()) fx->OnButtonClick();
}

}  // namespace morvane

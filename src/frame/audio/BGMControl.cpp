/*
 * Switches music by way of one pending name. PlayAudio stores it and either starts it at once or
 * raises the fade flag; Update then lowers the volume each frame until PlayNext takes the name
 * over.
 */
#include "frame/audio/BGMControl.h"

#include <fmt/format.h>

#include "engine/audio/Audio.h"
#include "engine/base/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"

namespace morvane {
namespace {

Audio& Music() { return Engine::Current().Service<Audio>(); }

}  // namespace

void BGMControl::PlayAudio(const std::string& name) {
  nextBgm_ = name;
  if (onVolumeFadeout_) return;
  if (Music().IsMusicPlaying()) {
    onVolumeFadeout_ = true;
    volumeFadeOutTime_ = 0;
  } else {
    PlayNext();
  }
}

void BGMControl::PlayDungeonBgm(int dungeonId) { PlayAudio(fmt::format("bgm/dungeon{}", dungeonId)); }

void BGMControl::SetMasterVolume(float volume) { baseVolume_ = Clamp01(volume); }

void BGMControl::OnStart() { baseVolume_ = Music().MusicVolume(); }

void BGMControl::Update() {
  if (!onVolumeFadeout_) return;
  volumeFadeOutTime_ += FrameDelta();
  // The clamp absorbs the overshoot of the last frame: 0.52 s of 0.5 s gives 1.04, which counts as
  // 1.
  Music().SetMusicVolume(Lerp(1.0f, 0.0f, Eased(Ease::Smooth, Clamp01(volumeFadeOutTime_ / kFadeOutSeconds))) *
                         baseVolume_);
  if (volumeFadeOutTime_ < kFadeOutSeconds) return;
  onVolumeFadeout_ = false;
  Music().StopMusic();
  PlayNext();
}

void BGMControl::PlayNext() {
  if (nextBgm_.empty()) return;
  // Taken out before the existence test, so a missing piece does not stay pending.
  const std::string next = std::exchange(nextBgm_, {});
  Audio& audio = Music();
  if (!audio.Exists(next)) return;
  audio.StopMusic();
  // A finished fade leaves the volume near zero, so it is restored before the piece starts.
  audio.SetMusicVolume(baseVolume_);
  audio.PlayMusic(next, true);
}

}  // namespace morvane

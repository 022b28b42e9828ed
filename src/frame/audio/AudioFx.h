// Short sound effects, played once on top of one another, each at the volume that the effect list gives it times
// the caller's. It lives for the whole run.
#pragma once

#include <string_view>

#include "frame/base/SingletonBehaviour.h"

namespace morvane {

class AudioFx : public SingletonBehaviour<AudioFx> {
 public:
  static constexpr std::string_view kClickSound = "fx/click_button";

  // By the effect's name in the list, in any case. An unknown name is silent.
  void Play(std::string_view name, float volume = 1);
  // A clip by its resource path, at `volume` alone.
  void PlayClip(std::string_view path, float volume);
  void OnButtonClick() { Play(kClickSound, 1); }

  bool AudioEnabled() const { return enabled_; }
  void SetAudioEnabled(bool enabled) { enabled_ = enabled; }

 private:
  bool enabled_ = true;
};

// Plays the click of the kit's buttons.
void PlayClickSound();

}  // namespace morvane

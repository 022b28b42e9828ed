// The background music: one looping piece at a time. A switch fades the playing piece out over half a second
// first; a request during the fade only replaces the piece that follows it. A missing piece gives silence.
#pragma once

#include <string>

#include "frame/base/AppContextBehaviour.h"

namespace morvane {

class BGMControl : public AppContextBehaviour {
 public:
  static constexpr float kFadeOutSeconds = 0.5f;

  // `name` is the music's resource path, such as "bgm/main".
  void PlayAudio(const std::string& name);
  void PlayDungeonBgm(int dungeonId);
  // Clamped to 0..1; it applies from the next piece or the next step of a fade.
  void SetMasterVolume(float volume);
  float BaseVolume() const { return baseVolume_; }
  bool IsFadingOut() const { return onVolumeFadeout_; }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void PlayNext();

  float baseVolume_ = 1;
  bool onVolumeFadeout_ = false;
  float volumeFadeOutTime_ = 0;
  std::string nextBgm_;
};

}  // namespace morvane

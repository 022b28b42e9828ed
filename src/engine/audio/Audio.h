// Sound effects and one piece of music at a time, by resource path (.wav or .ogg). Until Open finds a sound device
// everything behaves the same but is silent. A missing file is reported once. Volumes run from 0 to 1.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/ResourceCache.h"

namespace morvane {

class Audio {
 public:
  // Reads below `root`; by default, the assets.
  Audio();
  explicit Audio(std::string root);
  ~Audio();

  // False, after one warning, when there is no sound device.
  bool Open();
  // Does not report a missing file.
  bool Exists(std::string_view path);

  // Plays once, on top of whatever is playing. False when there is no such sound.
  bool PlayEffect(std::string_view path, float volume = 1);
  // Replaces the music. False, leaving the music as it was, when there is no such piece.
  bool PlayMusic(std::string_view path, bool loop = true);
  void StopMusic();
  bool IsMusicPlaying() const;
  // The piece started last; empty after StopMusic.
  const std::string& MusicPath() const { return musicPath_; }

  float MusicVolume() const { return musicVolume_; }
  void SetMusicVolume(float volume);
  // Scales music and effects alike.
  float MasterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);
  // Holds all sound while the game is in the background.
  void SetPaused(bool paused);

  // The path and volume of every effect played, heard or not.
  Event<std::string_view, float> OnEffect;

 private:
  struct Sound;
  struct Output;

  Sound* FindSound(std::string_view path);
  void ApplyVolumes();

  std::string root_;
  // Declared before the sounds, which must be freed while the device is still open.
  std::unique_ptr<Output> output_;
  ResourceCache<Sound> sounds_;
  std::string musicPath_;
  float musicVolume_ = 1;
  float masterVolume_ = 1;
};

}  // namespace morvane

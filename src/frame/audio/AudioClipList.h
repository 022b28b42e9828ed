// A list of clips of which each call plays one: in turn, or one at random.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class AudioFx;

class AudioClipList : public Component {
 public:
  AudioClipList(std::vector<std::string> clips, bool playInOrder) : clips_(std::move(clips)), inOrder_(playInOrder) {}

  // Nothing when the player is switched off or the list is empty.
  void PlayBy(AudioFx& source, float volume);

 private:
  std::vector<std::string> clips_;
  bool inOrder_;
  size_t nextPlayIndex_ = 0;
};

}  // namespace morvane

/*
 * Picks one clip path by turn or at random and hands it to the given player.
 */
#include "frame/audio/AudioClipList.h"

#include "engine/base/Random.h"
#include "frame/audio/AudioFx.h"

namespace morvane {

void AudioClipList::PlayBy(AudioFx& source, float volume) {
  if (!source.AudioEnabled() || clips_.empty()) return;
  size_t index = 0;
  if (inOrder_) {
    // With three clips and a stored 3, the index wraps to 0 and 1 is stored.
    index = nextPlayIndex_ % clips_.size();
    nextPlayIndex_ = index + 1;
  } else {
    index = static_cast<size_t>(Random::Cosmetic().Range(0, static_cast<int>(clips_.size())));
  }
  source.PlayClip(clips_[index], volume);
}

}  // namespace morvane

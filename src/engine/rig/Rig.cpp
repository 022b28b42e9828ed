/*
 * Finds a rig's parts by name and works out a timeline's value at a given time. The searches are
 * linear and return the first match.
 */
#include "engine/rig/Rig.h"

namespace morvane {
namespace {

template <class Named>
int IndexOfNamed(const std::vector<Named>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

float ApplyRigEase(RigEase ease, float t) {
  switch (ease) {
    case RigEase::Linear: return t;
    case RigEase::Smooth: return SmoothStep(t);
    case RigEase::In: return t * t;
    case RigEase::Out: return t * (2 - t);
    case RigEase::Step: return 0;
  }
  return t;
}

}  // namespace

// Before the first key it holds that key, and after the last it holds the last. Between two, the
// values blend, but the sprite and ease stay those of the earlier key.
RigKey RigTimeline::Sample(float time) const {
  // The next key is strictly later than the time, so the division below is not by zero even when
  // keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &RigKey::time);
  if (next == keys.begin()) return keys.front();
  RigKey key = *std::prev(next);
  if (next == keys.end()) return key;
  const float t = ApplyRigEase(key.ease, (time - key.time) / (next->time - key.time));
  for (size_t i = 0; i < key.value.size(); ++i) key.value[i] = Lerp(key.value[i], next->value[i], t);
  return key;
}

int Rig::FindBone(std::string_view name) const { return IndexOfNamed(bones, name); }
int Rig::FindSlot(std::string_view name) const { return IndexOfNamed(slots, name); }

const RigAnimation* Rig::FindAnimation(std::string_view name) const {
  const int index = IndexOfNamed(animations, name);
  return index < 0 ? nullptr : &animations[index];
}

}  // namespace morvane

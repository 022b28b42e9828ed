/*
 * Gathers the takers in tree order and asks them from the last back, stopping at the first that
 * takes the key.
 */
#include "frame/ui/popups/BackKeyTaker.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace morvane {

bool OfferBackKey(const SceneObject& root) {
  std::vector<BackKeyTaker*> takers;
  root.ForEachInChildren<BackKeyTaker>([&takers](BackKeyTaker& taker) { takers.push_back(&taker); });
  // Without takers the answer is false.
  return std::any_of(takers.rbegin(), takers.rend(), [](BackKeyTaker* taker) { return taker->OnBackKey(); });
}

}  // namespace morvane

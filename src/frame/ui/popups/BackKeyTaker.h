// A show that stands over a scene apart from the dialog stacks (a chest opening, a draw, a celebration) and must see
// the back key before anything under it does, so that the key never reaches a screen the player cannot see.
#pragma once

namespace morvane {

class SceneObject;

class BackKeyTaker {
 public:
  virtual ~BackKeyTaker() = default;
  // Whether the show took the key. A show that is not up answers false; one that is up takes it, also when it lets
  // the key do nothing because leaving now would cut its moment short.
  virtual bool OnBackKey() = 0;

 protected:
  BackKeyTaker() = default;
  BackKeyTaker(const BackKeyTaker&) = default;
  BackKeyTaker& operator=(const BackKeyTaker&) = default;
};

// Offers the key to the takers below `root`, the one drawn last first, and answers whether one took it.
bool OfferBackKey(const SceneObject& root);

}  // namespace morvane

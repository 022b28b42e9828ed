// The light behind an item as it is revealed: a glow and turning rays in the colour of its grade, and sparks thrown
// out of it. A higher grade shines larger, turns its rays and throws more sparks, so a rare find reads at a glance.
// It lies behind the item and flashes within the time the reveal takes; after that it rests in the grade's light
// until hidden, still louder for a rarer grade: a wider and brighter glow, and from Rare on rays and rising stars.
#pragma once

#include <string>

#include "config/enums/ItemEnums.h"
#include "config/enums/QORRewardInfo.h"
#include "engine/scene/Component.h"
#include "frame/layout/Box.h"

namespace morvane {

class Image;
class ParticleGraphic;

// How loud an item's reveal is, as a grade whose colour it shines in. A relic ranks by its rarity, whatever grade the
// player holds it at: a common one shines white, a rare one in Rare blue and a boss trophy as an Epic find. A stone
// shines in the grade its details show (the player's own grade of it, or the first grade it comes in). Hero souls
// stand above plain goods.
ItemGradePosition RevealGradeOf(const QORRewardInfo& item);
// The sound of a reveal whose finest item is of this grade: a great find rings out.
void PlayRevealSound(ItemGradePosition grade);

class RevealBurst : public Component {
 public:
  struct View {
    Image& glow;
    Image& rays;
    ParticleGraphic& sparks;
    // Only from Rare on, as are the rays.
    ParticleGraphic& stars;
  };

  explicit RevealBurst(View view) : view_(view) {}

  void Play(ItemGradePosition grade);
  void Hide();
  ItemGradePosition Grade() const { return grade_; }

 protected:
  void OnCreate() override { Hide(); }

 private:
  Routine Shine(ItemGradePosition grade);

  View view_;
  RoutineHandle shine_;
  ItemGradePosition grade_ = ItemGradePosition::None;
};

// A burst `size` wide, centred on its parent and floating behind what the parent holds after it.
RevealBurst& BuildRevealBurst(Box parent, std::string name, float size);

}  // namespace morvane

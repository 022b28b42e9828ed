// One hero as the fight shows it: the hero's rig in the UI, playing one animation. Asked again for the hero it
// already shows with the same animation, it keeps the pose where it is; a hero without a rig shows nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/rig/RigGraphic.h"
#include "frame/layout/Box.h"

namespace morvane {

class HeroCharView : public Component {
 public:
  // A rig graphic filling a stack of that name, with the view on it.
  static HeroCharView& Build(const BoxParent& parent, std::string name);
  explicit HeroCharView(RigGraphic& graphic) : graphic_(graphic) {}

  // Shows the hero in its rest pose, unless it is the one shown already.
  void UpdateCharAnim(int hero);
  void UpdateCharAnim(int hero, std::string_view animation, bool loop);
  void SetAnimation(std::string_view animation, bool loop);
  void SetGrayColor(bool grey) { graphic_.SetGrey(grey); }
  // Hides the rig; the hero stays remembered, so the same hero comes back without a reload.
  void DoCleanup() { graphic_.SetEnabled(false); }

  void SetAnimainFreeze(bool frozen);
  bool HasInstance() const { return hasInstance_; }
  int Shown() const { return shown_; }
  RigGraphic& Graphic() { return graphic_; }

 protected:
  void OnCreate() override { graphic_.SetEnabled(false); }
  void OnDestroy() override { graphic_.Player().SetRig(nullptr); }

 private:
  RigGraphic& graphic_;
  bool hasInstance_ = false;
  int shown_ = -1;
  std::string animation_;
  bool loop_ = false;
};

}  // namespace morvane

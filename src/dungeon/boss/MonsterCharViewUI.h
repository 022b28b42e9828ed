// A monster moving inside the UI, on the rig graphic of its object or of a parent. It loads a monster only when asked
// for another one, or for another first animation or loop; each load starts from the rest pose and fades the monster in
// over half a second. Asked for a monster that has no rig, it keeps the monster, animation and look it shows.
// OnVisible fades the graphic in or out, alpha only.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Tracked.h"
#include "engine/scene/Component.h"

namespace morvane {

class BoxParent;
class RigGraphic;

class MonsterCharViewUI final : public Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr int kNone = -1;

  // A stack of that name holding a rig graphic with the view on it.
  static MonsterCharViewUI& Build(const BoxParent& parent, std::string name);

  // Shows that monster in its rest pose, unless it is the one shown already.
  void UpdateCharAnim(int charId);
  void UpdateCharAnim(int charId, std::string_view animation, bool loop);
  // Plays another animation on the monster shown, without a reload.
  void SetAnimation(std::string_view animation, bool loop);
  void OnVisible(bool visible);
  // Hides the graphic; the monster stays loaded, so asking for it again only shows it.
  void DoCleanup();

  // False while nothing is loaded or there is no graphic; setting it then does nothing.
  bool AnimainFreeze() const;
  void SetAnimainFreeze(bool frozen);
  bool HasInstance() const { return hasInstance_; }
  int CharacterId() const { return characterId_; }
  RigGraphic* Graphic() const { return graphic_.Get(); }

 protected:
  void OnCreate() override;
  // A fade that its object's hiding cuts short ends where it was going.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Handle<RigGraphic> graphic_;
  bool hasInstance_ = false;
  int characterId_ = kNone;
  std::string startAnimation_;
  bool startLoop_ = false;
  float targetAlpha_ = 0;
  RoutineHandle fade_;
};

}  // namespace morvane

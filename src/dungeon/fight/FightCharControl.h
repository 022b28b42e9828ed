// The field character of one fighter: its rig, the motions that its logic's states call for, the hits that land on
// the rig's "attack" events, the red flash and numbers of a hit, the hero's attack overlay, the heal and invincible
// effects that it takes from the field's effect manager, and the fade of a dead monster. The fight view creates one per
// fighter (named "player" or "enemy" and the id) and pools it by resource number once it frees itself.
#pragma once

#include <memory>
#include <optional>

#include "dungeon/fight/CharAnimation.h"
#include "dungeon/fight/HitFlash.h"
#include "engine/scene/Component.h"
#include "fight/character/IFightCharControl.h"
#include "frame/layout/Theme.h"

namespace morvane {

class Painter;

class CharLogic;
class CharStatusUI;
class FightCharFx;
class FightCharSkeletonFx;
class FightView;
class WorldRig;
class WorldSprite;
struct AttackInfo;

class FightCharControl final : public Component, public IFightCharControl, private ICharAnimationListener {
 public:
  // Art pixels to world units at a monster scale of 1.
  static constexpr float kModelScale = 0.62f;
  static constexpr float kFlashSeconds = 0.5f;
  static constexpr float kCorpseSeconds = 3.0f;
  static constexpr float kFadeSeconds = 1.0f;

  // Rasterises the character's pictures as they are drawn at `pixelsPerUnit` target pixels to a world unit, for a
  // rehearsal (Painter::Rehearse).
  static void Rehearse(Painter& painter, bool isPlayer, int resId, float modelScale, float pixelsPerUnit);

  // Loads the rig of the resource once; a resource of 0 or less, or a missing rig, leaves the dummy player and shows
  // nothing, shadow included, until a rig loads.
  void LoadResource(bool isPlayer, int resId);
  void Init(CharLogic& logic, FightView& view);
  void OnCharStateChanged();
  void OnCharAttackBy(const AttackInfo& attack);
  void OnCharHpChanged(int64_t delta);
  void SetActionSpeed(float speed);
  void SetPaused(bool paused);
  void OnActivationCharSkill(const FightSkillEntry& entry) override;
  void OnInActivationCharSkill(const FightSkillEntry& entry) override;
  // Gives the character back to the view's pool.
  void DestroyCharControl();

  CharLogic* Logic() const { return logic_.Get(); }
  int ResourceId() const { return resId_; }
  bool IsPlayer() const { return isPlayer_; }
  bool IsFree() const { return destroyed_; }
  // Fallen, until it rises again or leaves the field.
  bool IsFallen() const { return dead_; }
  ICharAnimation& Animation() const { return *animation_; }
  // The figure it wears; null before a rig loads.
  WorldRig* Figure() const { return rig_; }
  // The scale of the rig, which the overlay takes.
  Vec2 ModelScale() const;
  FightCharFx* Overlay() const { return charFx_.Get(); }
  FightCharSkeletonFx* InvincibleFx() const { return invincibleFx_.Get(); }
  FightCharSkeletonFx* HpChargeFx() const { return hpChargeFx_.Get(); }
  // In the world: the head (or a unit above the feet without a rig), and the middle of the body.
  Vec2 HeadPosition() const;
  // In the world, around the face as the rig now holds it: the pictures on its head bone and the bones below it, and
  // any other that carries a face. Nothing without a head.
  std::optional<Rect> FaceBounds() const;
  // The head as the fighter stands at rest: where its level and bar hang, still while it strikes or flinches.
  Vec2 RestingHeadPosition() const;
  // In the world, around its figure as it stands at rest, wherever it stands; empty without a rig.
  Rect RestingBounds() const;
  // The box in the world that its face takes through the motions it plays where it stands; empty without a head.
  Rect FaceThroughMotions() const;
  // The same moment by moment, the rest pose first (see ICharAnimation::GetFacePoses).
  void FacePoses(std::vector<Rect>& poses) const { animation_->GetFacePoses(poses); }
  // Its level and bar over it; null once it has given them back.
  const CharStatusUI* Status() const { return status_.Get(); }
  Vec2 BodyPosition() const;

 protected:
  void OnCreate() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnEvent(ICharAnimation& animation, std::string_view eventName) override;
  void OnComplete(ICharAnimation&, int) override;
  void OnSetAnimation(ICharAnimation&, int track, std::string_view name, bool loop, float timeScale) override;
  void OnTimeScaleChanged(ICharAnimation&, float timeScale) override;
  void OnEndAnimation(ICharAnimation& animation) override;
  void SetColor(Color color);
  void UpdateEffects();
  void DestroyEffects();

  Handle<CharLogic> logic_;
  Handle<FightView> view_;
  Handle<CharStatusUI> status_;
  WorldRig* rig_ = nullptr;
  WorldSprite* shadow_ = nullptr;
  Handle<FightCharFx> charFx_;
  Handle<FightCharSkeletonFx> invincibleFx_;
  Handle<FightCharSkeletonFx> hpChargeFx_;
  std::unique_ptr<ICharAnimation> animation_;
  int resId_ = 0;
  bool isPlayer_ = false;
  bool paused_ = false;
  bool dead_ = false;
  bool destroyed_ = true;
  float deadTime_ = 0;
  float destroyTime_ = 0;
  HitFlash hitFlash_{theme::kHitFlash, kFlashSeconds};
};

}  // namespace morvane

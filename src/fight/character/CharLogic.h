// One character on the lane: it walks, picks its target, attacks in step with its view's attack motion, and dies.
// Monsters are of this class, the hero is a HeroCharLogic. Objects are pooled, so keep one only by Handle: that reads
// as null once the character has left the fight.
#pragma once

#include <cstdint>

#include "config/Const_Values.h"
#include "engine/base/Tracked.h"
#include "fight/character/AttackInfo.h"
#include "fight/character/ICharLogicListener.h"
#include "fight/stats/FightCharacterInfo.h"
#include "frame/util/StateMachine.h"

namespace morvane {

class IFightCharControl;

// Prepar is never a character's state: it is the "previous state" in the report of a new character.
enum class CharState { None, Prepar, Create, Ready, Walk, Attack, SlotAttack, Stun, Win, Dead, Revive };

class CharLogic : public Tracked {
 public:
  explicit CharLogic(ICharLogicListener& listener);
  CharLogic(const CharLogic&) = delete;
  CharLogic& operator=(const CharLogic&) = delete;
  virtual ~CharLogic() = default;

  // The info must stay until Clear.
  virtual void InitCharLogic(bool isPlayer, int id, FightCharacterInfo& info);
  virtual void Clear();
  void Start();
  virtual void Update(float deltaTime);

  // The view calls each once per attack motion, which lasts AttackTimeLength.
  void OnAnimationEventAttack();
  void OnAnimationEnded();
  // A control that goes away first unbinds itself with nullptr.
  virtual void SetFightCharControl(IFightCharControl*) {}

  int CharId() const { return now_.id; }
  int ResId() const { return CharFightInfo().ResId; }
  bool IsPlayer() const { return now_.isPlayer; }
  // All zero after Clear.
  const FightCharacterInfo& CharFightInfo() const;
  const Const_Values& Limits() const { return listener_.Limits(); }

  CharState CurState() const { return machine_.State(); }
  float StateTime() const { return now_.stateTime; }
  bool IsReady() const { return CurState() == CharState::Ready; }
  bool IsInSkillAction() const { return CurState() == CharState::SlotAttack; }
  bool IsDead() const { return CurState() == CharState::Dead; }
  bool IsWin() const { return CurState() == CharState::Win; }
  bool IsActiveState() const { return !IsDead() || Hp() > 0; }
  void SetStateWin() { machine_.SetState(CharState::Win); }
  void SetStateDead() { machine_.SetState(CharState::Dead); }
  void ReviveCharacter(float hpPercent);
  // Holds the character where it is, without attacking.
  bool WaitMode() const { return now_.waitMode; }
  // Logs every change of state.
  bool Debugging() const { return now_.debugging; }
  void SetDebugging(bool debugging) { now_.debugging = debugging; }

  float Position() const { return now_.position; }
  void SetPosition(float position) { now_.position = position; }
  // Puts the character down with nowhere to walk to.
  void PlaceAt(float position) { now_.position = now_.basePosition = position; }
  // Restarts at the beginning of the lane.
  void StopMove();
  float CurrentWalkSpeed() const { return now_.walkSpeed; }
  float ActionSpeedMult() const { return now_.actionSpeedMult; }

  // Never above MaxHp. Setting it to 0 or less kills.
  int64_t Hp() const;
  void SetHp(int64_t hp);
  // Does nothing for the dead.
  void Heal(int64_t amount);
  void AttackBy(CharLogic& attacker, AttackInfo attack);
  const AttackInfo& LastAttackReceived() const { return now_.lastAttackReceived; }

  virtual int64_t MaxHp() const { return CharFightInfo().MaxHP; }
  virtual int AttackDamage() const { return CharFightInfo().WeaponDamage; }
  virtual int MagicDamage() const { return CharFightInfo().MagicDamage; }
  virtual int Defense() const { return CharFightInfo().Defense; }
  virtual int MagicDefense() const { return CharFightInfo().MagicDefense; }
  virtual int DodgeDamage() const { return CharFightInfo().DodgeDamage; }
  virtual float DodgeProbPer() const { return CharFightInfo().DodgeProbPer; }
  virtual float CriticalDamagePer() const { return CharFightInfo().CriticalDamagePer; }
  virtual float CriticalProbPer() const { return CharFightInfo().CriticalProbPer; }
  virtual float AttackTimeLength() const { return CharFightInfo().AttackTimeLength; }
  virtual float MoveSpeed() const { return CharFightInfo().MoveSpeed; }
  virtual bool Invincible() const { return false; }
  int MagicDefenceResistance() const { return CharFightInfo().MagicDefenceResistance; }
  float AttackDistance() const { return CharFightInfo().AttackDistance; }
  virtual int GetWeaponDefense(const CharLogic& /*attacker*/) const { return Defense(); }
  virtual int GetMagicDefence(int64_t /*magicDamage*/, const CharLogic& /*attacker*/) const { return MagicDefense(); }
  // What is left of the slot-attack pool, which only the hero ever has.
  uint64_t ExtraAttackDamage() const { return now_.extraAttackDamage; }

 protected:
  // Replaces the pool and rushes forward to spend it.
  void StartSlotAttack(uint64_t pool);
  // Called when an attack begins on someone whose last hit came from elsewhere.
  virtual void OnOtherCharNear(CharLogic& /*other*/) {}

 private:
  enum class Command { Update };

  // Everything that belongs to one use of the object.
  struct Life {
    int id = -1;
    bool isPlayer = false;
    FightCharacterInfo* info = nullptr;
    bool waitMode = false;
    bool debugging = false;
    float stateTime = 0;
    float frameTime = 0;
    float position = 0;
    float basePosition = 0;  // Where it is walking to.
    float walkSpeed = 0;
    float walkSpeedMult = 1;
    float actionSpeedMult = 1;
    float coolTime = 0;  // Since the last attack began.
    float attackCooldown = 0;
    uint64_t extraAttackDamage = 0;
    AttackInfo lastAttackReceived;
  };

  void OnStateChanged(CharState prevState);
  void OnEnterStateAttack();
  void OnUpdateStateReady();
  void OnUpdateStateWalk();
  void OnUpdateStateSkillAttack();
  void UpdateActionSpeed(float deltaTime);
  void Walk(float speed);
  bool IsAtBase() const { return now_.position == now_.basePosition; }
  void Approach(const CharLogic& target) { now_.basePosition = target.Position() - AttackDistance(); }
  CharLogic* FindTarget(CharState attackState) const;
  void Engage(CharLogic& target);
  bool TryStartAttack();
  bool TrySkillAttack();
  bool DoAttack(CharLogic* other);

  ICharLogicListener& listener_;
  StateMachine<CharState, Command> machine_{CharState::None};
  Life now_;
};

}  // namespace morvane

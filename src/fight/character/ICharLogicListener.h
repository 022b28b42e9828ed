// The fight as a character sees it: where it reports to and whom it asks for targets.
#pragma once

#include <cstdint>

namespace morvane {

struct AttackInfo;
class CharLogic;
struct Const_Values;
enum class CharState;

class ICharLogicListener {
 public:
  virtual void OnCharStateChanged(CharLogic& character, CharState prevState) = 0;
  virtual void OnCharHpChanged(CharLogic& character, int64_t delta) = 0;
  virtual void OnPrepareAttack(CharLogic& attacker, CharLogic* victim) = 0;
  virtual void OnAttack(CharLogic& attacker, CharLogic& victim, const AttackInfo& attack) = 0;
  virtual void OnActionSpeedChanged(CharLogic& character) = 0;
  virtual bool CanAttack(const CharLogic& character, CharState attackState) const = 0;
  virtual CharLogic* FindAttackTarget(const CharLogic& character) const = 0;
  // The caps on critical hits, dodging and magic defence.
  virtual const Const_Values& Limits() const = 0;

 protected:
  ~ICharLogicListener() = default;
};

}  // namespace morvane

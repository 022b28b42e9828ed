/*
 * Runs a character as a state machine driven by Update. Ready looks for a target and either
 * attacks or sets a base position, Walk goes there, and SlotAttack rushes ahead and spends the
 * pool. A normal hit lands only when the view calls OnAnimationEventAttack, while slot hits land
 * within Update itself. Both go through DoAttack to the victim's AttackBy and SetHp, which reports
 * the loss or the death to the listener. All data of one use lies in now_, which InitCharLogic and
 * Clear replace as a whole.
 */
#include "fight/character/CharLogic.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"
#include "frame/util/MathUtil.h"

namespace morvane {

namespace {

constexpr float kNormalActionSpeedMax = 5.0f;
constexpr float kSkillActionSpeedMax = 2.0f;
constexpr float kWalkSpeedMax = 2.5f;
constexpr float kActionSpeedRampPerSecond = 0.2f;  // As a share of the maximum.
constexpr float kSlotAttackReach = 1.2f;           // Times the attack distance.
constexpr float kSearchDistance = 5.0f;            // How far the hero walks on with nobody in sight.

const char* CharStateName(CharState state) {
  // The state's value is the index, so the names must keep the order of CharState.
  constexpr std::array kNames{"None",       "Prepar", "Create", "Ready", "Walk",  "Attack",
                              "SlotAttack", "Stun",   "Win",    "Dead",  "Revive"};
  return kNames[static_cast<size_t>(state)];
}

// Subtracts exactly as the approach does, so that rounding never leaves the hero standing just out of range.
bool IsWithinDistance(float a, float b, float distance) { return std::min(a, b) >= std::max(a, b) - distance; }

}  // namespace

// Update is bound for three states only. Attack has no handler because the view's animation calls
// end it.
CharLogic::CharLogic(ICharLogicListener& listener) : listener_(listener) {
  machine_.On(CharState::Ready, Command::Update, [this] { OnUpdateStateReady(); });
  machine_.On(CharState::Walk, Command::Update, [this] { OnUpdateStateWalk(); });
  machine_.On(CharState::SlotAttack, Command::Update, [this] { OnUpdateStateSkillAttack(); });
  machine_.OnEnter(CharState::Attack, [this] { OnEnterStateAttack(); });
  machine_.OnEnter(CharState::SlotAttack, [this] { OnEnterStateAttack(); });
  machine_.onStateChanged.Add([this](CharState prevState) { OnStateChanged(prevState); });
}

void CharLogic::InitCharLogic(bool isPlayer, int id, FightCharacterInfo& info) {
  now_ = {};
  now_.id = id;
  now_.isPlayer = isPlayer;
  now_.info = &info;
  // MaxHp is virtual and may read now_.info, so this must follow the assignment above.
  info.HP = MaxHp();
  now_.attackCooldown = AttackTimeLength();
  machine_.SetState(CharState::Create);
}

void CharLogic::Clear() {
  ExpireHandles();
  // Emptied before the state changes, so a listener told of None finds id -1 and no info.
  now_ = {};
  machine_.SetState(CharState::None);
}

void CharLogic::Start() {
  machine_.SetState(CharState::Ready);
  // With no cooldown left, the first attack need not wait for a full attack length.
  now_.attackCooldown = 0;
}

const FightCharacterInfo& CharLogic::CharFightInfo() const {
  static const FightCharacterInfo kNobody;
  return now_.info ? *now_.info : kNobody;
}

void CharLogic::Update(float deltaTime) {
  now_.coolTime += deltaTime;
  now_.stateTime += deltaTime;
  // Walk takes its stride from this, so it must be set before the command fires.
  now_.frameTime = deltaTime;
  machine_.Fire(Command::Update);
  UpdateActionSpeed(deltaTime);
  if (CurState() == CharState::Revive) machine_.SetState(CharState::Ready);
}

void CharLogic::OnAnimationEventAttack() {
  // The target is looked up again when the blow falls and may differ from the one that started the
  // attack.
  if (CurState() == CharState::Attack) DoAttack(listener_.FindAttackTarget(*this));
}

void CharLogic::OnAnimationEnded() {
  if (CurState() == CharState::Attack) machine_.SetState(CharState::Ready);
}

void CharLogic::ReviveCharacter(float hpPercent) {
  SetHp(MathUtil::PercentToLong(MaxHp(), hpPercent));
  machine_.SetState(CharState::Revive);
}

void CharLogic::StopMove() {
  machine_.SetState(ExtraAttackDamage() != 0 ? CharState::SlotAttack : CharState::Ready);
  PlaceAt(0);
}

// Reading also stores the cut: 120 HP under a maximum that fell to 100 stays 100 when the maximum
// rises again.
int64_t CharLogic::Hp() const {
  if (!now_.info) return 0;
  // The maximum drops when a skill that raised it ends.
  return now_.info->HP = std::min(now_.info->HP, MaxHp());
}

void CharLogic::SetHp(int64_t hp) {
  if (!now_.info) return;
  const int64_t before = Hp();
  hp = std::max<int64_t>(0, std::min(hp, MaxHp()));
  // Hitting someone already at 0 ends here, so a death is not reported twice.
  if (hp == before) return;
  now_.info->HP = hp;
  if (hp == 0) {
    SetStateDead();
  } else {
    listener_.OnCharHpChanged(*this, hp - before);
  }
}

void CharLogic::Heal(int64_t amount) {
  if (amount > 0 && !IsDead()) SetHp(SaturatingAdd(Hp(), amount));
}

void CharLogic::AttackBy(CharLogic& attacker, AttackInfo attack) {
  // Stored before the HP changes, so handlers of a death can already see which hit caused it.
  now_.lastAttackReceived = attack;
  SetHp(Hp() - attack.FinalAp);
  listener_.OnAttack(attacker, *this, attack);
}

void CharLogic::StartSlotAttack(uint64_t pool) {
  now_.extraAttackDamage = pool;
  // The dead keep the new pool but do not change state.
  if (IsActiveState()) machine_.SetState(CharState::SlotAttack);
}

void CharLogic::OnStateChanged(CharState prevState) {
  if (now_.debugging) {
    LogInfo(FormatText("{0}: {1} -> <color=green>{2}</color>",
                       FormatText(IsPlayer() ? "player{0}" : "enemy{0}", CharId()), CharStateName(prevState),
                       CharStateName(CurState())));
  }
  now_.stateTime = 0;
  listener_.OnCharStateChanged(*this, prevState);
}

void CharLogic::OnEnterStateAttack() {
  now_.coolTime = 0;
  // Fixed when the attack begins; a later change of AttackTimeLength counts from the next attack.
  now_.attackCooldown = AttackTimeLength();
}

// Only a player sets itself new goals; an enemy stays at the base position it was given.
// TryStartAttack may already have set a goal even when it returns false.
void CharLogic::OnUpdateStateReady() {
  if (now_.waitMode || TryStartAttack()) return;
  if (IsPlayer() && IsAtBase()) {
    if (const CharLogic* target = listener_.FindAttackTarget(*this)) {
      Approach(*target);
    } else {
      now_.basePosition = now_.position + kSearchDistance;
    }
  }
  if (now_.position <= 0 || !IsAtBase()) {
    machine_.SetState(CharState::Walk);
    // The listener may have changed the state during the report, so check before taking the first
    // stride in the same step.
    if (CurState() == CharState::Walk) OnUpdateStateWalk();
  }
}

// No target is sought on the way; that waits for Ready at the base position. A character in wait
// mode still walks while its position is below 0.
void CharLogic::OnUpdateStateWalk() {
  const bool holding = now_.waitMode && now_.position >= 0;
  if (!holding) Walk(MoveSpeed() * now_.actionSpeedMult);
  if (holding || IsAtBase()) machine_.SetState(CharState::Ready);
}

void CharLogic::OnUpdateStateSkillAttack() {
  if (ExtraAttackDamage() == 0) {
    machine_.SetState(CharState::Ready);
    return;
  }
  // With nobody to hit, the character stays in SlotAttack at its base position and keeps the pool.
  if (IsAtBase() && TrySkillAttack()) return;
  // The factor is 6 at a multiplier of 1 and about 102.7 at 2.5.
  Walk(MoveSpeed() * (std::pow(now_.walkSpeedMult, 5.0f) + 5.0f));
  TrySkillAttack();
}

// Outside these states, or once the pool is empty, both multipliers fall back to 1 at once. Going
// from Attack at 4 to SlotAttack cuts the action speed to 2.
void CharLogic::UpdateActionSpeed(float deltaTime) {
  const bool rushing = ExtraAttackDamage() != 0;
  const CharState state = CurState();
  float mult = 1;
  float walkMult = 1;
  if (rushing && state == CharState::SlotAttack) {
    const float gain = kSkillActionSpeedMax * kActionSpeedRampPerSecond * deltaTime;
    mult = std::clamp(now_.actionSpeedMult + gain, 1.0f, kSkillActionSpeedMax);
    walkMult = std::clamp(now_.walkSpeedMult + gain * 0.5f, 1.0f, kWalkSpeedMax);
  } else if (rushing && (state == CharState::Walk || state == CharState::Attack)) {
    const float gain = kNormalActionSpeedMax * kActionSpeedRampPerSecond * deltaTime;
    mult = std::clamp(now_.actionSpeedMult + gain, 1.0f, kNormalActionSpeedMax);
  }
  now_.walkSpeedMult = walkMult;
  if (mult == now_.actionSpeedMult) return;
  now_.actionSpeedMult = mult;
  listener_.OnActionSpeedChanged(*this);
}

void CharLogic::Walk(float speed) {
  if (IsAtBase()) return;
  now_.walkSpeed = speed;
  const float stride = speed * now_.frameTime;
  const float left = now_.basePosition - now_.position;
  // The last stride lands exactly on the base position, since IsAtBase compares with ==: from 7.9
  // towards 8 with a stride of 0.3 gives 8.
  now_.position = std::abs(left) <= stride ? now_.basePosition : now_.position + (left > 0 ? stride : -stride);
}

CharLogic* CharLogic::FindTarget(CharState attackState) const {
  return listener_.CanAttack(*this, attackState) ? listener_.FindAttackTarget(*this) : nullptr;
}

void CharLogic::Engage(CharLogic& target) {
  // AttackBy records the attacker's id, so further attacks on the same victim skip the hook until
  // someone else hits it.
  if (target.LastAttackReceived().AttackerID != CharId()) OnOtherCharNear(target);
}

bool CharLogic::TryStartAttack() {
  CharLogic* target = FindTarget(CharState::Attack);
  if (!target) return false;
  if (!IsWithinDistance(Position(), target->Position(), AttackDistance())) {
    if (IsPlayer()) Approach(*target);
    return false;
  }
  // A pool lifts the cooldown.
  if (ExtraAttackDamage() == 0 && now_.coolTime <= now_.attackCooldown) return false;
  machine_.SetState(CharState::Attack);
  Engage(*target);
  return true;
}

bool CharLogic::TrySkillAttack() {
  CharLogic* target = IsPlayer() && ExtraAttackDamage() != 0 ? FindTarget(CharState::SlotAttack) : nullptr;
  if (!target) return false;
  // Approach stops at one attack distance, well inside this reach: with a distance of 2, the hit
  // is allowed below 2.4.
  if (std::abs(Position() - target->Position()) >= AttackDistance() * kSlotAttackReach) {
    Approach(*target);
    return false;
  }
  Engage(*target);
  return DoAttack(target);
}

bool CharLogic::DoAttack(CharLogic* other) {
  // Reported even without a target, so the listener must accept null.
  listener_.OnPrepareAttack(*this, other);
  if (!other || !other->IsActiveState()) return false;
  AttackInfo attack;
  if (ExtraAttackDamage() != 0) {
    // Only as much as kills is taken out of the pool.
    const FightCharacterInfo& victim = other->CharFightInfo();
    // Defence is added because it will be taken off again: against 100 HP and 20 defence, a pool
    // of 500 pays 120 and keeps 380.
    const auto lethal = static_cast<uint64_t>(SaturatingAdd(victim.HP, victim.Defense));
    const uint64_t point = std::min(ExtraAttackDamage(), lethal);
    // Paid before the hit is worked out, so a dodged hit costs the same.
    now_.extraAttackDamage -= point;
    attack.PrepareSlotDamage(*this, *other, Saturate<int64_t>(point));
  } else {
    attack.PrepareNormalDamage(*this, *other);
  }
  other->AttackBy(*this, attack);
  return true;
}

}  // namespace morvane

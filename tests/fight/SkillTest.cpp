/*
 * Drives hero skills without a fight: entries are attached to a HeroFightSkillLogic, time passes
 * through ProcessUpdate and spins through OnSlotMachineSpinEnd, and the result is read from Stats
 * and Entries. Effect and Skill build the entries, and Advance plays time in steps of 0.02 s. The
 * last two tests go below that, to the time left of a single entry and to the builder that applies
 * and cancels effects.
 */
#include <gtest/gtest.h>

#include "fight/character/HeroFightSkillLogic.h"

namespace morvane {
namespace {

using enum SkillEffectiveType;

// Multiple starts at 1, so an effect counts once until a skill is fired with another multiple;
// usingMultiple says whether the effect follows it.
FightSkillEffectiveInfo Effect(SkillEffectiveType type, float parm, bool usingMultiple = false) {
  return {.EffectiveType = type, .Parm = parm, .Multiple = 1, .UsingMultiple = usingMultiple};
}

FightSkillEntry Skill(int number, SkillType type, SkillSwitchOnCondition on, float onParm, SkillSwitchOffCondition off,
                      float offParm, std::vector<FightSkillEffectiveInfo> effects) {
  return {.UniqNumber = number,
          .Level = 1,
          .Type = type,
          .SwitchOn = on,
          .SwitchOff = off,
          .SwitchOnParm = onParm,
          .SwitchOffParm = offParm,
          .Effective = std::move(effects)};
}

void Advance(HeroFightSkillLogic& skills, float seconds) {
  // The half added before the cast rounds to the nearest step. The cast alone cuts off, so a
  // quotient such as 2.9 / 0.02 that comes out just under 145 would lose a step.
  for (int step = 0; step < static_cast<int>(seconds / 0.02f + 0.5f); ++step) skills.ProcessUpdate(0.02f);
}

// The only skills of the hero are buffs that are on from the start; none has a cool-down.
TEST(SkillTest, BuffsOnFromTheStartSwitchOffWithoutACoolDownSkill) {
  constexpr auto kBuff = SkillSwitchOnCondition::PassiveBuff;
  using Off = SkillSwitchOffCondition;
  HeroFightSkillLogic skills;
  skills.AttachSkillEntry(Skill(1, SkillType::Passive, kBuff, 0, Off::LifeTime, 3, {Effect(WeaponDamageAddPer, 20)}));
  skills.AttachSkillEntry(Skill(2, SkillType::Passive, kBuff, 0, Off::SpinCount, 2, {Effect(MoveSpeedAddPer, 10)}));
  skills.AttachSkillEntry(Skill(3, SkillType::Passive, kBuff, 0, Off::None, 0, {Effect(GoldGainAddPer, 5)}));
  // Read before any update: attaching a PassiveBuff switches it on at once.
  EXPECT_FLOAT_EQ(skills.Stats().WeaponDamageAddPer, 20);
  EXPECT_FLOAT_EQ(skills.Stats().MoveSpeedUpPer, 10);

  // 2.9 s and then 0.2 s more put the checks on either side of the 3 s life, so they do not hang
  // on how 150 float steps add up.
  Advance(skills, 2.9f);
  EXPECT_FLOAT_EQ(skills.Stats().WeaponDamageAddPer, 20);
  Advance(skills, 0.2f);
  EXPECT_FLOAT_EQ(skills.Stats().WeaponDamageAddPer, 0);
  // A skill that has ended stays in the list with OnFire off, and index 0 is still the one
  // attached first.
  EXPECT_FALSE(skills.Entries()[0].OnFire);

  // The 3.1 s already played did not end this buff, which counts spins alone: after one of its two
  // spins it still holds, after the second it is gone.
  skills.OnSlotMachineSpinEnd();
  Advance(skills, 0.02f);
  EXPECT_FLOAT_EQ(skills.Stats().MoveSpeedUpPer, 10);
  skills.OnSlotMachineSpinEnd();
  Advance(skills, 0.02f);
  EXPECT_FLOAT_EQ(skills.Stats().MoveSpeedUpPer, 0);
  EXPECT_FLOAT_EQ(skills.Stats().GoldGainAddPer, 5);  // Never ends.
}

TEST(SkillTest, TheActiveSkillWaitsForThePlayerAndLastsByItsMultiple) {
  HeroFightSkillLogic skills;
  FightSkillEntry active =
      Skill(7, SkillType::Active, SkillSwitchOnCondition::CoolDownTime, 10, SkillSwitchOffCondition::LifeTime, 4,
            {Effect(SlotDamageAddPer, 5, true), Effect(AttackSpeedAddPer, 30)});
  // Lets the multiple stretch the life as well: fired with 3, the 4 s become 12 s.
  active.UsingSwitchOffMultiple = true;
  skills.AttachSkillEntry(active);
  skills.AttachSkillEntry(active);  // The same number again.
  ASSERT_EQ(skills.Entries().size(), 1U);

  skills.OnFireActiveTypeSkill(3);
  EXPECT_FALSE(skills.Entries()[0].OnFire);  // Still cooling down.
  // One step more than the 10 s cool-down, against float rounding. The end of the cool-down makes
  // the skill ready but does not fire it; the next call to OnFireActiveTypeSkill does.
  Advance(skills, 10.02f);
  EXPECT_TRUE(skills.ActiveTypeSkillLogic()->OnFireReday);
  EXPECT_FALSE(skills.Entries()[0].OnFire);

  skills.OnFireActiveTypeSkill(3);
  // 5 × 3 is 15 for the effect that follows the multiple; the attack speed does not and stays at
  // 30.
  EXPECT_FLOAT_EQ(skills.Stats().SlotDamageAddPer, 15);
  EXPECT_FLOAT_EQ(skills.Stats().AttackSpeedUpPer, 30);
  Advance(skills, 11.9f);
  EXPECT_TRUE(skills.Entries()[0].OnFire);
  Advance(skills, 0.2f);
  EXPECT_FALSE(skills.Entries()[0].OnFire);
  EXPECT_FLOAT_EQ(skills.Stats().SlotDamageAddPer, 0);
  EXPECT_FLOAT_EQ(skills.Stats().AttackSpeedUpPer, 0);
}

TEST(SkillTest, TheTimeLeftCountsDownFromAWholeSecondAndStopsAtZero) {
  FightSkillEntry skill =
      Skill(1, SkillType::Passive, SkillSwitchOnCondition::PassiveBuff, 0, SkillSwitchOffCondition::LifeTime, 5.7f, {});
  // The life of 5.7 s is cut to 5 before the elapsed time is taken off. At 5.6 s that gives -0.6,
  // which is shown as 0 although the skill has 0.1 s to run.
  const std::pair<float, float> cases[] = {{0, 5}, {1.5f, 3.5f}, {5, 0}, {5.6f, 0}};
  for (const auto& [elapsed, left] : cases) {
    skill.ElapsedTime = elapsed;
    EXPECT_FLOAT_EQ(skill.EffectiveTimeLeft(), left) << elapsed;
  }
  skill.UsingSwitchOffMultiple = true;
  // The multiple is applied before the cut: 5.7 × 2 is 11.4 and becomes 11. Cutting first would
  // give 5 × 2 - 1, which is 9.
  skill.Multiple = 2;
  skill.ElapsedTime = 1;
  EXPECT_FLOAT_EQ(skill.EffectiveTimeLeft(), 10);  // trunc(11.4) − 1
}

TEST(SkillTest, InvincibleWhileAnyInvincibilityIsOn) {
  FightCharAttrBuilderForSkill builder;
  // Two sources of invincibility are counted, not kept as one flag, so cancelling the first leaves
  // the hero invincible until the second ends too.
  builder.Apply(Effect(Invincible, 1));
  builder.Apply(Effect(Invincible, 1));
  builder.Apply(Effect(DefenseAddPer, 12.5f));
  builder.Cancel(Effect(Invincible, 1));
  EXPECT_TRUE(builder.Stats().Invincible);
  // One DefenseAddPer effect raises both defences, the plain and the magic one.
  EXPECT_FLOAT_EQ(builder.Stats().MagicDefenseAddPer, 12.5f);
  builder.Cancel(Effect(Invincible, 1));
  EXPECT_FALSE(builder.Stats().Invincible);
  builder.Cancel(Effect(Invincible, 1));  // Nothing left to end.
  EXPECT_FALSE(builder.Stats().Invincible);
  EXPECT_FLOAT_EQ(builder.Stats().DefenseAddPer, 12.5f);
}

}  // namespace
}  // namespace morvane

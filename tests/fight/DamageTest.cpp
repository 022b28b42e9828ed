/*
 * Checks how a hit's final damage is worked out from the values of attacker and target. Fighters
 * are described by a few numbers, turned into monsters of the simulation, and handed to an
 * AttackInfo, whose results are compared. Chances are set to 0 or 100 so that no result depends on
 * luck.
 */
#include "fight/character/AttackInfo.h"

#include "tests/fight/FightFixture.h"

namespace morvane {
namespace {

// The defaults add nothing to a hit, so a case names only the values it is about. The 1000 hit
// points lie above every expected hit, so the cap shows only where hp is set lower.
struct Fighter {
  int64_t hp = 1000;
  int weapon = 0;
  int magic = 0;
  int defense = 0;
  int magicDefense = 0;
  float criticalDamage = 0;
  float criticalProb = 0;
  float dodgeProb = 0;
  // The part of a hit that a dodge takes off; at 0 a dodge avoids the whole hit.
  int dodgeDamage = 0;
};

class DamageTest : public FightFixture {
 protected:
  CharLogic& Make(const Fighter& f) {
    auto info = simulation.AllocateFightMonsterInfo();
    info->Id = info->ResId = 1;
    info->HP = info->MaxHP = f.hp;
    info->WeaponDamage = f.weapon;
    info->MagicDamage = f.magic;
    info->Defense = f.defense;
    info->MagicDefense = f.magicDefense;
    info->CriticalDamagePer = f.criticalDamage;
    info->CriticalProbPer = f.criticalProb;
    info->DodgeProbPer = f.dodgeProb;
    info->DodgeDamage = f.dodgeDamage;
    return *simulation.CreateCharacter(false, std::move(info), 0);
  }
};

// A chance of 100 always beats the draw of 0 to 99, and 0 never does.
TEST_F(DamageTest, CriticalsDefencesDodgesAndTheCapAtWhatIsLeft) {
  Load("'ConfigInfo':{'Version':2,'MaxCriticalDamagePer':500}");
  struct Case {
    const char* what;
    Fighter attacker;
    Fighter target;
    int64_t finalAp;
    bool critical;
    bool dodged;
  };
  // Weapon and magic add up before defence: 10 + 200 - 30 = 180. The critical bonus is added to
  // the hit and defence comes off last: 100 + 500 % of 100 = 600, less 50 is 550. A dodge worth 30
  // leaves 70 of 100.
  const Case cases[] = {
      {"plain", {.weapon = 100}, {.defense = 30}, 70, false, false},
      {"magic against a monster's flat magic defence",
       {.weapon = 10, .magic = 200},
       {.magicDefense = 30},
       180,
       false,
       false},
      {"a critical of 800 % is held to 500 %",
       {.weapon = 100, .criticalDamage = 800, .criticalProb = 100},
       {.defense = 50},
       550,
       true,
       false},
      {"a critical needs a damage bonus above 0", {.weapon = 100, .criticalProb = 100}, {}, 100, false, false},
      {"a dodge avoids everything", {.weapon = 100}, {.dodgeProb = 100}, 0, false, true},
      {"or only its dodge damage", {.weapon = 100}, {.dodgeProb = 100, .dodgeDamage = 30}, 70, false, true},
      {"never more than is left", {.weapon = 500}, {.hp = 40}, 40, false, false},
      {"defence above the hit takes nothing", {.weapon = 20}, {.defense = 90}, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CharLogic& attacker = Make(c.attacker);
    const CharLogic& target = Make(c.target);
    AttackInfo attack;
    attack.PrepareNormalDamage(attacker, target);
    EXPECT_EQ(attack.FinalAp, c.finalAp);
    EXPECT_EQ(attack.IsCritical, c.critical);
    EXPECT_EQ(attack.Dodged, c.dodged);
    EXPECT_EQ(attack.AttackerID, attacker.CharId());
  }
}

// The slot value replaces the attacker's own weapon and magic, and only defence is taken off: 300
// - 20 = 280. The attacker would be certain to land a critical in a normal hit, so the false flag
// comes from the kind of attack.
TEST_F(DamageTest, ASlotHitNeverCritsAndHasNoMagic) {
  Load("");
  const CharLogic& attacker = Make({.weapon = 1, .magic = 50, .criticalDamage = 100, .criticalProb = 100});
  const CharLogic& target = Make({.defense = 20});
  AttackInfo attack;
  attack.PrepareSlotDamage(attacker, target, 300);
  EXPECT_EQ(attack.AttackTypeValue, AttackType::Slot);
  EXPECT_EQ(attack.FinalAp, 280);
  EXPECT_FALSE(attack.IsCritical);
  EXPECT_EQ(attack.MagicDamage, 0);
}

}  // namespace
}  // namespace morvane

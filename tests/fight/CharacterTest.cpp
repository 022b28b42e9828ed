/*
 * Checks hit points, healing and numbering of characters made through the fight simulation. Each
 * test loads an empty configuration first, then makes monsters and reads their state back through
 * the character and its info.
 */
#include "fight/character/CharLogic.h"

#include "tests/fight/FightFixture.h"

namespace morvane {
namespace {

class CharacterTest : public FightFixture {
 protected:
  // A monster with that much HP, and its info, which the fight owns.
  std::pair<CharLogic*, FightMonsterCharacterInfo*> Monster(int64_t hp) {
    auto info = simulation.AllocateFightMonsterInfo();
    // The pointer is taken before the info is moved into the character, so tests can still change
    // it.
    FightMonsterCharacterInfo* raw = info.get();
    info->Id = info->ResId = 1;
    info->HP = info->MaxHP = hp;
    return {simulation.CreateCharacter(false, std::move(info), 5), raw};
  }
};

TEST_F(CharacterTest, HpAboveALoweredMaximumReadsAsTheMaximum) {
  Load("");
  auto [monster, info] = Monster(150);
  info->MaxHP = 100;
  EXPECT_EQ(monster->Hp(), 100);
  // The stored value has come down from 150 as well, not just the reported one.
  EXPECT_EQ(info->HP, 100);
  EXPECT_TRUE(monster->IsActiveState());
}

TEST_F(CharacterTest, TheDeadAreNotHealed) {
  Load("");
  auto [monster, info] = Monster(40);
  monster->Heal(10);
  EXPECT_EQ(monster->Hp(), 40);
  monster->SetHp(0);
  ASSERT_TRUE(monster->IsDead());
  // 25 would fit under the maximum of 40, so only being dead keeps the value at 0.
  monster->Heal(25);
  EXPECT_EQ(monster->Hp(), 0);
  EXPECT_FALSE(monster->IsActiveState());
}

TEST_F(CharacterTest, AnEmptyInfoMakesNoCharacterAndIdsRestartEachFight) {
  Load("");
  EXPECT_EQ(simulation.CreateCharacter(false, nullptr, 0), nullptr);
  EXPECT_EQ(simulation.CreateCharacter(false, simulation.AllocateFightMonsterInfo(), 0), nullptr);
  // The two refused attempts used up no id.
  EXPECT_EQ(Monster(10).first->CharId(), 1);
  EXPECT_EQ(Monster(10).first->CharId(), 2);
  simulation.DoCleanupCurrentGame();
  EXPECT_EQ(Monster(10).first->CharId(), 1);
}

}  // namespace
}  // namespace morvane

/*
 * Checks the rules for a hero's chain of craftable parts as plain function calls, with no engine,
 * screen or network. A small chain of four parts is built in memory, and the state of each part is
 * worked out from the held part, its level and the part after it. The shown level, the level-up
 * permission and the coloured row name are then tested for given states.
 */
#include <gtest/gtest.h>

#include "config/items/HeroPartsConfigs.h"
#include "heroes/model/HeroPartsItemState.h"

namespace morvane {
namespace {

using State = HeroPartsItemState;

// Item numbers run on from 1101 with the index, so Part(2, 15) is 1103. The shared name keeps the
// expected row texts short.
HeroPartsItemConfig Part(int makeIndex, int maxLevel, ItemGradePosition grade = ItemGradePosition::Magic) {
  HeroPartsItemConfig part;
  part.ItemUniqNum = 1101 + makeIndex;
  part.MakeIndex = makeIndex;
  part.MaxLevel = maxLevel;
  part.Grade = grade;
  part.Name = "Oath Blade";
  return part;
}

class HeroPartsChainTest : public testing::Test {
 protected:
  // A heldIndex of -1 means nothing is held: held is null and the next part is chain[0]. With the
  // last part held, index 3, the next index 4 is past the end and next is null.
  std::vector<State> States(bool heroActive, int heldIndex, int heldLevel) {
    const HeroPartsItemConfig* held = heldIndex >= 0 ? &chain[heldIndex] : nullptr;
    const int nextIndex = heldIndex + 1;
    const HeroPartsItemConfig* next = nextIndex < static_cast<int>(chain.size()) ? &chain[nextIndex] : nullptr;
    std::vector<State> states;
    for (const HeroPartsItemConfig& item : chain) {
      states.push_back(GetHeroPartsItemState(item, heroActive, held, heldLevel, next));
    }
    return states;
  }

  // Each position equals the part's MakeIndex, and the top levels differ, so a level taken from
  // the wrong part shows up.
  std::vector<HeroPartsItemConfig> chain{Part(0, 5), Part(1, 10), Part(2, 15), Part(3, 20)};
};

TEST_F(HeroPartsChainTest, StatesFollowTheHeldPartAndItsLevel) {
  struct Case {
    const char* what;
    bool heroActive;
    int heldIndex, heldLevel;
    std::vector<State> expected;
  };
  const Case cases[] = {
      {"a hero at level 0 previews everything",
       false,
       -1,
       0,
       {State::Preview, State::Preview, State::Preview, State::Preview}},
      {"nothing held: only the first can be made",
       true,
       -1,
       0,
       {State::Make, State::Preview, State::Preview, State::Preview}},
      {"held below its top level: the next waits",
       true,
       1,
       9,
       {State::PreKeep, State::KeepItem, State::Preview, State::Preview}},
      {"held at its top level: the next can be made",
       true,
       1,
       10,
       {State::PreKeep, State::KeepItem, State::Make, State::Preview}},
      {"the last held", true, 3, 20, {State::PreKeep, State::PreKeep, State::PreKeep, State::KeepItem}},
  };
  for (const Case& c : cases) EXPECT_EQ(States(c.heroActive, c.heldIndex, c.heldLevel), c.expected) << c.what;
}

// A passed part has no level of its own to give, so its top level 5 is shown; a part still to be
// made shows 0.
TEST_F(HeroPartsChainTest, PassedPartsShowTheirTopLevelAndOnlyTheHeldOneLevelsUp) {
  EXPECT_EQ(ShownHeroPartsLevel(chain[0], State::PreKeep, std::nullopt), 5);
  EXPECT_EQ(ShownHeroPartsLevel(chain[1], State::KeepItem, 7), 7);
  EXPECT_EQ(ShownHeroPartsLevel(chain[2], State::Make, std::nullopt), 0);
  EXPECT_TRUE(IsEnablePartsLevelUp(chain[1], State::KeepItem, 9));
  EXPECT_FALSE(IsEnablePartsLevelUp(chain[1], State::KeepItem, 10));
  // Level 1 is below this part's top level of 5, so it is the PreKeep state alone that refuses the
  // level-up.
  EXPECT_FALSE(IsEnablePartsLevelUp(chain[0], State::PreKeep, 1));
}

// The grade colour of a held or passed part is a hexadecimal colour tag like every other one.
TEST_F(HeroPartsChainTest, NamesCarryTheirGradeColourAsAHexTag) {
  EXPECT_EQ(HeroPartsRowName(chain[1], State::KeepItem, 7),
            "<color=#12C90E>Oath Blade</color><size=18> <color=yellow>Lv7</color></size>");
  EXPECT_EQ(HeroPartsRowName(Part(0, 5, ItemGradePosition::Legend), State::PreKeep, 5),
            "<color=#FF3600>Oath Blade</color><size=18> <color=yellow>Lv5</color></size>");
  // A part that can be made keeps its grade colour but gets no level suffix; a previewed one is
  // grey whatever its grade.
  EXPECT_EQ(HeroPartsRowName(chain[2], State::Make, 0), "<color=#12C90E>Oath Blade</color>");
  EXPECT_EQ(HeroPartsRowName(chain[3], State::Preview, 0), "<color=#797979FF>Oath Blade</color>");
}

}  // namespace
}  // namespace morvane

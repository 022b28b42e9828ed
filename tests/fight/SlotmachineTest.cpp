#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>

#include "fight/slot/FightNineStoneLogic.h"
#include "fight/slot/InputLogic.h"
#include "fight/slot/NormalSlotmachineLogic.h"
#include "fight/slot/SkillSlotmachineLogic.h"

namespace morvane {
namespace {

// Scores that tell the kinds of result apart: a full line of stone s scores 100 × s.
class FixedStones final : public IFightNineStoneLogicContext {
 public:
  std::array<float, 10> Percent{0, 20, 15, 12, 10, 12, 8, 8, 8, 7};

  int GetSwordCategoryScore() const override { return 7; }
  int GetPotionCategoryScore(int count) const override { return count == 1 ? 3 : 5; }
  int GetKingCountScore(int count) const override { return 10000 * count; }
  int GetLineMatchScore(NineStoneIds id) const override { return 100 * static_cast<int>(id); }
  int GetFullSwordCategoryScore() const override { return 50000; }
  float GetNineStoneSlotPercent(NineStoneIds id) const override { return Percent[static_cast<size_t>(id)]; }
};

constexpr int W = SlotmachineLogic::kWildCard;

TEST(SlotmachineTest, AMillionDrawsFollowTheWeights) {
  FixedStones stones;
  Random::Global().Seed(11);
  NormalSlotmachineLogic logic(stones);
  constexpr int kSpins = 111'112;  // Nine cells each: a million draws.
  std::array<int, 10> seen{};
  for (int spin = 0; spin < kSpins; ++spin) {
    logic.GenValues(NormalSlotmachineLogic::kValues);
    for (const int value : logic.Data()) ++seen.at(value);
  }
  // A draw in [0, 101] lands on a weight with chance weight / 101; the last 1 / 101 is spread over the nine.
  constexpr double kDraws = 9.0 * kSpins;
  for (int stone = 1; stone <= 9; ++stone) {
    const double p = (stones.Percent[stone] + 1.0 / 9) / 101;
    const double sigma = std::sqrt(kDraws * p * (1 - p));
    EXPECT_NEAR(seen[stone], kDraws * p, 4.5 * sigma) << "stone " << stone;
  }
}

TEST(SlotmachineTest, AWildCentreIsNeverAKing) {
  FixedStones stones;
  NormalSlotmachineLogic logic(stones);
  logic.SetWildCardAtCenter(true);
  logic.GenValues(NormalSlotmachineLogic::kValues);
  EXPECT_EQ(logic.Data()[4], W);

  logic.SetData({5, 6, 7, 1, W, 1, 8, 5, 6});
  EXPECT_EQ(logic.FindResults(), 20000 + 100);  // Two kings, and the middle row is a full king line.
  EXPECT_EQ(logic.KingCount(), 2);
}

// A scripted run pins one spin's stones: that spin shows them (a wild centre still takes its cell), its draws are
// still made, and the spin after it draws as though nothing had been pinned.
TEST(SlotmachineTest, APinnedSpinShowsItsStonesOnceAndLeavesTheDiceAsTheyWere) {
  FixedStones stones;
  const auto twoSpins = [&stones](bool pin) {
    Random::Global().Seed(5);
    NormalSlotmachineLogic logic(stones);
    logic.SetWildCardAtCenter(true);
    if (pin) logic.PinNextValues({8, 8, 8, 1, 2, 3, 4, 5, 6});
    logic.GenValues(NormalSlotmachineLogic::kValues);
    const SlotmachineLogic::Grid first = logic.Data();
    EXPECT_FALSE(logic.HasPinnedValues());
    logic.GenValues(NormalSlotmachineLogic::kValues);
    return std::pair{first, logic.Data()};
  };
  const auto [pinned, after] = twoSpins(true);
  EXPECT_EQ(pinned, (SlotmachineLogic::Grid{8, 8, 8, 1, W, 3, 4, 5, 6}));
  const auto [drawn, unpinnedAfter] = twoSpins(false);
  EXPECT_NE(drawn, pinned);
  EXPECT_EQ(after, unpinnedAfter);
}

TEST(SlotmachineTest, NormalGrids) {
  FixedStones stones;
  NormalSlotmachineLogic logic(stones);
  struct Case {
    SlotmachineLogic::Grid grid;
    int score;
    int lines;
    bool full;
  };
  const Case cases[] = {
      // Nine swords: the full grid, six mixed sword lines and two full diagonals.
      {{2, 3, 2, 4, 2, 3, 2, 4, 2}, 50000 + 6 * 7 + 2 * 200, 8, true},
      // Two kings; potion partials of 1 in column 1, row 1 and the rising diagonal, of 2 in row 2. King, potion, king
      // and king, potion, potion score nothing.
      {{1, 9, 1, 9, 6, 5, 9, 9, 6}, 20000 + 3 + 3 + 5 + 3, 4, false},
      // Potion, wild, potion is a full potion line, not a partial; column 0 and row 0 are partials of 1.
      {{9, 5, 6, 7, W, 8, 5, 6, 9}, 900 + 3 + 3, 3, false},
      // Potion, king, king: a partial of 1, as are the column and the diagonal that begin with the potion.
      {{9, 1, 1, 5, 6, 7, 8, 5, 6}, 20000 + 3 * 3, 3, false},
      {{5, 6, 7, 8, 5, 6, 7, 8, 7}, 0, 0, false},
  };
  for (const Case& c : cases) {
    logic.SetData(c.grid);
    EXPECT_EQ(logic.FindResults(), c.score) << testing::PrintToString(c.grid);
    EXPECT_EQ(logic.SlotLineCount(), c.lines) << testing::PrintToString(c.grid);
    EXPECT_EQ(logic.SlotFull().IsValid(), c.full);
  }
}

TEST(SlotmachineTest, SkillGrids) {
  SkillSlotmachineLogic logic;
  logic.SetData({10, 10, 10, 10, 10, 10, 10, 10, 10});
  EXPECT_EQ(logic.FindResults(), 4 * 6 + 4 * 4 + 8);
  EXPECT_EQ(logic.SlotLineCount(), 8);
  logic.SetData({});
  EXPECT_EQ(logic.FindResults(), 0);
  EXPECT_EQ(logic.KingCount(), 0);
}

TEST(SlotmachineTest, BettingScalesTheGridScoreRoundingHalvesToEven) {
  struct Case {
    int score;
    int level;
    float weight;
    uint64_t result;
  };
  const Case cases[] = {{5, 1, 0.5f, 5}, {5, 3, 0.5f, 10}, {2, 2, 0.25f, 2}, {6, 2, 0.25f, 8}, {0, 4, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ApplyBetting(c.score, c.level, c.weight), c.result) << c.score << " " << c.level;
}

}  // namespace
}  // namespace morvane

// What each symbol of the slot machine is worth: the stones equipped when the fight was set up, raised by the bonuses
// of the hero's skills. A symbol without a stone scores nothing.
#pragma once

#include <array>
#include <optional>

#include "config/enums/Enums.h"

namespace morvane {

class FightViewLogic;
struct NineStoneSlotmachineConfig;

class IFightNineStoneLogicContext {
 public:
  virtual int GetSwordCategoryScore() const = 0;
  virtual int GetPotionCategoryScore(int count) const = 0;
  virtual int GetKingCountScore(int count) const = 0;
  virtual int GetLineMatchScore(NineStoneIds id) const = 0;
  virtual int GetFullSwordCategoryScore() const = 0;
  virtual float GetNineStoneSlotPercent(NineStoneIds id) const = 0;

 protected:
  ~IFightNineStoneLogicContext() = default;
};

struct FightNineStoneSlotInfo {
  int Score() const { return LineScore + BonusLineScore; }

  int ItemNumber = 0;  // Of the equipped stone, which gives the symbol its picture.
  int LineScore = 0;
  int BonusLineScore = 0;
};

class FightNineStoneLogic final : public IFightNineStoneLogicContext {
 public:
  explicit FightNineStoneLogic(const FightViewLogic& fight);

  // Null for a symbol without a stone, which then has no picture either.
  const FightNineStoneSlotInfo* FindSlot(NineStoneIds id) const;

  int GetSwordCategoryScore() const override;
  int GetPotionCategoryScore(int count) const override;
  int GetKingCountScore(int count) const override;
  int GetLineMatchScore(NineStoneIds id) const override;
  int GetFullSwordCategoryScore() const override;
  float GetNineStoneSlotPercent(NineStoneIds id) const override;

 private:
  static constexpr size_t kStoneCount = 9;

  int StoneScore(NineStoneIds id) const;
  int WithHeroBonus(int score, NineStoneIds id) const;

  const FightViewLogic& fight_;
  const NineStoneSlotmachineConfig& config_;
  std::array<std::optional<FightNineStoneSlotInfo>, kStoneCount + 1> slots_;  // By stone id.
};

}  // namespace morvane

// What the result and fight-shop operations need of the record of a fight.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "config/enums/Enums.h"
#include "config/enums/QORRewardInfo.h"
#include "engine/base/Tracked.h"

namespace morvane {

struct FightSummary {
  int CurrentStage = 0;
  int CurrentSubStage = 0;
  int64_t NumMonstersKilled = 0;
  int64_t NumAccumulatedKilled = 0;
  int NumSkipMonster = 0;
  int ReslutHeroMedal = 0;
  int ResultGold = 0;
  int TemplarsPoint = 0;
};

// Indexed by PossessionType.
using PossessionAmounts = std::array<int, static_cast<size_t>(PossessionType::NumValues)>;

class IFightRecord : public Tracked {
 public:
  virtual FightSummary Summary() const = 0;
  // What the fight has earned and the server has not booked yet.
  virtual int GainedPossessionOf(PossessionType type) const = 0;
  // The gains plus the player's own amount.
  virtual int SpendablePossessionOf(PossessionType type) const = 0;
  virtual std::vector<QORRewardInfo> BuildDropItem() const = 0;
  // A fight-shop purchase has moved these gains to the player's account: reload the player's amounts, take the positive
  // ones out of the gains and tell the displays.
  virtual void OnGainsBooked(const PossessionAmounts& gains) = 0;

 protected:
  ~IFightRecord() = default;
};

}  // namespace morvane

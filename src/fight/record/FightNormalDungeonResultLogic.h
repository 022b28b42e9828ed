// What a run of the normal dungeon earns at its end, and the texts for the result dialog. The figures are fixed when
// it is made, so it can be kept after the fight is gone.
#pragma once

#include <string>

namespace morvane {

class FightData;
class ConfigLookups;
class HeroCharLogic;

class FightNormalDungeonResultLogic {
 public:
  // Without a hero every figure is 0 and every text empty.
  FightNormalDungeonResultLogic(const ConfigLookups& gameData, const HeroCharLogic* hero, const FightData& fightData);

  // Writes the three figures into the record.
  void TryCalcFightResult(FightData& fightData) const;

  int GetResultMedal() const { return medals_.Total(); }
  int GetTemplarsPoint() const { return templarsPoints_.Total(); }
  // Only the bonus on the gold from kills.
  int GetResultPlusGold() const { return gold_.Bonus(); }
  std::string GetResultMedalToString() const { return Describe(medals_); }
  std::string GetTemplarsPointToString() const { return Describe(templarsPoints_); }
  std::string GetResultPlusGoldToString() const;

 private:
  struct Earning {
    int Bonus() const;
    int Total() const;

    int base = 0;
    float bonusPercent = 0;
  };

  std::string Describe(const Earning& earning) const;

  bool hasHero_;
  Earning medals_;
  Earning templarsPoints_;
  Earning gold_;
};

}  // namespace morvane

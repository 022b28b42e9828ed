/*
 * Works out medals, points and gold as a base amount plus a percentage bonus from the hero's
 * abilities. The constructor takes all the inputs at once, and the getters and texts derive their
 * results from those stored pairs without looking at the fight again.
 */
#include "fight/record/FightNormalDungeonResultLogic.h"

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"
#include "fight/character/HeroCharLogic.h"
#include "fight/record/FightData.h"
#include "frame/layout/Theme.h"
#include "frame/util/MathUtil.h"

namespace morvane {

FightNormalDungeonResultLogic::FightNormalDungeonResultLogic(const ConfigLookups& gameData, const HeroCharLogic* hero,
                                                             const FightData& fightData)
    : hasHero_(hero != nullptr) {
  // The earnings keep their zero defaults, and hasHero_ makes the texts empty.
  if (!hero) return;
  const HeroAbilitiesComponentForFight& abilities = hero->Abilities();
  const auto medalRow =
      gameData.GetNormalDungeonHeroMedalDropConfigs(fightData.CurrentStage, fightData.CurrentSubStage);
  medals_ = {medalRow ? medalRow->Count : 0, abilities.ResultHeroMedalAddPer()};
  // A negative multiple counts as 0, so points cannot fall below zero.
  const float perKill =
      std::max(gameData.TemplarsConfigsMgr().GetPointStageMultipleValue(fightData.CurrentStage), 0.0f);
  // The fraction is dropped: 7 kills at 0.5 points each give 3.
  templarsPoints_ = {TruncateToInt(perKill * static_cast<float>(fightData.NumMonstersKilled)),
                     abilities.TemplarsPointAddPer()};
  // Takes only the gold from enemies, so gold gained in other ways earns no bonus.
  gold_ = {fightData.GetPossessionOf(PossessionType::Gold, FightData::CurrentEnemy),
           abilities.ResultGoldAddPerByMonster()};
}

void FightNormalDungeonResultLogic::TryCalcFightResult(FightData& fightData) const {
  fightData.ReslutHeroMedal = GetResultMedal();
  fightData.TemplarsPoint = GetTemplarsPoint();
  // Only the bonus is written, as the base gold is already among the fight's gains.
  fightData.ResultGold = GetResultPlusGold();
}

std::string FightNormalDungeonResultLogic::GetResultPlusGoldToString() const {
  if (!hasHero_) return {};
  if (gold_.Bonus() <= 0) return "0";
  return FormatText("<color={0}FF>{1:N0} ({2:0.0}%)</color>", theme::ColorTag(theme::kReached), gold_.Bonus(),
                    gold_.bonusPercent);
}

std::string FightNormalDungeonResultLogic::Describe(const Earning& earning) const {
  if (!hasHero_) return {};
  // Without a bonus to show, the plain amount is printed with no coloured part.
  if (earning.base <= 0 || earning.bonusPercent <= 0) return FormatAmount(earning.base);
  return FormatText("{0:N0}<color={1}FF> + {2:N0} ({3:0.0}%)</color>", earning.base, theme::ColorTag(theme::kReached),
                    earning.Bonus(), earning.bonusPercent);
}

int FightNormalDungeonResultLogic::Earning::Bonus() const {
  // A base of 200 with 10 percent gives a bonus of 20 and a total of 220.
  return base > 0 ? MathUtil::PercentToInt(base, bonusPercent) : 0;
}

int FightNormalDungeonResultLogic::Earning::Total() const { return SaturatingAdd(base, Bonus()); }

}  // namespace morvane

/*
 * Runs one slot mission at a time on a countdown. StartNewMission draws the reward and the stone,
 * and OnSlotmachineLine compares finished lines with that stone. A completed mission stays current
 * until OnMissionPopup or the countdown in Update replaces it, so listeners learn of each step
 * through the events.
 */
#include "fight/slot/FightSlotMissions.h"

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "fight/record/FightData.h"

namespace morvane {

namespace {

constexpr float kMissionSeconds = 60.0f;

struct MissionRewardRange {
  PossessionType type = PossessionType::Gold;
  int min = 0;
  int max = 0;
};

MissionRewardRange DrawMissionRewardRange(const DungeonSlotMissionReward& row) {
  switch (Random::Global().Range(0, 3)) {
    case 0: return {PossessionType::Gold, row.GoldMinValue, row.GoldMaxValue};
    case 1: return {PossessionType::Jewel, row.JewelMinValue, row.JewelMaxValue};
    default: return {PossessionType::HeroMedal, row.HeroMedalMinValue, row.HeroMedalMaxValue};
  }
}

}  // namespace

void FightSlotMissions::StartNewMission() {
  std::optional<DungeonSlotMissionReward> row;
  if (dungeon_ == DungeonIds::NormalDungeon)
    row = gameData_.GetNormalDungeonSlotMiisionWithStage(fightData_.CurrentStage);
  if (dungeon_ == DungeonIds::BossDungeon) row = gameData_.GetBossDungeonSlotMiisionWithStage(fightData_.CurrentStage);
  // Outside the two dungeons above, or when no row is found, the mission still starts, with a
  // reward of 0 gold.
  const MissionRewardRange range = row ? DrawMissionRewardRange(*row) : MissionRewardRange{};

  refreshTime_ = kMissionSeconds;
  current_.rewardType = range.type;
  // The upper bound of Range is exclusive, hence the added 1: a row of 5 to 8 draws from 5 up to
  // and including 8. Saturating keeps a maximum at the top of int from wrapping round.
  current_.rewardCount = Random::Global().Range(range.min, SaturatingAdd(range.max, 1));
  current_.nineStoneId = NineStoneIds(
      Random::Global().Range(static_cast<int>(NineStoneIds::King), static_cast<int>(NineStoneIds::Potion) + 1));
  OnStart.Fire(current_);
}

void FightSlotMissions::Update(float deltaTime) {
  refreshTime_ -= deltaTime;
  if (refreshTime_ <= 0) StartNewMission();
}

void FightSlotMissions::OnSlotmachineLine(int id) {
  if (id == static_cast<int>(current_.nineStoneId)) OnCompleted.Fire(current_);
}

void FightSlotMissions::OnMissionPopup(Mission mission) {
  OnCompletedPopup.Fire(mission);
  StartNewMission();
}

}  // namespace morvane

// The lobby services that the operations report to. Each hands itself to NetClientLogic when it starts.
#pragma once

#include <cstdint>

#include "config/enums/Enums.h"

namespace morvane {

class IAchievementListener {
 public:
  // Re-counts what the player owns.
  virtual void OnEnterMainScene() = 0;
  virtual void OnCheckHasActiveHeroNum(bool checkCompleted) = 0;
  virtual void OnAddPossessionsGroup(PossessionType type, int count) = 0;
  virtual void OnFireLobbyGacha(int count) = 0;

 protected:
  ~IAchievementListener() = default;
};

// The platform's game service.
class IGameServiceListener {
 public:
  // Signs in unless connected.
  virtual void OnEnterMainScene() = 0;
  virtual void UnlockAchievement(int64_t bestKillCount) = 0;
  virtual void UpdateEnemyKillScore(int64_t bestKillCount) = 0;

 protected:
  ~IGameServiceListener() = default;
};

}  // namespace morvane

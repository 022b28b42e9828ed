// Turns what happens in the game into progress on the player's achievements. It notices each level reached,
// announces it with a toast and OnCompletedAchievements, one level a frame, and sends changed progress to the server
// whenever the player is not inside a fight. Progress that the server did not take is sent again with the next sync.
#pragma once

#include <functional>
#include <vector>

#include "config/enums/Enums.h"
#include "engine/base/Event.h"
#include "fight/FightServices.h"
#include "frame/base/AppContextBehaviour.h"
#include "net/client/PlayerListeners.h"

namespace morvane {

struct NetAchievementUpdate;
struct UserAchievementsData;
class UserAchievementsDataList;

class AchievementsLogic : public AppContextBehaviour, public IFightAchievements, public IAchievementListener {
 public:
  void OnStartup() override;
  void DoClenup() override;
  bool IsActiveLogic() const { return active_; }

  // Inside a normal or boss fight progress is kept back; leaving sends it all at once.
  void OnEnterFightScene(DungeonIds dungeon);
  void OnExitFightScene();
  void OnFightGameOver() override;
  DungeonIds CurrentDungeon() const { return dungeon_; }
  bool IsActiveFight() const { return dungeon_ != DungeonIds::None; }

  // What a fight reports.
  void OnMonsterDead(DungeonIds dungeon, const CharLogic& monster) override;
  void OnBossMonsterKill(DungeonIds dungeon, bool checkCompleted);
  void OnHeroCharAttack(const AttackInfo& attack) override;
  // Damage beyond the largest 32-bit count counts as that.
  void OnHeroCharSlotAttack(uint64_t damage) override;
  void OnSlotmachineResult(const SlotMachineSpinInfo& spin, uint64_t score) override;
  void OnAddPossessionsGroup(PossessionType type, int count) override;
  void OnAddSlotMissionClear(int count) override;
  void OnUseFightUsingItem(int count) override;
  void OnUseFightItemWildCardSlot(int count) override;
  void OnFireLobbyGacha(int count) override;

  // What the player owns.
  void OnEnterMainScene() override;
  void OnCheckHasActiveHeroNum(bool checkCompleted) override;
  void OnCheckPartsConsumItem(bool checkCompleted);
  void OnCheckTemplarsLevel(bool checkCompleted);
  void OnCheckRelicItemGradeGroup(bool checkCompleted);
  void OnCheckPartsItemGradeGroup();

  void CheckCompleted();
  void SetDirtyCount() { ++dirtyCount_; }
  // Null while there is no player.
  const UserAchievementsData* GetAchievements(int id) const;
  void ForEachAchievements(const std::function<void(const UserAchievementsData&)>& action) const;
  // Some level can be claimed in the achievements scene: the lobby's badge.
  bool IsKeepCompletedCount() const;
  int SlotAttackCount() const { return slotAttackCount_; }

  Event<int> OnCompletedAchievements;

 protected:
  void Update() override;
  // The player's list, or null; the server. Tests put their own in.
  virtual UserAchievementsDataList* Achievements() const;
  virtual void SendUpdates(std::vector<NetAchievementUpdate> updates, std::function<void(bool)> done);

 private:
  void Add(AchievementCondition condition, int count, bool check = true);
  void Best(AchievementCondition condition);
  void Max(AchievementCondition condition, int value);
  void FireCompleteAchievements();
  void OnFireNotification(const UserAchievementsData& record) const;
  void TrySyncAchievePoint();

  DungeonIds dungeon_ = DungeonIds::None;
  int slotAttackCount_ = 0;
  int preCompletedCount_ = 0;
  int dirtyCount_ = 0;
  bool active_ = false;
};

}  // namespace morvane

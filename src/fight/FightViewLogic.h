// The simulation of one fight: the hero and the enemies on a lane, advanced in fixed steps. It draws nothing and
// reports everything through its events, whose handlers may add characters or clean the whole fight up.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "fight/FightServices.h"
#include "fight/IFightView.h"
#include "fight/character/HeroCharLogic.h"
#include "fight/stats/FightHeroCharacterInfo.h"
#include "fight/stats/FightMonsterCharacterInfo.h"
#include "frame/util/ObjectCache.h"

namespace morvane {

enum class FightViewLogicState { None, StageStartup, Fighting, StageChange, StageGameOver, ClearGameState };

class FightViewLogic final : public Tracked, private ICharLogicListener {
 public:
  explicit FightViewLogic(const FightServices& services) : services_(services) {}

  // Once, before the first fight. The view is not called on destruction, so it may go first.
  void Init(IFightView& view);
  // Builds the hero from the player's state and puts it on the lane.
  void OnPreparGameStart(int heroId, DungeonIds dungeonId);
  void Start();
  void Update(float deltaTime);
  void DoCleanupCurrentGame();

  // Each of these does nothing outside the state it leaves: Fighting, or StageChange for EndChangeStage.
  void StartChangeStage();
  void StartChangeSubStage(int subStage);
  void EndChangeStage();
  void EndFinalStage();
  void RevivePlayer(float hpPercent);

  // Null for a missing info or one without an id. Ids count up from 1 in each fight.
  CharLogic* CreateCharacter(bool isPlayer, std::unique_ptr<FightCharacterInfo> info, float position);
  std::unique_ptr<FightMonsterCharacterInfo> AllocateFightMonsterInfo();
  std::unique_ptr<FightHeroCharacterInfo> CreateHeroCharacterInfo(int heroId, DungeonIds dungeonId) const;

  const FightServices& Services() const { return services_; }
  IFightView* CurrentFightView() const { return view_; }
  FightViewLogicState GameState() const { return state_; }
  // False while there is no hero.
  bool IsPlayerDead() const { return !players_.empty() && !IsAnyAlive(true); }
  bool IsAnyAlive(bool isPlayer) const;

  HeroCharLogic* Hero() const { return static_cast<HeroCharLogic*>(GetCharacter(true, 0)); }
  // In order of creation; a dead enemy stays for three seconds. Null out of range.
  CharLogic* GetCharacter(bool isPlayer, int index) const;
  int GetCharacterListSize(bool isPlayer) const { return static_cast<int>(Side(isPlayer).size()); }
  template <class Action>
  void ForEachCharacters(bool isPlayer, Action action) const {
    for (int i = 0; CharLogic* character = GetCharacter(isPlayer, i); ++i) action(*character);
  }

  // An optional veto on attacks.
  std::function<bool(const CharLogic&, CharState)> CanCharAttack;

  Event<FightViewLogicState> onGameStateChanged;    // With the previous state.
  Event<CharLogic&, CharState> onCharStateChanged;  // With the previous state; Prepar, once, for a new character.
  Event<CharLogic&, CharLogic*> onPrepareAttack;
  Event<CharLogic&, CharLogic&, const AttackInfo&> onCharAttack;  // Attacker, victim; after a death it caused.
  Event<CharLogic&, int64_t> onCharHpChanged;                     // Not for the change that kills.
  Event<CharLogic&> onActionSpeedChanged;
  Event<int> OnChangeSubStage;

 private:
  struct Fighter {
    std::unique_ptr<CharLogic> logic;
    std::unique_ptr<FightCharacterInfo> info;
    bool isPlayer = false;
  };

  void OnCharStateChanged(CharLogic& character, CharState prevState) override;
  void OnCharHpChanged(CharLogic& character, int64_t delta) override;
  void OnPrepareAttack(CharLogic& attacker, CharLogic* victim) override;
  void OnAttack(CharLogic& attacker, CharLogic& victim, const AttackInfo& attack) override;
  void OnActionSpeedChanged(CharLogic& character) override;
  bool CanAttack(const CharLogic& character, CharState attackState) const override;
  CharLogic* FindAttackTarget(const CharLogic& character) const override;
  const Const_Values& Limits() const override;

  const std::vector<Fighter>& Side(bool isPlayer) const { return isPlayer ? players_ : enemies_; }
  bool IsInFight(const CharLogic& character) const;
  void SetState(FightViewLogicState state);
  void EndFighting(FightViewLogicState state);
  void RemoveCorpses();
  void Retire(Fighter fighter);
  void RetireAll();
  void RecycleRetired();

  FightServices services_;
  IFightView* view_ = nullptr;
  FightViewLogicState state_ = FightViewLogicState::None;
  std::vector<Fighter> players_;
  std::vector<Fighter> enemies_;
  // Out of the fight, but perhaps still on the call stack: reused only from the next step on.
  std::vector<Fighter> retired_;
  ObjectCache<std::unique_ptr<CharLogic>> heroLogicCache_;
  ObjectCache<std::unique_ptr<CharLogic>> enemyLogicCache_;
  ObjectCache<std::unique_ptr<FightMonsterCharacterInfo>> enemyCharInfoCache_;
  int nextCharId_ = 1;
};

}  // namespace morvane

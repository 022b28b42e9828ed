/*
 * Wires the parts of a slot fight together in the constructor and then drives them from StartGame
 * and Update. A finished spin comes out of inputContext_ and goes to runner_ as damage and
 * healing, or to OnSkillSpinResult if it was a skill spin. A kill comes in from FightDriver and
 * passes through runner_, the dungeon's CollectLoot and the achievements. Full lines feed the
 * missions, whose rewards join the record through AddGain.
 */
#include "fight/run/SlotFight.h"

namespace morvane {

// The members are built in the order of their declaration, and that order matters: inputContext_
// takes references to runner_ and stones_, and input_ takes one to inputContext_.
SlotFight::SlotFight(const FightServices& services, DungeonIds dungeon)
    : FightDriver(services),
      dungeonId_(dungeon),
      stones_(Simulation()),
      runner_(dungeon == DungeonIds::BossDungeon ? std::make_unique<BossFightDataRunner>(Simulation())
                                                 : std::make_unique<FightDataRunner>(Simulation())),
      inputContext_(Simulation(), *runner_, stones_),
      input_(inputContext_),
      missions_(services.Config, CurrentFightData(), dungeon) {
  inputContext_.OnResultLine.Add([this](const SlotMachineSpinInfo& spin, const SlotLine& line) {
    // Skill spins and partial lines do not advance a mission.
    if (!spin.IsSkillSpin() && line.IsFullLine()) missions_.OnSlotmachineLine(line.item);
  });
  inputContext_.OnResultScore.Add(
      [this](const SlotMachineSpinInfo& spin, uint64_t score) { OnSlotmachineResult(spin, score); });
  missions_.OnCompletedPopup.Add([this](FightSlotMissions::Mission mission) {
    // Only the normal dungeon pays a bonus on gold from kills, and missions must not count towards it.
    using enum FightData::TakePossessionsGroup;
    AddGain({mission.rewardType, mission.rewardCount}, dungeonId_ == DungeonIds::NormalDungeon ? Extra : Enemy);
    Services().Achievements.OnAddSlotMissionClear(1);
  });
  services.Player.OnReChargeSpinCount().Subscribe(this, [this](int count) { inputContext_.RechargeSpin(count); });
  ReportToAchievements();
}

void SlotFight::ReportToAchievements() {
  // The handlers below capture this object by reference, so it must outlive the events they are
  // added to.
  IFightAchievements& achievements = Services().Achievements;
  OnGain.Add([&achievements](const FightGain& gain) { achievements.OnAddPossessionsGroup(gain.Type, gain.Count); });
  Simulation().onCharStateChanged.Add([&achievements](CharLogic& character, CharState) {
    if (character.IsInSkillAction()) achievements.OnHeroCharSlotAttack(character.ExtraAttackDamage());
  });
  Simulation().onCharAttack.Add([&achievements](CharLogic& attacker, CharLogic&, const AttackInfo& attack) {
    if (attacker.IsPlayer()) achievements.OnHeroCharAttack(attack);
  });
}

void SlotFight::StartGame() {
  input_.OnStartUp();
  FightDriver::StartGame();
  inputContext_.StartGame();
  runner_->StartGame();
  missions_.StartNewMission();
}

void SlotFight::DoCleanupCurrentGame() {
  // The input is closed while the fight it works on is still set up.
  input_.OnCloseUp();
  FightDriver::DoCleanupCurrentGame();
}

void SlotFight::Update(float deltaTime) {
  if (!IsRunning()) return;
  runner_->Update();
  inputContext_.Update(deltaTime);
  input_.Update(deltaTime);
  missions_.Update(deltaTime);
  // Tested last, so a hero who dies during the updates above ends the fight in the same frame.
  if (Simulation().IsPlayerDead()) OnGameOver();
}

void SlotFight::FixedUpdateInput(float deltaTime) {
  // A dead hero is tested for separately because the fight can still count as running until the
  // next Update calls OnGameOver.
  if (IsRunning() && !Simulation().IsPlayerDead()) input_.Update(deltaTime);
}

void SlotFight::OnClickActiveTypeSkill(int skillUniqNumber) {
  // Zero means that no skill is waiting. A further click is dropped, not queued: while skill 7
  // waits, a click for skill 9 leaves 7 in place.
  if (inputContext_.WaitingSpinSkillId == 0) inputContext_.WaitingSpinSkillId = skillUniqNumber;
}

void SlotFight::OnMonsterDead(const CharLogic& monster, const FightMonsterCharacterInfo& info) {
  // The runner gets the record's running total, not an increment, because it compares the total
  // with an unlock threshold.
  runner_->OnMonsterDead(CurrentFightData().NumMonstersKilled);
  CollectLoot(monster.CharId(), info);
  Services().Achievements.OnMonsterDead(dungeonId_, monster);
}

void SlotFight::OnSlotmachineResult(const SlotMachineSpinInfo& spin, uint64_t score) {
  // The boss dungeon counts skill spins too.
  if (!spin.IsSkillSpin() || dungeonId_ == DungeonIds::BossDungeon)
    Services().Achievements.OnSlotmachineResult(spin, score);
  if (spin.IsSkillSpin()) {
    // A skill spin bypasses the runner, so it causes no slot attack and no potion healing here.
    OnSkillSpinResult.Fire(score);
  } else {
    runner_->OnSlotmachineResult(spin, score);
  }
}

}  // namespace morvane

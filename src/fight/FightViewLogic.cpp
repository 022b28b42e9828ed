/*
 * Holds the heroes and enemies of a fight, leads it through its states and passes the characters'
 * reports on as events. CreateCharacter reuses cached objects where it can. Retire takes a fighter
 * out of play but keeps it alive in retired_ until the next Update hands it to the caches, so a
 * listener may remove characters in the middle of a call.
 */
#include "fight/FightViewLogic.h"

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/Records.h"

namespace morvane {

namespace {

constexpr float kCorpseSeconds = 3.0f;

}  // namespace

void FightViewLogic::Init(IFightView& view) {
  RetireAll();
  // Set directly, so the reset fires no onGameStateChanged.
  state_ = FightViewLogicState::None;
  view_ = &view;
  view.Init(*this);
}

void FightViewLogic::OnPreparGameStart(int heroId, DungeonIds dungeonId) {
  CreateCharacter(true, CreateHeroCharacterInfo(heroId, dungeonId), Const_Values::PlayerStartPosition);
}

// Starts from the hero's configuration and adds the player's record of the hero, if there is one,
// then relics and stones. Templars count in NormalDungeon alone. BuildForFightData runs last, when
// every source is in.
std::unique_ptr<FightHeroCharacterInfo> FightViewLogic::CreateHeroCharacterInfo(int heroId,
                                                                                DungeonIds dungeonId) const {
  const IFightPlayer& player = services_.Player;
  auto info = std::make_unique<FightHeroCharacterInfo>(services_.Config);
  info->UpdateFromCharacterConfigData(services_.Config.GetHeroCharConfig(heroId));
  if (const UserGameHeroInfo* hero = player.GetHeroCharInfo(heroId)) info->UpdateFromPlayerData(*hero);
  player.ForEachRelicItem([&](const UserRelicItem& relic) { info->UpdateFromPlayerRelicItem(relic); });
  player.ForEachEquipNineStoneItem([&](const UserNineStoneItem& stone) { info->UpdateFromPlayerNineStone(stone); });
  if (const UserTemplarsInfo* templars = player.ActiveTemplars(); templars && dungeonId == DungeonIds::NormalDungeon) {
    info->UpdateFromPlayerTemplars(*templars);
  }
  info->BuildForFightData();
  return info;
}

void FightViewLogic::Start() {
  if (view_) view_->OnStartGame();
  SetState(FightViewLogicState::StageStartup);
  // A listener to the startup state may already have moved the fight on; its state is then kept.
  if (state_ == FightViewLogicState::StageStartup) SetState(FightViewLogicState::Fighting);
}

void FightViewLogic::Update(float deltaTime) {
  // Fighters retired since the last Update are recycled before any character runs, so pointers to
  // them stayed good through the calls that retired them.
  RecycleRetired();
  for (const bool isPlayer : {true, false}) {
    ForEachCharacters(isPlayer, [deltaTime](CharLogic& character) { character.Update(deltaTime); });
  }
  RemoveCorpses();
}

void FightViewLogic::DoCleanupCurrentGame() {
  if (!view_) return;
  RetireAll();
  view_->ClearCurrentGame();
  state_ = FightViewLogicState::ClearGameState;
}

void FightViewLogic::StartChangeStage() { EndFighting(FightViewLogicState::StageChange); }

void FightViewLogic::EndFinalStage() { EndFighting(FightViewLogicState::StageGameOver); }

void FightViewLogic::EndFighting(FightViewLogicState state) {
  // Only a running fight can end, so a second call, or one during a stage change, does nothing.
  if (state_ != FightViewLogicState::Fighting) return;
  SetState(state);
  ForEachCharacters(true, [](CharLogic& hero) { hero.SetStateWin(); });
}

void FightViewLogic::StartChangeSubStage(int subStage) {
  if (state_ == FightViewLogicState::Fighting) OnChangeSubStage.Fire(subStage);
}

void FightViewLogic::EndChangeStage() {
  if (state_ != FightViewLogicState::StageChange) return;
  SetState(FightViewLogicState::Fighting);
  ForEachCharacters(true, [](CharLogic& hero) { hero.StopMove(); });
}

void FightViewLogic::RevivePlayer(float hpPercent) {
  ForEachCharacters(true, [hpPercent](CharLogic& hero) { hero.ReviveCharacter(hpPercent); });
}

void FightViewLogic::SetState(FightViewLogicState state) {
  // state_ already holds the new value when the listeners run; they are handed the old one.
  if (state != state_) onGameStateChanged.Fire(std::exchange(state_, state));
}

CharLogic* FightViewLogic::CreateCharacter(bool isPlayer, std::unique_ptr<FightCharacterInfo> info, float position) {
  if (!info || info->Id <= 0) return nullptr;
  std::unique_ptr<CharLogic> logic = (isPlayer ? heroLogicCache_ : enemyLogicCache_).Pop();
  if (logic) {
    logic->Clear();
  } else {
    ICharLogicListener& listener = *this;
    logic = isPlayer ? std::make_unique<HeroCharLogic>(listener) : std::make_unique<CharLogic>(listener);
  }
  CharLogic& character = *logic;
  character.InitCharLogic(isPlayer, nextCharId_++, *info);
  character.PlaceAt(position);
  (isPlayer ? players_ : enemies_).push_back({std::move(logic), std::move(info), isPlayer});

  // The character must be in its list by now, or its reports would be dropped. A listener may
  // remove it again, so its presence is checked before Start and once more after it. The reference
  // stays good meanwhile: a growing list moves only the owning pointer, and a retired character
  // lives until the next Update.
  onCharStateChanged.Fire(character, CharState::Prepar);
  if (IsInFight(character)) character.Start();
  return IsInFight(character) ? &character : nullptr;
}

std::unique_ptr<FightMonsterCharacterInfo> FightViewLogic::AllocateFightMonsterInfo() {
  // An info enters the cache as it left the fight, hence the Clear before it is used again.
  std::unique_ptr<FightMonsterCharacterInfo> info = enemyCharInfoCache_.Pop();
  if (!info) return std::make_unique<FightMonsterCharacterInfo>();
  info->Clear();
  return info;
}

CharLogic* FightViewLogic::GetCharacter(bool isPlayer, int index) const {
  return index >= 0 && index < GetCharacterListSize(isPlayer) ? Side(isPlayer)[index].logic.get() : nullptr;
}

bool FightViewLogic::IsAnyAlive(bool isPlayer) const {
  return std::ranges::any_of(Side(isPlayer), [](const Fighter& fighter) { return !fighter.logic->IsDead(); });
}

bool FightViewLogic::IsInFight(const CharLogic& character) const {
  return std::ranges::any_of(Side(character.IsPlayer()),
                             [&](const Fighter& fighter) { return fighter.logic.get() == &character; });
}

void FightViewLogic::RemoveCorpses() {
  // Backwards, so that an erase shifts only entries already visited.
  for (int i = GetCharacterListSize(false) - 1; i >= 0; --i) {
    const CharLogic* enemy = GetCharacter(false, i);
    if (!enemy || !enemy->IsDead() || enemy->StateTime() <= kCorpseSeconds) continue;
    Fighter corpse = std::move(enemies_[i]);
    enemies_.erase(enemies_.begin() + i);
    // `enemy` is still good because `corpse` now owns it; its id is read before Retire calls Clear
    // on it.
    if (view_) view_->UnlinkCharacterWithId(enemy->CharId());
    Retire(std::move(corpse));
  }
}

void FightViewLogic::Retire(Fighter fighter) {
  fighter.logic->Clear();
  retired_.push_back(std::move(fighter));
}

void FightViewLogic::RetireAll() {
  // Each list is emptied before its fighters are cleared, so IsInFight no longer finds them and
  // what they report of themselves goes unheard.
  for (Fighter& fighter : std::exchange(players_, {})) Retire(std::move(fighter));
  for (Fighter& fighter : std::exchange(enemies_, {})) Retire(std::move(fighter));
  nextCharId_ = 1;
}

void FightViewLogic::RecycleRetired() {
  for (Fighter& fighter : retired_) {
    (fighter.isPlayer ? heroLogicCache_ : enemyLogicCache_).Add(std::move(fighter.logic));
    // Only the infos of monsters are kept for reuse, and this test is what makes the downcast
    // valid; a hero's info dies with retired_.clear().
    if (!fighter.info->GetMonsterChar()) continue;
    enemyCharInfoCache_.Add(
        std::unique_ptr<FightMonsterCharacterInfo>(static_cast<FightMonsterCharacterInfo*>(fighter.info.release())));
  }
  retired_.clear();
}

void FightViewLogic::OnCharStateChanged(CharLogic& character, CharState prevState) {
  if (!IsInFight(character)) return;
  onCharStateChanged.Fire(character, prevState);
}

void FightViewLogic::OnCharHpChanged(CharLogic& character, int64_t delta) {
  if (IsInFight(character)) onCharHpChanged.Fire(character, delta);
}

void FightViewLogic::OnPrepareAttack(CharLogic& attacker, CharLogic* victim) {
  if (IsInFight(attacker)) onPrepareAttack.Fire(attacker, victim);
}

void FightViewLogic::OnAttack(CharLogic& attacker, CharLogic& victim, const AttackInfo& attack) {
  // The victim decides here: a blow from an attacker that has left the fight is still reported.
  if (IsInFight(victim)) onCharAttack.Fire(attacker, victim, attack);
}

void FightViewLogic::OnActionSpeedChanged(CharLogic& character) {
  if (IsInFight(character)) onActionSpeedChanged.Fire(character);
}

bool FightViewLogic::CanAttack(const CharLogic& character, CharState attackState) const {
  if (state_ != FightViewLogicState::Fighting || character.IsDead()) return false;
  // CanCharAttack is optional and can only refuse: it cannot allow an attack that the other
  // conditions forbid.
  if (CanCharAttack && !CanCharAttack(character, attackState)) return false;
  return IsAnyAlive(!character.IsPlayer());
}

CharLogic* FightViewLogic::FindAttackTarget(const CharLogic& character) const {
  for (const Fighter& opponent : Side(!character.IsPlayer())) {
    // The first match in the list wins, which is the one created earliest. An opponent at 0 hp
    // that does not count as dead yet is passed over.
    if (!opponent.logic->IsDead() && opponent.logic->Hp() > 0) return opponent.logic.get();
  }
  return nullptr;
}

const Const_Values& FightViewLogic::Limits() const { return services_.Config.ConstValues(); }

}  // namespace morvane

/*
 * Feeds a fight with enemies from the selected rows. BuildMonsterList expands one sub-stage into
 * shuffled waves, Update releases one whenever no enemy lives, and CreateEnemy builds each
 * monster. All progress sits in now_, which PrepareGameStart resets before it fills the first
 * list.
 */
#include "fight/waves/FightViewLogicData.h"

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "frame/util/RandomUtil.h"

namespace morvane {

namespace {

constexpr float kSecondMonsterAhead = 1.5f;
constexpr float kSecondMonsterAside = -0.5f;
// Lets a gold dungeon's second monster hit from its place in the second rank.
constexpr float kGoldSecondMonsterReach = 2.0f;

}  // namespace

FightViewLogicData::FightViewLogicData(FightViewLogic& game) : game_(game) {
  game.onGameStateChanged.Subscribe(this, [this](FightViewLogicState prevState) { OnGameStateChanged(prevState); });
}

void FightViewLogicData::PrepareGameStart(const EnterDungeonInfo& dungeon) {
  DoCleanup();
  now_.isGoldDungeon = dungeon.DungeonId == DungeonIds::GoldDungeon;
  now_.rows = DungeonMonsterConfigBuilder::Build(game_.Services().Config, dungeon);
  now_.stage = dungeon.Stage;
  BuildMonsterList();
  if (dungeon.DungeonId == DungeonIds::BossDungeon) SkipBeatenWaves(dungeon.CurrentEnemyIndex);
  BuildStageMiniMapInfo();
}

void FightViewLogicData::Update() {
  const auto isFighting = [this] { return game_.GameState() == FightViewLogicState::Fighting; };
  if (!isFighting() || game_.IsAnyAlive(false)) return;
  if (now_.nextWave == now_.waves.size()) BuildMonsterList();
  // Building the list can end the dungeon or start a stage change, so the state is read again. The
  // list can also be empty, when the rows have no monsters; the next step then tries the following
  // sub-stage.
  if (!isFighting() || now_.nextWave == now_.waves.size()) return;

  const Row& row = *now_.waves[now_.nextWave++];
  CreateEnemy(row, false);
  if (row.Monster2Id > 0 && isFighting()) CreateEnemy(row, true);
  now_.nextEnemyPosition += Const_Values::EnemySpacing;
}

void FightViewLogicData::OnGameStateChanged(FightViewLogicState prevState) {
  // Acts on leaving the stage change: hero and enemies return to their start positions together,
  // which keeps their distance right.
  if (prevState != FightViewLogicState::StageChange) return;
  if (CharLogic* hero = game_.Hero()) hero->SetPosition(Const_Values::PlayerStartPosition);
  now_.nextEnemyPosition = Const_Values::EnemyStartPosition;
}

void FightViewLogicData::BuildMonsterList() {
  now_.waves.clear();
  now_.nextWave = 0;
  if (now_.nextRow == now_.rows.size()) {
    game_.EndFinalStage();
    return;
  }

  const size_t firstRow = now_.nextRow;
  const Row& first = *now_.rows[firstRow];
  // Stops at the first row of another sub-stage, so the rows of one sub-stage must be adjacent in
  // the table. The first row matches itself, so each call moves nextRow on.
  for (; now_.nextRow < now_.rows.size(); ++now_.nextRow) {
    const Row* row = now_.rows[now_.nextRow];
    if (row->Stage != first.Stage || row->SubStage != first.SubStage) break;
    // One entry per wave. A negative count would turn into a huge size without the max.
    now_.waves.insert(now_.waves.end(), std::max(row->MonsterCount, 0), row);
  }
  RandomUtil::Shuffle(now_.waves);

  if (first.Stage == now_.stage) {
    if (first.SubStage != now_.stageStartSubStage) game_.StartChangeSubStage(first.SubStage);
    return;
  }
  now_.stageStartRow = firstRow;
  now_.stageStartSubStage = first.SubStage;
  // The normal dungeon starts with stage -1, so its first stage is entered silently; going from 1
  // to 2 announces a change.
  if (std::exchange(now_.stage, first.Stage) > 0) {
    BuildStageMiniMapInfo();
    game_.StartChangeStage();
  }
}

void FightViewLogicData::SkipBeatenWaves(int monstersKilled) {
  while (now_.nextWave < now_.waves.size() || now_.nextRow < now_.rows.size()) {
    if (now_.nextWave == now_.waves.size()) {
      BuildMonsterList();
      continue;
    }
    const int monsters = MonstersPerWave(*now_.waves[now_.nextWave]);
    // Waves are skipped whole: with 3 kills and waves of two, one wave is skipped and the second
    // is fought again in full.
    if (now_.skippedMonsters + monsters > monstersKilled) return;
    now_.skippedMonsters += monsters;
    ++now_.nextWave;
  }
}

void FightViewLogicData::BuildStageMiniMapInfo() {
  const auto isOfStage = [this](size_t row) { return row < now_.rows.size() && now_.rows[row]->Stage == now_.stage; };
  if (!isOfStage(now_.stageStartRow)) return;
  FightStageMiniMapInfo& map = now_.miniMap;
  // The old boss moves to the previous slot before the search, so a stage without a boss keeps 0.
  map.PreBossMonsterResID = std::exchange(map.BossMonsterResID, 0);
  map.StageIndex = now_.stage;
  map.MonsterCount = 0;
  for (size_t index = now_.stageStartRow; isOfStage(index); ++index) {
    const Row& row = *now_.rows[index];
    map.MonsterCount += row.MonsterCount * MonstersPerWave(row);
    if (row.TypeMonster != FightCharacterType::BossMonster) continue;
    if (const auto* boss = game_.Services().Config.GetMonsterConfigWithId(row.MonsterId))
      map.BossMonsterResID = boss->ResId;
  }
  // Adds the whole stage, so this must run once per stage.
  map.MonsterNumAccumulated += map.MonsterCount;
}

void FightViewLogicData::CreateEnemy(const Row& row, bool isSecond) {
  const auto* config = game_.Services().Config.GetMonsterConfigWithId(isSecond ? row.Monster2Id : row.MonsterId);
  if (!config) return;
  int level = isSecond ? row.Monster2Level : row.monsterLevel;
  if (now_.isGoldDungeon && game_.Hero()) level = game_.Hero()->CharFightInfo().Level;

  std::unique_ptr<FightMonsterCharacterInfo> info = game_.AllocateFightMonsterInfo();
  info->UpdateFromCharacterConfigData(*config);
  info->UpdateFromDungeonMonsterConfig(row, level, isSecond ? row.Monster2TypePos : row.TypeMonster);
  // The offset and reach go between the first step, which would wipe them, and BuildForFightData,
  // which reads the reach.
  if (isSecond) info->PositionOffset = {kSecondMonsterAhead, kSecondMonsterAside};
  if (isSecond && now_.isGoldDungeon) info->ExtraAttackDistance = kGoldSecondMonsterReach;
  info->BuildForFightData();
  // Computed before the call, since info may already be moved from while the other arguments are
  // evaluated.
  const float position = now_.nextEnemyPosition + info->PositionOffset.x;
  game_.CreateCharacter(false, std::move(info), position);
}

}  // namespace morvane

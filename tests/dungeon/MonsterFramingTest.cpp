#include <gtest/gtest.h>

#include <algorithm>

#include "config/ConfigLookups.h"
#include "config/characters/CharacterConfigs.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightView.h"
#include "engine/base/Files.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/host/Window.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/RigPlayer.h"
#include "engine/world/WorldGraphic.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

// The shipped rigs, pictures and configuration, loaded in a window that shows nothing.
class MonsterFramingTest : public testing::Test {
 protected:
  Window window{WindowOptions{.width = 64, .height = 64, .headless = true}};
  SpriteLibrary sprites;
  RigLibrary rigs{AssetRoot(), sprites};
  const ConfigLookups& config = ShippedConfig();
};

// The hero stops at its reach from the monster it fights and the camera looks a little ahead of it, so in the
// narrowest field (as wide as the design's height) the room behind a monster is short. Every monster of the shipped
// content, at its own scale and facing the hero that reaches furthest, stands whole within it.
TEST_F(MonsterFramingTest, EveryMonsterStandsWholeInTheNarrowestViewWhereTheHeroFightsIt) {
  float reach = 0;
  config.ForEachHeroChar([&](const HeroCharacterConfig& hero) { reach = std::max(reach, hero.Stats.AttackDistance); });
  ASSERT_GT(reach, 0);
  const float halfWidth = FightView::kHalfHeight * 720 / FightView::kDesignHeight;
  const float viewRight = FightView::kLookAhead + halfWidth;
  ASSERT_GT(config.MonsterConfigCount(), 0);
  for (int i = 0; i < config.MonsterConfigCount(); ++i) {
    const MonsterCharConfig& monster = *config.GetAtMonsterConfig(i);
    const Rig* rig = rigs.Find(FormatText("fight/monsters/{0:000}", monster.ResId));
    ASSERT_NE(rig, nullptr) << monster.Id;
    RigPlayer player;
    player.SetRig(rig);
    // Turned round to face the hero, the left of its picture is the right of the field.
    const float behind =
        -player.RestBounds().x * FightCharControl::kModelScale * monster.Stats.ModelScale / kPixelsPerUnit;
    EXPECT_LE(reach + behind, viewRight) << monster.Name << " (" << monster.Id << ") at scale "
                                         << monster.Stats.ModelScale;
  }
}

// A monster that falls stays where it stood: its head never swings forward onto the hero that faced it. Its
// picture faces the hero along +x.
TEST_F(MonsterFramingTest, AFallingMonsterNeverThrowsItsHeadForwardOntoTheHero) {
  for (int i = 0; i < config.MonsterConfigCount(); ++i) {
    const MonsterCharConfig& monster = *config.GetAtMonsterConfig(i);
    const Rig* rig = rigs.Find(FormatText("fight/monsters/{0:000}", monster.ResId));
    ASSERT_NE(rig, nullptr) << monster.Id;
    RigPlayer player;
    player.SetRig(rig);
    player.Play("idle", true);
    player.Advance(0);
    const std::optional<Affine> rest = player.Bone("head");
    if (!rest) continue;
    const float restX = rest->Apply({0, 0}).x;
    const float margin = 0.1f * player.RestBounds().width;
    player.Play("death");
    float furthest = restX;
    for (float t = 0; t < 1.2f; t += 0.05f) {
      player.Advance(0.05f);
      furthest = std::max(furthest, player.Bone("head")->Apply({0, 0}).x);
    }
    EXPECT_LE(furthest, restX + margin) << monster.Name << " (" << monster.Id << ")";
  }
}

// How far a monster's picture reaches above its feet in the field, at its own scale.
float StandingHeight(RigLibrary& rigs, const MonsterCharConfig& monster) {
  const Rig* rig = rigs.Find(FormatText("fight/monsters/{0:000}", monster.ResId));
  if (!rig) return 0;
  RigPlayer player;
  player.SetRig(rig);
  return -player.RestBounds().y * FightCharControl::kModelScale * monster.Stats.ModelScale / kPixelsPerUnit;
}

// A boss towers over the monsters that lead up to it: a head and more above the tallest of them.
TEST_F(MonsterFramingTest, EveryBossStandsWellAboveTheMonstersOfItsDungeon) {
  int bosses = 0;
  for (int stage = 1;; ++stage) {
    const std::optional<BossDungeonFightInfo> fight = config.BossDungeonFightStageConfig().FindFightConfig(stage);
    if (!fight) break;
    const MonsterCharConfig* boss = config.GetMonsterConfigWithId(fight->CharResID);
    ASSERT_NE(boss, nullptr) << "boss stage " << stage;
    ++bosses;
    float tallest = 0;
    std::string tallestName;
    for (const BossDungeonMonsterConfig& wave : config.BossDungeonMonsterConfigs()) {
      if (wave.BossStageNumber != stage) continue;
      for (int id : {wave.MonsterId, wave.Monster2Id}) {
        const MonsterCharConfig* monster = id == fight->CharResID ? nullptr : config.GetMonsterConfigWithId(id);
        if (monster && StandingHeight(rigs, *monster) > tallest) {
          tallest = StandingHeight(rigs, *monster);
          tallestName = monster->Name;
        }
      }
    }
    ASSERT_GT(tallest, 0) << boss->Name;
    EXPECT_GE(StandingHeight(rigs, *boss), 1.25f * tallest)
        << boss->Name << " beside " << tallestName << " at scale " << boss->Stats.ModelScale;
  }
  EXPECT_EQ(bosses, 8);
}

}  // namespace
}  // namespace morvane

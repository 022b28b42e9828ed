#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "config/ConfigLookups.h"
#include "config/characters/CharacterConfigs.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightView.h"
#include "engine/base/Files.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Sprite.h"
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

// The pictures' pixels, rasterised once each.
using Rasters = std::map<const Sprite*, Bitmap>;

// What a pose covers in the field: the cells of a fine grid, in world units with x along the lane and y up from the
// ground, that its opaque pixels fall into.
class Cover {
 public:
  static constexpr float kCell = 0.02f;

  using Cell = std::pair<int, int>;

  explicit Cover(Rasters& rasters) : rasters_(&rasters) {}

  // Adds the parts that `keep` accepts, for a rig standing at `feet` whose picture faces along `facing` (+1 or -1)
  // at `scale` world units to a picture pixel.
  template <typename Keep>
  void Add(const RigPlayer& player, Vec2 feet, float facing, float scale, Keep keep) {
    player.ForEachPart([&](const RigSlot& slot, const Sprite& sprite, const Affine& placement, Color color) {
      if (slot.additive || color.a < 0.5f || !keep(slot)) return;
      const Bitmap& bitmap = Raster(sprite);
      const Rect around = sprite.AroundPivot();
      const Vec2 step{around.width / static_cast<float>(bitmap.width),
                      around.height / static_cast<float>(bitmap.height)};
      for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
          if (bitmap.pixels[static_cast<size_t>(y * bitmap.width + x)].a < kOpaque) continue;
          const Vec2 at = placement.Apply(
              {around.x + (static_cast<float>(x) + 0.5f) * step.x, around.y + (static_cast<float>(y) + 0.5f) * step.y});
          Add({feet.x + facing * at.x * scale, feet.y - at.y * scale});
        }
      }
    });
  }
  void Add(Vec2 world) { cells_.insert(CellAt(world)); }
  void AddRect(const Rect& world) {
    for (float y = world.y; y < world.Max().y; y += kCell) {
      for (float x = world.x; x < world.Max().x; x += kCell) Add({x, y});
    }
  }

  int Size() const { return static_cast<int>(cells_.size()); }
  int Shared(const Cover& other) const {
    int shared = 0;
    for (const Cell& cell : cells_) shared += other.cells_.contains(cell);
    return shared;
  }
  // The height of the bottom of what it covers.
  float Bottom() const {
    int bottom = 0;
    for (const Cell& cell : cells_) bottom = std::min(bottom, cell.second);
    return static_cast<float>(bottom) * kCell;
  }
  // The height of the top of what it covers.
  float Top() const {
    int top = 0;
    for (const Cell& cell : cells_) top = std::max(top, cell.second);
    return static_cast<float>(top + 1) * kCell;
  }

 private:
  static constexpr uint8_t kOpaque = 128;
  // Two picture pixels to a raster pixel: finer than a cell at every fighter's scale.
  static constexpr float kRasterScale = 0.5f;

  static Cell CellAt(Vec2 world) { return {FloorToInt(world.x / kCell), FloorToInt(world.y / kCell)}; }
  const Bitmap& Raster(const Sprite& sprite) {
    auto found = rasters_->find(&sprite);
    if (found == rasters_->end()) found = rasters_->emplace(&sprite, Bitmap::FromSprite(sprite, kRasterScale)).first;
    return found->second;
  }

  Rasters* rasters_;
  std::set<Cell> cells_;
};

// Where the hero stops to strike a monster, the monster keeps its reach in front of it: whether it waits or strikes,
// its head, body and limbs cover next to nothing of the hero's body or of the level and bar that hang over the hero's
// head. The weapons on both sides are left out, since a blow crosses the other fighter, except that a waiting
// monster holds its weapon clear of the bar too. Every hero is tried at its own reach, against every monster at its
// own scale.
TEST_F(MonsterFramingTest, AMonsterAtItsStrikePositionKeepsClearOfTheHerosBodyAndBar) {
  // Where the level and the bar hang over a hero, in world units: across from its feet, and up from the top of its
  // head.
  constexpr float kBarLeft = -0.45f, kBarRight = 0.55f, kBarBottom = 0.03f, kBarHeight = 0.17f;
  // The share of the hero's body, or of its bar, that a monster may cover at its edges.
  constexpr float kMargin = 0.03f;
  constexpr float kStep = 0.05f;
  struct Hero {
    int id;
    float reach;
    Cover body, bar;
  };
  Rasters rasters;
  std::vector<Hero> heroes;
  config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    const Rig* rig = rigs.Find(FormatText("fight/heroes/{0:000}", hero.UniqNumber));
    ASSERT_NE(rig, nullptr) << hero.UniqNumber;
    RigPlayer player;
    player.SetRig(rig);
    player.Play("idle", true);
    player.Advance(0);
    Hero& placed =
        heroes.emplace_back(Hero{hero.UniqNumber, hero.Stats.AttackDistance, Cover(rasters), Cover(rasters)});
    const float scale = FightCharControl::kModelScale * hero.Stats.ModelScale / kPixelsPerUnit;
    const Vec2 feet{-placed.reach, 0};
    placed.body.Add(player, feet, 1, scale,
                    [rig](const RigSlot& slot) { return slot.bone != rig->FindBone("weapon1"); });
    placed.bar.AddRect({feet.x + kBarLeft, placed.body.Top() + kBarBottom, kBarRight - kBarLeft, kBarHeight});
  });
  ASSERT_FALSE(heroes.empty());
  for (int i = 0; i < config.MonsterConfigCount(); ++i) {
    const MonsterCharConfig& monster = *config.GetAtMonsterConfig(i);
    const Rig* rig = rigs.Find(FormatText("fight/monsters/{0:000}", monster.ResId));
    ASSERT_NE(rig, nullptr) << monster.Id;
    const float scale = FightCharControl::kModelScale * monster.Stats.ModelScale / kPixelsPerUnit;
    // The worst share of each hero's body and bar that it covers, and when.
    struct Worst {
      float share = 0;
      std::string when;
    };
    std::map<std::pair<int, bool>, Worst> worst;
    const int weapon = rig->FindBone("weapon1");
    RigPlayer player;
    player.SetRig(rig);
    for (const char* motion : {"idle", "attack"}) {
      player.Play(motion, true);
      player.Advance(0);
      for (float t = 0; t < player.Track()->Length(); t += kStep) {
        // Waiting, it holds its weapon clear of the hero's bar as well.
        const bool idle = motion == std::string_view("idle");
        Cover pose(rasters), held(rasters);
        pose.Add(player, {0, 0}, -1, scale, [weapon](const RigSlot& slot) { return slot.bone != weapon; });
        held.Add(player, {0, 0}, -1, scale, [&](const RigSlot& slot) { return idle || slot.bone != weapon; });
        for (const Hero& hero : heroes) {
          for (const bool bar : {false, true}) {
            const Cover& part = bar ? hero.bar : hero.body;
            const float share = static_cast<float>((bar ? held : pose).Shared(part)) / static_cast<float>(part.Size());
            Worst& was = worst[{hero.id, bar}];
            if (share > was.share) was = {share, FormatText("{0} at {1:0.00} s", motion, t)};
          }
        }
        player.Advance(kStep);
      }
    }
    for (const auto& [what, was] : worst) {
      EXPECT_LE(was.share, kMargin) << monster.Name << " (" << monster.Id << ") covers hero " << what.first << "'s "
                                    << (what.second ? "bar" : "body") << " in its " << was.when;
    }
  }
}

// A weapon is held above the ground whatever its bearer does short of falling: no blade or haft sinks through the
// ground line under the fighters' feet. Every monster, at its own scale.
TEST_F(MonsterFramingTest, EveryMonsterHoldsItsWeaponAboveTheGround) {
  // A little below the feet lies the ground's own lit edge.
  constexpr float kSink = 0.04f;
  struct Fighter {
    std::string name, path;
    float modelScale;
  };
  std::vector<Fighter> fighters;
  for (int i = 0; i < config.MonsterConfigCount(); ++i) {
    const MonsterCharConfig& monster = *config.GetAtMonsterConfig(i);
    fighters.push_back({FormatText("{0} ({1})", monster.Name, monster.Id),
                        FormatText("fight/monsters/{0:000}", monster.ResId), monster.Stats.ModelScale});
  }
  Rasters rasters;
  for (const Fighter& fighter : fighters) {
    const Rig* rig = rigs.Find(fighter.path);
    ASSERT_NE(rig, nullptr) << fighter.name;
    const int weapon = rig->FindBone("weapon1");
    const float scale = FightCharControl::kModelScale * fighter.modelScale / kPixelsPerUnit;
    RigPlayer player;
    player.SetRig(rig);
    float lowest = 0;
    std::string when;
    for (const RigAnimation& motion : rig->animations) {
      if (motion.name == "death") continue;
      player.Play(motion.name, true);
      player.Advance(0);
      for (float t = 0; t < motion.length; t += 0.05f) {
        Cover held(rasters);
        held.Add(player, {0, 0}, 1, scale, [weapon](const RigSlot& slot) { return slot.bone == weapon; });
        if (held.Size() > 0 && held.Bottom() < lowest) {
          lowest = held.Bottom();
          when = FormatText("{0} at {1:0.00} s", motion.name, t);
        }
        player.Advance(0.05f);
      }
    }
    EXPECT_GE(lowest, -kSink) << fighter.name << " sinks its weapon " << -lowest << " below the ground in its " << when;
  }
}

}  // namespace
}  // namespace morvane

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "config/ConfigLookups.h"
#include "config/characters/CharacterConfigs.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/fight/CharStatusUI.h"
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
#include "frame/layout/Theme.h"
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

  // Field units to a picture pixel of the monster, at its own scale.
  static float ScaleOf(const MonsterCharConfig& monster) {
    return FightCharControl::kModelScale * monster.Stats.ModelScale / kPixelsPerUnit;
  }

  // How far a monster's picture reaches above its feet in the field, at its own scale; 0 without its rig.
  float StandingHeight(const MonsterCharConfig& monster) {
    const Rig* rig = rigs.Find(FormatText("fight/monsters/{0:000}", monster.ResId));
    if (!rig) return 0;
    RigPlayer player;
    player.SetRig(rig);
    return -player.RestBounds().y * ScaleOf(monster);
  }

  // Calls `visit(monster, rig)` for every monster of the shipped content, in the configuration's order. A monster
  // without its rig, or a fatal failure within `visit`, fails here and ends the walk; wrap the call in
  // ASSERT_NO_FATAL_FAILURE to end the test with it.
  template <typename Visit>
  void ForEachMonster(Visit visit) {
    ASSERT_GT(config.MonsterConfigCount(), 0);
    for (int i = 0; i < config.MonsterConfigCount(); ++i) {
      const MonsterCharConfig& monster = *config.GetAtMonsterConfig(i);
      const Rig* rig = rigs.Find(FormatText("fight/monsters/{0:000}", monster.ResId));
      ASSERT_NE(rig, nullptr) << monster.Name << " (" << monster.Id << ")";
      ASSERT_NO_FATAL_FAILURE(visit(monster, *rig)) << monster.Name << " (" << monster.Id << ")";
    }
  }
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
  ForEachMonster([&](const MonsterCharConfig& monster, const Rig& rig) {
    RigPlayer player;
    player.SetRig(&rig);
    // Turned round to face the hero, the left of its picture is the right of the field.
    const float behind = -player.RestBounds().x * ScaleOf(monster);
    EXPECT_LE(reach + behind, viewRight) << monster.Name << " (" << monster.Id << ") at scale "
                                         << monster.Stats.ModelScale;
  });
}

// A monster that falls stays where it stood: its head never swings forward onto the hero that faced it. Its
// picture faces the hero along +x.
TEST_F(MonsterFramingTest, AFallingMonsterNeverThrowsItsHeadForwardOntoTheHero) {
  ForEachMonster([&](const MonsterCharConfig& monster, const Rig& rig) {
    RigPlayer player;
    player.SetRig(&rig);
    player.Play("idle", true);
    player.Advance(0);
    const std::optional<Affine> rest = player.Bone("head");
    if (!rest) return;
    const float restX = rest->Apply({0, 0}).x;
    const float margin = 0.1f * player.RestBounds().width;
    player.Play("death");
    float furthest = restX;
    for (float t = 0; t < 1.2f; t += 0.05f) {
      player.Advance(0.05f);
      furthest = std::max(furthest, player.Bone("head")->Apply({0, 0}).x);
    }
    EXPECT_LE(furthest, restX + margin) << monster.Name << " (" << monster.Id << ")";
  });
}

// The top of the middle of the pictures that hang on a rig's head and the bones below it, in its pixels (y down),
// through a motion; nothing for a rig that draws its head with its body. A fifth in from each picture's edges, since
// each leaves room round its drawing for outlines and swings.
std::optional<float> FaceTop(RigPlayer& player, std::string_view motion) {
  constexpr float kFaceInset = 0.2f;
  const Rig& rig = *player.GetRig();
  const int head = rig.FindBone("head");
  std::optional<float> top;
  player.Play(motion);
  player.crossFadeSeconds = 0;
  for (float t = 0; t <= player.Track()->Length(); t += 0.02f, player.Advance(0.02f)) {
    for (const RigSlot& slot : rig.slots) {
      int bone = slot.bone;
      while (bone >= 0 && bone != head) bone = rig.bones[static_cast<size_t>(bone)].parent;
      if (bone != head || !slot.sprite) continue;
      const Rect part = (*player.Bone(rig.bones[static_cast<size_t>(slot.bone)].name) * slot.offset)
                            .Bounds(slot.sprite->AroundPivot());
      const float face = part.y + kFaceInset * part.height;
      top = std::min(top.value_or(face), face);
    }
  }
  return top;
}

// The field's buttons keep clear of the heads of the monsters as they wait, the tallest boss's too. Striking, a
// monster keeps its face below the highest of those, so that they keep clear of it then as well. In world units
// above the feet, each at its own scale.
TEST_F(MonsterFramingTest, NoMonsterRaisesItsFaceInItsStrikeAboveTheTallestWaitingFace) {
  constexpr float kMargin = 0.02f;
  std::vector<std::pair<const MonsterCharConfig*, float>> strikes;
  float tallest = 0;
  ASSERT_NO_FATAL_FAILURE(ForEachMonster([&](const MonsterCharConfig& monster, const Rig& rig) {
    RigPlayer player;
    player.SetRig(&rig);
    const std::optional<float> waiting = FaceTop(player, "idle");
    if (!waiting) return;
    tallest = std::max(tallest, -*waiting * ScaleOf(monster));
    strikes.emplace_back(&monster, -*FaceTop(player, "attack") * ScaleOf(monster));
  }));
  ASSERT_GT(tallest, 0);
  for (const auto& [monster, top] : strikes) {
    EXPECT_LE(top, tallest + kMargin) << monster->Name << " (" << monster->Id << ")";
  }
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
        if (monster && StandingHeight(*monster) > tallest) {
          tallest = StandingHeight(*monster);
          tallestName = monster->Name;
        }
      }
    }
    ASSERT_GT(tallest, 0) << boss->Name;
    EXPECT_GE(StandingHeight(*boss), 1.25f * tallest)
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

  // A cover `within` a region keeps only the cells that it shares with the region's box of cells: enough to tell
  // what it shares with covers inside the region, and quicker to gather.
  explicit Cover(Rasters& rasters, std::optional<std::pair<Cell, Cell>> within = {})
      : rasters_(&rasters), within_(within) {}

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
      // A part drawn larger than its picture is sampled more finely, so that it leaves no cell out.
      const Vec2 origin = placement.Apply({0, 0});
      const auto pieces = [&](Vec2 along) {
        const Vec2 world = (placement.Apply(along) - origin) * scale;
        return std::max(1, static_cast<int>(std::ceil(std::hypot(world.x, world.y) / kCell)));
      };
      const int across = pieces({step.x, 0}), down = pieces({0, step.y});
      for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
          if (bitmap.pixels[static_cast<size_t>(y * bitmap.width + x)].a < kOpaque) continue;
          for (int j = 0; j < down; ++j) {
            for (int i = 0; i < across; ++i) {
              const Vec2 at = placement.Apply(
                  {around.x +
                       (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / static_cast<float>(across)) * step.x,
                   around.y +
                       (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / static_cast<float>(down)) * step.y});
              Add({feet.x + facing * at.x * scale, feet.y - at.y * scale});
            }
          }
        }
      }
    });
  }
  void Add(Vec2 world) {
    const Cell cell = CellAt(world);
    if (within_ && (cell.first < within_->first.first || cell.first > within_->second.first ||
                    cell.second < within_->first.second || cell.second > within_->second.second)) {
      return;
    }
    cells_.push_back(cell);
    sorted_ = false;
  }
  void AddRect(const Rect& world) {
    for (float y = world.y; y < world.Max().y; y += kCell) {
      for (float x = world.x; x < world.Max().x; x += kCell) Add({x, y});
    }
  }

  int Size() const { return static_cast<int>(Cells().size()); }
  // The least and the greatest cell along each axis of this and `other`; of this alone when `other` is empty.
  std::pair<Cell, Cell> Box(std::optional<std::pair<Cell, Cell>> other = {}) const {
    std::pair<Cell, Cell> box = other.value_or(std::pair{Cells().front(), Cells().front()});
    for (const Cell& cell : Cells()) {
      box.first = {std::min(box.first.first, cell.first), std::min(box.first.second, cell.second)};
      box.second = {std::max(box.second.first, cell.first), std::max(box.second.second, cell.second)};
    }
    return box;
  }
  int Shared(const Cover& other) const {
    int shared = 0;
    const std::vector<Cell>& mine = Cells();
    const std::vector<Cell>& theirs = other.Cells();
    for (auto a = mine.begin(), b = theirs.begin(); a != mine.end() && b != theirs.end();) {
      if (*a < *b) {
        ++a;
      } else if (*b < *a) {
        ++b;
      } else {
        ++shared, ++a, ++b;
      }
    }
    return shared;
  }
  // The height of the bottom of what it covers.
  float Bottom() const {
    int bottom = 0;
    for (const Cell& cell : Cells()) bottom = std::min(bottom, cell.second);
    return static_cast<float>(bottom) * kCell;
  }
  // The height of the top of what it covers.
  float Top() const {
    int top = 0;
    for (const Cell& cell : Cells()) top = std::max(top, cell.second);
    return static_cast<float>(top + 1) * kCell;
  }

 private:
  static constexpr uint8_t kOpaque = 128;
  // Two picture pixels to a raster pixel: finer than a cell at every fighter's scale.
  static constexpr float kRasterScale = 0.5f;

  const std::vector<Cell>& Cells() const {
    if (!sorted_) {
      std::ranges::sort(cells_);
      cells_.erase(std::unique(cells_.begin(), cells_.end()), cells_.end());
      sorted_ = true;
    }
    return cells_;
  }
  static Cell CellAt(Vec2 world) { return {FloorToInt(world.x / kCell), FloorToInt(world.y / kCell)}; }
  const Bitmap& Raster(const Sprite& sprite) {
    auto found = rasters_->find(&sprite);
    if (found == rasters_->end()) found = rasters_->emplace(&sprite, Bitmap::FromSprite(sprite, kRasterScale)).first;
    return found->second;
  }

  Rasters* rasters_;
  std::optional<std::pair<Cell, Cell>> within_;
  // Each cell once, in order, when sorted_; added to in any order and with repeats, and put in order when read.
  mutable std::vector<Cell> cells_;
  mutable bool sorted_ = true;
};

// The bones of a monster's blow: `weapon1` and the drawn limb that its attack turns furthest (the scythe, the claw,
// the neck that carries the jaws), with every bone that hangs from them. The root and the body are its mass, never its
// blow.
std::vector<bool> StrikingBones(const Rig& rig) {
  std::vector<bool> striking(rig.bones.size());
  const int body = rig.FindBone("body");
  int widest = -1;
  float widestSwing = 0;
  if (const RigAnimation* attack = rig.FindAnimation("attack")) {
    for (const RigTimeline& timeline : attack->timelines) {
      const auto drawn = [&](const RigSlot& slot) { return slot.bone == timeline.target; };
      if (timeline.property != RigTimeline::Property::Rotate || timeline.target == body) continue;
      if (std::ranges::none_of(rig.slots, drawn)) continue;
      if (rig.bones[static_cast<size_t>(timeline.target)].parent < 0) continue;
      auto [least, most] = std::ranges::minmax(timeline.keys, {}, [](const RigKey& key) { return key.value[0]; });
      if (most.value[0] - least.value[0] > widestSwing) {
        widestSwing = most.value[0] - least.value[0];
        widest = timeline.target;
      }
    }
  }
  for (size_t i = 0; i < rig.bones.size(); ++i) {
    const int parent = rig.bones[i].parent;
    const bool self = static_cast<int>(i) == widest || rig.bones[i].name == "weapon1";
    striking[i] = self || (parent >= 0 && striking[static_cast<size_t>(parent)]);
  }
  return striking;
}

// Where the level and the bar hang over a fighter whose head's bone lies at `head` (world units): the middle of the
// status widget over the head, the bar's row at its bottom, as the fight lays them out at the design's height.
Rect BarOver(Vec2 head) {
  // The level beside the bar, in canvas units: two digits in the small text.
  constexpr Vec2 kLevel{40, 26};
  constexpr float kPerUnit = FightView::kDesignHeight / (2 * FightView::kHalfHeight);
  const float row = std::max(FightView::kStatusBar.y, kLevel.y);
  const float height = FightView::kStatusSkillHeight + FightView::kStatusGap + row;
  const float width = kLevel.x + theme::kIconGap + FightView::kStatusBar.x;
  const Vec2 middle = head + Vec2{0, CharStatusUI::kAboveHead + CharStatusUI::kRaise / kPerUnit};
  return {middle.x - width / 2 / kPerUnit, middle.y - height / 2 / kPerUnit, width / kPerUnit, row / kPerUnit};
}

// The level's part of that row: its left end, the side away from the monster.
Rect LevelOver(Vec2 head) {
  constexpr float kLevelWidth = 40;
  constexpr float kPerUnit = FightView::kDesignHeight / (2 * FightView::kHalfHeight);
  const Rect bar = BarOver(head);
  return {bar.x, bar.y, kLevelWidth / kPerUnit, bar.height};
}

// Where the hero stops to strike a monster, what the player sees is a blow, not a shove. The monster's bulk (all but
// its blow, `StrikingBones`) covers next to nothing of the hero's body, or of the level and bar that the game hangs
// over the hero's head, whatever either of them does: waits, strikes or flinches. A boss's bulk keeps out of the
// field above the bar too. Its blow crosses the hero while it strikes, but waiting, flinching, and before and after
// the strike it is clear of the bar (and a boss's of the field above it); and a boss's blow reaches the hero as the
// attack lands. Every hero is tried at its own reach, against every monster at its own scale; a blow must reach the
// hero that stops closest.
TEST_F(MonsterFramingTest, AMonsterAtItsStrikePositionStrikesTheHeroWhileItsBulkKeepsClear) {
  // The top of the narrowest field above the fighters' feet, in world units.
  constexpr float kFieldTop = 2 * FightView::kHalfHeight * (1 - FightView::kGroundShare);
  // The share of each of the hero's parts that a monster may cover at its edges, and the share of the hero's body
  // that a boss's blow covers at least as it lands.
  constexpr float kMargin = 0.03f;
  constexpr float kLands = 0.05f;
  // So long around the attack event, a blow is landing.
  constexpr float kAroundHit = 0.1f;
  // How far past the hero's back the tip of a blow may reach as it lands, in world units.
  constexpr float kPastBack = 0.1f;
  constexpr float kStep = 0.05f;
  enum Part { kBody, kBar, kAbove, kParts };
  constexpr std::array<const char*, kParts> kPartNames{"body", "bar", "field above the bar"};
  struct Hero {
    int id;
    float reach;
    std::array<Cover, kParts> parts;
    // The level at the bar's left end, as the hero waits.
    Cover level;
  };
  Rasters rasters;
  std::vector<Hero> heroes;
  config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    const Rig* rig = rigs.Find(FormatText("fight/heroes/{0:000}", hero.UniqNumber));
    ASSERT_NE(rig, nullptr) << hero.UniqNumber;
    Hero& placed = heroes.emplace_back(Hero{
        hero.UniqNumber, hero.Stats.AttackDistance, {Cover(rasters), Cover(rasters), Cover(rasters)}, Cover(rasters)});
    const float scale = FightCharControl::kModelScale * hero.Stats.ModelScale / kPixelsPerUnit;
    const Vec2 feet{-placed.reach, 0};
    const int weapon = rig->FindBone("weapon1");
    RigPlayer player;
    player.SetRig(rig);
    // Its bar follows its head wherever its motions take it; its body is where a monster's blow finds it, waiting or
    // flinching (lunging, it strikes a monster that does not strike it back at once).
    for (const char* motion : {"idle", "attack", "damage"}) {
      player.Play(motion, true);
      player.Advance(0);
      for (float t = 0; t < player.Track()->Length(); t += kStep) {
        if (motion != std::string_view("attack")) {
          placed.parts[kBody].Add(player, feet, 1, scale,
                                  [weapon](const RigSlot& slot) { return slot.bone != weapon; });
        }
        const Vec2 head = player.Bone("head")->Apply({0, 0});
        const Rect bar = BarOver({feet.x + head.x * scale, -head.y * scale});
        placed.parts[kBar].AddRect(bar);
        if (placed.level.Size() == 0) placed.level.AddRect(LevelOver({feet.x + head.x * scale, -head.y * scale}));
        placed.parts[kAbove].AddRect({bar.x, bar.Max().y, bar.width, kFieldTop - bar.Max().y});
        player.Advance(kStep);
      }
    }
  });
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(heroes.empty());
  const Hero& closest = *std::ranges::min_element(heroes, {}, &Hero::reach);
  // Only what the heroes cover can be shared with them.
  std::optional<std::pair<Cover::Cell, Cover::Cell>> heroBox;
  for (const Hero& hero : heroes) {
    for (const Cover& part : hero.parts) {
      ASSERT_GT(part.Size(), 0) << "hero " << hero.id;
      heroBox = part.Box(heroBox);
    }
  }
  std::set<int> bosses;
  for (int stage = 1;; ++stage) {
    const std::optional<BossDungeonFightInfo> fight = config.BossDungeonFightStageConfig().FindFightConfig(stage);
    if (!fight) break;
    bosses.insert(fight->CharResID);
  }
  ASSERT_EQ(bosses.size(), 8u);
  ASSERT_NO_FATAL_FAILURE(ForEachMonster([&](const MonsterCharConfig& monster, const Rig& rig) {
    const float scale = ScaleOf(monster);
    const bool boss = bosses.contains(monster.Id);
    const std::vector<bool> striking = StrikingBones(rig);
    const RigAnimation* attack = rig.FindAnimation("attack");
    ASSERT_TRUE(attack && attack->events.size() == 1) << monster.Name;
    const float hit = attack->events[0].time;
    // The worst share that its bulk or its blow covers of each part of each hero, and when; and the most of the
    // closest hero's body that its blow covers as it lands.
    struct Worst {
      float share = 0;
      std::string when;
    };
    std::map<std::tuple<int, int, bool>, Worst> worst;
    float landed = 0;
    RigPlayer player;
    player.SetRig(&rig);
    for (const char* motion : {"idle", "attack", "damage"}) {
      const bool attacking = motion == std::string_view("attack");
      player.Play(motion, true);
      player.Advance(0);
      const float length = player.Track()->Length();
      for (float t = 0; t < length + kStep / 2; t += kStep) {
        Cover bulk(rasters, heroBox), blow(rasters, heroBox);
        bulk.Add(player, {0, 0}, -1, scale, [&](const RigSlot& slot) { return !striking[slot.bone]; });
        blow.Add(player, {0, 0}, -1, scale, [&](const RigSlot& slot) { return striking[slot.bone]; });
        const bool swinging = attacking && t > kStep / 2 && t < length - kStep / 2;
        const std::string when = FormatText("{0} at {1:0.00} s", motion, t);
        for (const Hero& hero : heroes) {
          for (int part = 0; part < kParts; ++part) {
            if (part == kAbove && !boss) continue;
            for (const bool isBlow : {false, true}) {
              if (isBlow && (swinging || part == kBody)) continue;
              const Cover& whose = hero.parts[static_cast<size_t>(part)];
              const float share =
                  static_cast<float>((isBlow ? blow : bulk).Shared(whose)) / static_cast<float>(whose.Size());
              Worst& was = worst[{hero.id, part, isBlow}];
              if (share > was.share) was = {share, when};
            }
          }
        }
        if (attacking && std::abs(t - hit) < kStep / 2 + 0.001f) {
          // As it lands the blow comes down onto the hero, reaching no further than his back, and not over his head
          // through the level beside his bar.
          Cover reach(rasters);
          reach.Add(player, {0, 0}, -1, scale, [&](const RigSlot& slot) { return striking[slot.bone]; });
          for (const Hero& hero : reach.Size() > 0 ? heroes : std::vector<Hero>{}) {
            // Counted in whole cells, so that a reach of just the limit is not failed by rounding.
            const int pastCells = hero.parts[kBody].Box().first.first - reach.Box().first.first;
            const float past = static_cast<float>(pastCells) * Cover::kCell;
            EXPECT_LE(static_cast<float>(reach.Shared(hero.level)) / static_cast<float>(hero.level.Size()), kMargin)
                << monster.Name << " (" << monster.Id << ")'s blow crosses hero " << hero.id << "'s level as it lands";
            EXPECT_LE(pastCells, static_cast<int>(std::lround(kPastBack / Cover::kCell)))
                << monster.Name << " (" << monster.Id << ")'s blow runs " << past << " past hero " << hero.id
                << "'s back as it lands";
          }
        }
        if (attacking && std::abs(t - hit) <= kAroundHit + 0.001f) {
          const Cover& body = closest.parts[kBody];
          landed = std::max(landed, static_cast<float>(blow.Shared(body)) / static_cast<float>(body.Size()));
        }
        player.Advance(kStep);
      }
    }
    for (const auto& [what, was] : worst) {
      const auto& [hero, part, isBlow] = what;
      EXPECT_LE(was.share, kMargin) << monster.Name << " (" << monster.Id << ")'s " << (isBlow ? "blow" : "bulk")
                                    << " covers hero " << hero << "'s " << kPartNames[static_cast<size_t>(part)]
                                    << " in its " << was.when;
    }
    if (boss) {
      EXPECT_GE(landed, kLands) << monster.Name << " (" << monster.Id << ")'s blow falls short of hero " << closest.id
                                << " as it lands";
    }
  }));
}

// How far below the ground line under the feet a rig's weapon reaches at worst, in world units at `scale`, through
// every motion short of falling (a hero's skills too), and when.
std::pair<float, std::string> LowestWeapon(Rasters& rasters, const Rig& rig, float scale) {
  const int weapon = rig.FindBone("weapon1");
  RigPlayer player;
  player.SetRig(&rig);
  float lowest = 0;
  std::string when;
  for (const RigAnimation& motion : rig.animations) {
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
  return {-lowest, when};
}

// A weapon is held above the ground whatever its bearer does short of falling: no blade or haft sinks through the
// ground line under the fighters' feet. Every monster and every hero, at its own scale.
TEST_F(MonsterFramingTest, EveryFighterHoldsItsWeaponAboveTheGround) {
  // A little below the feet lies the ground's own lit edge.
  constexpr float kSink = 0.04f;
  Rasters rasters;
  ForEachMonster([&](const MonsterCharConfig& monster, const Rig& rig) {
    const auto [sunk, when] = LowestWeapon(rasters, rig, ScaleOf(monster));
    EXPECT_LE(sunk, kSink) << monster.Name << " (" << monster.Id << ") sinks its weapon " << sunk
                           << " below the ground in its " << when;
  });
  int heroes = 0;
  config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
    const Rig* rig = rigs.Find(FormatText("fight/heroes/{0:000}", hero.UniqNumber));
    ASSERT_NE(rig, nullptr) << hero.UniqNumber;
    ++heroes;
    const auto [sunk, when] =
        LowestWeapon(rasters, *rig, FightCharControl::kModelScale * hero.Stats.ModelScale / kPixelsPerUnit);
    EXPECT_LE(sunk, kSink) << "hero " << hero.UniqNumber << " sinks its weapon " << sunk << " below the ground in its "
                           << when;
  });
  EXPECT_EQ(heroes, 4);
}

// A blow comes down onto the hero and follows through below, never back across the striker's own face: through its
// attack a monster's striking arm and weapon hide much of its face only in passing, as the blow swings over the top.
TEST_F(MonsterFramingTest, NoMonsterCarriesItsBlowAcrossItsOwnFace) {
  // The share of the face that counts as hidden, and how long in all the blow may hide it so.
  constexpr float kHidden = 0.3f;
  constexpr float kPassing = 0.1f;
  constexpr float kStep = 0.025f;
  Rasters rasters;
  ForEachMonster([&](const MonsterCharConfig& monster, const Rig& rig) {
    const int head = rig.FindBone("head");
    if (head < 0) return;
    const std::vector<bool> striking = StrikingBones(rig);
    const auto onHead = [&](const RigSlot& slot) {
      int bone = slot.bone;
      while (bone >= 0 && bone != head) bone = rig.bones[static_cast<size_t>(bone)].parent;
      return bone == head && !striking[static_cast<size_t>(slot.bone)];
    };
    const float scale = ScaleOf(monster);
    RigPlayer player;
    player.SetRig(&rig);
    player.crossFadeSeconds = 0;
    player.Play("attack");
    player.Advance(0);
    const float length = player.Track()->Length();
    float hidden = 0;
    std::string when;
    for (float t = 0; t < length; t += kStep) {
      Cover face(rasters), blow(rasters);
      face.Add(player, {0, 0}, 1, scale, onHead);
      blow.Add(player, {0, 0}, 1, scale, [&](const RigSlot& slot) { return striking[static_cast<size_t>(slot.bone)]; });
      if (face.Size() > 0 && static_cast<float>(blow.Shared(face)) > kHidden * static_cast<float>(face.Size())) {
        hidden += kStep;
        when += FormatText(" {0:0.000}", t);
      }
      player.Advance(kStep);
    }
    EXPECT_LE(hidden, kPassing + kStep / 2)
        << monster.Name << " (" << monster.Id << ") hides its face behind its blow for " << hidden
        << " s of its attack, at" << when;
  });
}

// An armed monster's blow comes over the top onto the hero: from its wind-up to the moment it lands, the hand that
// holds the weapon never swings back and down under the shoulder. Figures face along +x.
TEST_F(MonsterFramingTest, EveryArmedMonsterBringsItsBlowOverTheTop) {
  constexpr float kStep = 0.01f;
  ForEachMonster([&](const MonsterCharConfig& monster, const Rig& rig) {
    const int weapon = rig.FindBone("weapon1");
    const bool armed = std::ranges::any_of(rig.slots, [&](const RigSlot& slot) { return slot.bone == weapon; });
    const RigAnimation* attack = rig.FindAnimation("attack");
    if (!armed || rig.FindBone("armF") < 0 || rig.bones[static_cast<size_t>(weapon)].parent != rig.FindBone("armF"))
      return;
    ASSERT_TRUE(attack && attack->events.size() == 1);
    RigPlayer player;
    player.SetRig(&rig);
    player.crossFadeSeconds = 0;
    player.Play("attack");
    // The wind-up: the hand at its highest before the blow.
    float windUp = 0, highest = 0;
    for (float t = 0; t < attack->events[0].time; t += kStep, player.Advance(kStep)) {
      const float hand = player.Bone("weapon1")->Apply({0, 0}).y - player.Bone("armF")->Apply({0, 0}).y;
      if (hand < highest) highest = hand, windUp = t;
    }
    player.Play("attack");
    player.Advance(windUp);
    for (float t = windUp; t <= attack->events[0].time; t += kStep, player.Advance(kStep)) {
      const Vec2 hand = player.Bone("weapon1")->Apply({0, 0}) - player.Bone("armF")->Apply({0, 0});
      const bool under = hand.y > 0 && hand.x < 0;
      EXPECT_FALSE(under) << monster.Name << " (" << monster.Id << ") swings its hand back under its shoulder at "
                          << FormatText("{0:0.00} s", t);
      if (under) break;
    }
  });
}

}  // namespace
}  // namespace morvane

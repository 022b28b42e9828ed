#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "config/ConfigLookups.h"
#include "config/characters/CharacterConfigs.h"
#include "engine/base/Files.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/host/Window.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/RigPlayer.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

// True when the bone's scale timeline in the animation changes during the loop: the body swells and settles.
bool Breathes(const RigAnimation& idle, int bone) {
  for (const RigTimeline& timeline : idle.timelines) {
    if (timeline.property != RigTimeline::Property::Scale || timeline.target != bone) continue;
    const auto [low, high] =
        std::minmax_element(timeline.keys.begin(), timeline.keys.end(),
                            [](const RigKey& a, const RigKey& b) { return a.value[1] < b.value[1]; });
    if (high->value[1] - low->value[1] > 0.01f) return true;
  }
  return false;
}

// The fight drives every monster and boss through the same bones and motions: it moves "body", aims at "head" and
// "weapon1", waits for the one "attack" event of the attack to land the blow, and shows every picture of the rig.
TEST(MonsterRigTest, EveryMonsterHasTheBonesMotionsAndBlowTheFightNeedsAndBreathesInItsIdle) {
  Window window{WindowOptions{.width = 64, .height = 64, .headless = true}};
  SpriteLibrary sprites;
  RigLibrary rigs(AssetRoot(), sprites);
  const ConfigLookups& config = ShippedConfig();
  ASSERT_GT(config.MonsterConfigCount(), 0);
  for (int i = 0; i < config.MonsterConfigCount(); ++i) {
    const MonsterCharConfig& monster = *config.GetAtMonsterConfig(i);
    const std::string name = FormatText("{0} ({1})", monster.Name, monster.ResId);
    const Rig* rig = rigs.Find(FormatText("fight/monsters/{0:000}", monster.ResId));
    ASSERT_NE(rig, nullptr) << name;
    for (const char* bone : {"root", "body", "head", "weapon1"})
      EXPECT_GE(rig->FindBone(bone), 0) << name << " " << bone;
    for (const char* motion : {"idle", "run", "attack", "damage", "death", "win"}) {
      EXPECT_NE(rig->FindAnimation(motion), nullptr) << name << " " << motion;
    }
    for (const RigSlot& slot : rig->slots) EXPECT_NE(slot.sprite, nullptr) << name << " " << slot.name;
    if (const RigAnimation* attack = rig->FindAnimation("attack")) {
      const auto blows = std::count_if(attack->events.begin(), attack->events.end(), [&](const RigEvent& event) {
        return event.name == "attack" && event.time > 0 && event.time < attack->length;
      });
      EXPECT_EQ(blows, 1) << name;
    }
    if (const RigAnimation* idle = rig->FindAnimation("idle")) {
      EXPECT_TRUE(Breathes(*idle, rig->FindBone("body"))) << name;
    }
  }
}

// The most that a placement stretches its picture along any direction: the larger of its two singular values.
float Stretch(const Affine& placement) {
  const float squares =
      placement.a * placement.a + placement.b * placement.b + placement.c * placement.c + placement.d * placement.d;
  const float det = placement.a * placement.d - placement.b * placement.c;
  return std::sqrt((squares + std::sqrt(std::max(0.0f, squares * squares - 4 * det * det))) / 2);
}

// A limb reaches with its pose, not by growing: a picture drawn larger than at rest draws its outline thicker and its
// hand or claw out of proportion. A body may swell as it breathes and squash and stretch as it lunges, a little, and
// any part may shrink as a fighter crumples. Every rig of the fight, each motion sampled finely.
TEST(MonsterRigTest, NoPartOfAFighterGrowsMuchBeyondItsRestSizeInAnyMotion) {
  constexpr float kMostGrowth = 1.15f;
  constexpr float kStep = 0.02f;
  Window window{WindowOptions{.width = 64, .height = 64, .headless = true}};
  SpriteLibrary sprites;
  RigLibrary rigs(AssetRoot(), sprites);
  const ConfigLookups& config = ShippedConfig();
  std::vector<std::string> paths;
  config.ForEachHeroChar(
      [&](const HeroCharacterConfig& hero) { paths.push_back(FormatText("fight/heroes/{0:000}", hero.UniqNumber)); });
  for (int i = 0; i < config.MonsterConfigCount(); ++i) {
    paths.push_back(FormatText("fight/monsters/{0:000}", config.GetAtMonsterConfig(i)->ResId));
  }
  for (const std::string& path : paths) {
    const Rig* rig = rigs.Find(path);
    ASSERT_NE(rig, nullptr) << path;
    RigPlayer player;
    player.SetRig(rig);
    std::map<const RigSlot*, float> rest;
    player.ForEachPart(
        [&](const RigSlot& slot, const Sprite&, const Affine& placement, Color) { rest[&slot] = Stretch(placement); });
    for (const RigAnimation& motion : rig->animations) {
      float most = 0;
      std::string what;
      player.Play(motion.name);
      player.Advance(0);
      for (float t = 0; t <= motion.length; t += kStep) {
        player.ForEachPart([&](const RigSlot& slot, const Sprite&, const Affine& placement, Color color) {
          if (slot.additive || color.a < 0.5f || !rest.contains(&slot)) return;
          const float growth = Stretch(placement) / rest[&slot];
          if (growth > most) {
            most = growth;
            what = FormatText("{0} at {1:0.00} s", slot.name, t);
          }
        });
        player.Advance(kStep);
      }
      EXPECT_LE(most, kMostGrowth) << path << " " << motion.name << ": " << what;
    }
  }
}

}  // namespace
}  // namespace morvane

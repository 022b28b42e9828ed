#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/ConfigLookups.h"
#include "config/characters/CharacterConfigs.h"
#include "engine/base/Files.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/host/Window.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigLibrary.h"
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

}  // namespace
}  // namespace morvane

/*
 * Fires pooled fight effects through FxManager on a bare scene and steps time by hand to see when
 * each one starts, pauses, ends and returns to its pool. The fixture registers the effect
 * templates before a test fires anything. Plain effects are found through their slot among the
 * running ones, skeleton effects through the pointer that OnFire returns. The last test leaves the
 * manager out and drives a hero's overlay directly.
 */
#include <gtest/gtest.h>

#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightCharFx.h"
#include "dungeon/fight/FightCharSkeletonFx.h"
#include "dungeon/fight/FxControl.h"
#include "dungeon/fight/FxManager.h"
#include "engine/particles/WorldParticles.h"
#include "engine/rig/WorldRig.h"
#include "engine/scene/Engine.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

constexpr float kEffectFrame = 1.0f / 30;

class FightEffectsTest : public EngineTest {
 protected:
  FightEffectsTest()
      : EngineTest(kEffectFrame),
        field(engine.SceneRoot().CreateChild("Field")),
        fx(field.CreateChild("Fx").Add<FxManager>()) {
    FxManager::RegisterTemplates(engine);
  }

  // Yields the playing control whose slot equals the index, or null. A control given back carries
  // slot -1, so its pointer must be fetched while the effect still runs.
  FxControl* Running(int index) const {
    int seen = 0;
    FxControl* found = nullptr;
    fx.Object().ForEachInChildren<FxControl>([&](FxControl& control) {
      if (control.fxObjectIndex == index && control.IsPlaying() && seen++ == 0) found = &control;
    });
    return found;
  }

  // Counts running and pooled effects alike, so the number grows only when a new object is made.
  int Children() const { return static_cast<int>(fx.Object().Children().size()); }

  SceneObject& field;
  FxManager& fx;
};

TEST_F(FightEffectsTest, HitsArePooledAndEachGoesBackOnceWhenItsTimeRunsOut) {
  fx.Fire("hit", {1, 1});
  fx.Fire("hit", {2, 1});
  fx.Fire("hit", {3, 1});
  ASSERT_EQ(fx.RunningCount(), 3);
  // Freeing the first moves the last into its place.
  FxControl* first = Running(0);
  FxControl* last = Running(2);
  ASSERT_TRUE(first && last);
  // With slots 0, 1 and 2 taken, freeing slot 0 hands it to the effect from slot 2, so a slot
  // number is no lasting handle.
  fx.FreeObject(*first);
  EXPECT_EQ(first->fxObjectIndex, -1);
  EXPECT_EQ(last->fxObjectIndex, 0);
  EXPECT_EQ(fx.RunningCount(), 2);
  Run(2);
  EXPECT_EQ(fx.RunningCount(), 0);
  EXPECT_EQ(last->fxObjectIndex, -1);
  // Warm pools make nothing new.
  const int made = Children();
  for (int i = 0; i < 3; ++i) fx.Fire("hit", {0, 0});
  EXPECT_EQ(Children(), made);
  EXPECT_EQ(fx.RunningCount(), 3);

  fx.Fire("nothing", {0, 0});
  EXPECT_EQ(fx.RunningCount(), 3);
  // num_count names no effect: firing it yields null instead of an object.
  EXPECT_EQ(fx.OnFire(FxManager::CharSkeletonFx::num_count, field), nullptr);
}

TEST_F(FightEffectsTest, AHitFiredWhilePausedWaitsAndThenPlaysItsWholeTime) {
  fx.Pause(true);
  // The second pause must not stack: the single Pause(false) below is expected to set everything
  // going again.
  fx.Pause(true);
  fx.Fire("hit", {0, 0});
  FxControl* hit = Running(0);
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit->IsPaused());
  Run(3);
  EXPECT_EQ(fx.RunningCount(), 1);
  fx.Pause(false);
  EXPECT_FALSE(hit->IsPaused());
  // The 3 s spent paused do not count: had they run, this hit, which ends within 1.2 s of playing,
  // would be gone by now.
  Run(0.2f);
  EXPECT_EQ(fx.RunningCount(), 1);
  Run(1);
  EXPECT_EQ(fx.RunningCount(), 0);
}

TEST_F(FightEffectsTest, AnEffectPausedAfterItsParticlesAreGoneResumesWithoutStartingOver) {
  // A flash of a tenth of a second in an effect that lasts half a second.
  engine.RegisterTemplate<FxControl>("prefabs/fx/short", [](SceneObject& parent) -> SceneObject& {
    SceneObject& object = parent.CreateChild("short");
    object.Add<WorldParticles>(std::vector<ParticleEmitter>{{.sprite = "fight/fx/hit", .burst = 1, .life = {0.1f}},
                                                            {.sprite = "fight/fx/hit", .life = {0.5f}}});
    object.Add<FxControl>();
    return object;
  });
  fx.Fire("short", {0, 0});
  FxControl* effect = Running(0);
  ASSERT_TRUE(effect);
  Particles& particles = effect->Object().Get<WorldParticles>()->Effect();
  Run(0.3f);
  ASSERT_FALSE(particles.IsAlive());
  fx.Pause(true);
  Run(1);
  fx.Pause(false);
  // One frame is enough for a restarted burst to show up as a particle.
  Run(kEffectFrame);
  EXPECT_EQ(particles.Count(), 0);
  // Only the rest of its half second is left.
  Run(0.25f);
  // 0.3 s before the pause plus about 0.28 s after it pass the half second; an effect started over
  // would still be running here.
  EXPECT_EQ(fx.RunningCount(), 0);
}

TEST_F(FightEffectsTest, AHealReportsItsEndAndGoesBackWhileTheShieldLoopsUntilGivenBack) {
  SceneObject& hero = field.CreateChild("player1");
  hero.position = {3, 0};
  FightCharSkeletonFx* heal = fx.OnFire(FxManager::CharSkeletonFx::heal, hero);
  FightCharSkeletonFx* shield = fx.OnFire(FxManager::CharSkeletonFx::invincible, hero);
  ASSERT_TRUE(heal && shield);
  EXPECT_EQ(shield->CurrentAnimation(), "fire");
  Run(0.1f);
  EXPECT_FLOAT_EQ(shield->Object().position.x, 3);
  Run(3);
  EXPECT_FALSE(heal->IsActive());
  EXPECT_TRUE(shield->IsActive());
  EXPECT_EQ(fx.RunningSkeletonCount(), 1);
  // The loop has no end of its own, so without this call the shield would stay counted as running.
  fx.OnEndSkeletonFx(*shield);
  EXPECT_EQ(fx.RunningSkeletonCount(), 0);
  EXPECT_FALSE(shield->Object().IsActive());
  // The pooled heal comes back for the next one.
  EXPECT_EQ(fx.OnFire(FxManager::CharSkeletonFx::heal, hero), heal);
}

TEST_F(FightEffectsTest, TheHerosOverlayShowsOnlyItsAttacksAndSkills) {
  FightCharControl& hero = field.CreateChild("player1").Add<FightCharControl>();
  hero.LoadResource(true, 1);
  EXPECT_EQ(FightCharFx::Create(hero, true, 999), nullptr);
  FightCharFx* overlay = FightCharFx::Create(hero, true, 1);
  ASSERT_TRUE(overlay);
  EXPECT_EQ(overlay->Object().Name(), "player1 fx");
  EXPECT_FLOAT_EQ(overlay->Rig().paint.tint.a, 0);
  for (const char* shown : {"attack", "skill1", "skill2", "skill3"}) {
    overlay->OnSetAnimation(shown, false, 2);
    EXPECT_TRUE(overlay->IsShowing()) << shown;
    EXPECT_FLOAT_EQ(overlay->Rig().paint.tint.a, 1) << shown;
    EXPECT_EQ(overlay->Rig().Player().Playing(), shown);
  }
  overlay->SetPaused(true);
  EXPECT_FLOAT_EQ(overlay->Rig().Player().Track(0)->timeScale, 0);
  overlay->SetPaused(false);
  // Resuming restores the speed that was given to OnSetAnimation, 2, rather than the normal 1.
  EXPECT_FLOAT_EQ(overlay->Rig().Player().Track(0)->timeScale, 2);
  overlay->OnSetAnimation("run", true, 1);
  EXPECT_FALSE(overlay->IsShowing());
  EXPECT_FLOAT_EQ(overlay->Rig().paint.tint.a, 0);
}

}  // namespace
}  // namespace morvane

/*
 * Checks the effects laid over a fight's screen: the layer that runs particle effects and traces
 * towards named places, and the icons that fly from a point to a counter. The fixtures build a
 * bare canvas, and each test adds the component it needs, fires it and steps the engine with Run,
 * reading counts, states and positions in between. Some of the tests also set the QORTime scale,
 * to tell effects that stop with the game clock from those that go on.
 */
#include <gtest/gtest.h>

#include "dungeon/fight/FightDropItemFluidFx.h"
#include "dungeon/fight/GoldDungeonCoinFluidFx.h"
#include "dungeon/fight/IScreenPosProvider.h"
#include "dungeon/fight/PossessionFluidAnimFx.h"
#include "dungeon/fight/UIFx.h"
#include "engine/gfx/Sprite.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fight/record/FightData.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"
#include "tests/support/EngineTest.h"

namespace morvane {
namespace {

constexpr float kEffectsFrame = 1.0f / 30;

// Knows one name, at a point that a test moves.
class OnePlace final : public IScreenPosProvider {
 public:
  OnePlace(std::string name, Vec2 place) : at(place), name_(std::move(name)) {}
  bool GetScreenPosOf(std::string_view name, Vec2& position) const override {
    // A failed lookup leaves position untouched. Clearing known makes the target vanish while the
    // provider stays registered.
    if (!known || name != name_) return false;
    position = at;
    return true;
  }
  Vec2 at;
  bool known = true;

 private:
  std::string name_;
};

class ScreenEffectsTest : public EngineTest {
 protected:
  ScreenEffectsTest() : EngineTest(kEffectsFrame), screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()) {
    UIFx::RegisterTemplates(engine);
    // Tests below set the scale to 0, so each one begins by putting it at 1.
    QORTime::SetTimeScale(1);
  }

  Box screen;
};

TEST_F(ScreenEffectsTest, TheFirstLayerIsTheInstanceAndTheFirstProviderThatKnowsANameAnswers) {
  UIFx& first = screen.Stack("Fx1").Add<UIFx>();
  UIFx& second = screen.Stack("Fx2").Add<UIFx>();
  EXPECT_EQ(UIFx::Instance(), &first);
  // Two providers know player1 at different points, so the point returned tells which of them
  // answered.
  OnePlace a("player1", {0.2f, 0.3f}), b("player1", {0.9f, 0.9f}), c("enemy2", {0.5f, 0.5f});
  first.AddPosProvider(a);
  first.AddPosProvider(b);
  first.AddPosProvider(c);
  Vec2 at;
  EXPECT_TRUE(first.GetScreenPosOf("player1", at));
  EXPECT_EQ(at, (Vec2{0.2f, 0.3f}));
  first.RemovePosProvider(a);
  EXPECT_TRUE(first.GetScreenPosOf("player1", at));
  EXPECT_EQ(at, (Vec2{0.9f, 0.9f}));
  EXPECT_FALSE(first.GetScreenPosOf("enemy3", at));
  // The point still held {0.9, 0.9} from the lookup before, so the layer itself must zero it when
  // nobody knows the name.
  EXPECT_EQ(at, (Vec2{0, 0}));
  first.Object().Destroy();
  Run(kEffectsFrame);
  // The second layer is still alive here, yet it does not take over as the instance.
  EXPECT_EQ(UIFx::Instance(), nullptr);
  (void)second;
}

TEST_F(ScreenEffectsTest, ATraceFollowsItsTargetAlongASmoothStepAndEndsWithItsTimeOrTarget) {
  UIFx& fx = screen.Stack("Fx").Add<UIFx>();
  OnePlace hero("player1", {1, 1});
  fx.AddPosProvider(hero);
  fx.TraceFx({0, 0}, "player1", "trace", 1);
  fx.TraceFx({0, 0}, "player1", "trace", 10);
  fx.Effect({0.5f, 0.5f}, "spark");
  fx.Effect({0.5f, 0.5f}, "no such effect");
  ASSERT_EQ(fx.RunningCount(), 4);
  Run(kEffectsFrame);
  // The effect that could not be made ends at once; the rest run.
  EXPECT_EQ(fx.RunningCount(), 3);
  // This brings the time to 0.5 s, where a smooth step has covered half its way (3 × 0.25 − 2 ×
  // 0.125 = 0.5), so the one-second trace to {1, 1} is due at the middle of the layer. The
  // ten-second trace, at 0.05 of its time, has covered less than one per cent.
  Run(0.5f - kEffectsFrame);
  const Vec2 layer = fx.Object().Ui()->Size();
  bool halfway = false;
  fx.Object().ForEachInChildren<ParticleGraphic>([&](ParticleGraphic& particle) {
    const Vec2 centre = particle.Object().Ui()->CanvasCenter();
    halfway |= std::abs(centre.x - layer.x / 2) < 1 && std::abs(centre.y - layer.y / 2) < 1;
  });
  EXPECT_TRUE(halfway);
  Run(0.6f);
  // The one-second trace is done and the spark has burnt out.
  EXPECT_EQ(fx.RunningCount(), 1);
  // The ten-second trace has almost nine seconds left, so only the loss of its target can end it
  // now.
  hero.known = false;
  Run(kEffectsFrame);
  EXPECT_EQ(fx.RunningCount(), 0);
  Run(kEffectsFrame);
  int left = 0;
  fx.Object().ForEachInChildren<ParticleGraphic>([&](ParticleGraphic&) { ++left; });
  EXPECT_EQ(left, 0);
}

class FlyInTest : public ScreenEffectsTest {
 protected:
  FlyInTest()
      : layer(screen.Stack("Fly")),
        counter(screen.Stack("Counter").Size(60, 60).Floating().Anchor(1, 0)),
        satchel(screen.Stack("Satchel").Size(60, 60).Floating().Anchor(0, 1).Ui()) {
    // Coins are expected to fly with this picture, so it is in place before Coins passes the
    // counter to TargetOf.
    counter.Icon("Icon", "sprites/possession/gold", 32);
  }

  template <class T>
  T& Coins() {
    // Gold is the only possession given a target, so firing another kind finds no counter to fly
    // to.
    return layer.Stack("Coins").Add<T>(layer.Ui(),
                                       std::vector{FluidFx::TargetOf(PossessionType::Gold, counter.Object())});
  }
  FightDropItemFluidFx& Drops() { return layer.Stack("Drops").Add<FightDropItemFluidFx>(layer.Ui(), satchel); }

  void Land(const FluidFx& fly) {
    // The limit of 120 frames, four seconds, makes an icon that never lands fail a later check
    // instead of hanging the test.
    for (int frame = 0; frame < 120 && fly.Flying() > 0; ++frame) Run(kEffectsFrame);
  }

  static FightDropItemInfo SoulStones(int count) { return {RewardItemType::SoulStone, 1, count}; }

  Box layer;
  Box counter;
  UiRect& satchel;
};

TEST_F(FlyInTest, OneIconFliesForEachStartedTenAndNothingWithoutACountOrCounter) {
  FightDropItemFluidFx& drops = Drops();
  // The count is divided by ten and rounded up: 11 gives 2 icons and 25 gives 3. Landing after
  // each case keeps one case's icons out of the next one's count.
  for (const auto& [count, icons] : {std::pair{10, 1}, {11, 2}, {25, 3}, {1, 1}, {0, 0}, {-4, 0}}) {
    drops.FireDropItem({300, 300}, SoulStones(count), 2);
    EXPECT_EQ(drops.Flying(), icons) << count;
    Land(drops);
  }
  // A count of 30 would be three icons, so it is the type None that stops them.
  drops.FireDropItem({300, 300}, {RewardItemType::None, 0, 30}, 1);
  EXPECT_EQ(drops.Flying(), 0);
  PossessionFluidAnimFx& coins = Coins<PossessionFluidAnimFx>();
  coins.FireCoins({300, 300}, PossessionType::TimePiece, 30, 1);
  EXPECT_EQ(coins.Flying(), 0);
  // The scenes hand over the gain over five, at least one: 12 gold is one icon.
  for (const auto& [gold, icons] : {std::pair{7, 1}, {12, 1}, {55, 2}, {250, 5}}) {
    // 55 gold becomes 11 and so two icons; 250 becomes 50 and so five.
    coins.FireCoins({300, 300}, PossessionType::Gold, std::max(1, gold / 5), 1);
    EXPECT_EQ(coins.Flying(), icons) << gold;
    Land(coins);
  }
}

TEST_F(FlyInTest, IconsAreReusedAndEachStartsWhereTheOneBeforeStartedPlusAStep) {
  PossessionFluidAnimFx& coins = Coins<PossessionFluidAnimFx>();
  coins.FireCoins({300, 600}, PossessionType::Gold, 50, 1);
  ASSERT_EQ(coins.Flying(), 5);
  // A coin waits hidden before it flies in its arc, with the counter's own picture.
  const FluidFx::Entry& first = coins.Entries()[0];
  EXPECT_EQ(first.state, FluidFx::EntryState::Wait);
  EXPECT_FALSE(first.image->Object().IsActive());
  EXPECT_EQ(first.image->GetSprite()->path, "sprites/possession/gold");
  for (size_t i = 1; i < coins.Entries().size(); ++i) {
    const Vec2 step = coins.Entries()[i].startPos - coins.Entries()[i - 1].startPos;
    EXPECT_LE(std::abs(step.x), 0.5f * FluidFx::kFieldUnit + 1e-3f);
    EXPECT_GE(step.y, -0.5f * FluidFx::kFieldUnit - 1e-3f);
    EXPECT_LE(step.y, 0.2f * FluidFx::kFieldUnit + 1e-3f);
  }
  // Coins fly on the engine's clock, through a slow motion.
  QORTime::SetTimeScale(0);
  Land(coins);
  QORTime::SetTimeScale(1);
  // Land also returns when its frames run out, so this shows that the coins did arrive with the
  // scale at 0.
  EXPECT_EQ(coins.Flying(), 0);
  EXPECT_EQ(coins.Pooled(), 5);
  const size_t children = coins.Object().ChildCount();
  coins.FireCoins({300, 600}, PossessionType::Gold, 30, 2);
  // Three icons come out of the pool of five, so no child is added and two stay pooled.
  EXPECT_EQ(coins.Object().ChildCount(), children);
  EXPECT_EQ(coins.Pooled(), 2);
  // A reused icon last flew at size 1 and has to take the new size.
  EXPECT_FLOAT_EQ(coins.Entries()[0].image->Ui().Style().size.x, FluidFx::kIconSize * 2);
}

TEST_F(FlyInTest, AJumpingIconKeepsWithinTheLayerAndFallsInTheFrameItsJumpEnds) {
  FightDropItemFluidFx& drops = Drops();
  const float top = drops.MaxPosY();
  const float bottom = drops.MinPosY();
  // Y grows downwards, so the top edge has the smaller value.
  ASSERT_LT(top, bottom);
  const float left = drops.MinPosX();
  const float right = drops.MaxPosX();
  ASSERT_LT(left, right);
  // From near the top edge the jump would leave the layer; from near the bottom the fall would; and a long row of
  // icons from near the right edge would step off it.
  drops.FireDropItem({300, top + 10}, SoulStones(40), 1);
  drops.FireDropItem({300, bottom - 10}, SoulStones(40), 1);
  drops.FireDropItem({right - 10, (top + bottom) / 2}, SoulStones(300), 1);
  int fallsInTheSameFrame = 0;
  std::vector<FluidFx::EntryState> before;
  for (int frame = 0; frame < 60; ++frame) {
    before.clear();
    // States are copied before the step, so that a change made within this one frame can be seen
    // by index afterwards.
    for (const FluidFx::Entry& entry : drops.Entries()) before.push_back(entry.state);
    Run(kEffectsFrame);
    for (size_t i = 0; i < drops.Entries().size() && i < before.size(); ++i) {
      const FluidFx::Entry& entry = drops.Entries()[i];
      // An icon in Move is on its way to the satchel and is not held to the sides.
      if (entry.state != FluidFx::EntryState::Move) {
        EXPECT_GE(entry.position.x, left - 1e-3f);
        EXPECT_LE(entry.position.x, right + 1e-3f);
      }
      if (entry.state == FluidFx::EntryState::Jump) {
        EXPECT_GE(entry.position.y, top - 1e-3f);
      }
      if (entry.state == FluidFx::EntryState::Wait) {
        EXPECT_LE(entry.position.y, bottom + 1e-3f);
        // Time above zero in the new state means that what was left of the frame after the jump
        // went into the fall.
        if (before[i] == FluidFx::EntryState::Jump && entry.time > 0) ++fallsInTheSameFrame;
      }
    }
  }
  EXPECT_GT(fallsInTheSameFrame, 0);
}

TEST_F(FlyInTest, TheGoldDungeonsCoinsJumpAndFallOnTheGameClock) {
  GoldDungeonCoinFluidFx& gold = Coins<GoldDungeonCoinFluidFx>();
  gold.FireCoins({300, 600}, PossessionType::Gold, 5, 1);
  ASSERT_EQ(gold.Flying(), 1);
  // Unlike the arcing coins, which first wait hidden, these jump and show at once.
  EXPECT_EQ(gold.Entries()[0].state, FluidFx::EntryState::Jump);
  EXPECT_TRUE(gold.Entries()[0].image->Object().IsActive());
  QORTime::SetTimeScale(0);
  // Three seconds at scale 0 must leave the coin in its jump, whereas the arcing coins land under
  // the same scale.
  Run(3);
  EXPECT_EQ(gold.Flying(), 1);
  EXPECT_EQ(gold.Entries()[0].state, FluidFx::EntryState::Jump);
  QORTime::SetTimeScale(1);
  Run(2);
  EXPECT_EQ(gold.Flying(), 0);
}

}  // namespace
}  // namespace morvane

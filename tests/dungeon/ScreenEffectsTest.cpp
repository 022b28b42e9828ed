#include <gtest/gtest.h>

#include "dungeon/fight/FlyInRewards.h"
#include "dungeon/fight/IScreenPosProvider.h"
#include "dungeon/fight/UIFx.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

constexpr float kEffectsFrame = 1.0f / 30;

// Knows one name, at a point that a test moves.
class OnePlace final : public IScreenPosProvider {
 public:
  OnePlace(std::string name, Vec2 place) : at(place), name_(std::move(name)) {}
  bool GetScreenPosOf(std::string_view name, Vec2& position) const override {
    if (!known || name != name_) return false;
    position = at;
    return true;
  }
  Vec2 at;
  bool known = true;

 private:
  std::string name_;
};

class ScreenEffectsTest : public testing::Test {
 protected:
  ScreenEffectsTest() : screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()) {
    UIFx::RegisterTemplates(engine);
    QORTime::SetTimeScale(1);
  }

  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kEffectsFrame) engine.Step(kEffectsFrame);
  }

  Engine engine;
  Box screen;
};

TEST_F(ScreenEffectsTest, TheFirstLayerIsTheInstanceAndTheFirstProviderThatKnowsANameAnswers) {
  UIFx& first = screen.Stack("Fx1").Add<UIFx>();
  UIFx& second = screen.Stack("Fx2").Add<UIFx>();
  EXPECT_EQ(UIFx::Instance(), &first);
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
  EXPECT_EQ(at, (Vec2{0, 0}));
  first.Object().Destroy();
  Run(kEffectsFrame);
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
        target(Box(screen).Stack("Target").Size(60, 60).Floating().Anchor(1, 0).Ui()),
        fly(layer.Add<FlyInRewards>(layer.Ui())) {}

  void Land() {
    for (int frame = 0; frame < 120 && fly.Flying() > 0; ++frame) Run(kEffectsFrame);
  }

  Box layer;
  UiRect& target;
  FlyInRewards& fly;
};

TEST_F(FlyInTest, OneIconFliesForEachStartedTenAndNothingWithoutACountOrTarget) {
  for (const auto& [count, icons] : {std::pair{10, 1}, {11, 2}, {25, 3}, {1, 1}, {0, 0}, {-4, 0}}) {
    fly.FireDropItem({300, 300}, "fight/fx/item", count, 1.2f, &target);
    EXPECT_EQ(fly.Flying(), icons) << count;
    Land();
  }
  fly.FireCoins({300, 300}, "sprites/possession/gold", 30, 1, nullptr);
  EXPECT_EQ(fly.Flying(), 0);
  // The scenes hand over the gain over five, at least one.
  for (const auto& [gold, icons] : {std::pair{7, 1}, {12, 1}, {55, 2}, {250, 5}}) {
    EXPECT_EQ(FlyInIconCount(std::max(1, gold / 5)), icons) << gold;
  }
}

TEST_F(FlyInTest, IconsAreReusedAndEachStartsWhereTheOneBeforeStartedPlusAStep) {
  fly.FireCoins({300, 600}, "sprites/possession/gold", 50, 1, &target);
  ASSERT_EQ(fly.Flying(), 5);
  // A coin waits hidden before it flies in its arc.
  EXPECT_EQ(fly.Entries()[0].state, FlyInRewards::EntryState::Wait);
  EXPECT_FALSE(fly.Entries()[0].image->Object().IsActive());
  for (size_t i = 1; i < fly.Entries().size(); ++i) {
    const Vec2 step = fly.Entries()[i].startPos - fly.Entries()[i - 1].startPos;
    EXPECT_LE(std::abs(step.x), 0.5f * FlyInRewards::kFieldUnit + 1e-3f);
    EXPECT_GE(step.y, -0.5f * FlyInRewards::kFieldUnit - 1e-3f);
    EXPECT_LE(step.y, 0.2f * FlyInRewards::kFieldUnit + 1e-3f);
  }
  Land();
  EXPECT_EQ(fly.Pooled(), 5);
  const size_t children = layer.Object().ChildCount();
  fly.FireDropItem({300, 600}, "fight/fx/item", 30, 2, &target);
  EXPECT_EQ(layer.Object().ChildCount(), children);
  EXPECT_EQ(fly.Pooled(), 2);
  EXPECT_FLOAT_EQ(fly.Entries()[0].image->Ui().Size().x, FlyInRewards::kIconSize * 2);
}

TEST_F(FlyInTest, AJumpingIconKeepsWithinTheLayerAndFallsInTheFrameItsJumpEnds) {
  const float top = fly.MaxPosY();
  const float bottom = fly.MinPosY();
  ASSERT_LT(top, bottom);
  // From near the top edge the jump would leave the layer; from near the bottom the fall would.
  fly.FireDropItem({300, top + 10}, "fight/fx/item", 40, 1, &target);
  fly.FireDropItem({300, bottom - 10}, "fight/fx/item", 40, 1, &target);
  int fallsInTheSameFrame = 0;
  std::vector<FlyInRewards::EntryState> before;
  for (int frame = 0; frame < 60; ++frame) {
    before.clear();
    for (const FlyInRewards::Entry& entry : fly.Entries()) before.push_back(entry.state);
    Run(kEffectsFrame);
    for (size_t i = 0; i < fly.Entries().size() && i < before.size(); ++i) {
      const FlyInRewards::Entry& entry = fly.Entries()[i];
      if (entry.state == FlyInRewards::EntryState::Jump) {
        EXPECT_GE(entry.position.y, top - 1e-3f);
      }
      if (entry.state == FlyInRewards::EntryState::Wait) {
        EXPECT_LE(entry.position.y, bottom + 1e-3f);
        if (before[i] == FlyInRewards::EntryState::Jump && entry.time > 0) ++fallsInTheSameFrame;
      }
    }
  }
  EXPECT_GT(fallsInTheSameFrame, 0);
}

TEST_F(FlyInTest, TheGoldDungeonsCoinsJumpAndFallOnTheGameClock) {
  FlyInRewards& gold = layer.Stack("GoldFly").Add<FlyInRewards>(layer.Ui(), FlyInRewards::CoinMotion::JumpFall);
  gold.FireCoins({300, 600}, "sprites/possession/gold", 5, 1, &target);
  ASSERT_EQ(gold.Flying(), 1);
  EXPECT_EQ(gold.Entries()[0].state, FlyInRewards::EntryState::Jump);
  EXPECT_TRUE(gold.Entries()[0].image->Object().IsActive());
  QORTime::SetTimeScale(0);
  Run(3);
  EXPECT_EQ(gold.Flying(), 1);
  EXPECT_EQ(gold.Entries()[0].state, FlyInRewards::EntryState::Jump);
  QORTime::SetTimeScale(1);
  Run(2);
  EXPECT_EQ(gold.Flying(), 0);
}

}  // namespace
}  // namespace morvane

#include <gtest/gtest.h>

#include <cmath>

#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/fight/GameFieldViewBg.h"
#include "dungeon/fight/ScrollableQuad.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiRect.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraView.h"
#include "engine/world/WorldSprite.h"

namespace morvane {
namespace {

TEST(ScrollableQuadTest, TheTwoQuadsShowThePictureFromTheFractionOnAndCoverTheStripWithoutAGap) {
  Engine engine;
  ScrollableQuad& strip = ScrollableQuad::Create(engine.SceneRoot());
  EXPECT_FALSE(strip.IsVisible());
  for (const auto& [x, a] : {std::pair{0.3f, 0.3f}, {-0.25f, 0.75f}, {3.0f, 0.0f}, {2.6f, 0.6f}, {-1.0f, 0.0f}}) {
    strip.SetScrollPos(x);
    const WorldSprite& left = strip.Mesh1();
    const WorldSprite& right = strip.Mesh2();
    EXPECT_NEAR(left.source.x, a, 1e-5f) << x;
    EXPECT_NEAR(left.source.width, 1 - a, 1e-5f) << x;
    EXPECT_FLOAT_EQ(right.source.x, 0) << x;
    EXPECT_NEAR(right.source.width, a, 1e-5f) << x;
    // Each quad is as wide as the share of the picture it shows, side by side from -0.5 to 0.5.
    const float l = left.Object().position.x, lw = left.size->x;
    const float r = right.Object().position.x, rw = right.size->x;
    EXPECT_NEAR(lw, 1 - a, 1e-5f) << x;
    EXPECT_NEAR(rw, a, 1e-5f) << x;
    EXPECT_NEAR(l - lw / 2, -0.5f, 1e-5f) << x;
    EXPECT_NEAR(l + lw / 2, r - rw / 2, 1e-5f) << x;
    EXPECT_NEAR(r + rw / 2, 0.5f, 1e-5f) << x;
  }
  strip.SetVisible(true);
  EXPECT_TRUE(strip.Mesh1().IsEnabled() && strip.Mesh2().IsEnabled());
}

class FightBackgroundTest : public testing::Test {
 protected:
  FightBackgroundTest()
      : camera(engine.SceneRoot().CreateChild("Camera").Add<Camera>(engine.SceneRoot(), 2)),
        bg(camera.Object().CreateChild("Background").Add<GameFieldViewBg>(camera)) {}

  static FightSceneBgSetting Setting(int layers) {
    FightSceneBgSetting setting;
    setting.stage = 1;
    for (int i = 0; i < layers; ++i) {
      setting.layerTypes.push_back(FightSceneBgLayerType::Scroll);
      setting.scrollSpeeds.push_back(1.0f / static_cast<float>(i + 1));
    }
    return setting;
  }

  int Quads() const {
    int count = 0;
    bg.Object().ForEachInChildren<ScrollableQuad>([&](ScrollableQuad&) { ++count; });
    return count;
  }

  Engine engine;
  Camera& camera;
  GameFieldViewBg& bg;
};

TEST_F(FightBackgroundTest, LayersAreAsLargeAsTheViewTheGroundItsLowerHalfAndTheSkyItsUpperHalfStandingStill) {
  const FightSceneBgSetting setting = Setting(4);
  bg.Init(&setting);
  ASSERT_EQ(bg.Layers().size(), 4u);
  EXPECT_EQ(bg.ImageScale(), (Vec2{4, 4}));
  const SceneObject& ground = bg.Layers()[0].quad->Object();
  EXPECT_EQ(ground.scale, (Vec2{4, 2}));
  EXPECT_FLOAT_EQ(ground.position.y, -1);
  EXPECT_EQ(bg.Layers()[1].quad->Object().scale, (Vec2{4, 4}));
  const SceneObject& sky = bg.Layers()[3].quad->Object();
  EXPECT_EQ(sky.scale, (Vec2{4, 2}));
  EXPECT_FLOAT_EQ(sky.position.y, 1);
  EXPECT_FLOAT_EQ(bg.Layers()[3].speed, 0);
  EXPECT_FALSE(bg.Image1pos().IsActive());

  // The camera moves 6 units: the ground slides a whole 1.5 views, the next layer half as far, the sky not at all.
  camera.Object().position.x = 6;
  engine.Step(1.0f / 30);
  EXPECT_NEAR(bg.Layers()[0].quad->Mesh1().source.x, 0.5f, 1e-5f);
  EXPECT_NEAR(bg.Layers()[1].quad->Mesh1().source.x, 0.75f, 1e-5f);
  EXPECT_FLOAT_EQ(bg.Layers()[3].quad->Mesh1().source.x, 0);
}

// The foreground lies where the ground does, under the object in front of the fighters, and slides faster.
TEST_F(FightBackgroundTest, AStagesForegroundPassesInFrontLikeTheGroundButFasterAndAStageWithoutOneShowsNone) {
  SceneObject& front = camera.Object().CreateChild("Foreground");
  bg.SetFront(front);
  const FightSceneBgSetting setting = Setting(4);
  bg.Init(&setting);
  const GameFieldViewBg::LayerInfo& fore = bg.Front();
  ASSERT_NE(fore.quad.Get(), nullptr);
  EXPECT_TRUE(fore.quad->IsVisible());
  EXPECT_EQ(fore.quad->Object().Parent(), &front);
  // The ground's half of the view is 2 high; the foreground its bottom band, as much of it as its picture's height is
  // of the ground's, and as wide.
  const SceneObject& ground = bg.Layers()[0].quad->Object();
  const float band = 2 * fore.picture.y / bg.Layers()[0].picture.y;
  EXPECT_LT(band, 1);
  EXPECT_EQ(fore.quad->Object().scale, (Vec2{4, band}));
  EXPECT_FLOAT_EQ(fore.quad->Object().position.y, -2 + band / 2);
  EXPECT_FLOAT_EQ(ground.position.y - ground.scale.y / 2, -2);

  // The camera moves 6 units: the ground slides 1.5 views, the foreground 2.1, which is more of its pictures when one
  // of them is narrower than the view.
  camera.Object().position.x = 6;
  engine.Step(1.0f / 30);
  const float pictureWidth = band * fore.picture.x / fore.picture.y;
  EXPECT_NEAR(fore.quad->Mesh1().source.x, std::fmod(2.1f * 4 / pictureWidth, 1.0f), 1e-4f);

  FightSceneBgSetting without = setting;
  without.stage = 999;
  bg.Init(&without);
  EXPECT_FALSE(fore.quad->IsVisible());
  bg.Init(&setting);
  EXPECT_TRUE(fore.quad->IsVisible());
  int strips = 0;
  front.ForEachInChildren<ScrollableQuad>([&](ScrollableQuad&) { ++strips; });
  EXPECT_EQ(strips, 1);
}

TEST_F(FightBackgroundTest, BuildingAgainReusesTheStripsAndAStageWithoutSettingShowsNone) {
  const FightSceneBgSetting four = Setting(4);
  bg.Init(&four);
  bg.Init(&four);
  EXPECT_EQ(Quads(), 4);
  EXPECT_EQ(bg.FreeQuadCount(), 0);

  // One layer: it never scrolls and covers only the lower half.
  const FightSceneBgSetting one = Setting(1);
  bg.Init(&one);
  ASSERT_EQ(bg.Layers().size(), 1u);
  EXPECT_FLOAT_EQ(bg.Layers()[0].speed, 0);
  EXPECT_FLOAT_EQ(bg.Layers()[0].quad->Object().scale.y, 2);
  EXPECT_EQ(bg.FreeQuadCount(), 3);

  bg.Init(nullptr);
  EXPECT_TRUE(bg.Layers().empty());
  EXPECT_EQ(bg.FreeQuadCount(), 4);
  int shown = 0;
  bg.Object().ForEachInChildren<ScrollableQuad>([&](ScrollableQuad& quad) { shown += quad.IsVisible(); });
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(Quads(), 4);
}

// The pictures of stage 1 are drawn for a square view (the ground and the sky for its halves): in a field of another
// shape they keep their shape. Across a view twice as wide as high a scrolling layer shows two pictures in three quads,
// each piece as wide on the screen as it is in the picture; the still sky shows its top half, once. Across a view half
// as wide, a scrolling layer shows half a picture and the sky the half with its moon.
TEST_F(FightBackgroundTest, PicturesKeepTheirShapeInWideAndNarrowFields) {
  UiRect& field = UiRect::Create(engine.SceneRoot(), "Field");
  field.Object().Add<CameraView>().SetCamera(&camera);
  const FightSceneBgSetting setting = Setting(4);
  for (const auto& [size, periods] : {std::pair{Vec2{800, 400}, 2.0f}, {Vec2{400, 800}, 0.5f}}) {
    SCOPED_TRACE(periods);
    field.SetSize(size);
    bg.Init(&setting);
    camera.Object().position.x = 0.7f;
    engine.Step(1.0f / 30);
    const Vec2 view = bg.ImageScale();
    for (int layer = 0; layer < 3; ++layer) {
      const ScrollableQuad& strip = *bg.Layers()[layer].quad;
      float covered = 0, shown = 0;
      for (int i = 0; i < strip.ShownMeshes(); ++i) {
        const WorldSprite& mesh = strip.Mesh(i);
        EXPECT_TRUE(mesh.IsEnabled());
        EXPECT_EQ(mesh.GetSprite(), strip.Mesh(0).GetSprite());
        EXPECT_NE(mesh.GetSprite(), nullptr);
        covered += mesh.size->x;
        shown += mesh.source.width;
        EXPECT_FLOAT_EQ(mesh.source.height, 1);
      }
      EXPECT_NEAR(covered, 1, 1e-4f) << layer;
      EXPECT_NEAR(shown, periods, 1e-4f) << layer;
      // The picture's width over its height on the screen: 2 for the ground, 1 for the others.
      const float height = layer == 0 ? view.y / 2 : view.y;
      EXPECT_NEAR(view.x / periods / height, layer == 0 ? 2 : 1, 1e-3f) << layer;
    }
    const ScrollableQuad& sky = *bg.Layers()[3].quad;
    const WorldSprite& top = sky.Mesh(0);
    if (periods > 1) {
      EXPECT_EQ(sky.ShownMeshes(), 2);
      EXPECT_FLOAT_EQ(top.source.width, 1);
      EXPECT_FLOAT_EQ(top.source.y, 0);
      EXPECT_FLOAT_EQ(top.source.height, 0.5f);
    } else {
      EXPECT_NEAR(top.source.x, 0.375f, 1e-5f);
      EXPECT_NEAR(top.source.width, 0.5f, 1e-5f);
      EXPECT_FLOAT_EQ(top.source.height, 1);
    }
  }
}

}  // namespace
}  // namespace morvane

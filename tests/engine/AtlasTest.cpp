#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/host/Window.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/RigPlayer.h"

namespace morvane {
namespace {

constexpr Vec2 kTarget{256, 256};
constexpr const char* kIcon = "sprites/ui/icon/star";

// A headless window for the GL context, and the shipped pictures.
class AtlasTest : public testing::Test {
 protected:
  Window window{WindowOptions{.width = 256, .height = 256, .headless = true}};
  SpriteLibrary sprites;

  const Sprite& Find(const std::string& path) {
    const Sprite* sprite = sprites.Find(path);
    EXPECT_NE(sprite, nullptr) << path;
    return *sprite;
  }
  // One of the scenery layers, which are large enough to take a texture of their own.
  const Sprite& Layer(int setting, int layer) { return Find(FormatLayer(setting, layer)); }
  // One frame showing the picture alone at `size` times its own size.
  void DrawScaled(Painter& painter, const Sprite& sprite, float size) {
    painter.BeginFrame(kTarget, 1);
    painter.DrawSprite(sprite, {}, {0, 0, sprite.size.x * size, sprite.size.y * size});
    painter.EndFrame();
    window.Present();
  }
  static std::string FormatLayer(int setting, int layer) {
    return "fight/bg/bg-00" + std::to_string(setting) + "-00" + std::to_string(layer);
  }

  Screenshot DrawIcon(Painter& painter) {
    painter.BeginFrame(kTarget, 1);
    painter.DrawSprite(Find(kIcon), {}, {10, 10, 64, 64});
    painter.EndFrame();
    Screenshot shot = window.Capture();
    window.Present();
    return shot;
  }
};

TEST_F(AtlasTest, APageThatGrowsStillShowsWhatItHeld) {
  Painter painter;
  const Screenshot before = DrawIcon(painter);
  const AtlasStats first = painter.Atlases();
  // Scenery layers at half their size share the page, which has to grow to take them all.
  painter.Rehearse([&](Painter& rehearsal) {
    for (int setting = 1; setting <= 4; ++setting) {
      for (int layer = 1; layer <= 4; ++layer) {
        const Sprite& sprite = Layer(setting, layer);
        rehearsal.DrawSprite(sprite, {}, {0, 0, sprite.size.x / 2, sprite.size.y / 2});
      }
    }
  });
  const AtlasStats grown = painter.Atlases();
  ASSERT_EQ(grown.pages, first.pages);
  ASSERT_GT(grown.pixels, first.pixels);

  const Screenshot after = DrawIcon(painter);
  EXPECT_EQ(painter.Atlases().rasterised, grown.rasterised);
  EXPECT_EQ(after.pixels, before.pixels);
}

TEST_F(AtlasTest, ARehearsalRasterisesWithoutDrawingAndTheFrameThenFindsItAll) {
  Painter painter;
  painter.BeginFrame(kTarget, 1);
  painter.EndFrame();
  painter.Rehearse([&](Painter& rehearsal) {
    // Far outside the target and transparent: a real frame would skip it.
    rehearsal.DrawSprite(Find(kIcon), Affine::Translation({5000, 5000}), {10, 10, 64, 64}, {.tint = Color::Clear()});
  });
  EXPECT_EQ(painter.Stats().quads, 0);
  const int64_t rehearsed = painter.Atlases().rasterised;
  EXPECT_GT(rehearsed, 0);
  DrawIcon(painter);
  EXPECT_EQ(painter.Atlases().rasterised, rehearsed);
  EXPECT_GT(painter.Stats().quads, 0);
}

TEST_F(AtlasTest, OverBudgetTheLeastRecentlyDrawnLargePictureGoesFirst) {
  QuadBatch batch;
  const auto store = [&](Atlas& atlas, const Sprite& sprite) { return atlas.SpriteRegion(sprite, 1).texture; };
  const Sprite& a = Layer(1, 4);
  const Sprite& b = Layer(2, 4);
  const Sprite& c = Layer(3, 4);
  Atlas measure(batch);
  store(measure, a);
  // Room for two of these and a little more.
  Atlas atlas(batch, measure.Stats().pixels * 5 / 2);
  measure.Drop();

  store(atlas, a);
  atlas.Compact();
  store(atlas, b);
  atlas.Compact();
  // a is drawn again, so b is the one to go.
  store(atlas, a);
  store(atlas, c);
  EXPECT_EQ(atlas.Stats().alone, 2);
  const int64_t rasterised = atlas.Stats().rasterised;
  store(atlas, a);
  store(atlas, c);
  EXPECT_EQ(atlas.Stats().rasterised, rasterised) << "a and c were kept";

  // Everything is drawn in this frame, so nothing can go but all of it.
  store(atlas, b);
  EXPECT_EQ(atlas.Stats().alone, 1);
}

TEST_F(AtlasTest, APictureSharesATallerShelfThatItFillsByTwoThirds) {
  QuadBatch batch;
  Atlas atlas(batch);
  const Sprite& icon = Find(kIcon);
  // The star at three sizes: the second a little lower than the first, the third less than two thirds of it.
  atlas.SpriteRegion(icon, 4);
  atlas.SpriteRegion(icon, 3.4f);
  const Rect low = atlas.SpriteRegion(icon, 1.5f).uv;
  // Asked again, as the page may have grown since.
  const Rect tall = atlas.SpriteRegion(icon, 4).uv;
  const Rect lower = atlas.SpriteRegion(icon, 3.4f).uv;
  EXPECT_EQ(atlas.Stats().pages, 1);
  EXPECT_FLOAT_EQ(lower.y, tall.y) << "on the same shelf";
  EXPECT_GT(lower.x, tall.x);
  EXPECT_GE(low.y, tall.y + tall.height) << "on a shelf of its own";
}

// A large picture is rasterised in finer steps than a small one; one that then shrinks on screen, by a step or by
// nearly a doubling, is shown from the raster that it already has.
TEST_F(AtlasTest, ALargePictureThatShrinksByFinerStepsIsNotRasterisedAgain) {
  Painter painter;
  const Sprite& layer = Layer(1, 3);
  const auto draw = [&](float size) { DrawScaled(painter, layer, size); };
  draw(1);
  const int64_t rasterised = painter.Atlases().rasterised;
  for (const float size : {0.95f, 0.8f, 0.7f, 0.6f}) {
    draw(size);
    EXPECT_EQ(painter.Atlases().rasterised, rasterised) << "at " << size;
  }
  draw(1);
  EXPECT_EQ(painter.Atlases().rasterised, rasterised);
}

// Shown at less than half its raster, a picture would lose detail to plain bilinear filtering: it gets a raster of its
// own, though the larger one is reached from its size by the same fine steps.
TEST_F(AtlasTest, APictureShownBelowHalfItsRasterIsRasterisedAfresh) {
  Painter painter;
  const Sprite& layer = Layer(1, 3);
  const auto draw = [&](float size) { DrawScaled(painter, layer, size); };
  draw(1.5f);
  const int64_t rasterised = painter.Atlases().rasterised;
  draw(0.65f);
  EXPECT_EQ(painter.Atlases().rasterised, rasterised + 1);
}

TEST_F(AtlasTest, ARigsRehearsalCoversEveryPictureItsAnimationsShow) {
  RigLibrary rigs(AssetRoot(), sprites);
  Painter painter;
  painter.BeginFrame(kTarget, 1);
  painter.EndFrame();
  for (const char* path : {"fight/heroes/001", "fight/monsters/002", "fight/monsters/101"}) {
    const Rig* rig = rigs.Find(path);
    ASSERT_NE(rig, nullptr) << path;
    const Affine placement = Affine::Scaling(Vec2(0.6f));
    painter.Rehearse([&](Painter& rehearsal) { RigPlayer::Rehearse(*rig, rehearsal, placement); });
    const int64_t rehearsed = painter.Atlases().rasterised;

    RigPlayer player;
    player.SetRig(rig);
    for (const RigAnimation& animation : rig->animations) {
      player.Play(animation.name);
      for (float time = 0; time <= animation.length; time += 0.05f) {
        painter.BeginFrame(kTarget, 1);
        player.Draw(painter, Affine::Translation({128, 200}) * placement, {});
        painter.EndFrame();
        player.Advance(0.05f);
      }
      EXPECT_EQ(painter.Atlases().rasterised, rehearsed) << path << " " << animation.name;
    }
  }
}

// A headless run may load a scene, which rehearses its pictures, before it has drawn a frame or opened a surface.
TEST(PainterWithoutSurface, SkipsARehearsalAndDrawsOnceASurfaceIsThere) {
  Painter painter;
  SpriteLibrary sprites;
  const Sprite* icon = sprites.Find(kIcon);
  ASSERT_NE(icon, nullptr);
  painter.Rehearse([&](Painter& rehearsal) { rehearsal.DrawSprite(*icon, {}, {10, 10, 64, 64}); });
  EXPECT_EQ(painter.Atlases().rasterised, 0);

  Window window{WindowOptions{.width = 256, .height = 256, .headless = true}};
  painter.BeginFrame(kTarget, 1);
  painter.DrawSprite(*icon, {}, {10, 10, 64, 64});
  painter.EndFrame();
  EXPECT_GT(painter.Stats().quads, 0);
}

}  // namespace
}  // namespace morvane

/*
 * Checks that rehearsing texts prepares a hidden label so that showing it later rasterises
 * nothing. The atlas counter is read after the rehearsal and again after the label is drawn with a
 * new text; both must agree.
 */
#include <gtest/gtest.h>

#include "engine/gfx/Atlas.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace morvane {
namespace {

constexpr Vec2 kScreen{256, 256};

class TextRehearsalTest : public testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so the window exists before the
  // engine and outlasts it.
  Window window{WindowOptions{.width = 256, .height = 256, .headless = true}};
  Engine engine;
  Painter& painter = engine.Service<Painter>();

  void Draw() {
    painter.BeginFrame(kScreen, 1);
    UiSystem::Current().Draw(painter);
    painter.EndFrame();
  }
};

TEST_F(TextRehearsalTest, AHiddenLabelShowsItsTextAndAnyNumberWithoutRasterising) {
  UiSystem::Current().SetScreenSize(kScreen);
  Canvas& canvas = Canvas::Create(engine.SceneRoot(), "Canvas");
  SceneObject& counter = canvas.Object().CreateChild("Counter");
  counter.Add<UiRect>();
  Label& label = counter.Add<Label>();
  label.SetText("Gold");
  label.SetColor(Color::White());
  // Hidden before the first draw, so its glyphs are left for the rehearsal to prepare.
  counter.SetActive(false);
  Draw();

  painter.Rehearse([](Painter& rehearsal) { UiSystem::Current().RehearseTexts(rehearsal); });
  const int64_t rehearsed = painter.Atlases().rasterised;
  EXPECT_GT(rehearsed, 0);

  // The counter opens with a number that it has never shown.
  label.SetText("Gold 1,250/9,876 +3%");
  counter.SetActive(true);
  Draw();
  // Without something drawn, the unchanged counter below would prove nothing.
  EXPECT_GT(painter.Stats().quads, 0);
  EXPECT_EQ(painter.Atlases().rasterised, rehearsed);
}

}  // namespace
}  // namespace morvane

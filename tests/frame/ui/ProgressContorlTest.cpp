/*
 * Checks the text, fill and sprite that a progress bar shows for a count and its maximum,
 * including a count past the maximum and a maximum of zero.
 */
#include "frame/ui/ProgressContorl.h"

#include <gtest/gtest.h>

#include "engine/gfx/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"

namespace morvane {
namespace {

TEST(ProgressContorlTest, ShowsCountAndFill) {
  Engine engine;
  const Box root(engine.SceneRoot().CreateChild("Bar"));
  Image& bar = root.Solid("Fill", Color::Hex(0xffffff));
  Label& text = root.Text("Text", "");
  // Only its address matters: the bar is compared with this pointer.
  const Sprite full{};
  ProgressContorl& progress = root.Add<ProgressContorl>(bar, &text, &full);
  const struct {
    int count;
    int max;
    std::string text;
    float fill;
    bool fullSprite;
  } cases[] = {{5, 10, "5 / 10", 0.5f, false},
               {12, 10, "12 / 10", 1, true},
               {3, 0, "3", 1, false},
               {0, 0, "0", 0, false},
               {1500, 3000, "1,500 / 3,000", 0.5f, false}};
  for (const auto& each : cases) {
    progress.SetProgress(each.count, each.max);
    EXPECT_EQ(text.Text(), each.text);
    EXPECT_FLOAT_EQ(bar.FillAmount(), each.fill) << each.text;
    EXPECT_EQ(bar.GetSprite() == &full, each.fullSprite) << each.text;
  }
}

}  // namespace
}  // namespace morvane

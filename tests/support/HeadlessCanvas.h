// A headless window and a painter that draws the whole interface a frame at a time, for tests that count what a
// frame draws or rasterises.
#pragma once

#include "engine/gfx/Painter.h"
#include "engine/host/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace morvane {

struct HeadlessCanvas {
  HeadlessCanvas(int width, int height) : window{WindowOptions{.width = width, .height = height, .headless = true}} {}

  void Draw() {
    painter.BeginFrame(kReferenceSize, 1);
    UiSystem::Current().Draw(painter);
    painter.EndFrame();
  }

  Window window;
  Painter painter;
};

}  // namespace morvane

// What a dungeon scene's start makes ready before the player sees it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/gfx/Atlas.h"
#include "engine/gfx/Painter.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/HeadlessCanvas.h"

namespace morvane {

struct SceneStart {
  // The rehearsals that the start ran, and the glyphs that its first frame still rasterised after them.
  int64_t rehearsals = 0;
  int64_t glyphsInFirstFrame = 0;
};

// Starts `scene` afresh with a renderer at hand, stepping `run` by a frame until it has started.
inline SceneStart StartWithRenderer(Engine& engine, std::string_view scene, const std::function<void(float)>& run,
                                    float frame) {
  const HeadlessCanvas context(720, 1280);
  Painter& painter = engine.Service<Painter>();
  const auto draw = [&painter] {
    painter.BeginFrame(kReferenceSize, 1);
    UiSystem::Current().Draw(painter);
    painter.EndFrame();
  };
  draw();
  const int64_t before = painter.Rehearsals();
  engine.LoadScene(scene);
  run(2 * frame);
  SceneStart start{.rehearsals = painter.Rehearsals() - before};
  const int64_t glyphs = painter.Atlases().glyphsRasterised;
  draw();
  start.glyphsInFirstFrame = painter.Atlases().glyphsRasterised - glyphs;
  return start;
}

// Starts `scene` afresh and expects its start to make the texts ready in one rehearsal, made once everything it shows
// is wired: its first frame then rasterises no glyph. A test makes an early rehearsal show by giving the scene a text
// with glyphs that nothing else on its screen holds, which only its wiring puts there.
inline void ExpectItsStartMakesTheTextsReadyOnce(Engine& engine, std::string_view scene,
                                                 const std::function<void(float)>& run, float frame) {
  const SceneStart start = StartWithRenderer(engine, scene, run, frame);
  EXPECT_EQ(start.rehearsals, 1) << scene;
  EXPECT_EQ(start.glyphsInFirstFrame, 0) << scene;
}

}  // namespace morvane

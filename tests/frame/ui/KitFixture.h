// An engine with the frame's scenes and templates and one test scene whose controller is current.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "frame/scene/FrameWiring.h"
#include "frame/scene/SceneLogic.h"
#include "tests/support/EngineTest.h"

namespace morvane {

class KitTest : public EngineTest {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  KitTest() : EngineTest(kFrame) {
    RegisterFrame(engine);
    engine.RegisterScene("Test", [](SceneObject& root) { root.Add<SceneLogic>(); });
    engine.LoadScene("Test");
    engine.Step(kFrame);
  }

  SceneLogic& Scene() { return *SceneLogic::Current(); }
};

}  // namespace morvane

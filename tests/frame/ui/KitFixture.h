// An engine with the frame's scenes and templates and one test scene whose controller is current.
#pragma once

#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "frame/scene/FrameWiring.h"
#include "frame/scene/SceneLogic.h"

namespace morvane {

class KitTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30;

  KitTest() {
    RegisterFrame(engine_);
    engine_.RegisterScene("Test", [](SceneObject& root) { root.Add<SceneLogic>(); });
    engine_.LoadScene("Test");
    engine_.Step(kFrame);
  }

  void Run(float seconds) {
    for (float left = seconds; left > 1e-4f; left -= kFrame) engine_.Step(kFrame);
  }
  SceneLogic& Scene() { return *SceneLogic::Current(); }

  Engine engine_;
};

}  // namespace morvane

// A running engine with a canvas, the shipped configuration and the shipped texts, for the widgets of the item
// screens.
#pragma once

#include <gtest/gtest.h>

#include "config/ConfigLookups.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "frame/layout/Box.h"
#include "tests/support/EngineTest.h"

namespace morvane {

class HeroesFixture : public EngineTest {
 protected:
  HeroesFixture() : screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()) {}

  static const ConfigLookups& Data() {
    static const ConfigLookups* data = [] {
      auto* loaded = new ConfigLookups();
      EXPECT_TRUE(loaded->LoadBundled()) << loaded->LoadingError();
      return loaded;
    }();
    return *data;
  }

  Box screen;
};

}  // namespace morvane

#include "app/Wiring.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/Application.h"
#include "engine/base/Log.h"
#include "engine/host/Window.h"
#include "engine/ui/UiSystem.h"
#include "frame/scene/SceneLogic.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

constexpr float kWiringFrame = 1.0f / 30;

// The whole game's wiring: every template that it registers builds, in a scene of the game, a copy that carries the
// component which the callers that make it look for, and logs no error while it does.
TEST(WiringTest, EveryRegisteredTemplateMakesWhatItsCallersLookFor) {
  Window window{WindowOptions{.width = 720, .height = 1280, .headless = true}};
  TemporaryFolder folder;
  Application app{AppOptions{.dataFolder = folder.Path().string()}};
  UiSystem::Current().SetScreenSize(kReferenceSize);
  Engine& engine = app.GetEngine();
  for (int frame = 0; frame < 30 && !SceneLogic::Current(); ++frame) app.Step(kWiringFrame, 0);
  ASSERT_NE(SceneLogic::Current(), nullptr);

  struct Owner : Tracked {
  } owner;
  std::vector<std::string> errors;
  OnLog().Subscribe(&owner, [&errors](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  const std::vector<std::string> paths = engine.TemplatePaths();
  EXPECT_GT(paths.size(), 30u);
  for (const std::string& path : paths) {
    SceneObject* copy = engine.Instantiate(path, SceneLogic::Current()->PopupView());
    ASSERT_NE(copy, nullptr) << path;
    EXPECT_TRUE(engine.CarriesItsComponent(path, *copy)) << path;
    copy->Destroy();
    app.Step(kWiringFrame, 0);
  }
  // What the code makes or opens by class at that class's own template is registered there and carries it.
  EXPECT_GT(WantedTemplates().size(), 20u);
  for (const WantedTemplate& wanted : WantedTemplates()) {
    const std::string looked = fmt::format("{} at \"{}\"", ReadableTypeName(wanted.carriedType), wanted.path);
    if (!engine.HasTemplate(wanted.path)) {
      ADD_FAILURE() << "no template for " << looked;
      continue;
    }
    SceneObject* copy = engine.Instantiate(wanted.path, SceneLogic::Current()->PopupView());
    ASSERT_NE(copy, nullptr) << looked;
    EXPECT_TRUE(wanted.carries(*copy)) << "the template makes no " << looked;
    copy->Destroy();
    app.Step(kWiringFrame, 0);
  }
  for (const std::string& error : errors) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace morvane

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "app/Application.h"
#include "engine/ui/Label.h"
#include "frame/data/Settings.h"
#include "frame/scene/StartupFaultScene.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

const Label* FindLabel(const SceneObject& object, std::string_view name) {
  if (object.Name() == name && object.Get<Label>()) return object.Get<Label>();
  for (const SceneObject* child : object.Children()) {
    if (const Label* label = FindLabel(*child, name)) return label;
  }
  return nullptr;
}

// A disk so full that it still takes an empty file but no byte more, as a file size limit makes it: the local server
// cannot make its database, which tells no errno, and the start must still say that the game cannot save.
TEST(StartupWriteProbeTest, AFullDiskIsToldApartFromOtherFaults) {
  TemporaryFolder folder;
  Settings::Load(folder.Path().string());
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit full{0, limit.rlim_max};
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  std::string scene, title;
  {
    Application app{AppOptions{.dataFolder = folder.Path().string()}};
    app.Step(1.0f / 30, 0);
    scene = app.GetEngine().SceneName();
    if (const Label* label = FindLabel(app.GetEngine().SceneRoot(), "Title")) title = label->Text();
  }
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previous);
  EXPECT_EQ(scene, StartupFaultScene::SceneName);
  EXPECT_EQ(title, "The game cannot save");
}

}  // namespace
}  // namespace morvane

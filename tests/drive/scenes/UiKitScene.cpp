#include "tests/drive/scenes/UiKitScene.h"

#include "engine/base/TextFormat.h"
#include "frame/layout/Box.h"
#include "frame/scene/LoadingScene.h"
#include "frame/scene/QORSceneLogic.h"
#include "frame/views/UpdateJobScreenUI.h"

namespace morvane {
namespace {

constexpr const char* kSceneName = "UiKit";

// How often the scene was entered in this run.
struct Visits {
  int count = 0;
};

class UiKitScene : public QORSceneLogic {
 public:
  void Build() {
    const Box page = Box(MainView()).Column("Page").Padding(theme::kMargin).Gap(theme::kGap);
    page.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover).Floating();
    page.Panel("Ribbon", PanelStyle::Ribbon).Height(84).Text("Title", "UI Kit", TextRole::Title);
    const int visits = ++Engine::Current().Service<Visits>().count;
    page.Panel("Visits", PanelStyle::Pill).Height(52).Text("Text", FormatText("Visit {0}", visits), TextRole::Value);
    const Box buttons = page.Grid("Buttons", 2);
    buttons.Button("Switch", "Switch")->action = [this] { LoadingScene::LoadLevel(this, kSceneName); };
    buttons.Button("Busy", "Busy", ButtonStyle::Secondary)->action = [this] { UpdateJobScreen()->OnStartupJob(2); };
    buttons.Button("Fatal", "Fatal", ButtonStyle::Danger)->action = [this] {
      OpenFatalErrorScreenUI("Connection lost", "The server could not be reached.");
    };
  }
};

void BuildUiKitScene(SceneObject& root) { root.Add<UiKitScene>().Build(); }

}  // namespace

void RegisterUiKitScene(Engine& engine) { engine.RegisterScene(kSceneName, BuildUiKitScene); }

}  // namespace morvane

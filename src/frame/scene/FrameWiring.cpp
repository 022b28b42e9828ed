#include "frame/scene/FrameWiring.h"

#include "engine/scene/Engine.h"
#include "frame/scene/LoadingScene.h"
#include "frame/views/FatalErrorScreenUI.h"
#include "frame/views/UpdateJobScreenUI.h"

namespace morvane {

void RegisterFrame(Engine& engine) {
  engine.RegisterScene(LoadingScene::kSceneName, LoadingScene::Build);
  engine.RegisterTemplate(UpdateJobScreenUI::kTemplate, UpdateJobScreenUI::Build);
  engine.RegisterTemplate(FatalErrorScreenUI::kTemplate, FatalErrorScreenUI::Build);
}

}  // namespace morvane

/*
 * Fills the engine's registries with the frame's scenes and screen templates, and hands the
 * service factory a callback that loads the start scene. Nothing is shown or loaded here.
 */
#include "frame/scene/FrameWiring.h"

#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"
#include "frame/context/AppServiceFactory.h"
#include "frame/scene/LoadingScene.h"
#include "frame/scene/SceneLogic.h"
#include "frame/scene/StartupFaultScene.h"
#include "frame/ui/popups/BuyItemQuestionPopupDialog.h"
#include "frame/ui/popups/CommonGuidPopupDialog.h"
#include "frame/ui/popups/ErrorMessgePopupDialog.h"
#include "frame/ui/popups/MessageBox.h"
#include "frame/views/FatalErrorScreenUI.h"
#include "frame/views/FrontScreenView.h"
#include "frame/views/SaveFaultScreenUI.h"
#include "frame/views/UpdateJobScreenUI.h"

namespace morvane {
namespace {

constexpr std::string_view kReleaseStartScene = "StartRelease";

}  // namespace

// Call it before loading a scene registered here: StartupFaultScene::Show does so right before it
// loads its own.
void RegisterFrame(Engine& engine) {
  engine.Service<UiSystem>().SetStageShape(FrontScreenView::kTallRatio,
                                           static_cast<float>(FrontScreenView::kWideRatio));
  engine.RegisterScene(std::string(LoadingScene::SceneName), LoadingScene::Build);
  engine.RegisterScene(std::string(StartupFaultScene::SceneName), StartupFaultScene::Build);
  engine.RegisterTemplate<UpdateJobScreenUI>();
  engine.RegisterTemplate<FatalErrorScreenUI>();
  engine.RegisterTemplate<SaveFaultScreenUI>();
  // One class in three forms: each is registered under its own template name with its own builder,
  // so a new form needs a name, a builder and a line here.
  engine.RegisterTemplate<MessageBox>(MessageBox::kShortTimeTemplate, MessageBox::BuildShortTime);
  engine.RegisterTemplate<MessageBox>(MessageBox::kOkTemplate, MessageBox::BuildOk);
  engine.RegisterTemplate<MessageBox>(MessageBox::kYesNoTemplate, MessageBox::BuildYesNo);
  engine.RegisterTemplate<ErrorMessgePopupDialog>();
  engine.RegisterTemplate<BuyItemQuestionPopupDialog>();
  engine.RegisterTemplate<CommonGuidPopupDialog>();
  // The current scene is looked up when the callback runs, not when it is set. Between scenes that
  // gives nullptr, which LoadLevel accepts: it then switches without a fade.
  engine.Service<AppServiceFactory>().openStartScene = [] {
    LoadingScene::LoadLevel(SceneLogic::Current(), std::string(kReleaseStartScene));
  };
}

}  // namespace morvane

#include "app/Wiring.h"

#include "app/AppOptions.h"
#include "engine/scene/Engine.h"
#include "lobby/MainScene.h"
#include "lobby/MainSceneLayout.h"
#include "platform/web/LocalWebView.h"

namespace morvane {

void WireGame(Engine& engine, const AppOptions& /*options*/) {
  engine.Provide<IWebViewFactory>(std::make_unique<LocalWebViewFactory>());
  engine.RegisterScene(std::string(MainScene::SceneName), BuildMainScene);
}

}  // namespace morvane

#include "app/Wiring.h"

#include "app/AppOptions.h"
#include "config/GameData.h"
#include "engine/scene/Engine.h"
#include "frame/context/AppServiceFactory.h"
#include "frame/data/Settings.h"
#include "frame/scene/FrameWiring.h"
#include "lobby/MainScene.h"
#include "lobby/MainSceneLayout.h"
#include "lobby/gameservice/GameCenterLogic.h"
#include "lobby/rank/RankScene.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/web/LocalWebView.h"

namespace morvane {
namespace {

// The services of the application context, each on its own line.
void WireServices(AppServiceFactory& services) {
  services.Provide<GameData>(AppService::GameData);
  services.loadTranslations = [](AppContextBehaviour& gameData) {
    static_cast<GameData&>(gameData).LoadTranslations();
  };
  services.loadGameConfig = [](AppContextBehaviour& gameData) { static_cast<GameData&>(gameData).LoadGameData(); };
  services.Provide<GameCenterLogic>(AppService::GameCenter);
}

}  // namespace

void WireGame(Engine& engine, const AppOptions& options) {
  Settings::Current() = Settings::Load(options.dataFolder);
  RegisterFrame(engine);
  WireServices(engine.Service<AppServiceFactory>());
  engine.Provide<IWebViewFactory>(std::make_unique<LocalWebViewFactory>());
  engine.Provide<IGameService>(std::make_unique<LocalGameService>(&engine.Service<SimulatedSheet>()));
  engine.RegisterScene(std::string(MainScene::SceneName), BuildMainScene);
  engine.RegisterScene(std::string(RankScene::SceneName), RankScene::Build);
}

}  // namespace morvane

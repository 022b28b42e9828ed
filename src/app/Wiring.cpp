/*
 * Connects the engine and the application context to the concrete services, screens and simulated
 * platform that make up the game. WireGame is the entry: it fills the service factory, provides
 * the engine's interfaces, registers templates, lobby pages and scenes, and finally loads the
 * first scene. Much of what it hands over is builders and callbacks to be run later, so the order
 * of registration matters less than having it finished before that load. The callbacks find
 * context services through AppContext when they run and allow for several of them being absent.
 * The development option swaps some scene builders, adds the console and picks the start scene.
 */
#include "app/Wiring.h"

#include "app/AppOptions.h"
#include "config/GameData.h"
#include "devconsole/DevConsoleEntry.h"
#include "devconsole/DevConsoleScene.h"
#include "devconsole/FightDebugOverlay.h"
#include "devconsole/LocalDataWipe.h"
#include "dungeon/NetDungeonHost.h"
#include "dungeon/boss/BossDungeonScene.h"
#include "dungeon/boss/NetBossDungeonHost.h"
#include "dungeon/fight/FxManager.h"
#include "dungeon/fight/UIFx.h"
#include "dungeon/gold/GoldDungeonScene.h"
#include "dungeon/gold/NetGoldDungeonHost.h"
#include "dungeon/normal/NormalDungeonScene.h"
#include "dungeon/page/DungeonPageUI.h"
#include "engine/scene/Engine.h"
#include "frame/context/AppContext.h"
#include "frame/context/AppServiceFactory.h"
#include "frame/data/Settings.h"
#include "frame/scene/FrameWiring.h"
#include "frame/scene/LoadingScene.h"
#include "frame/scene/SceneLogic.h"
#include "frame/ui/popups/MessageBox.h"
#include "heroes/HeroScreens.h"
#include "lobby/MainScene.h"
#include "lobby/achievements/AchievementsScene.h"
#include "lobby/events/EventPopups.h"
#include "lobby/gameservice/GameCenterLogic.h"
#include "lobby/gameservice/GameServiceIds.h"
#include "lobby/rank/RankScene.h"
#include "lobby/rewards/AcquireItemWildPopupUI.h"
#include "lobby/services/AchievementsLogic.h"
#include "lobby/services/AdvertisementLogic.h"
#include "lobby/services/Notification.h"
#include "lobby/settings/SettingScene.h"
#include "lobby/shop/ShopPageUI.h"
#include "lobby/start/SimulatedSheetView.h"
#include "lobby/start/StartScene.h"
#include "lobby/today/TodayGacha.h"
#include "net/client/NetClientLogic.h"
#include "net/iap/NetClientPurchaseServer.h"
#include "net/sync/IDataSyncProvider.h"
#include "net/transport/NetTransferManager.h"
#include "net/transport/PopupNetworkWait.h"
#include "net/transport/PopupTryNetworkConnect.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/gameservice/LocalGameService.h"
#include "platform/outside/LocalOutsideServices.h"
#include "platform/signin/LocalSignIn.h"
#include "platform/store/LocalStore.h"
#include "platform/web/LocalWebView.h"

namespace morvane {
namespace {

// Gives the server client its way to message boxes, scenes, purchases and device data as plain
// functions. The hooks capture nothing and look up their target at each call, so they hold no
// pointer that a change of scene could leave dangling.
NetClientHooks NetClientWiring() {
  return {.ShowOKMessage = [](const std::string& key) { MessageBox::ShowOKMessage(key); },
          .OpenFatalErrorScreen =
              [](const std::string& title, const std::string& message) {
                // Between scenes there may be no current one; the error screen is then skipped.
                if (SceneLogic* scene = SceneLogic::Current()) scene->OpenFatalErrorScreenUI(title, message);
              },
          .RestartApplication = [] { AppContext::ExcuteApplicationRestart(); },
          .RestorePurchases =
              [] {
                if (IapLogic* iap = AppContext::Iap()) iap->OnProcessPurchaseRestore();
              },
          .IsAccessTokenValid =
              [] {
                // With no transfer manager the answer is false, the same as for a token that is
                // not valid.
                const NetTransferManager* transfer = AppContext::NetTransfer();
                return transfer && transfer->IsVaildAccessToken();
              },
          .MakeProvider = [] { return SyncProviderExtensions::GetDataSyncProvider(); },
          .WipeDeviceData = [] { LocalDataWipe::RemoveAll(Settings::Current().DataFolder); }};
}

// The services of the application context, each on its own line.
void WireServices(AppServiceFactory& services) {
  services.Provide<GameData>(AppService::GameData);
  // The factory passes services by their base type. The unchecked cast here and in loadGameConfig
  // holds because GameData is the type provided under AppService::GameData above; providing
  // another type there means changing both casts.
  services.loadTranslations = [](AppContextBehaviour& gameData) {
    static_cast<GameData&>(gameData).LoadTranslations();
  };
  // A document that does not load keeps the start from going on, and says why.
  services.loadGameConfig = [](AppContextBehaviour& gameData) {
    GameData& data = static_cast<GameData&>(gameData);
    if (data.LoadGameData()) return;
    // The loading error is handed to the context rather than thrown, so this callback returns
    // normally after a failed load too.
    if (AppContext* context = AppContext::Get()) context->SetFirstInitializeError(data.LoadingError());
  };
  // A service that needs setting up is provided with a name and a function instead of just its
  // type. The hooks are set before the function returns, so the client already has them when
  // initializeNetLogic receives it.
  services.Provide(AppService::NetLogic, "NetClientLogic", [](SceneObject& object) -> AppContextBehaviour& {
    NetClientLogic& net = object.Add<NetClientLogic>();
    net.SetHooks(NetClientWiring());
    return net;
  });
  services.initializeNetLogic = [](AppContextBehaviour& net, std::function<void()> done) {
    // The outcome flag is dropped: done is called whether it is true or false. It is moved into
    // the callback because the callback may outlast this call.
    static_cast<NetClientLogic&>(net).Initialize([done = std::move(done)](bool) { done(); });
  };
  services.Provide<AchievementsLogic>(AppService::Achievements);
  services.Provide<AdvertisementLogic>(AppService::Advertisement);
  services.Provide<Notification>(AppService::Notification);
  // The server client tells the game service of each lobby entry and of each new best run. Both are services of the
  // one context, made after one another and destroyed together.
  services.Provide(AppService::GameCenter, "GameCenterLogic", [](SceneObject& object) -> AppContextBehaviour& {
    GameCenterLogic& gameCenter = object.Add<GameCenterLogic>();
    // The link is made once, while this service is being built. If the server client does not
    // exist by then, no listener is set here, so NetLogic has to be created before GameCenter.
    if (NetClientLogic* net = AppContext::NetLogic()) net->SetGameServiceListener(&gameCenter);
    return gameCenter;
  });
  services.Provide(AppService::Iap, "IapLogic", [](SceneObject& object) -> AppContextBehaviour& {
    IapLogic& iap = object.Add<IapLogic>();
    // The purchase server is a component of the same object as IapLogic, which receives its plain
    // address; the object owns both.
    iap.SetServer(&object.Add<NetClientPurchaseServer>());
    iap.SetGameData(AppContext::GameConfigData());
    return iap;
  });
}

// The simulated sign-in, store, ads and forum, which answer through a sheet on the current scene, and the outside
// services that only log.
void WirePlatform(Engine& engine, const AppOptions& options) {
  // One sheet is shared by the simulated services, and by the game service that WireGame makes.
  // Its presenter is set before the first scene is loaded.
  SimulatedSheet& sheet = engine.Service<SimulatedSheet>();
  sheet.SetPresenter(SimulatedSheetView::Present);
  // Assertions are dated by the game's clock, which the local server keeps too.
  const LocalIdentityIssuer::Clock clock = [&engine] { return engine.Clock().utcSeconds; };
  // Both sign-ins and the store get the data folder from which the application reads the public
  // keys for the bundled server. With a different folder here, the server would check their
  // signatures against other keys. The clock captures the engine by reference and reads the time
  // at each call, so it follows every step.
  engine.Provide<IGoogleSignIn>(std::make_unique<LocalGoogleSignIn>(sheet, options.dataFolder, clock));
  engine.Provide<IFacebookSignIn>(std::make_unique<LocalFacebookSignIn>(sheet, options.dataFolder, clock));
  engine.Provide<IStore>(std::make_unique<LocalStore>(sheet, options.dataFolder));
  engine.Provide<IAdsService>(std::make_unique<LocalAdsService>(sheet));
  engine.Provide<IAnalytics>(std::make_unique<LocalAnalytics>());
  engine.Provide<IPushService>(std::make_unique<LocalPushService>());
  engine.Provide<IForumService>(std::make_unique<LocalForumService>(&sheet));
}

}  // namespace

// Called as the last step of the application's start, once the server address and preferences are
// set. An exception that leaves it reaches the application's constructor, which shows the fault
// scene instead of the game.
void WireGame(Engine& engine, const AppOptions& options) {
  RegisterFrame(engine);
  WireServices(engine.Service<AppServiceFactory>());
  engine.Provide<IWebViewFactory>(std::make_unique<LocalWebViewFactory>());
  auto gameService = std::make_unique<LocalGameService>(&engine.Service<SimulatedSheet>());
  // The titles are set before the move into the engine, after which gameService is null.
  gameService->SetTitles([](const std::string& platformId) { return GameCenterIds::TitleOf(platformId); });
  engine.Provide<IGameService>(std::move(gameService));
  engine.RegisterTemplate<PopupTryNetworkConnect>();
  engine.RegisterTemplate<PopupNetworkWait>();
  engine.RegisterTemplate<AcquireItemWildPopupUI>();
  FxManager::RegisterTemplates(engine);
  UIFx::RegisterTemplates(engine);
  engine.RegisterTemplate<LoginEventPopupUI>();
  engine.RegisterTemplate<TodayGachaPopupDialog>();
  engine.RegisterTemplate<EventQuestPopupUI>();
  LobbyPages& lobbyPages = engine.Service<LobbyPages>();
  lobbyPages.Register(LobbyPage::ShopPage, ShopPageUI::Build);
  engine.RegisterScene(std::string(MainScene::SceneName), MainScene::Build);
  engine.RegisterScene(std::string(RankScene::SceneName), RankScene::Build);
  engine.RegisterScene(std::string(AchievementsScene::SceneName), AchievementsScene::Build);
  // Development wraps the same builder rather than replacing the scene, so the scene name stays
  // the same for whoever loads it. The two fights below are wrapped likewise.
  engine.RegisterScene(std::string(SettingScene::SceneName),
                       options.development ? WithDevConsoleEntry(SettingScene::Build) : SettingScene::Build);
  engine.Provide<IDungeonHost>(std::make_unique<NetDungeonHost>());
  engine.RegisterScene(
      std::string(NormalDungeonScene::SceneName),
      options.development ? WithFightDebugOverlay(NormalDungeonScene::Build) : NormalDungeonScene::Build);
  // Preparations are set through a static function that takes no engine, so each application built
  // in the process sets them again under the same names. The normal and gold dungeons get one
  // here, the boss dungeon none.
  LoadingScene::SetPreparation(std::string(NormalDungeonScene::SceneName), NormalDungeonScene::Preparation);
  LoadingScene::SetPreparation(std::string(GoldDungeonScene::SceneName), GoldDungeonScene::Preparation);
  engine.Provide<IGoldDungeonHost>(std::make_unique<NetGoldDungeonHost>());
  engine.Provide<IBossDungeonHost>(std::make_unique<NetBossDungeonHost>());
  engine.RegisterScene(std::string(BossDungeonScene::SceneName),
                       options.development ? WithFightDebugOverlay(BossDungeonScene::Build) : BossDungeonScene::Build);
  engine.RegisterScene(std::string(GoldDungeonScene::SceneName), GoldDungeonScene::Build);
  engine.Service<LobbyPages>().Register(LobbyPage::DungeonsPage, DungeonPageUI::Build);
  WirePlatform(engine, options);
  RegisterStartScenes(engine);
  RegisterHeroScreens(engine);
  // Only a development start has a way into the console.
  if (options.development) {
    engine.RegisterScene(std::string(DevConsoleScene::SceneName), DevConsoleScene::Build);
    DevConsoleScene::LinkScenes(engine);
  }
  // Stays last, so that the first scene finds the services, templates and pages registered above.
  // With development false, for example, the settings and fight scenes are built unwrapped, the
  // console is not registered, and SceneName is loaded rather than DevSceneName.
  engine.LoadScene(options.development ? ReleaseStartScene::DevSceneName : ReleaseStartScene::SceneName);
}

}  // namespace morvane

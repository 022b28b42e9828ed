/*
 * Creates, looks up, restarts and ends the services of the run. Init runs the first
 * initialisation, which fills both the slot table, used by the getters, and the list in creation
 * order, used for calls to all services. Restart empties both and runs the same initialisation
 * again. The flags live in an engine service outside the context, so they can be read without
 * making it.
 */
#include "frame/context/AppContext.h"

#include "engine/base/Log.h"
#include "frame/audio/BGMControl.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

// What the run knows of the context beyond the context itself.
struct AppContextState {
  // While set, Get answers nullptr, and with it every getter that goes through Service.
  bool applicationQuit = false;
  // True once the first initialisation has completed, not while it runs. It also keeps
  // TryFirstInitialize from making the services twice.
  bool isFirstInitialize = false;
  bool isLoginSequence = false;
};

AppContextState& State() { return Engine::Current().Service<AppContextState>(); }

std::string_view MessageOf(AppContext::InitializeState state) {
  using S = AppContext::InitializeState;
  switch (state) {
    case S::LOADING_TRANSLATIONS: return "Loading translations...";
    case S::LOADING_GAME_CONFIG: return "Loading GameConfig...";
    case S::CREATE_BGM_CONTROL: return "Create Bgm Control...";
    case S::CREATE_NETCLIENT: return "Create Netclient...";
    case S::GAME_PLAY_DATA_SERIALIZE: return "Game PlayData Serialize...";
    case S::NONE: break;
  }
  return {};
}

}  // namespace

// The flag is tested before Instance is called, so a late request during a quit does not make the
// context.
AppContext* AppContext::Get() { return State().applicationQuit ? nullptr : Instance(); }

AppContextBehaviour* AppContext::Service(AppService slot) {
  AppContext* context = Get();
  return context ? context->services_[static_cast<size_t>(slot)].Get() : nullptr;
}

BGMControl* AppContext::BGMController() { return Find<BGMControl>(AppService::BGMControl); }

GameResources* AppContext::Resources() { return State().applicationQuit ? nullptr : GameResources::Instance(); }

bool AppContext::IsQuitting() { return State().applicationQuit; }
bool AppContext::IsFirstInitialize() { return State().isFirstInitialize; }
bool AppContext::IsLoginSequence() { return State().isLoginSequence; }
void AppContext::SetLoginSequence(bool loginSequence) { State().isLoginSequence = loginSequence; }

const std::string& AppContext::FirstInitializeMSG() {
  // NONE has no text and leaves message_ as it was. The returned reference is to the member, so a
  // later call can change what it shows.
  if (const std::string_view message = MessageOf(state_); !message.empty()) message_ = message;
  return message_;
}

std::vector<AppContextBehaviour*> AppContext::ContextBehaviours() const {
  std::vector<AppContextBehaviour*> alive;
  for (const Handle<AppContextBehaviour>& service : contextBehaviours_) {
    if (service) alive.push_back(service.Get());
  }
  return alive;
}

AppContextBehaviour& AppContext::CreateServiceObject(const std::string& name, const AppServiceFactory::Make& make) {
  AppContextBehaviour& service = make(Object().CreateChild(name));
  // The service is neither in the list nor in its slot yet: during OnStartup its own getter
  // answers nullptr, while services made earlier can be found.
  service.OnStartup();
  contextBehaviours_.emplace_back(service);
  return service;
}

void AppContext::CreateService(AppService slot) {
  const AppServiceFactory::Maker& maker = Engine::Current().Service<AppServiceFactory>().MakerOf(slot);
  if (maker.make) services_[static_cast<size_t>(slot)] = CreateServiceObject(maker.name, maker.make);
}

std::string AppContext::GetTranslationsTextValue(const std::string& key) {
  return key.empty() ? key : Translations::Instance().GetTextValue(key);
}

// Instance has stored the context before it calls this, so services made here can already use the
// static getters.
void AppContext::Init() {
  Engine::Current().Service<QORTime>();
  state_ = InitializeState::NONE;
  TryFirstInitialize();
}

void AppContext::TryFirstInitialize() {
  AppContextState& state = State();
  // Cleared before any service is made: in a restart the flag is still set here, and the getters
  // would answer nothing to the new services.
  state.applicationQuit = false;
  if (state.isFirstInitialize) return;
  const AppServiceFactory& factory = Engine::Current().Service<AppServiceFactory>();

  CreateService(AppService::GameData);
  AppContextBehaviour* gameData = services_[static_cast<size_t>(AppService::GameData)].Get();
  state_ = InitializeState::LOADING_TRANSLATIONS;
  if (gameData && factory.loadTranslations) factory.loadTranslations(*gameData);
  state_ = InitializeState::LOADING_GAME_CONFIG;
  if (gameData && factory.loadGameConfig) factory.loadGameConfig(*gameData);

  state_ = InitializeState::CREATE_BGM_CONTROL;
  // The frame knows this type, so it is made directly; a maker installed for this slot is not
  // consulted.
  services_[static_cast<size_t>(AppService::BGMControl)] =
      CreateServiceObject(TypeName(typeid(BGMControl)),
                          [](SceneObject& object) -> AppContextBehaviour& { return object.Add<BGMControl>(); });

  // The achievements subscribe to the server client's events when they start, so it comes first.
  state_ = InitializeState::CREATE_NETCLIENT;
  for (const AppService slot : {AppService::NetLogic, AppService::Achievements, AppService::Advertisement,
                                AppService::Notification, AppService::GameCenter, AppService::Iap}) {
    CreateService(slot);
  }

  state_ = InitializeState::GAME_PLAY_DATA_SERIALIZE;
  // The loop runs over a copy of the list, so a service added during a CheckInit does not disturb
  // it, but is not called either.
  for (AppContextBehaviour* service : ContextBehaviours()) service->CheckInit();

  AppContextBehaviour* netLogic = services_[static_cast<size_t>(AppService::NetLogic)].Get();
  if (netLogic && factory.initializeNetLogic) {
    // The callback captures nothing, so it can be called after this method has returned. Until
    // then isFirstInitialize stays false.
    factory.initializeNetLogic(*netLogic, [] { State().isFirstInitialize = true; });
  } else {
    state.isFirstInitialize = true;
  }
}

void AppContext::ExecuteApplicationQuit() {
  State().applicationQuit = true;
  Engine::Current().RequestQuit();
}

void AppContext::ExcuteApplicationRestart() {
  // Outside the context's own getter, which answers nothing while the flag is set.
  AppContext* context = Get();
  if (context) context->Restart();
}

void AppContext::Restart() {
  AppContextState& state = State();
  state.applicationQuit = true;
  // One snapshot serves three passes: all services have cleaned up before the first hears of the
  // restart, and all have heard of it before the first is destroyed.
  const std::vector<AppContextBehaviour*> earlier = ContextBehaviours();
  for (AppContextBehaviour* service : earlier) service->DoClenup();
  for (AppContextBehaviour* service : earlier) service->OnFireRestartApplication();
  // The earlier run's services go with everything bound to them: their routines, subscriptions and callbacks.
  for (AppContextBehaviour* service : earlier) service->Object().Destroy();
  contextBehaviours_.clear();
  services_ = {};
  // Without this reset TryFirstInitialize would return at once and leave the slots empty.
  state.isFirstInitialize = false;

  TryFirstInitialize();
  state.applicationQuit = false;

  // Still false when initializeNetLogic returned without having called `done`; the run then ends
  // instead of opening the start scene.
  if (state.isFirstInitialize) {
    if (const auto open = Engine::Current().Service<AppServiceFactory>().openStartScene) open();
  } else {
    ExecuteApplicationQuit();
  }
}

void AppContext::OnBeforeDestroy() {
  State().applicationQuit = true;
  // Only the slot is emptied. The list still holds the service, so it gets the quit call below
  // like the others.
  services_[static_cast<size_t>(AppService::Notification)] = nullptr;
  for (AppContextBehaviour* service : ContextBehaviours()) service->OnBeforepAplicationQuit();
  contextBehaviours_.clear();
}

void AppContext::OnApplicationQuit() { State().applicationQuit = true; }

}  // namespace morvane

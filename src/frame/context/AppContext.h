// The root of everything that lives for the whole run. Made on the first request for a service, it creates the
// services in a fixed order (the first initialisation), hands them out, and ends or restarts the run. Each service is
// a component on an object of its own under the context's object, so it is kept across scenes.
//
// Every getter answers nothing while the application quits or restarts, and after the context was destroyed. A
// restart cleans up the services of the earlier run and destroys them, so nothing of that run acts afterwards.
// The getters of later layers' services are templates whose default argument is the service's type: callers include
// the service's header and write AppContext::NetLogic().
#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/base/SingletonBehaviour.h"
#include "frame/context/AppServiceFactory.h"

namespace morvane {

class AchievementsLogic;
class AdvertisementLogic;
class BGMControl;
class GameCenterLogic;
class GameData;
class GameResources;
class IapLogic;
class INotification;
class NetClientLogic;
class NetTransferManager;

class AppContext : public SingletonBehaviour<AppContext> {
 public:
  enum class InitializeState {
    NONE = 0,
    LOADING_TRANSLATIONS = 1,
    LOADING_GAME_CONFIG = 2,
    CREATE_BGM_CONTROL = 3,
    CREATE_NETCLIENT = 4,
    GAME_PLAY_DATA_SERIALIZE = 5,
  };

  // The context, made on first use; nullptr while quitting and once it was destroyed.
  static AppContext* Get();

  template <class T = GameData>
  static T* GameConfigData() {
    return Find<T>(AppService::GameData);
  }
  static BGMControl* BGMController();
  template <class T = NetClientLogic>
  static T* NetLogic() {
    return Find<T>(AppService::NetLogic);
  }
  template <class T = AchievementsLogic>
  static T* Achievements() {
    return Find<T>(AppService::Achievements);
  }
  template <class T = AdvertisementLogic>
  static T* Advertisement() {
    return Find<T>(AppService::Advertisement);
  }
  template <class T = INotification>
  static T* Notice() {
    return Find<T>(AppService::Notification);
  }
  template <class T = GameCenterLogic>
  static T* GameCenter() {
    return Find<T>(AppService::GameCenter);
  }
  template <class T = IapLogic>
  static T* Iap() {
    return Find<T>(AppService::Iap);
  }
  // The resource locator; it is not a service of the context and is not touched by a restart.
  static GameResources* Resources();
  // The transport singleton, made on first use; like the locator it is not a service of the context.
  template <class T = NetTransferManager>
  static T* NetTransfer() {
    return IsQuitting() ? nullptr : &T::Instance();
  }

  // Set from the start of a quit or restart until the restart has made the new services.
  static bool IsQuitting();
  static bool IsFirstInitialize();
  static bool IsLoginSequence();
  static void SetLoginSequence(bool loginSequence);

  InitializeState FirstInitializeState() const { return state_; }
  // The message of the current step; before any step, nothing.
  const std::string& FirstInitializeMSG();
  // Empty unless something failed; the loading and start scenes show it in place of the step message.
  const std::string& FirstInitializeError() const { return error_; }
  void SetFirstInitializeError(std::string error) { error_ = std::move(error); }

  // Every service made so far in this run, in creation order; those of an earlier run are gone.
  std::vector<AppContextBehaviour*> ContextBehaviours() const;
  // Makes a service on a new child object named `name`, starts it and appends it to the list.
  AppContextBehaviour& CreateServiceObject(const std::string& name, const AppServiceFactory::Make& make);

  // An empty key comes back as it is; any other is translated.
  static std::string GetTranslationsTextValue(const std::string& key);

  static void ExecuteApplicationQuit();
  // Cleans up every service, runs the first initialisation again and goes back to the release start scene; quits
  // when that initialisation does not complete at once.
  static void ExcuteApplicationRestart();

 protected:
  void Init() override;
  void OnBeforeDestroy() override;
  void OnApplicationQuit() override;

 private:
  template <class T>
  static T* Find(AppService slot) {
    return dynamic_cast<T*>(Service(slot));
  }
  static AppContextBehaviour* Service(AppService slot);

  void TryFirstInitialize();
  void CreateService(AppService slot);
  void Restart();

  std::array<Handle<AppContextBehaviour>, kAppServiceCount> services_;
  std::vector<Handle<AppContextBehaviour>> contextBehaviours_;
  InitializeState state_ = InitializeState::NONE;
  std::string message_;
  std::string error_;
};

}  // namespace morvane

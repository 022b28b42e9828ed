// How the application context makes the services that belong to later layers. The frame cannot name those types, so
// the application installs one maker for each slot, and the owners of the services add their line there. A slot
// without a maker stays empty, and its getter answers nothing.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "frame/base/AppContextBehaviour.h"
#include "frame/util/TypeName.h"

namespace morvane {

// The services in the order in which the first initialisation creates them.
enum class AppService { GameData, BGMControl, NetLogic, Achievements, Advertisement, Notification, GameCenter, Iap };
inline constexpr size_t kAppServiceCount = 8;

class AppServiceFactory {
 public:
  using Make = std::function<AppContextBehaviour&(SceneObject& object)>;

  struct Maker {
    // The name of the service's own object.
    std::string name;
    Make make;
  };

  template <class T>
  void Provide(AppService slot) {
    Provide(slot, TypeName(typeid(T)), [](SceneObject& object) -> AppContextBehaviour& { return object.Add<T>(); });
  }
  void Provide(AppService slot, std::string name, Make make) {
    makers_[static_cast<size_t>(slot)] = {std::move(name), std::move(make)};
  }
  const Maker& MakerOf(AppService slot) const { return makers_[static_cast<size_t>(slot)]; }

  // The steps of the first initialisation that need the configuration service's own type.
  std::function<void(AppContextBehaviour& gameData)> loadTranslations;
  std::function<void(AppContextBehaviour& gameData)> loadGameConfig;
  // Prepares the server client and calls `done` once, whatever the outcome. Without it the initialisation
  // completes at once.
  std::function<void(AppContextBehaviour& netLogic, std::function<void()> done)> initializeNetLogic;
  // Where a restart goes once the new services are made: the release start scene, through the loading scene.
  std::function<void()> openStartScene;

 private:
  std::array<Maker, kAppServiceCount> makers_;
};

}  // namespace morvane

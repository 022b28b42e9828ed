// The base of the services that the application context creates. A restart destroys them and makes a new set.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class AppContextBehaviour : public Component {
 public:
  // Right after the service is created.
  virtual void OnStartup() {}
  // Once every service exists, in creation order.
  virtual void CheckInit() {}
  // A restart calls this on every service, then OnFireRestartApplication on every service.
  virtual void DoClenup() {}
  virtual void OnBeforepAplicationQuit() {}
  virtual void OnFireRestartApplication() {}
};

}  // namespace morvane

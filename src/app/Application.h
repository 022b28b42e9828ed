// The whole game, wired up and ready to be stepped. The host owns the window and the pace: the game's main loop in
// real time, the driver on a simulated clock. It can be built and destroyed any number of times in a process.
#pragma once

#include <atomic>
#include <memory>

#include "app/AppOptions.h"
#include "engine/scene/Engine.h"

namespace morvane::server {
class LocalServer;
}

namespace morvane {

struct HostEvent;

class StartupFault;

// A start that cannot go on (damaged settings, a lost file, a data folder that cannot be written) shows the fault's
// scene in place of the game, having written nothing; RetryRequested then tells the host to build another.
class Application {
 public:
  explicit Application(const AppOptions& options);
  ~Application();

  Engine& GetEngine() { return engine_; }
  // The game server inside the process; null when the settings name another.
  server::LocalServer* LocalServer() const { return server_.get(); }
  void Dispatch(const HostEvent& event);
  void Step(float deltaSeconds, double utcSeconds);
  // Needs a current Window that outlives the application.
  void Draw();
  // The player asked, on the fault's scene, to start again; the engine has been asked to end.
  bool RetryRequested();

 private:
  void Start(const AppOptions& options);
  void Fail(const StartupFault& fault);

  // The local game server outlives the engine, so that requests still under way at the end find it.
  std::atomic<double> serverClock_;
  std::unique_ptr<server::LocalServer> server_;
  Engine engine_;
  std::string drawnScene_;
};

}  // namespace morvane

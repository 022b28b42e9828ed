#include "app/Application.h"

#include <cstdio>
#include <system_error>

#include "app/Wiring.h"
#include "engine/audio/Audio.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Device.h"
#include "engine/host/HostEvent.h"
#include "engine/host/Preferences.h"
#include "engine/ui/UiSystem.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/Settings.h"
#include "frame/data/StartupFault.h"
#include "frame/layout/Theme.h"
#include "frame/scene/LoadingScene.h"
#include "frame/scene/StartupFaultScene.h"
#include "frame/util/Util.h"
#include "net/transport/NetSettings.h"
#include "platform/signin/LocalSignIn.h"
#include "platform/store/LocalStore.h"
#include "server/LocalServer.h"

namespace morvane {
namespace {

// The bundled server believes the simulated store and sign-in services, as a real server believes the real ones. A
// key that cannot be kept leaves its service unbelieved: its purchases or accounts are refused.
void TrustSimulatedServices(const std::string& dataFolder, server::GameOptions& game) {
  try {
    game.StorePublicKey = LocalStore::PublicKey(dataFolder);
    for (auto [service, issuer] : {std::pair{LocalGoogleSignIn::kService, &game.GoogleSignIn},
                                   std::pair{LocalFacebookSignIn::kService, &game.FacebookSignIn}}) {
      const LocalSignInTrust trust = LocalIdentityIssuer::Trust(dataFolder, service);
      *issuer = {.Issuer = trust.Issuer, .Audience = trust.Audience, .PublicKey = trust.PublicKey};
    }
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

// Without a gateway in the settings the game plays on its own server, with its data in the data folder.
std::unique_ptr<server::LocalServer> StartLocalServer(const AppOptions& options, const Settings& settings,
                                                      const std::atomic<double>& clock) {
  if (!settings.GatewayUrl.empty()) return nullptr;
  server::GameOptions game{.DataDir = options.dataFolder + "/server", .Development = options.development};
  game.Seed = options.seed;
  game.Clock = [&clock] { return DateTime::FromUnixSeconds(clock.load()); };
  TrustSimulatedServices(options.dataFolder, game);
  return std::make_unique<server::LocalServer>(game);
}

bool IsWriteFailure(const std::error_code& code) {
  return code == std::errc::read_only_file_system || code == std::errc::no_space_on_device ||
         code == std::errc::permission_denied || code == std::errc::file_too_large;
}

// A disk that is full still takes an empty file, and may take bytes that it has no room for until they are flushed:
// the probe writes a block of them, and WriteFileAtomically flushes them to the disk before it renames the file.
bool CanWrite(const std::string& folder) {
  constexpr size_t kProbeBytes = 4096;
  const std::string probe = folder + "/.write-probe";
  try {
    WriteFileAtomically(probe, std::string(kProbeBytes, '\0'));
  } catch (const std::system_error&) {
    return false;
  }
  std::remove(probe.c_str());
  return true;
}

}  // namespace

Application::Application(const AppOptions& options) : serverClock_(options.utcSeconds) {
  Random::Global().Seed(options.seed);
  Random::Cosmetic().Seed(~options.seed);
  engine_.Clock().utcSeconds = options.utcSeconds;
  try {
    Start(options);
  } catch (const StartupFault& fault) {
    Fail(fault);
  } catch (const std::system_error& error) {
    Fail(StartupFault(IsWriteFailure(error.code()) ? StartupFault::Kind::CannotWrite : StartupFault::Kind::Other,
                      error.what()));
  } catch (const std::exception& error) {
    // The local server's database, say, tells no errno: a folder that takes no file is the likeliest cause.
    const bool writable = CanWrite(options.dataFolder);
    Fail(StartupFault(writable ? StartupFault::Kind::Other : StartupFault::Kind::CannotWrite, error.what()));
  }
}

void Application::Start(const AppOptions& options) {
  const Settings settings = Settings::Load(options.dataFolder);
  Settings::Current() = settings;
  if (const std::vector<std::string> lost = DataFileManager::Instance().LostFiles(); !lost.empty()) {
    throw StartupFault(StartupFault::Kind::FilesLost, Util::ListToString(lost));
  }
  server_ = StartLocalServer(options, settings, serverClock_);
  NetSettings& net = engine_.Service<NetSettings>();
  net.GatewayServerUrl = server_ ? server_->Url() : settings.GatewayUrl;
  net.GameServerCertificateFile = server_ ? server_->CertificatePath() : settings.ServerCertificate;
  engine_.Service<Preferences>().Open(options.dataFolder);
  if (options.attachToSystem) {
    engine_.Service<Audio>().Open();
    engine_.Service<Device>().Attach(engine_.Service<Preferences>());
  }
  WireGame(engine_, options);
}

void Application::Fail(const StartupFault& fault) {
  LogError(std::string("The game cannot start: ") + fault.what());
  server_.reset();
  StartupFaultScene::Show(engine_, fault);
}

bool Application::RetryRequested() { return StartupFaultScene::IsRetryAsked(engine_); }

Application::~Application() = default;

void Application::Dispatch(const HostEvent& event) {
  using Kind = HostEvent::Kind;
  switch (event.kind) {
    case Kind::Quit: return engine_.RequestQuit();
    case Kind::FocusGained:
    case Kind::FocusLost: return engine_.SetFocused(event.kind == Kind::FocusGained);
    case Kind::Paused:
    case Kind::Resumed:
      engine_.Service<Audio>().SetPaused(event.kind == Kind::Paused);
      return engine_.SetPaused(event.kind == Kind::Paused);
    default: return UiSystem::Current().Dispatch(event);
  }
}

void Application::Step(float deltaSeconds, double utcSeconds) {
  engine_.Clock().utcSeconds = utcSeconds;
  serverClock_ = utcSeconds;
  engine_.Step(deltaSeconds);
}

void Application::Draw() {
  Painter& painter = engine_.Service<Painter>();
  // A new scene lets go of the pictures of the one before; but what the loading scene drew ahead of the scene that
  // follows it stays, or that scene would rasterise it all again in its first frame.
  if (drawnScene_ != engine_.SceneName()) {
    if (drawnScene_ != LoadingScene::SceneName) painter.DropAtlases();
    drawnScene_ = engine_.SceneName();
  }
  const UiSystem& ui = UiSystem::Current();
  const Vec2 ratio = ui.ScreenSize() / kReferenceSize;
  painter.BeginFrame(ui.ScreenSize(), std::min(ratio.x, ratio.y), theme::kInk);
  ui.Draw(painter);
  painter.EndFrame();
}

}  // namespace morvane

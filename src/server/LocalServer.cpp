#include "server/LocalServer.h"

#include <httplib.h>

#include <mutex>
#include <stdexcept>
#include <thread>

#include "server/Certificate.h"

namespace morvane::server {
namespace {

constexpr time_t kReadTimeoutSeconds = 10;
constexpr time_t kKeepAliveSeconds = 30;
constexpr int kStartWaits = 2000;

std::string UrlHost(const std::string& host) { return host.find(':') != std::string::npos ? "[" + host + "]" : host; }

}  // namespace

struct LocalServer::Impl {
  Impl(const GameOptions& options, const ListenOptions& listen)
      : files(EnsureCertificate(options.DataDir.empty() ? "." : options.DataDir, listen.Host)),
        game(options),
        http(files.Certificate.c_str(), files.Key.c_str()) {
    if (!http.is_valid()) throw std::runtime_error("the local server cannot use its certificate " + files.Certificate);
    http.set_payload_max_length(GameServer::kMaxBodyBytes);
    http.set_read_timeout(kReadTimeoutSeconds);
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    // Small replies go out at once instead of waiting for the client's acknowledgement.
    http.set_tcp_nodelay(true);
    http.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& reply) { Serve(request, reply); });
    port = listen.Port == 0 ? http.bind_to_any_port(listen.Host)
                            : (http.bind_to_port(listen.Host, listen.Port) ? listen.Port : -1);
    if (port <= 0) throw std::runtime_error("the local server cannot listen on " + listen.Host);
    url = "https://" + UrlHost(listen.Host) + ":" + std::to_string(port);
    game.SetAddress(url);
    thread = std::thread([this] { http.listen_after_bind(); });
    for (int wait = 0; wait < kStartWaits && !http.is_running(); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  ~Impl() {
    http.stop();
    if (thread.joinable()) thread.join();
  }

  void Serve(const httplib::Request& request, httplib::Response& reply) {
    const Request call{.Path = request.path,
                       .Body = request.body,
                       .Authorization = request.get_header_value("Authorization"),
                       .RequestId = request.get_header_value(std::string(Api::kRequestIdHeader).c_str()),
                       .Address = request.remote_addr};
    Interceptor current;
    {
      const std::lock_guard lock(mutex);
      current = interceptor;
    }
    const Response response = current ? current(call, game) : game.Handle(call);
    if (response.Drop) {
      // Headers go out, then the body breaks off: the client sees a connection that failed in mid-reply.
      reply.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink&) { return false; });
      return;
    }
    reply.status = response.Status;
    reply.set_content(response.Body, response.ContentType.c_str());
  }

  CertificateFiles files;
  GameServer game;
  httplib::SSLServer http;
  int port = 0;
  std::string url;
  std::thread thread;
  std::mutex mutex;
  Interceptor interceptor;
};

LocalServer::LocalServer(const GameOptions& game, const ListenOptions& listen)
    : impl_(std::make_unique<Impl>(game, listen)) {}
LocalServer::~LocalServer() = default;

int LocalServer::Port() const { return impl_->port; }
const std::string& LocalServer::Url() const { return impl_->url; }
const std::string& LocalServer::CertificatePath() const { return impl_->files.Certificate; }
GameServer& LocalServer::Game() { return impl_->game; }

void LocalServer::SetInterceptor(Interceptor interceptor) {
  const std::lock_guard lock(impl_->mutex);
  impl_->interceptor = std::move(interceptor);
}

}  // namespace morvane::server

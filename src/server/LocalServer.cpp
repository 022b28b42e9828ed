/*
 * Serves a GameServer over HTTPS with httplib, on a listening thread that Impl starts. Impl's
 * constructor goes in a fixed order: certificate, TLS settings, connection tracking, route, port,
 * and the thread last. Each POST becomes a Request, is answered by the interceptor or the game,
 * and is copied into the httplib reply. Connections learns of sockets through OpenSSL callbacks,
 * so that the destructor can wake the idle ones before it joins the thread. Its mutex guards the
 * sockets and the peers being served; a separate one in Impl guards the interceptor.
 */
#include "server/LocalServer.h"

#include <httplib.h>
#include <netdb.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <array>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "server/Certificate.h"

namespace morvane::server {
namespace {

constexpr time_t kReadTimeoutSeconds = 10;
constexpr time_t kKeepAliveSeconds = 30;
constexpr int kStartWaits = 2000;

std::string UrlHost(const std::string& host) { return host.find(':') != std::string::npos ? "[" + host + "]" : host; }

// TLS 1.2 and 1.3 only, with forward secrecy and authenticated encryption.
constexpr const char* kTls12Suites =
    "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-ECDSA-CHACHA20-POLY1305:"
    "ECDHE-RSA-AES128-GCM-SHA256:ECDHE-RSA-AES256-GCM-SHA384:ECDHE-RSA-CHACHA20-POLY1305";
constexpr const char* kTls13Suites = "TLS_AES_128_GCM_SHA256:TLS_AES_256_GCM_SHA384:TLS_CHACHA20_POLY1305_SHA256";

void SetUpTls(SSL_CTX* context) {
  const bool ok = context && SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION) == 1 &&
                  SSL_CTX_set_max_proto_version(context, TLS1_3_VERSION) == 1 &&
                  SSL_CTX_set_cipher_list(context, kTls12Suites) == 1 &&
                  SSL_CTX_set_ciphersuites(context, kTls13Suites) == 1;
  if (!ok) throw std::runtime_error("the local server cannot set up TLS");
  // With the server's preference, the order of the suites above decides which one is used, not the
  // client's order.
  SSL_CTX_set_options(context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
}

// The sockets of the open connections, so that a stop need not wait for idle ones to time out. A connection is
// known from the start of its handshake until its TLS session is freed, which comes before its socket is closed.
class Connections {
 public:
  // OpenSSL takes a plain function pointer, so the lambda can capture nothing and finds this
  // object through the context's app data. The object must therefore stay at one address while
  // handshakes can start.
  explicit Connections(SSL_CTX* context) {
    SSL_CTX_set_app_data(context, this);
    SSL_CTX_set_info_callback(context, [](const SSL* ssl, int where, int /*value*/) {
      if ((where & SSL_CB_HANDSHAKE_START) == 0) return;
      auto* self = static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)));
      if (self) self->Add(const_cast<SSL*>(ssl));
    });
  }

  using Peer = std::pair<std::string, int>;

  // A request of this peer is being served: its connection is left to send the reply, and closes after it.
  class Serving {
   public:
    Serving(Connections& connections, Peer peer) : connections_(connections), peer_(std::move(peer)) {
      const std::lock_guard lock(connections_.mutex_);
      connections_.serving_.insert(peer_);
    }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;
    ~Serving() {
      const std::lock_guard lock(connections_.mutex_);
      // Erasing by iterator removes one entry. Erasing by value would remove every equal entry of
      // the multiset, including one that another Serving still holds.
      connections_.serving_.erase(connections_.serving_.find(peer_));
    }

   private:
    Connections& connections_;
    Peer peer_;
  };

  // Ends the reading side of every idle connection, which then closes at once.
  void EndIdle() {
    // The flag and the sweep share one lock. A connection is either in the map by now and swept
    // here, or added later, when Add sees the flag and shuts it down itself.
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    for (const auto& [socket, peer] : sockets_) {
      if (!serving_.contains(peer)) shutdown(socket, SHUT_RD);
    }
  }

 private:
  // Each tracked SSL object holds one of these in its ex data. The free callback receives only
  // that pointer, so it must lead to both the owner and the socket.
  struct Entry {
    Connections* Owner;
    int Socket;
  };

  // Gives the numeric host and the port, to be compared with the address and port that httplib
  // reports for a request. A failed lookup gives an empty host and port 0.
  static Peer PeerOf(int socket) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> port{};
    if (getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), port.data(), port.size(),
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
      return {};
    }
    return {host.data(), std::atoi(port.data())};
  }

  // The slot is registered once, on first use, and shared by all objects; a second registration
  // would give another slot, where Add would not find its entries.
  static int Index() {
    static const int index =
        SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, [](void*, void* pointer, CRYPTO_EX_DATA*, int, long, void*) {
          auto* entry = static_cast<Entry*>(pointer);
          // The callback also runs for SSL objects that never got an entry.
          if (!entry) return;
          entry->Owner->Remove(entry->Socket);
          delete entry;
        });
    return index;
  }

  void Add(SSL* ssl) {
    // One session can report more than one handshake start; a second Entry would replace the first
    // without freeing it.
    if (SSL_get_ex_data(ssl, Index()) != nullptr) return;
    const int socket = SSL_get_fd(ssl);
    if (socket < 0) return;
    SSL_set_ex_data(ssl, Index(), new Entry{this, socket});
    Peer peer = PeerOf(socket);
    const std::lock_guard lock(mutex_);
    sockets_.emplace(socket, std::move(peer));
    if (stopping_) shutdown(socket, SHUT_RD);
  }
  void Remove(int socket) {
    const std::lock_guard lock(mutex_);
    // Once a socket is closed, the system may give its number to a new connection, so an entry
    // left here would pair that number with the wrong peer.
    sockets_.erase(socket);
  }

  std::mutex mutex_;
  std::map<int, Peer> sockets_;
  std::multiset<Peer> serving_;
  bool stopping_ = false;
};

}  // namespace

// The order of the members matters: `files` comes before `http`, whose initializer reads the
// certificate's paths.
struct LocalServer::Impl {
  Impl(const GameOptions& options, const ListenOptions& listen)
      : files(EnsureCertificate(options.DataDir.empty() ? "." : options.DataDir, listen.Host)),
        game(options),
        http(files.Certificate.c_str(), files.Key.c_str()) {
    if (!http.is_valid()) throw std::runtime_error("the local server cannot use its certificate " + files.Certificate);
    SetUpTls(http.ssl_context());
    // Tracking is in place before the thread listens, so no handshake goes unseen.
    connections.emplace(http.ssl_context());
    http.set_payload_max_length(GameServer::kMaxBodyBytes);
    http.set_read_timeout(kReadTimeoutSeconds);
    http.set_keep_alive_timeout(kKeepAliveSeconds);
    // Small replies go out at once instead of waiting for the client's acknowledgement.
    http.set_tcp_nodelay(true);
    http.Post(R"(/.*)", [this](const httplib::Request& request, httplib::Response& reply) { Serve(request, reply); });
    // Both ways of binding report failure as -1: a chosen port that is already taken ends in the
    // exception below.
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

  // Stops taking connections, lets the requests under way finish and closes the idle connections at once.
  ~Impl() {
    // The order counts: the stop ends accepting, EndIdle wakes connections that wait for a
    // request, and the join then has no idle timeout to sit out.
    http.stop();
    connections->EndIdle();
    if (thread.joinable()) thread.join();
  }

  void Serve(const httplib::Request& request, httplib::Response& reply) {
    // Marks the peer as busy before any work, so that a stop during the call passes over its
    // connection.
    const Connections::Serving serving(*connections, {request.remote_addr, request.remote_port});
    const Request call{.Path = request.path,
                       .Body = request.body,
                       .Authorization = request.get_header_value("Authorization"),
                       .RequestId = request.get_header_value(std::string(Api::kRequestIdHeader)),
                       .Address = request.remote_addr};
    // The interceptor is copied under the lock and called outside it, so a slow one holds up
    // neither other requests nor SetInterceptor.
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
    for (const auto& [name, value] : response.Headers) reply.set_header(name, value);
    reply.set_content(response.Body, response.ContentType);
  }

  CertificateFiles files;
  GameServer game;
  httplib::SSLServer http;
  std::optional<Connections> connections;
  int port = 0;
  std::string url;
  std::thread thread;
  std::mutex mutex;
  Interceptor interceptor;
};

LocalServer::LocalServer(const GameOptions& game, const ListenOptions& listen)
    : impl_(std::make_unique<Impl>(game, listen)) {}
// Defined here because unique_ptr needs the complete Impl to destroy it.
LocalServer::~LocalServer() = default;

int LocalServer::Port() const { return impl_->port; }
const std::string& LocalServer::Url() const { return impl_->url; }
const std::string& LocalServer::CertificatePath() const { return impl_->files.Certificate; }
GameServer& LocalServer::Game() { return impl_->game; }

// Takes effect from the next request; one that has already copied the old interceptor finishes
// with it. An empty function hands requests back to the game server.
void LocalServer::SetInterceptor(Interceptor interceptor) {
  const std::lock_guard lock(impl_->mutex);
  impl_->interceptor = std::move(interceptor);
}

}  // namespace morvane::server

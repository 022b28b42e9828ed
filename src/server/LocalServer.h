// A GameServer behind HTTPS, on threads of its own. It listens from construction to destruction, with a self-signed
// certificate that it makes on its first start.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "server/GameServer.h"

namespace morvane::server {

struct ListenOptions {
  // The address or name that clients use, which the certificate then covers.
  std::string Host = "127.0.0.1";
  // 0 takes a free port.
  int Port = 0;
};

class LocalServer {
 public:
  // Answers in place of the game server, on a server thread. It may pass the request on with `game.Handle`, and may
  // change, delay or drop the reply.
  using Interceptor = std::function<Response(const Request& request, GameServer& game)>;

  // Throws std::runtime_error when it cannot start.
  explicit LocalServer(const GameOptions& game, const ListenOptions& listen = {});
  ~LocalServer();

  int Port() const;
  // "https://host:port", the gateway's address.
  const std::string& Url() const;
  // The PEM file that a client must trust.
  const std::string& CertificatePath() const;

  GameServer& Game();
  void SetInterceptor(Interceptor interceptor);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace morvane::server

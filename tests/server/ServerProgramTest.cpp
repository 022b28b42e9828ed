// The server program on its own, started with its command line and played over the wire.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "ServerFixture.h"

namespace morvane::server {
namespace {

constexpr int kMustWait = 429;
constexpr int kClients = 8;

// One line from `fd`, without its end; empty when nothing came within `milliseconds`.
std::string ReadLine(int fd, int milliseconds) {
  std::string line;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return {};
    char c = 0;
    if (read(fd, &c, 1) != 1) return {};
    if (c == '\n') return line;
    line += c;
  }
}

// `morvane-server` on a free loopback port with a data folder of its own, until the end of the scope.
class ServerProgram {
 public:
  explicit ServerProgram(const std::vector<std::string>& options) {
    std::vector<std::string> words = {MORVANE_SERVER_PROGRAM, "--data-dir", folder_.Path().string(), "--port", "0"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const bool started = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (!started) pid_ = 0;
    // It says where it serves once it listens: "Serving https://127.0.0.1:PORT with ...". The pipe stays open while
    // it runs, so that anything it writes later finds a reader, and a program that never says it waits no longer than
    // ten seconds.
    said_ = out[0];
    const std::string text = ReadLine(said_, 10'000);
    const size_t colon = text.find(':', text.find("127.0.0.1"));
    if (colon != std::string::npos) port_ = std::atoi(text.c_str() + colon + 1);
  }
  ServerProgram(const ServerProgram&) = delete;
  ServerProgram& operator=(const ServerProgram&) = delete;
  ~ServerProgram() {
    client_.reset();
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (said_ >= 0) close(said_);
  }

  int Port() const { return port_; }

  // Sends `count` guest registrations at once, each client on a connection of its own, and gives how many passed.
  int Register(int count) {
    QueryRegisterPlayer query;
    query.SetLoginType(UserLoginType::Guest);
    const std::string body = JsonWriter::WriteToString(query, BindingFlags::Public);
    std::atomic<int> sent = 0, passed = 0;
    {
      std::vector<std::jthread> clients;
      for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&] {
          httplib::SSLClient client("127.0.0.1", port_);
          client.enable_server_certificate_verification(false);
          client.set_keep_alive(true);
          while (sent++ < count) {
            const auto reply = client.Post(std::string(Api::kRegisterUserAccount.Path), body, "application/json");
            if (reply && reply->status == 200) ++passed;
          }
        });
      }
    }
    return passed;
  }

  int Post(std::string_view path, const std::string& body) {
    if (!client_) {
      client_ = std::make_unique<httplib::SSLClient>("127.0.0.1", port_);
      client_->enable_server_certificate_verification(false);
      client_->set_keep_alive(true);
    }
    const auto reply = client_->Post(std::string(path), body, "application/json");
    return reply ? reply->status : 0;
  }

 private:
  TemporaryFolder folder_;
  pid_t pid_ = 0;
  int port_ = 0;
  int said_ = -1;
  std::unique_ptr<httplib::SSLClient> client_;
};

// Registrations from loopback wait past the address's allowance, unless the command line turns that off; an account's
// own limit holds either way.
TEST(ServerProgramTest, LoopbackIsLimitedUnlessTheCommandLineTurnsItOff) {
  const AttemptLimits limits;
  const int tries = limits.Registrations.Free + 10;
  const struct {
    std::vector<std::string> options;
    int registered;
  } cases[] = {
      {{}, limits.Registrations.Free},
      {{"--no-limit-loopback"}, tries},
  };
  for (const auto& test : cases) {
    ServerProgram server(test.options);
    ASSERT_GT(server.Port(), 0);
    EXPECT_EQ(server.Register(tries), test.registered) << testing::PrintToString(test.options);

    // Wrong passwords for one account: its few free tries, then a wait.
    const std::string guess = JsonWriter::WriteToString(
        QueryPreLogin{.AuthNumber = 1, .GameUserNum = 1, .Password = "guess"}, BindingFlags::Public);
    int answered = 0;
    while (answered <= limits.FailedSignInsPerAccountAddress.Free && server.Post(Api::kPreLogin.Path, guess) == 200) {
      ++answered;
    }
    EXPECT_EQ(answered, limits.FailedSignInsPerAccountAddress.Free) << testing::PrintToString(test.options);
    EXPECT_EQ(server.Post(Api::kPreLogin.Path, guess), kMustWait);
  }
}

}  // namespace
}  // namespace morvane::server

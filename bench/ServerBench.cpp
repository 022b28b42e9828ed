// Operations against the local game server over HTTPS on one reused connection, as the game sends them: each one a
// transaction committed to disk before its reply. The budget is a median of 5 ms for an operation.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "config/ConfigLookups.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "net/wire/Api.h"
#include "server/LocalServer.h"

namespace morvane::server {
namespace {

template <class T>
std::string Json(const T& value) {
  return JsonWriter::WriteToString(value, BindingFlags::Public);
}

class Session {
 public:
  Session()
      : folder_(std::filesystem::temp_directory_path() / "morvane-server-bench"),
        server_(Start(folder_)),
        client_("127.0.0.1", server_->Port()) {
    client_.set_ca_cert_path(server_->CertificatePath().c_str());
    client_.enable_server_certificate_verification(true);
    client_.set_keep_alive(true);
    client_.set_tcp_nodelay(true);
    QueryRegisterPlayer registration;
    registration.SetLoginType(UserLoginType::Guest);
    const auto account = Post<ResultRegisterUser>(Api::kRegisterUserAccount.Path, Json(registration));
    ConfigLookups config;
    config.LoadBundled();
    const auto pre =
        Post<ResultPreLogin>(Api::kPreLogin.Path, Json(QueryPreLogin{.AuthNumber = account.AuthNumber,
                                                                     .GameUserNum = account.GameUserNum,
                                                                     .Password = account.Password,
                                                                     .ConfigHash = config.ConfigFileHash()}));
    headers_.emplace("Authorization", "bearer " + (pre.Token ? pre.Token->Token : std::string()));
  }
  ~Session() {
    client_.stop();
    server_.reset();
    std::filesystem::remove_all(folder_);
  }

  // One request and its reply; false when it failed.
  bool Send(std::string_view path, const std::string& body) {
    const auto reply = client_.Post(std::string(path), headers_, body, "application/json");
    return reply && reply->status == 200;
  }

 private:
  static std::unique_ptr<LocalServer> Start(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    return std::make_unique<LocalServer>(GameOptions{.DataDir = folder.string()});
  }

  template <class R>
  R Post(std::string_view path, const std::string& body) {
    R result{};
    if (const auto reply = client_.Post(std::string(path), headers_, body, "application/json")) {
      JsonReader::ReadFromString(reply->body, result, BindingFlags::Public);
    }
    return result;
  }

  std::filesystem::path folder_;
  std::unique_ptr<LocalServer> server_;
  httplib::SSLClient client_;
  httplib::Headers headers_;
};

// Reports the median and the slowest tenth of single operations, in milliseconds.
void Measure(benchmark::State& state, Session& session, std::string_view path, const std::string& body) {
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!session.Send(path, body)) state.SkipWithError("the operation failed");
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (times.empty()) return;
  std::ranges::sort(times);
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p90_ms"] = times[times.size() * 9 / 10];
}

void ChangeTheMainHero(benchmark::State& state) {
  Session session;
  Measure(state, session, Api::kMainSelectedHero.Path, Json(QueryHeroMainSelect{.HeroNumber = 1}));
}
BENCHMARK(ChangeTheMainHero)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

void FetchTheShopPage(benchmark::State& state) {
  Session session;
  Measure(state, session, Api::kUpdateShopPageData.Path, "{}");
}
BENCHMARK(FetchTheShopPage)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

}  // namespace
}  // namespace morvane::server

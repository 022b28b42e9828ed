// Operations against the local game server over HTTPS on one reused connection, as the game sends them: each one a
// transaction committed to disk before its reply. The budget is a median of 5 ms for an operation. The last measure
// has eight players at once, each on a connection of its own, and gives operations a second and the median and the
// slowest hundredth of their replies; and one player's replies while eight clients guess a password.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "config/ConfigLookups.h"
#include "engine/base/Signature.h"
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

// A server in a fresh data folder of its own, removed afterwards.
class BenchServer {
 public:
  explicit BenchServer(AttemptLimits limits = {})
      : folder_(std::filesystem::temp_directory_path() / "morvane-server-bench") {
    std::filesystem::remove_all(folder_);
    server_ = std::make_unique<LocalServer>(GameOptions{.DataDir = folder_.string(), .Limits = limits});
  }
  ~BenchServer() {
    server_.reset();
    std::filesystem::remove_all(folder_);
  }
  LocalServer& Server() { return *server_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<LocalServer> server_;
};

// One signed-in player on a connection of its own.
class Session {
 public:
  explicit Session(const LocalServer& server) : Session(server, BundledConfigHash()) {}
  // With the hash of the configuration already worked out, for many players at once.
  Session(const LocalServer& server, const std::string& configHash) : client_("127.0.0.1", server.Port()) {
    client_.set_ca_cert_path(server.CertificatePath().c_str());
    client_.enable_server_certificate_verification(true);
    client_.set_keep_alive(true);
    client_.set_tcp_nodelay(true);
    QueryRegisterPlayer registration;
    registration.SetLoginType(UserLoginType::Guest);
    const auto account = Post<ResultRegisterUser>(Api::kRegisterUserAccount.Path, Json(registration));
    const auto pre = Post<ResultPreLogin>(Api::kPreLogin.Path, Json(QueryPreLogin{.AuthNumber = account.AuthNumber,
                                                                                  .GameUserNum = account.GameUserNum,
                                                                                  .Password = account.Password,
                                                                                  .ConfigHash = configHash}));
    headers_.emplace("Authorization", "bearer " + (pre.Token ? pre.Token->Token : std::string()));
  }
  ~Session() { client_.stop(); }

  // One request and its reply; false when it failed. The game names each operation; a named one keeps its reply.
  bool Send(std::string_view path, const std::string& body, const std::string& requestId = {}) {
    httplib::Headers headers = headers_;
    if (!requestId.empty()) headers.emplace(std::string(Api::kRequestIdHeader), requestId);
    const auto reply = client_.Post(std::string(path), headers, body, "application/json");
    return reply && reply->status == 200;
  }

  // One request and its reply as a record; an empty record when it failed.
  template <class R>
  R Post(std::string_view path, const std::string& body, const std::string& requestId = {}) {
    R result{};
    httplib::Headers headers = headers_;
    if (!requestId.empty()) headers.emplace(std::string(Api::kRequestIdHeader), requestId);
    if (const auto reply = client_.Post(std::string(path), headers, body, "application/json")) {
      JsonReader::ReadFromString(reply->body, result, BindingFlags::Public);
    }
    return result;
  }

 private:
  static std::string BundledConfigHash() {
    ConfigLookups config;
    config.LoadBundled();
    return config.ConfigFileHash();
  }

  httplib::SSLClient client_;
  httplib::Headers headers_;
};

// The machine's load over the last minute, which other work on it raises: the figures here are only as quiet as it.
void NoteLoad(benchmark::State& state) {
  double load = 0;
  if (getloadavg(&load, 1) == 1) state.counters["load_1min"] = load;
}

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
  BenchServer server;
  Session session(server.Server());
  Measure(state, session, Api::kMainSelectedHero.Path, Json(QueryHeroMainSelect{.HeroNumber = 1}));
}
BENCHMARK(ChangeTheMainHero)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

void FetchTheShopPage(benchmark::State& state) {
  BenchServer server;
  Session session(server.Server());
  Measure(state, session, Api::kUpdateShopPageData.Path, "{}");
}
BENCHMARK(FetchTheShopPage)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

constexpr int kClients = 8;
constexpr int kRounds = 60;
constexpr int kJewelPack = 201;

// A store's receipt for a purchase, signed with `key`.
GooglePurchasePayLoad SignedReceipt(const std::string& key, const std::string& payload, const std::string& token) {
  const StorePurchaseData sold{.Transaction = token, .Product = "a.201", .Token = token, .Payload = payload};
  const std::string data = Json(sold);
  return {.Payload = payload,
          .ProductID = sold.Product,
          .purchaseToken = token,
          .SignedData = data,
          .Signature = SignText(key, data)};
}

// One round of a player's mix, each operation timed: the main hero, the shop page, and a store purchase in its two
// steps. With a `name`, each operation is named after it, as the game names them.
bool Round(Session& player, const std::string& storeKey, const std::string& token, const std::string& name,
           std::vector<double>& times) {
  const auto named = [&](const char* step) { return name.empty() ? std::string() : name + "-" + step; };
  const auto timed = [&](auto&& send) {
    const auto start = std::chrono::steady_clock::now();
    const bool ok = send();
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    return ok;
  };
  // The store signs on the device's side, outside the times.
  std::string payload;
  const bool begun =
      timed([&] {
        return player.Send(Api::kMainSelectedHero.Path, Json(QueryHeroMainSelect{.HeroNumber = 1}), named("hero"));
      }) &&
      timed([&] { return player.Send(Api::kUpdateShopPageData.Path, "{}", named("shop")); }) && timed([&] {
        payload = player
                      .Post<ResultPurchasePayload>(Api::kBeginPurchase.Path,
                                                   Json(QueryPurchasePayload{.DeviceType = 2, .Product = kJewelPack}),
                                                   named("begin"))
                      .Payload;
        return !payload.empty();
      });
  if (!begun) return false;
  const std::string purchase = Json(QueryProcessPurchase{
      .DeviceType = 2, .Product = kJewelPack, .Payload = payload, .Google = SignedReceipt(storeKey, payload, token)});
  return timed([&] {
    return player.Post<ResultProcessPurchase>(Api::kProcessPurchase.Path, purchase, named("pay")).Result ==
           static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS);
  });
}

// Eight players at once on one server, each with its own connection: operations a second over all of them, and the
// median and the 99th percentile of single operations, in milliseconds. Half of the operations change the player.
void EightClientsTogether(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "morvane-server-bench-eight";
  std::filesystem::remove_all(folder);
  const std::string storeKey = MakeSigningKey();
  ConfigLookups config;
  config.LoadBundled();
  std::vector<double> times;
  double operations = 0;
  double seconds = 0;
  {
    LocalServer server(GameOptions{.DataDir = folder.string(), .StorePublicKey = PublicKeyOf(storeKey)});
    std::vector<std::unique_ptr<Session>> players;
    for (int client = 0; client < kClients; ++client) {
      players.push_back(std::make_unique<Session>(server, config.ConfigFileHash()));
    }
    int run = 0;
    for (auto _ : state) {
      ++run;
      std::vector<std::vector<double>> each(kClients);
      std::atomic<bool> failed{false};
      const auto start = std::chrono::steady_clock::now();
      std::vector<std::thread> threads;
      for (int client = 0; client < kClients; ++client) {
        threads.emplace_back([&, client] {
          for (int round = 0; round < kRounds && !failed; ++round) {
            // Each receipt pays once, so each has a token of its own.
            const std::string token =
                "bench-" + std::to_string(run) + "-" + std::to_string(client) + "-" + std::to_string(round);
            const std::string name = state.range(0) != 0 ? token : std::string();
            if (!Round(*players[static_cast<size_t>(client)], storeKey, token, name,
                       each[static_cast<size_t>(client)])) {
              failed = true;
            }
          }
        });
      }
      for (std::thread& thread : threads) thread.join();
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (failed) state.SkipWithError("an operation failed");
      for (const auto& times_of_one : each) {
        times.insert(times.end(), times_of_one.begin(), times_of_one.end());
        operations += static_cast<double>(times_of_one.size());
      }
    }
  }
  std::filesystem::remove_all(folder);
  if (times.empty()) return;
  std::ranges::sort(times);
  state.counters["ops_per_s"] = operations / seconds;
  state.counters["median_ms"] = times[times.size() / 2];
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  NoteLoad(state);
}
// Without request names, and with them as the game sends them.
BENCHMARK(EightClientsTogether)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One player's replies while eight clients guess another account's password as fast as they are answered: with the
// limits off, so that every guess is checked, and with the limits as the server starts with them, where the guesses
// past the allowance wait unchecked. Also how many guesses a second were answered, the share of them refused, and the
// machine's load while it ran.
void OnePlayerWhileEightGuess(benchmark::State& state) {
  constexpr int kGuessers = 8;
  constexpr ThrottleRule kNever{.Free = 1'000'000};
  const bool limited = state.range(0) != 0;
  BenchServer server(limited ? AttemptLimits{}
                             : AttemptLimits{.Registrations = kNever,
                                             .FailedSignInsPerAddress = kNever,
                                             .FailedSignInsPerAccountAddress = kNever});
  Session player(server.Server());
  QueryRegisterPlayer registration;
  registration.SetLoginType(UserLoginType::Guest);
  httplib::SSLClient registrar("127.0.0.1", server.Server().Port());
  registrar.enable_server_certificate_verification(false);
  ResultRegisterUser target;
  if (const auto reply =
          registrar.Post(std::string(Api::kRegisterUserAccount.Path), Json(registration), "application/json")) {
    JsonReader::ReadFromString(reply->body, target, BindingFlags::Public);
  }
  const std::string guess =
      Json(QueryPreLogin{.AuthNumber = target.AuthNumber, .GameUserNum = target.GameUserNum, .Password = "guess"});
  std::atomic<bool> done = false;
  std::atomic<int64_t> answered = 0, refused = 0;
  const auto start = std::chrono::steady_clock::now();
  {
    std::vector<std::jthread> guessers;
    for (int guesser = 0; guesser < kGuessers; ++guesser) {
      guessers.emplace_back([&] {
        httplib::SSLClient client("127.0.0.1", server.Server().Port());
        client.enable_server_certificate_verification(false);
        client.set_keep_alive(true);
        while (!done) {
          const auto reply = client.Post(std::string(Api::kPreLogin.Path), guess, "application/json");
          if (!reply) continue;
          ++answered;
          if (reply->status == 429) ++refused;
        }
      });
    }
    Measure(state, player, Api::kMainSelectedHero.Path, Json(QueryHeroMainSelect{.HeroNumber = 1}));
    NoteLoad(state);
    done = true;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["guesses_per_s"] = static_cast<double>(answered) / seconds;
  state.counters["refused_share"] = answered > 0 ? static_cast<double>(refused) / static_cast<double>(answered) : 0;
}
// The limits off, and the limits as they are by default.
BENCHMARK(OnePlayerWhileEightGuess)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

// Eight players at once, each changing its main hero and fetching the shop page in turn.
void EightPlayersAtOnce(benchmark::State& state) {
  constexpr int kPlayers = 8;
  constexpr int kOperationsEach = 150;
  BenchServer server;
  std::vector<std::unique_ptr<Session>> sessions;
  for (int player = 0; player < kPlayers; ++player) sessions.push_back(std::make_unique<Session>(server.Server()));
  const std::string hero = Json(QueryHeroMainSelect{.HeroNumber = 1});
  for (auto _ : state) {
    std::vector<std::vector<double>> times(kPlayers);
    std::atomic<bool> failed = false;
    const auto start = std::chrono::steady_clock::now();
    {
      std::vector<std::jthread> players;
      for (int player = 0; player < kPlayers; ++player) {
        players.emplace_back([&, player] {
          for (int operation = 0; operation < kOperationsEach; ++operation) {
            const auto sent = std::chrono::steady_clock::now();
            const std::string name =
                state.range(0) != 0 ? std::to_string(player) + "-" + std::to_string(operation) : std::string();
            const bool ok = operation % 2 == 0 ? sessions[player]->Send(Api::kMainSelectedHero.Path, hero, name)
                                               : sessions[player]->Send(Api::kUpdateShopPageData.Path, "{}", name);
            if (!ok) failed = true;
            times[player].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent).count());
          }
        });
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (failed) state.SkipWithError("an operation failed");
    std::vector<double> all;
    for (const auto& each : times) all.insert(all.end(), each.begin(), each.end());
    std::ranges::sort(all);
    state.counters["ops_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["p50_ms"] = all[all.size() / 2];
    state.counters["p99_ms"] = all[all.size() * 99 / 100];
  }
}
// Without request names, and with them as the game sends them, so that every operation writes.
BENCHMARK(EightPlayersAtOnce)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace morvane::server

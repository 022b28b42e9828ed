#include "server/GameServer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "config/ConfigLookups.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "server/Coupons.h"
#include "server/Routes.h"
#include "server/Secrets.h"

namespace morvane::server {
namespace {

constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  user INTEGER PRIMARY KEY AUTOINCREMENT,
  auth INTEGER NOT NULL UNIQUE,
  login_type INTEGER NOT NULL,
  user_id TEXT NOT NULL,
  password TEXT NOT NULL,
  created INTEGER NOT NULL,
  banned INTEGER NOT NULL DEFAULT 0,
  nickname TEXT UNIQUE,
  acc_kills INTEGER NOT NULL DEFAULT 0,
  max_kills INTEGER NOT NULL DEFAULT 0,
  templar_points INTEGER NOT NULL DEFAULT 0,
  hero INTEGER NOT NULL DEFAULT 0,
  state TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tokens (
  hash TEXT PRIMARY KEY,
  user INTEGER NOT NULL REFERENCES accounts(user),
  client TEXT NOT NULL,
  expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS replies (
  user INTEGER NOT NULL,
  request TEXT NOT NULL,
  path TEXT NOT NULL,
  body TEXT NOT NULL,
  at INTEGER NOT NULL,
  PRIMARY KEY (user, request));
CREATE INDEX IF NOT EXISTS replies_at ON replies (at);
CREATE TABLE IF NOT EXISTS receipts (
  hash TEXT PRIMARY KEY,
  user INTEGER NOT NULL,
  at INTEGER NOT NULL);
)";

// Replies are kept this long for re-sent requests.
constexpr int64_t kReplyLifeSeconds = int64_t{2} * kSecondsPerDay;
// Each kept reply removes up to this many that have run out: more than come in, and few enough never to hold the turn.
constexpr int64_t kRepliesPrunedEach = 4;
constexpr size_t kMaxRequestIdLength = 128;
constexpr int kTooManyRequests = 429;

Response Json(int status, std::string body) { return {.Status = status, .Body = std::move(body)}; }

Response CodeOnly(NetTransfeErrorCode code, int status = 200) {
  ISyncResult result;
  result.SetCode(code);
  return Json(status, Routes::Write(result));
}

std::string Normalised(const std::string& path) { return path.starts_with('/') ? path : "/" + path; }

bool IsLoopback(std::string_view address) {
  return address.starts_with("127.") || address == "::1" || address.starts_with("::ffff:127.");
}

std::string BearerToken(std::string_view header) {
  constexpr std::string_view kScheme = "bearer ";
  if (header.size() <= kScheme.size()) return {};
  for (size_t i = 0; i < kScheme.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(header[i])) != kScheme[i]) return {};
  }
  return std::string(header.substr(kScheme.size()));
}

}  // namespace

struct GameServer::Impl {
  explicit Impl(GameOptions gameOptions)
      : options(std::move(gameOptions)), db(OpenDatabase(options.DataDir)), dice(options.Seed.value_or(0)) {
    if (!config.LoadBundled()) throw std::runtime_error("cannot load the configuration: " + config.LoadingError());
    if (!options.Seed) dice.Seed(std::hash<std::string>{}(RandomHex(8)));
    coupons.Load(options.CouponsFile.empty() ? AssetPath("data/coupons", ".json") : options.CouponsFile);
    db.Execute(kSchema);
    if (!options.DataDir.empty()) db.DeferSync(DatabasePath(options.DataDir));
    AddAccountRoutes(routes);
    AddHeroRoutes(routes);
    AddDungeonRoutes(routes);
    AddRewardRoutes(routes);
    AddShopRoutes(routes);
    AddSocialRoutes(routes);
    AddDeveloperRoutes(developerRoutes);
    developerOpen = options.Development;
  }

  static std::string DatabasePath(const std::string& folder) { return folder + "/server.sqlite"; }

  static std::string OpenDatabase(const std::string& folder) {
    if (folder.empty()) return ":memory:";
    MakePrivateFolder(folder);
    std::string path = DatabasePath(folder);
    // The log files take the access of the database file, which must then be its owner's alone before it is opened.
    if (!std::filesystem::exists(path)) {
      const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
      if (file >= 0) close(file);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) MakePrivateFile(path + suffix);
    return path;
  }

  DateTime Now() const { return options.Clock().AddSeconds(clockOffset.load()); }
  Context MakeContext() { return {db, config, dice, options, gateway, coupons, Now()}; }

  // The limits and the slow hashing of the open paths, before the request takes its turn. A refusal when the request
  // must wait first: it is neither checked nor served.
  std::optional<Response> BeforeTurn(const Request& request, const std::string& path, PasswordWork& work) {
    const AttemptLimits& limits = options.Limits;
    const DateTime time = Now();
    const double now = time.ToUnixSeconds();
    const bool byAddress = !request.Address.empty() && (limits.LimitLoopback || !IsLoopback(request.Address));
    const std::string address = AddressGroup(request.Address);
    double wait = 0;
    // The client is told when the next try may come, in whole seconds, so that it neither comes early nor hammers.
    const auto tooMany = [&wait] {
      Response refused = CodeOnly(NetTransfeErrorCode::INVAILD, kTooManyRequests);
      refused.Headers.emplace_back("Retry-After", std::to_string(std::max<int64_t>(1, std::llround(std::ceil(wait)))));
      return refused;
    };

    if (path == Api::kRegisterUserAccount.Path) {
      if (byAddress && !throttle.Take({{"registrations " + address, limits.Registrations}}, now, &wait)) {
        return tooMany();
      }
      PrepareNewPassword(work);
      return std::nullopt;
    }
    work.Claim = PasswordClaimOf(path, request.Body);
    if (!work.Claim) return std::nullopt;
    std::string session;
    {
      const std::lock_guard lock(mutex);
      const auto rows = db.Query("SELECT user, password FROM accounts WHERE auth = ?", {work.Claim->Auth});
      if (!rows.empty()) {
        work.CheckedHash = AsText(rows[0][1]);
        session = SessionOf(request, path, *work.Claim, AsInt(rows[0][0]), time);
      }
    }
    // The failures of a request that holds a live session of the account count against that session alone, so that
    // no guesser holds its owner up; any other's count against the account from that address, and against the address.
    // Counted before the check, so that tries sent all at once cannot slip through together.
    std::vector<ThrottleKey> keys;
    if (!session.empty()) {
      keys.push_back({"session " + session, limits.FailedSignInsPerAccountAddress});
    } else {
      keys.push_back(
          {"account " + std::to_string(work.Claim->Auth) + " from " + address, limits.FailedSignInsPerAccountAddress});
      if (byAddress) keys.push_back({"failures " + address, limits.FailedSignInsPerAddress});
    }
    if (!throttle.Take(keys, now, &wait)) return tooMany();
    work.Matches = !work.CheckedHash.empty() && VerifyPassword(work.Claim->Password, work.CheckedHash);
    if (work.Matches) {
      throttle.Forget(keys.front().Key);
      if (keys.size() > 1) throttle.Uncount(keys[1], now);
    }
    return std::nullopt;
  }

  // A digest of the live session of account `user` that a sign-in request shows, or empty: a login's bearer token, or
  // the client identifier that a renewal gives. Called with the mutex held.
  std::string SessionOf(const Request& request, const std::string& path, const PasswordClaim& claim, int64_t user,
                        DateTime now) {
    if (path == Api::kLogin.Path) {
      return Bearer(request, now) == user ? Sha256Hex(BearerToken(request.Authorization)) : std::string();
    }
    if (path != Api::kTokenRevalidate.Path || claim.ClientId.empty()) return {};
    const std::string client = Sha256Hex(claim.ClientId);
    const auto held = db.QueryValue("SELECT COUNT(*) FROM tokens WHERE user = ? AND client = ?", {user, client});
    return held && AsInt(*held) > 0 ? client : std::string();
  }

  // The account of a valid bearer token, or 0.
  int64_t Bearer(const Request& request, DateTime now) {
    const std::string token = BearerToken(request.Authorization);
    if (token.empty()) return 0;
    const auto user = db.QueryValue("SELECT user FROM tokens WHERE hash = ? AND expires > ?",
                                    {Sha256Hex(token), static_cast<int64_t>(now.ToUnixSeconds())});
    return user ? AsInt(*user) : 0;
  }

  Response Serve(const Request& request, const std::string& path, const PasswordWork& work) {
    const Routes::Entry* entry = routes.Find(path);
    if (!entry && developerOpen) entry = developerRoutes.Find(path);
    if (!entry) return CodeOnly(NetTransfeErrorCode::INVAILD, 404);

    Context context = MakeContext();
    context.Passwords = &work;
    if (entry->Token) {
      context.UserNumber = Bearer(request, context.Now);
      if (context.UserNumber == 0) return CodeOnly(NetTransfeErrorCode::INVAILD, 401);
    }
    if (gateway.Maintenance && path != Api::kServerInfo.Path) return CodeOnly(NetTransfeErrorCode::SERVER_MAINTENANCE);

    // Replies of the open paths carry passwords and tokens, so they are never kept; those paths are safe to repeat.
    const bool keepsReply = entry->Token && !request.RequestId.empty();
    const int64_t now = static_cast<int64_t>(context.Now.ToUnixSeconds());
    try {
      Transaction transaction(db);
      if (keepsReply) {
        const auto rows = db.Query("SELECT path, body FROM replies WHERE user = ? AND request = ? AND at >= ?",
                                   {context.UserNumber, request.RequestId, now - kReplyLifeSeconds});
        if (!rows.empty()) {
          // A re-sent request gets the first reply again; the same name on another path is a mistake.
          if (AsText(rows[0][0]) != path) return CodeOnly(NetTransfeErrorCode::INVAILD, 409);
          return Json(200, AsText(rows[0][1]));
        }
      }
      const int64_t changesBefore = db.TotalChanges();
      std::string body = entry->Run(context, request.Body);
      // An operation that changed nothing has paid nothing, and run again it changes nothing either: only the replies
      // of the others are kept, so that asking is never slowed by a write.
      if (keepsReply && db.TotalChanges() != changesBefore) {
        db.Query("DELETE FROM replies WHERE rowid IN (SELECT rowid FROM replies WHERE at < ? ORDER BY at LIMIT ?)",
                 {now - kReplyLifeSeconds, kRepliesPrunedEach});
        db.Query("INSERT OR REPLACE INTO replies (user, request, path, body, at) VALUES (?, ?, ?, ?, ?)",
                 {context.UserNumber, request.RequestId, path, body, now});
      }
      Commit(transaction);
      return Json(200, std::move(body));
    } catch (const Refusal& refusal) {
      return CodeOnly(refusal.Code);
    } catch (const BadRequest&) {
      return CodeOnly(NetTransfeErrorCode::INVAILD, 400);
    } catch (const std::exception& error) {
      LogError(std::string("The game server failed on ") + path + ": " + error.what());
      return CodeOnly(NetTransfeErrorCode::INVAILD, 500);
    }
  }

  // Called with the mutex held.
  void Commit(Transaction& transaction) {
    transaction.Commit();
    // A commit that changed nothing wrote nothing, and leaves nothing to wait for.
    const int64_t changes = db.TotalChanges();
    if (changes != committedChanges) committed.fetch_add(1);
    committedChanges = changes;
    db.CheckpointIfLong();
  }

  // Returns once every operation committed so far is on the disk. Commits do not wait for the disk themselves, so
  // that the next operations run while the log is written through: one wait serves all the commits before it.
  void WaitForTheDisk() {
    const uint64_t target = committed.load();
    std::unique_lock lock(syncMutex);
    while (durable < target) {
      if (syncing) {
        synced.wait(lock);
        continue;
      }
      syncing = true;
      const uint64_t upTo = committed.load();
      lock.unlock();
      std::exception_ptr failure;
      try {
        db.SyncLog();
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      syncing = false;
      if (!failure) durable = std::max(durable, upTo);
      synced.notify_all();
      if (failure) std::rethrow_exception(failure);
    }
  }

  GameOptions options;
  Database db;
  ConfigLookups config;
  Random dice;
  CouponBook coupons;
  GatewayState gateway;
  Routes routes;
  // Served only while open: a closed server has no such paths.
  Routes developerRoutes;
  bool developerOpen = false;
  std::atomic<double> clockOffset = 0;
  Throttle throttle;
  std::mutex mutex;
  // How many operations were committed, and how many of them are known to be on the disk.
  std::atomic<uint64_t> committed = 0;
  int64_t committedChanges = 0;
  std::mutex syncMutex;
  std::condition_variable synced;
  bool syncing = false;
  uint64_t durable = 0;
};

GameServer::GameServer(GameOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
GameServer::~GameServer() = default;

Response GameServer::Handle(const Request& request) {
  if (request.Body.size() > kMaxBodyBytes) return CodeOnly(NetTransfeErrorCode::INVAILD, 413);
  if (request.RequestId.size() > kMaxRequestIdLength) return CodeOnly(NetTransfeErrorCode::INVAILD, 400);
  const std::string path = Normalised(request.Path);
  PasswordWork work;
  if (auto refused = impl_->BeforeTurn(request, path, work)) return std::move(*refused);
  Response response;
  {
    const std::lock_guard lock(impl_->mutex);
    response = impl_->Serve(request, path, work);
  }
  // Even a refusal may rest on what an operation before it committed, so no reply goes out before that is kept.
  try {
    impl_->WaitForTheDisk();
  } catch (const std::exception& error) {
    LogError(std::string("The game server cannot write its database through: ") + error.what());
    return CodeOnly(NetTransfeErrorCode::INVAILD, 500);
  }
  return response;
}

void GameServer::SetAddress(std::string address) {
  const std::lock_guard lock(impl_->mutex);
  impl_->gateway.Address = std::move(address);
}

void GameServer::SetMaintenance(bool maintenance) {
  const std::lock_guard lock(impl_->mutex);
  impl_->gateway.Maintenance = maintenance;
}

void GameServer::SetRequiredVersion(std::string version) {
  const std::lock_guard lock(impl_->mutex);
  impl_->gateway.RequiredVersion = std::move(version);
}

void GameServer::AdvanceClock(double seconds) {
  const std::lock_guard lock(impl_->mutex);
  impl_->clockOffset.store(impl_->clockOffset.load() + seconds);
}

void GameServer::SeedDice(uint64_t seed) {
  const std::lock_guard lock(impl_->mutex);
  impl_->dice.Seed(seed);
}

std::vector<GameServer::Route> GameServer::ServedRoutes() const {
  std::vector<Route> served;
  for (const bool developer : {false, true}) {
    for (const auto& [path, entry] : (developer ? impl_->developerRoutes : impl_->routes).Table()) {
      served.push_back({.Path = path, .Token = entry.Token, .Developer = developer, .Example = entry.Example()});
    }
  }
  return served;
}

void GameServer::SetDeveloperOperations(bool open) {
  const std::lock_guard lock(impl_->mutex);
  impl_->developerOpen = open || impl_->options.Development;
}

void GameServer::ExpireTokens() {
  const std::lock_guard lock(impl_->mutex);
  impl_->db.Query("UPDATE tokens SET expires = 0");
}

int64_t GameServer::AddAccount() {
  const std::lock_guard lock(impl_->mutex);
  Context context = impl_->MakeContext();
  Transaction transaction(impl_->db);
  const int64_t user = CreateAccount(context, UserLoginType::Guest, {}, HashPassword(RandomHex(16))).GameUserNum;
  impl_->Commit(transaction);
  return user;
}

bool GameServer::EditAccount(int64_t userNumber, const std::function<void(Player&)>& edit) {
  const std::lock_guard lock(impl_->mutex);
  Context context = impl_->MakeContext();
  Transaction transaction(impl_->db);
  Player player(context.Config, context.Dice, context.Now);
  player.Server = &context;
  player.UserNumber = userNumber;
  try {
    LoadPlayer(context, userNumber, player);
  } catch (const Refusal&) {
    return false;
  }
  edit(player);
  SavePlayer(context, userNumber, player);
  impl_->Commit(transaction);
  return true;
}

}  // namespace morvane::server

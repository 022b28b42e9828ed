// `expect-synced`: lets every request under way finish on a healed network, then holds the client's copy of the
// player against what a fresh login builds from the server's answer, as the next start of the game would build it.
#include <fmt/core.h>

#include "app/Application.h"
#include "config/GameData.h"
#include "engine/host/Device.h"
#include "frame/data/DataFileManager.h"
#include "net/http/IHttpClient.h"
#include "net/player/UserDbSetBuilder.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/sync/DataSyncProviderServer.h"
#include "net/wire/Api.h"
#include "server/LocalServer.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

namespace morvane {
namespace {

constexpr size_t kMostDifferencesShown = 20;
constexpr size_t kLongestValueShown = 160;

// The paths at which two trees differ.
void Differences(const JsonNode& client, const JsonNode& server, const std::string& path,
                 std::vector<std::string>& out) {
  // Checked on entry, and each call adds at most one line itself, so the list never grows past the
  // limit, however far the trees are apart.
  if (out.size() >= kMostDifferencesShown) return;
  // A node that differs itself is reported whole and not descended into: an array of three against
  // one of four gives one line for the array, none for its elements. The equal child counts also
  // let the loop below use one index for both trees.
  if (client.kind != server.kind || client.text != server.text || client.children.size() != server.children.size()) {
    out.push_back(fmt::format("{}: {} in the client, {} on the server", path.empty() ? "/" : path,
                              client.ToString().substr(0, kLongestValueShown),
                              server.ToString().substr(0, kLongestValueShown)));
    return;
  }
  for (size_t i = 0; i < client.children.size(); ++i) {
    // Children are paired by position. Array elements have no key, so their index stands in the
    // path, as in "/2" for the third element of a root array.
    const std::string name = client.kind == JsonNode::Kind::Array ? std::to_string(i) : client.children[i].key;
    Differences(client.children[i], server.children[i], path + "/" + name, out);
  }
}

// Hands the request straight to the game's handler, past the HTTP client and the interceptor, so
// fault counts still set, such as those of `hold` or `kill-after-commit`, neither disturb it nor
// are used up by it.
template <class Result>
Result Ask(server::GameServer& game, std::string_view path, const std::string& body, const std::string& token = {}) {
  const server::Response response =
      game.Handle({.Path = std::string(path), .Body = body, .Authorization = token.empty() ? "" : "Bearer " + token});
  std::optional<Result> result = JsonReader::ReadFromString<Result>(response.Body, BindingFlags::Public);
  // The message names only the status, so "answered 200" means that the body did not parse or that
  // the result was a refusal.
  if (response.Status != 200 || !result || !result->IsAccepted()) {
    throw ScriptFailure(fmt::format("{} answered {}", path, response.Status));
  }
  return std::move(*result);
}

// The player as a login on the server gives it now, built the way the game builds it at a start.
UserNetDbSet FreshLogin(server::GameServer& game, const UserInfo& account) {
  const QueryPreLogin preLogin{.AuthNumber = account.AuthNumber,
                               .GameUserNum = account.GameUserNum,
                               .Password = account.Password,
                               .ConfigHash = GameData::Current()->ConfigFileHash()};
  const auto pre =
      Ask<ResultPreLogin>(game, Api::kPreLogin.Path, JsonWriter::WriteToString(preLogin, BindingFlags::Public));
  // Tested before the login below, which dereferences the token to authorize itself.
  if (!pre.Token) throw ScriptFailure("the server gave no token");
  const QueryLogin login{
      .AuthNumber = account.AuthNumber, .GameUserNum = account.GameUserNum, .Password = account.Password};
  const auto fresh = Ask<ResultGetUserDbSet>(game, Api::kLogin.Path,
                                             JsonWriter::WriteToString(login, BindingFlags::Public), pre.Token->Token);
  // What the game keeps on the device comes from its file.
  UserNetDbSet built = DataFileManager::Instance()
                           .ReadJsonFile<UserNetDbSet>(DataSyncProviderServer::UserDbSetFn)
                           .value_or(UserNetDbSet{});
  // The build runs on top of what the file gave, or on an empty set when it could not be read. The
  // test for a missing DbSet must stay first, as the second operand dereferences it.
  if (!fresh.DbSet || !BuildUserDbSet(built, *fresh.DbSet)) throw ScriptFailure("the login's player does not build");
  return built;
}

// Returns quietly when both sides agree and throws in every other case. The order matters: the
// faults end first, then the requests drain, and only then is the player read and compared.
void ExpectSynced(Driver& driver) {
  for (const char* heal : {"server-fault drop 0", "server-fault fail 0", "server-fault garble 0"}) driver.RunLine(heal);
  Engine& engine = driver.App().GetEngine();
  engine.Service<Device>().networkReachable = true;
  server::LocalServer* local = driver.App().LocalServer();
  if (!local) throw ScriptFailure("expect-synced needs the game's own server");
  // The returned text is the reason for still waiting; an empty one ends the wait. Without an HTTP
  // client there is nothing to wait for.
  driver.WaitWhile([&] {
    const IHttpClient* http = Engine::Current().FindService<IHttpClient>();
    return http && http->IsBusy() ? "requests are still under way" : "";
  });
  // An idle client only says that no request is under way; this leaves the game time to act on the
  // last answers before its copy is read.
  driver.Wait(1);

  UserGameDbSetAccessHelper* helper = UserGameDbSetAccessHelper::Current();
  if (!helper || !helper->HasDatabase()) throw ScriptFailure("nobody is signed in");
  const UserNetDbSet& client = helper->Database();
  // The account comes from the client's own copy, so the login asks for the same player.
  const UserNetDbSet server = FreshLogin(local->Game(), client.GameUserInfo);
  std::vector<std::string> differences;
  Differences(JsonWriter::ToJson(client, BindingFlags::All), JsonWriter::ToJson(server, BindingFlags::All), "",
              differences);
  if (differences.empty()) return;
  std::string lines;
  for (const std::string& line : differences) lines += "\n  " + line;
  throw ScriptFailure("the client's player differs from the server's:" + lines);
}

}  // namespace

void AddSyncCommand(Driver& driver) {
  driver.AddCommand("expect-synced", [&driver](const Arguments&) { ExpectSynced(driver); });
}

}  // namespace morvane

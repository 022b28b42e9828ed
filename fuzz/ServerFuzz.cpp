// The game server's request handling: whatever a client sends on whichever path, the server answers with a status and
// never fails itself. An input is a route number, a byte of options (whose token: a stocked player's, a new one's, a
// wrong one or none; and whether it names the request) and the body.
#include <cstdlib>

#include "config/enums/QORRewardInfo.h"
#include "engine/base/Signature.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "fuzz/FuzzTarget.h"
#include "net/wire/Api.h"
#include "server/GameServer.h"

namespace morvane::fuzz {
namespace {

// 2027-03-04 12:00 UTC.
constexpr double kServerTime = 1804161600;

struct Route {
  std::string path;
  // The body of a query with every member at its default.
  std::string example;
};

template <class Result>
std::optional<Result> Ask(server::GameServer& game, std::string_view path, const std::string& body,
                          const std::string& token = {}) {
  return JsonReader::ReadFromString<Result>(
      game.Handle({.Path = std::string(path), .Body = body, .Authorization = token.empty() ? "" : "Bearer " + token})
          .Body,
      BindingFlags::Public);
}

// A signed-in guest's token. Without it every request that needs one would stop at the check of the token, so the
// target fails at once when the server gives none.
std::string SignIn(server::GameServer& game) {
  QueryRegisterPlayer guest;
  guest.SetLoginType(UserLoginType::Guest);
  const auto registered = Ask<ResultRegisterUser>(game, Api::kRegisterUserAccount.Path,
                                                  JsonWriter::WriteToString(guest, BindingFlags::Public));
  if (!registered || !registered->IsAccepted()) std::abort();
  QueryPreLogin preLogin{
      .AuthNumber = registered->AuthNumber, .GameUserNum = registered->GameUserNum, .Password = registered->Password};
  // As the game does, the first answer tells which configuration the server holds.
  const auto hash =
      Ask<ResultPreLogin>(game, Api::kPreLogin.Path, JsonWriter::WriteToString(preLogin, BindingFlags::Public));
  if (!hash) std::abort();
  preLogin.ConfigHash = hash->ConfigsFileHash;
  const auto pre =
      Ask<ResultPreLogin>(game, Api::kPreLogin.Path, JsonWriter::WriteToString(preLogin, BindingFlags::Public));
  if (!pre || !pre->Token || pre->Token->Token.empty()) std::abort();
  const QueryLogin login{
      .AuthNumber = registered->AuthNumber, .GameUserNum = registered->GameUserNum, .Password = registered->Password};
  const auto player = Ask<ResultGetUserDbSet>(
      game, Api::kLogin.Path, JsonWriter::WriteToString(login, BindingFlags::Public), pre->Token->Token);
  if (!player || !player->IsAccepted()) std::abort();
  return pre->Token->Token;
}

constexpr int kRichCount = 9'999;
constexpr int kRichCurrency = 10'000'000;

// Plenty of every item and currency, so that requests get past the price checks to the changes they make.
void Stock(server::GameServer& game, const std::string& token) {
  const auto expect = [](const std::optional<ResultDevSetCount>& result) {
    if (!result || !result->IsAccepted()) std::abort();
  };
  expect(Ask<ResultDevSetCount>(
      game, Api::kDevSetAllCounts.Path,
      JsonWriter::WriteToString(QueryDevSetAllCounts{.Count = kRichCount}, BindingFlags::Public), token));
  for (const RewardItemType currency :
       {RewardItemType::Gold, RewardItemType::Jewel, RewardItemType::HeroMedal, RewardItemType::TimePiece}) {
    const QueryDevSetCount query{.Item = {.TypeId = currency, .Count = kRichCurrency}};
    expect(Ask<ResultDevSetCount>(game, Api::kDevSetCount.Path, JsonWriter::WriteToString(query, BindingFlags::Public),
                                  token));
  }
}

constexpr int kJewelPack = 201;
constexpr const char* kIssuer = "fuzz-google";
constexpr const char* kAudience = "fuzz";

// The store and the Google sign-in, with keys made for the run, which the server trusts.
struct Signers {
  std::string store = MakeSigningKey();
  std::string google = MakeSigningKey();

  server::GameOptions Trusted(server::GameOptions options) const {
    options.StorePublicKey = PublicKeyOf(store);
    options.GoogleSignIn = {kIssuer, kAudience, PublicKeyOf(google)};
    return options;
  }
  GooglePurchasePayLoad Receipt(const std::string& payload, const std::string& token) const {
    const StorePurchaseData sold{.Transaction = "order-" + token,
                                 .Product = "a." + std::to_string(kJewelPack),
                                 .Token = token,
                                 .Payload = payload};
    const std::string data = JsonWriter::WriteToString(sold, BindingFlags::Public);
    return {.Payload = payload,
            .ProductID = sold.Product,
            .purchaseToken = token,
            .SignedData = data,
            .Signature = SignText(store, data)};
  }
  std::string Assertion(const std::string& subject) const {
    const IdentityClaims claims{.Issuer = kIssuer,
                                .Subject = subject,
                                .Audience = kAudience,
                                .ExpiresUnixSeconds = static_cast<int64_t>(kServerTime) + kSecondsPerDay};
    const std::string encoded = EncodeBase64Url(JsonWriter::WriteToString(claims, BindingFlags::Public));
    return encoded + "." + SignText(google, encoded);
  }
};

// A development server in memory with two signed-in guests, a new one and a stocked one, whose tokens the inputs may
// use. The stocked one has a store purchase under way, so that a signed receipt gets past the store's signature.
struct Served {
  Served()
      : game(signers.Trusted(server::GameOptions{
            .Development = true, .Seed = 5, .Clock = [] { return DateTime::FromUnixSeconds(kServerTime); }})),
        newcomer(SignIn(game)),
        rich(SignIn(game)) {
    Stock(game, rich);
    const auto begun = Ask<ResultPurchasePayload>(
        game, Api::kBeginPurchase.Path,
        JsonWriter::WriteToString(QueryPurchasePayload{.DeviceType = 2, .Product = kJewelPack}, BindingFlags::Public),
        rich);
    if (!begun || begun->Payload.empty()) std::abort();
    payload = begun->Payload;
  }

  Signers signers;
  server::GameServer game;
  std::string newcomer;
  std::string rich;
  std::string payload;
};

Served& TheServer() {
  static Served served;
  return served;
}

// Every route that the server has, so that a new one is fuzzed without being named here.
const std::vector<Route>& Routes() {
  static const std::vector<Route> routes = [] {
    std::vector<Route> served;
    for (const server::GameServer::Route& route : TheServer().game.ServedRoutes()) {
      served.push_back({route.Path, route.Example});
    }
    return served;
  }();
  return routes;
}

size_t RouteNumber(std::string_view path) {
  for (size_t route = 0; route < Routes().size(); ++route) {
    if (Routes()[route].path == path) return route;
  }
  std::abort();
}

// Well-formed bodies that get past the signature checks: the stocked player's purchase with its store receipt, the
// same kept for a restore, and a Google registration with its assertion.
std::vector<std::string> SignedExamples() {
  const Served& served = TheServer();
  const GooglePurchasePayLoad receipt = served.signers.Receipt(served.payload, "fuzz-token");
  const QueryProcessPurchase purchase{
      .DeviceType = 2, .Product = kJewelPack, .Payload = served.payload, .Google = receipt};
  const QueryRestorePurchase restore{
      .DeviceType = 2, .Product = kJewelPack, .Payload = served.payload, .Google = receipt};
  QueryRegisterPlayer google{.UserID = "fuzz-user", .IdentityAssertion = served.signers.Assertion("fuzz-user")};
  google.SetLoginType(UserLoginType::Google);
  const auto input = [](std::string_view path, char options, const auto& query) {
    return std::string{static_cast<char>(RouteNumber(path)), options} +
           JsonWriter::WriteToString(query, BindingFlags::Public);
  };
  return {input(Api::kProcessPurchase.Path, 0, purchase), input(Api::kRestorePurchase.Path, 0, restore),
          input(Api::kRegisterUserAccount.Path, 3, google)};
}

}  // namespace

std::vector<std::string> Examples() {
  std::vector<std::string> examples;
  for (size_t route = 0; route < Routes().size(); ++route) {
    examples.push_back(std::string{static_cast<char>(route), 0} + Routes()[route].example);
    examples.push_back(std::string{static_cast<char>(route), 1} + Routes()[route].example);
    examples.push_back(std::string{static_cast<char>(route), 4} + Routes()[route].example);
  }
  for (std::string& signedInput : SignedExamples()) examples.push_back(std::move(signedInput));
  return examples;
}

}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace morvane;
  if (size < 2) return 0;
  fuzz::Served& served = fuzz::TheServer();
  const std::vector<fuzz::Route>& routes = fuzz::Routes();
  const size_t route = data[0] % (routes.size() + 1);
  const uint8_t options = data[1];
  server::Request request{.Body = std::string(reinterpret_cast<const char*>(data) + 2, size - 2)};
  // The last number takes the path from the body's first line.
  if (route < routes.size()) {
    request.Path = routes[route].path;
  } else {
    const size_t end = request.Body.find('\n');
    request.Path = request.Body.substr(0, end);
    request.Body.erase(0, end == std::string::npos ? end : end + 1);
  }
  switch (options & 3) {
    case 0: request.Authorization = "Bearer " + served.rich; break;
    case 1: request.Authorization = "Bearer " + served.newcomer; break;
    case 2: request.Authorization = "bearer x" + served.rich; break;
    default: break;
  }
  if (options & 4) request.RequestId = "request-" + std::to_string(options >> 3);
  // The server answers 500 only when a handler failed in a way that nobody foresaw.
  if (served.game.Handle(request).Status == 500) std::abort();
  return 0;
}

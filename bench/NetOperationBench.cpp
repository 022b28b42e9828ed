// One game operation from the client's HTTPS client to the local server and back, on a connection that stays open.
#include <benchmark/benchmark.h>

#include "config/ConfigLookups.h"
#include "config/GameConfigLoader.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "net/http/CurlHttpClient.h"
#include "net/wire/Api.h"
#include "server/LocalServer.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

template <class Result, class Query>
std::optional<Result> Post(CurlHttpClient& http, const std::string& url, const Query& query,
                           const std::string& bearer) {
  HttpRequest request{.Method = "POST",
                      .Url = url,
                      .Headers = {{"Content-Type", "application/json"}},
                      .Body = JsonWriter::WriteToString(query, BindingFlags::Public)};
  if (!bearer.empty()) request.Headers.emplace_back("Authorization", bearer);
  std::optional<Result> result;
  http.Send(request, [&result](HttpReply reply) {
    if (reply.Status == HttpReply::kOk) result = JsonReader::ReadFromString<Result>(reply.Body, BindingFlags::Public);
  });
  http.Drain();
  return result;
}

void BM_OperationOnReusedConnection(benchmark::State& state) {
  const TemporaryFolder folder;
  server::LocalServer local(server::GameOptions{.DataDir = folder.Path().string()});
  CurlHttpClient http(TrustedServer{local.Url(), local.CertificatePath()});
  const std::string base = local.Url();
  ConfigLookups config;
  if (!config.Load(GameConfigLoader::BundledText())) return state.SkipWithError("no configuration");

  const auto account = Post<ResultRegisterUser>(http, base + std::string(Api::kRegisterUserAccount.Path),
                                                QueryRegisterPlayer{.LoginTypeValue = 1}, "");
  if (!account || !account->IsAccepted()) return state.SkipWithError("registration failed");
  const auto preLogin = Post<ResultPreLogin>(http, base + std::string(Api::kPreLogin.Path),
                                             QueryPreLogin{.AuthNumber = account->AuthNumber,
                                                           .GameUserNum = account->GameUserNum,
                                                           .Password = account->Password,
                                                           .ConfigHash = config.ConfigFileHash()},
                                             "");
  if (!preLogin || !preLogin->Token) return state.SkipWithError("pre-login failed");
  const std::string bearer = "bearer " + preLogin->Token->Token;
  const std::string url = base + std::string(Api::kUserMailBoxCount.Path);

  for (auto _ : state) {
    const auto count = Post<ResultGetMailBoxCount>(http, url, QueryGetCountMailBox{}, bearer);
    if (!count || !count->IsAccepted()) return state.SkipWithError("the operation failed");
  }
}
BENCHMARK(BM_OperationOnReusedConnection)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace morvane

// NetClientLogic over a provider that answers from the test: each query waits until the test replies to it with a
// record, which travels as JSON as it would from the server. The shipped configuration is loaded.
#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "config/GameData.h"
#include "config/Records.h"
#include "engine/scene/Engine.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "net/client/NetClientLogic.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/player/UserNetDbSet.h"
#include "net/sync/IDataSyncProvider.h"
#include "net/wire/Wire.h"
#include "tests/support/EngineTest.h"

namespace morvane {

// Login, registration and the gold dungeon query answer inside the call itself. What goes through
// Send waits in calls until the test answers the oldest one.
class ScriptedProvider : public IDataSyncProvider {
 public:
  void TryInit(GameData&) override {}
  LoginProvider UserCurrentLoginType() const override { return loginType; }
  void TryLogin(ILoginProvider&, ResultCallback<ResultLogin> callback) override {
    ResultLogin result;
    result.ErrorNum = 1;
    // The result points at db itself, so the records that a test stores before the login are the
    // ones that the login delivers.
    result.DbContext = &db;
    result.UserMailBoxCount = mailCount;
    callback(&result);
  }
  void ExecRegisterUserAccount(ILoginProvider&, ResultCallback<ResultRegisterUser> callback) override {
    callback(nullptr);
  }
  void ExecuteGetGoldDungeonInfo(const QueryGoldDungeonEnter&,
                                 ResultCallback<ResultGoldDungeonInfoForClient> callback) override {
    ResultGoldDungeonInfoForClient result;
    result.ErrorNum = 1;
    result.Dungeon.SlotData = goldSlots;
    callback(&result);
  }
  void ExecuteFightGoldDungeonResult(const QueryFightGoldResult& query,
                                     ResultCallback<ResultFightGoldResult> callback) override {
    // Fight results take the queue, so a test can look at the query and choose when and how it is
    // answered.
    Send(MakeWireCall(Api::kFightGoldDungeonResult, query, std::move(callback)));
  }

  // The oldest query that waits for its reply.
  const WireCall& Next() const { return calls.front(); }
  template <class Query>
  Query NextQuery() const {
    // This parses the waiting body and leaves the call in the queue. At least one call must wait,
    // and value() throws when the body does not parse as Query.
    return JsonReader::ReadFromString<Query>(calls.front().Body, BindingFlags::Public).value();
  }
  template <class Result>
  void Reply(const Result& result) {
    // The call leaves the queue before its callback runs, because the callback may send the next
    // query and so change calls.
    WireCall call = std::move(calls.front());
    calls.pop_front();
    const std::string body = JsonWriter::WriteToString(result, BindingFlags::Public);
    call.OnReply(&body);
  }
  // The text goes out unchanged, so it can also be something that no record would produce.
  void ReplyText(const std::string& body) {
    WireCall call = std::move(calls.front());
    calls.pop_front();
    call.OnReply(&body);
  }
  void Drop() {
    WireCall call = std::move(calls.front());
    calls.pop_front();
    // A null body stands for a query that got no answer.
    call.OnReply(nullptr);
  }

  UserNetDbSet db;
  std::vector<GoldDungeonPlayerSlot> goldSlots;
  LoginProvider loginType = LoginProvider::Guest;
  int mailCount = 0;
  std::deque<WireCall> calls;

 protected:
  void Send(WireCall call) override { calls.push_back(std::move(call)); }
};

// A reply that the server accepted.
template <class Result>
Result Accepted(Result result = {}) {
  // The accepted code overwrites whatever ErrorNum the given record carried.
  result.ErrorNum = 1;
  return result;
}

class PlayerFixture : public EngineTest {
 protected:
  static constexpr double kNoon = 1'767'009'600;  // 2025-12-29 12:00 UTC

  PlayerFixture() {
    // The clock is set first, so what is built below already starts at the fixed noon.
    engine.Clock().utcSeconds = kNoon;
    data = &engine.PersistentRoot().CreateChild("Data").Add<GameData>();
    EXPECT_TRUE(data->LoadGameData()) << data->LoadingError();
    logic = &engine.PersistentRoot().CreateChild("Net").Add<NetClientLogic>();
    logic->SetHooks({.ShowOKMessage = [this](const std::string& key) { messages.push_back(key); },
                     .OpenFatalErrorScreen = [this](const std::string&, const std::string&) { ++fatalScreens; }});
    auto made = std::make_unique<ScriptedProvider>();
    // The raw pointer is taken before ownership moves into the logic. It stays usable only as long
    // as the logic keeps the provider.
    provider = made.get();
    logic->Initialize(std::move(made), {});
  }

  // Logs in with what the test has put into the provider's database.
  bool Login() {
    // ScriptedProvider answers a login within the call, so the flag is read after the callback.
    // Without an answer it stays false.
    bool answer = false;
    logic->TryUserLoginAsync([&](bool ok) { answer = ok; });
    return answer;
  }
  // The current helper is dereferenced unchecked, so one must exist; the tests log in first.
  UserGameDbSetAccessHelper& Db() { return *UserGameDbSetAccessHelper::Current(); }
  UserNetDbSet& Store() { return provider->db; }
  void SetPossession(PossessionType kind, int amount) { Store().UserGameInfo.SetPossessionOf(kind, amount); }

  GameData* data = nullptr;
  NetClientLogic* logic = nullptr;
  ScriptedProvider* provider = nullptr;
  std::vector<std::string> messages;
  int fatalScreens = 0;
};

}  // namespace morvane

/*
 * Drives the transport frame by frame against the scripted HTTP fake and checks what reaches the
 * server, the caller and the screens. A typical test queues a call, sets a responder and steps
 * frames; the order of the first two is free, because a request stays pending until a responder
 * exists. Waiting times and token lifetimes pass only when a test moves the engine clock. The
 * request log and the count of fatal screens live in the fixture, so tests that loop over cases
 * reset what they compare. The gateway tests at the end start without an open server and look at
 * the startup reply itself.
 */
#include "net/transport/NetTransferManager.h"

#include "net/wire/Api.h"
#include "tests/net/NetFixture.h"

namespace morvane {
namespace {

// What the caller has been told. An empty result alone is ambiguous, as it also stands before the
// answer comes; calls at 1 with an empty result is a reported failure, calls at 0 is a request
// still waiting or dropped.
struct Outcome {
  int calls = 0;
  std::optional<ResultHeroLevelUp> result;
};

class TransportTest : public NetFixture {
 protected:
  // Requests are dropped unless the server is in operation, so it must be open before a test body
  // sends anything.
  TransportTest() { OpenServer(); }

  // The callback holds a reference to outcome, which therefore has to live until the answer has
  // come. With retries at 1 the first network failure already leads to the prompt; with 3 there
  // are two silent re-sends before it.
  WireCall LevelUp(Outcome& outcome, int retries = 1, bool background = false) {
    WireCall call = MakeWireCall(Api::kHeroLevelUp, QueryHeroLevelUp{}, [&outcome](const ResultHeroLevelUp* result) {
      ++outcome.calls;
      outcome.result = result ? std::optional(*result) : std::nullopt;
    });
    call.Retries = retries;
    call.Background = background;
    return call;
  }

  // Stores a first token and tells the manager how to renew it. The manager hands a renewed token
  // to CallBack, which has to store it; the first token is stored directly, so installs counts
  // renewals alone. A lifetime of 300 seconds or less gives a token that counts as expired from
  // the start.
  void InstallToken(int64_t seconds = 3600) {
    Net().SetAccessToken({.Token = "old", .ExpiresSeconds = seconds, .ClientId = "c1"});
    Net().SetAuthorizationRequestInfo(
        {.Url = "/api/token/revalidate", .Body = R"({"client":"c1"})", .CallBack = [this](const NetUserAccessToken& t) {
           Net().SetAccessToken(t);
           ++installs;
         }});
  }

  // An empty string means that the request carries no such header.
  static std::string Bearer(const HttpRequest& request) {
    const std::string* value = FindHeader(request.Headers, "Authorization");
    return value ? *value : "";
  }

  int installs = 0;
};

TEST_F(TransportTest, BusyScreenFollowsForegroundRequestsOnly) {
  Outcome a, b, c;
  Net().SendServerMessage(LevelUp(a));
  Net().SendServerMessage(LevelUp(b));
  Net().SendServerMessage(LevelUp(c, 3, true));
  // Three requests are out, but the background one is not counted.
  EXPECT_EQ(Net().CurrentRequestCount(), 2);
  // The second foreground request finds the screen already busy, so there is one change, not two.
  EXPECT_EQ(busyChanges, std::vector<bool>{true});

  http->responder = [](const HttpRequest& request) {
    return FakeHttp::Json(R"({"error":"1"})", request.Url.ends_with("levelup") ? 200 : 200);
  };
  Frames();
  EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(a.calls + b.calls + c.calls, 3);
  ASSERT_TRUE(a.result);
  EXPECT_TRUE(a.result->IsAccepted());
}

// A refusal for trying too often holds its path, and only its path, for as long as the reply asks (a default when it
// does not say, within a longest wait); then every request held there goes out as it was first sent.
TEST_F(TransportTest, ARequestRefusedForComingTooOftenWaitsAsLongAsTheServerAsks) {
  // A missing header and one that is not a number both fall back to 30 seconds, and a whole day
  // (86400) is cut to 3600.
  const struct {
    HttpHeaders header;
    double wait;
  } cases[] = {
      {{{"Retry-After", "5"}}, 5}, {{}, 30}, {{{"Retry-After", "soon"}}, 30}, {{{"Retry-After", "86400"}}, 3600}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.wait);
    http->sent.clear();
    Outcome first, again, other;
    Net().SendServerMessage(LevelUp(first));
    // Only the first request to be answered is refused, which is the first level-up; the requests
    // after it are accepted.
    int refusals = 1;
    http->responder = [&](const HttpRequest&) {
      if (refusals-- > 0) {
        HttpReply reply = FakeHttp::Json(R"({"error":"0"})", HttpReply::kTooManyRequests);
        reply.Headers.insert(reply.Headers.end(), c.header.begin(), c.header.end());
        return reply;
      }
      return FakeHttp::Json(R"({"error":"1"})");
    };
    Frames();
    EXPECT_EQ(first.calls, 0);
    EXPECT_EQ(Net().HeldRequestCount(), 1);
    // This one shares the held path, so it joins the wait without being sent. The skill request
    // below has another path and goes straight out.
    Net().SendServerMessage(LevelUp(again));
    Net().SendServerMessage(MakeWireCall(Api::kHeroSkillLevelUp, QueryHeroSkillLevelUp{},
                                         [&other](const ResultHeroSkillLevelUp*) { ++other.calls; }));
    // One second short of the wait nothing more may leave: for a wait of 5, the log still has two
    // paths after 4 seconds.
    engine.Clock().utcSeconds += c.wait - 1;
    Frames();
    EXPECT_EQ(other.calls, 1);
    EXPECT_EQ(http->Paths(), (std::vector<std::string>{"/api/hero/levelup", "/api/hero/skill-levelup"}));
    engine.Clock().utcSeconds += 1;
    Frames();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(again.calls, 1);
    // The refused level-up, the skill request, then the two level-ups released together. The third
    // entry is the refused one again, so its request id must equal that of the first entry.
    ASSERT_EQ(http->sent.size(), 4u);
    EXPECT_EQ(FindHeader(http->sent[2].Headers, Api::kRequestIdHeader)[0],
              FindHeader(http->sent[0].Headers, Api::kRequestIdHeader)[0]);
    EXPECT_EQ(Net().HeldRequestCount(), 0);
    EXPECT_EQ(Net().CurrentRequestCount(), 0);
    EXPECT_EQ(fatalScreens, 0);
  }
}

// A send that the server refused (for coming too often, or for an old token) came over a working connection: after two
// refusals a request with a single send still gets the retry prompt when its connection then drops.
TEST_F(TransportTest, RefusedSendsUseNoneOfTheRetries) {
  // The two refusals end in different ways: the first by the passing of time, the second by a
  // renewed token.
  for (const int status : {HttpReply::kTooManyRequests, HttpReply::kUnauthorized}) {
    SCOPED_TRACE(status);
    fatalScreens = 0;
    http->sent.clear();
    InstallToken();
    Outcome outcome;
    Net().SendServerMessage(LevelUp(outcome, 1));
    // With retries at 1 the limit is three sends (3 x 1). If the two refusals counted, the dropped
    // third send would reach it and bring the fatal screen instead of the prompt.
    int refusals = 2;
    http->responder = [&refusals, status](const HttpRequest& request) {
      // Renewals are answered before the counter is touched, so that both refusals fall on the
      // level-up itself.
      if (request.Url.ends_with("/api/token/revalidate")) {
        return FakeHttp::Json(R"({"error":"1","token":{"token":"new","expires":"3600","client":"c2"}})");
      }
      if (refusals-- > 0) {
        HttpReply reply = FakeHttp::Json(R"({"error":"0"})", status);
        reply.Headers.emplace_back("Retry-After", "1");
        return reply;
      }
      return HttpReply::NetworkError("Could not connect");
    };
    for (int wait = 0; wait < 2; ++wait) {
      Frames();
      // Ends the one-second wait named in Retry-After, which lets the request go out again in the
      // next round of frames.
      engine.Clock().utcSeconds += 1;
    }
    Frames();
    EXPECT_EQ(fatalScreens, 0);
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(outcome.calls, 0);
    AnswerPrompt(false);
  }
}

// A background request waits out a refusal unseen: the notice that blocks the screen is for foreground ones.
TEST_F(TransportTest, AHeldBackgroundRequestShowsNoNotice) {
  Outcome outcome;
  Net().SendServerMessage(LevelUp(outcome, 1, true));
  int refusals = 1;
  http->responder = [&refusals](const HttpRequest&) {
    if (refusals-- > 0) {
      HttpReply reply = FakeHttp::Json(R"({"error":"0"})", HttpReply::kTooManyRequests);
      reply.Headers.emplace_back("Retry-After", "5");
      return reply;
    }
    return FakeHttp::Json(R"({"error":"1"})");
  };
  Frames();
  EXPECT_EQ(Net().HeldRequestCount(), 1);
  bool notice = false;
  // What matters is whether a notice can be seen, so an existing but inactive one does not count.
  engine.SceneRoot().ForEachInChildren<PopupNetworkWait>(
      [&notice](PopupNetworkWait& popup) { notice |= popup.Object().IsActiveInHierarchy(); });
  EXPECT_FALSE(notice);
  engine.Clock().utcSeconds += 5;
  Frames();
  EXPECT_EQ(outcome.calls, 1);
}

// A wait notice opened while the retry prompt is up stays under it, so the prompt's buttons can still be reached.
TEST_F(TransportTest, TheWaitNoticeStaysUnderTheRetryPrompt) {
  Outcome dropped, held;
  // A single send that drops opens the prompt at once. The second request uses another path, and
  // its refusal is what opens the notice while the prompt is still up.
  Net().SendServerMessage(LevelUp(dropped, 1));
  http->responder = [](const HttpRequest&) { return HttpReply::NetworkError("Could not connect"); };
  Frames();
  ASSERT_NE(Prompt(), nullptr);
  Net().SendServerMessage(MakeWireCall(Api::kHeroSkillLevelUp, QueryHeroSkillLevelUp{},
                                       [&held](const ResultHeroSkillLevelUp*) { ++held.calls; }));
  http->responder = [](const HttpRequest&) {
    HttpReply reply = FakeHttp::Json(R"({"error":"0"})", HttpReply::kTooManyRequests);
    reply.Headers.emplace_back("Retry-After", "5");
    return reply;
  };
  Frames();
  PopupNetworkWait* notice = engine.SceneRoot().GetInChildren<PopupNetworkWait>();
  ASSERT_NE(notice, nullptr);
  const std::vector<SceneObject*> order = notice->Object().Parent()->Children();
  const auto at = [&order](const SceneObject& object) { return std::ranges::find(order, &object) - order.begin(); };
  // The places are indexes among the children of one parent; the smaller index is the one lying
  // underneath.
  EXPECT_LT(at(notice->Object()), at(Prompt()->Object()));
}

TEST_F(TransportTest, RequestsAreDroppedUnlessTheServerIsInOperation) {
  // Opens the server a second time with operation 1, replacing the state that the constructor set
  // up. A request is then dropped without a word: nothing is sent, the caller is not called, and
  // no count is left behind that would keep the busy screen up.
  OpenServer(1);
  Outcome outcome;
  Net().SendServerMessage(LevelUp(outcome));
  http->responder = [](const HttpRequest&) { return FakeHttp::Json(R"({"error":"1"})"); };
  Frames();
  EXPECT_TRUE(http->sent.empty());
  EXPECT_EQ(outcome.calls, 0);
  EXPECT_EQ(Net().CurrentRequestCount(), 0);
}

// A reply must pass two checks to reach the caller as a result: a JSON content type, with or
// without a charset, and a status that is no error. A reply that fails either one still ends the
// request, with a null result.
TEST_F(TransportTest, OnlyJsonRepliesWithoutErrorStatusReachTheCaller) {
  const struct {
    std::string type;
    int status;
    bool accepted;
  } cases[] = {{"application/json", 200, true},
               {"application/json; charset=utf-8", 200, true},
               {"text/html", 200, false},
               {"application/json", 500, false},
               {"application/json", 404, false}};
  for (const auto& each : cases) {
    Outcome outcome;
    http->sent.clear();
    // Three retries leave room for a re-send, so the single entry in the log shows that an
    // answered request is final, whatever its status.
    Net().SendServerMessage(LevelUp(outcome, 3));
    http->responder = [&each](const HttpRequest&) {
      // The header name is in lower case here, while the fake's usual replies write
      // "Content-Type"; the transport has to find both.
      return HttpReply{.Status = each.status, .Headers = {{"content-type", each.type}}, .Body = R"({"error":"1"})"};
    };
    Frames();
    SCOPED_TRACE(each.type + " " + std::to_string(each.status));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result.has_value(), each.accepted);
    EXPECT_EQ(http->sent.size(), 1u) << "error statuses are not retried";
    EXPECT_EQ(Prompt(), nullptr);
  }
  EXPECT_EQ(fatalScreens, 0);
}

TEST_F(TransportTest, GarbageAndTruncatedBodiesAreFailures) {
  // The first body lacks its closing brace, the second is no JSON at all, and the third is well
  // formed but has a list where the code belongs.
  for (const std::string body : {R"({"error":"1")", "<html>", R"({"error":["x"]})"}) {
    Outcome outcome;
    Net().SendServerMessage(LevelUp(outcome));
    http->responder = [&body](const HttpRequest&) { return FakeHttp::Json(body); };
    Frames();
    EXPECT_EQ(outcome.calls, 1) << body;
    // Either a null result or one that is not accepted will do; the caller must only never see
    // such a body as a success.
    EXPECT_TRUE(!outcome.result || !outcome.result->IsAccepted()) << body;
  }
}

// Network failures are re-sent silently while the retry count allows, then the player is asked, and after three times
// the retry count the fatal screen ends it; a time-out goes to the prompt at once.
TEST_F(TransportTest, NetworkFailuresRetryThenPromptThenGiveUp) {
  // Here silent is the number of re-sends without a prompt, and prompts how often the player is
  // asked. For a dropped connection with 2 retries, send 1 fails and is repeated silently, sends 2
  // to 5 each end in a prompt, and send 6 brings the fatal screen: 1 + 1 + 4 = 6 = 3 x 2. A
  // time-out with 3 retries skips the silent part: 1 + 0 + 8 = 9.
  const struct {
    int retries;
    std::string error;
    int silent;
    int prompts;
  } cases[] = {{1, "Could not connect", 0, 2},
               {2, "Could not connect", 1, 4},
               {3, "Could not connect", 2, 6},
               {1, "Request timeout", 0, 2},
               {3, "Request timeout", 0, 8}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.error + " " + std::to_string(each.retries));
    fatalScreens = 0;
    http->sent.clear();
    Outcome outcome;
    Net().SendServerMessage(LevelUp(outcome, each.retries));
    http->responder = [&each](const HttpRequest&) { return HttpReply::NetworkError(each.error); };
    int prompts = 0;
    // The frame limit keeps the test from hanging if the fatal screen never comes.
    for (int frame = 0; frame < 200 && fatalScreens == 0; ++frame) {
      Frames(1);
      if (Prompt()) {
        ++prompts;
        // While the question is open the request is undecided, so the caller has heard nothing
        // yet.
        EXPECT_EQ(outcome.calls, 0);
        AnswerPrompt(true);
      }
    }
    EXPECT_EQ(prompts, each.prompts);
    EXPECT_EQ(static_cast<int>(http->sent.size()), 3 * each.retries);
    EXPECT_EQ(fatalScreens, 1);
    // The caller is told once, with a null result, when the transport gives up.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(Net().FatalMessageKey(), "error/msg/network");
    EXPECT_EQ(Net().CurrentRequestCount(), 0);
    EXPECT_EQ(static_cast<int>(http->sent.size()), 1 + each.silent + prompts);
  }
}

TEST_F(TransportTest, EveryResendIsTheSameRequest) {
  Outcome outcome;
  Net().SendServerMessage(LevelUp(outcome, 3));
  // Two failures fit within the three sends allowed, so the third send follows without a prompt to
  // answer.
  int failures = 2;
  http->responder = [&failures](const HttpRequest&) {
    return failures-- > 0 ? HttpReply::NetworkError("reset") : FakeHttp::Json(R"({"error":"1"})");
  };
  Frames(6);
  ASSERT_EQ(http->sent.size(), 3u);
  for (const HttpRequest& request : http->sent) {
    EXPECT_EQ(request.Body, http->sent[0].Body);
    // The id is set when the request is first made and not for each send, so all three entries
    // must carry the same one.
    EXPECT_EQ(*FindHeader(request.Headers, Api::kRequestIdHeader),
              *FindHeader(http->sent[0].Headers, Api::kRequestIdHeader));
    EXPECT_EQ(request.Url, "https://game.test:7283/api/hero/levelup");
  }
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.result);
}

TEST_F(TransportTest, NoAtThePromptQuits) {
  Outcome outcome;
  Net().SendServerMessage(LevelUp(outcome));
  http->responder = [](const HttpRequest&) { return HttpReply::NetworkError("Request timeout"); };
  Frames();
  AnswerPrompt(false);
  EXPECT_TRUE(engine.IsQuitRequested());
  // Declining ends in a request to quit, not in a failure reported to the caller.
  EXPECT_EQ(outcome.calls, 0);
}

// A token of 3600 seconds is good for 3600 - 300 = 3300 seconds, which is 55 minutes. At 3299 it
// still counts, at 3300 it does not, and one that lives just 300 seconds is never valid.
TEST_F(TransportTest, TokenExpiresFiveMinutesEarly) {
  InstallToken(3600);
  EXPECT_TRUE(Net().IsVaildAccessToken());
  engine.Clock().utcSeconds = kNoon + 55 * 60 - 1;
  EXPECT_TRUE(Net().IsVaildAccessToken());
  engine.Clock().utcSeconds = kNoon + 55 * 60;
  EXPECT_FALSE(Net().IsVaildAccessToken());
  InstallToken(300);
  EXPECT_FALSE(Net().IsVaildAccessToken());
}

TEST_F(TransportTest, ExpiredTokenIsRenewedOnceForAllWaitingRequests) {
  // The margin of five minutes uses up the whole lifetime, so both requests below must wait for a
  // renewal before they are sent.
  InstallToken(300);
  Outcome a, b;
  Net().SendServerMessage(LevelUp(a));
  Net().SendServerMessage(LevelUp(b));
  http->responder = [](const HttpRequest& request) {
    if (request.Url.ends_with("/api/token/revalidate")) {
      return FakeHttp::Json(R"({"error":"1","token":{"token":"new","expires":"3600","client":"c2"}})");
    }
    return FakeHttp::Json(R"({"error":"1"})");
  };
  Frames();
  // One renewal serves both: the second request joins the wait instead of starting another, and
  // the level-ups follow when the new token is in.
  EXPECT_EQ(http->Paths(),
            (std::vector<std::string>{"/api/token/revalidate", "/api/hero/levelup", "/api/hero/levelup"}));
  EXPECT_EQ(installs, 1);
  // The renewal goes out without the old token, although one is stored.
  EXPECT_EQ(Bearer(http->sent[0]), "");
  EXPECT_EQ(Bearer(http->sent[1]), "bearer new");
  EXPECT_EQ(Bearer(http->sent[2]), "bearer new");
  EXPECT_EQ(a.calls + b.calls, 2);
}

TEST_F(TransportTest, UnauthorisedReplyRenewsAndResendsWhileBusy) {
  // By the clock this token is still good, so the request leaves with it and only the server's 401
  // starts the renewal.
  InstallToken();
  Outcome outcome;
  Net().SendServerMessage(LevelUp(outcome));
  http->responder = [](const HttpRequest& request) {
    if (request.Url.ends_with("/api/token/revalidate")) {
      return FakeHttp::Json(R"({"error":"1","token":{"token":"new","expires":"3600","client":"c2"}})");
    }
    return Bearer(request) == "bearer new" ? FakeHttp::Json(R"({"error":"1"})") : FakeHttp::Json("{}", 401);
  };
  Frames(6);
  EXPECT_EQ(http->Paths(),
            (std::vector<std::string>{"/api/hero/levelup", "/api/token/revalidate", "/api/hero/levelup"}));
  // The busy screen stays up through the refusal, the renewal and the second send. If the request
  // were dropped from the count in between, the log would read true, false, true, false.
  EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_TRUE(outcome.result);
}

// A renewal answered 200 whose code is not 1 installs nothing; the server goes on refusing, so it must end.
TEST_F(TransportTest, RenewalThatInstallsNothingEndsInTheFatalScreen) {
  InstallToken();
  Outcome outcome;
  Net().SendServerMessage(LevelUp(outcome));
  http->responder = [](const HttpRequest& request) {
    // The transport sees a good reply, but without the accepted code CallBack is not run, so the
    // old token stays and the next send is refused again.
    if (request.Url.ends_with("/api/token/revalidate")) return FakeHttp::Json(R"({"error":"0"})");
    return FakeHttp::Json("{}", 401);
  };
  Frames(40);
  EXPECT_EQ(installs, 0);
  EXPECT_EQ(fatalScreens, 1);
  EXPECT_EQ(Net().FatalMessageKey(), "error/msg/network");
  EXPECT_EQ(outcome.calls, 1);
  // The exact number of sends is left open; the bound only shows that the circle of refusal and
  // renewal is broken.
  EXPECT_LT(http->sent.size(), 8u);
}

TEST_F(TransportTest, RenewalRejectedByTheTransportShowsTheTokenError) {
  // A lifetime of 0 makes the renewal the first thing sent.
  InstallToken(0);
  Outcome outcome;
  Net().SendServerMessage(LevelUp(outcome));
  http->responder = [](const HttpRequest&) { return FakeHttp::Json("{}", 503); };
  Frames();
  EXPECT_EQ(fatalScreens, 1);
  EXPECT_EQ(Net().FatalMessageKey(), "error/msg/token");
  // Here the renewal itself fails with an error status, and the end differs from a renewal that is
  // answered but installs nothing: another message is shown, the level-up never leaves and its
  // caller is not called.
  EXPECT_EQ(outcome.calls, 0);
  EXPECT_EQ(http->Paths(), std::vector<std::string>{"/api/token/revalidate"});
}

// A renewal refused for coming too often waits as long as the server asks, and the requests that need the token wait
// with it; then it is sent again and they go out with the new token.
TEST_F(TransportTest, RenewalRefusedForComingTooOftenWaitsAndTriesAgain) {
  InstallToken(0);
  Outcome outcome;
  Net().SendServerMessage(LevelUp(outcome));
  int refusals = 1;
  http->responder = [&refusals](const HttpRequest& request) {
    // Only the renewal is refused. A level-up would be accepted even with the old token, so its
    // absence from the log shows that it is being held back.
    if (!request.Url.ends_with("/api/token/revalidate")) return FakeHttp::Json(R"({"error":"1"})");
    if (refusals-- > 0) {
      HttpReply reply = FakeHttp::Json(R"({"error":"0"})", HttpReply::kTooManyRequests);
      reply.Headers.emplace_back("Retry-After", "5");
      return reply;
    }
    return FakeHttp::Json(R"({"error":"1","token":{"token":"new","expires":"3600","client":"c2"}})");
  };
  Frames();
  // After 4 of the 5 seconds the log must still hold one renewal; the fifth second releases the
  // second renewal, and the level-up follows within the same frames.
  engine.Clock().utcSeconds += 4;
  Frames();
  EXPECT_EQ(fatalScreens, 0);
  EXPECT_EQ(outcome.calls, 0);
  EXPECT_EQ(http->Paths(), std::vector<std::string>{"/api/token/revalidate"});
  engine.Clock().utcSeconds += 1;
  Frames();
  EXPECT_EQ(http->Paths(),
            (std::vector<std::string>{"/api/token/revalidate", "/api/token/revalidate", "/api/hero/levelup"}));
  EXPECT_EQ(Bearer(http->sent[2]), "bearer new");
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(fatalScreens, 0);
}

TEST_F(TransportTest, TokenlessCallsCarryNoBearer) {
  InstallToken();
  Outcome outcome;
  WireCall call = LevelUp(outcome);
  // The stored token is valid, so the missing header can only come from this flag.
  call.Token = false;
  Net().SendServerMessage(std::move(call));
  // No frame has been stepped: the request reaches the HTTP client within SendServerMessage
  // itself.
  ASSERT_EQ(http->sent.size(), 1u);
  EXPECT_EQ(Bearer(http->sent[0]), "");
  EXPECT_EQ(*FindHeader(http->sent[0].Headers, "Content-Type"), "application/json");
}

class GatewayTest : public NetFixture {
 protected:
  // Runs one startup request to its answer, saying yes to each retry prompt on the way. The result
  // is read after the callback has returned, so the tests rely on the manager keeping the info it
  // points to. Null means that there was no info to give.
  const NetTransferManager::ServerInfo* Ask(std::function<HttpReply(const HttpRequest&)> responder) {
    http->responder = std::move(responder);
    const NetTransferManager::ServerInfo* got = nullptr;
    bool answered = false;
    Net().OnStartup([&](const NetTransferManager::ServerInfo* info) {
      got = info;
      answered = true;
    });
    for (int frame = 0; frame < 20 && !answered; ++frame) {
      Frames(1);
      if (Prompt()) AnswerPrompt(true);
    }
    EXPECT_TRUE(answered);
    return got;
  }

  // The values are copied into the responder, because it is called long after these parameters are
  // gone.
  static auto Reply(std::string address, int operation = 2, std::string version = MORVANE_VERSION) {
    return [=](const HttpRequest&) {
      return FakeHttp::Json(R"({"DeviceType":"2","OperationType":")" + std::to_string(operation) +
                            R"(","ServerAddr":")" + address + R"(","CurrentVersion":")" + version + R"("})");
    };
  }
};

// Operation 1 with the current version is valid, yet its address stays bare; the scheme is added
// only for operation 2. An address that already has it is not given a second one. Another version
// or operation 0 makes the reply invalid and leaves the address as it came.
TEST_F(GatewayTest, AddressGainsTheSchemeOnlyWhenOpenAndCurrent) {
  const struct {
    std::string address;
    int operation;
    std::string version;
    std::string expected;
    bool valid;
  } cases[] = {{"game.test:7283", 2, MORVANE_VERSION, "https://game.test:7283", true},
               {"https://game.test:7283", 2, MORVANE_VERSION, "https://game.test:7283", true},
               {"game.test:7283", 1, MORVANE_VERSION, "game.test:7283", true},
               {"game.test:7283", 2, "0.0.1", "game.test:7283", false},
               {"game.test:7283", 0, MORVANE_VERSION, "game.test:7283", false}};
  for (const auto& each : cases) {
    const NetTransferManager::ServerInfo* info = Ask(Reply(each.address, each.operation, each.version));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ServerAddr, each.expected);
    EXPECT_EQ(info->IsValid(), each.valid);
  }
  EXPECT_EQ(http->sent.back().Url, "https://gate.test:7282/api/ServerInfo/GetInfo");
  EXPECT_EQ(http->sent.back().Body, R"({"DeviceType":"2","Version":")" MORVANE_VERSION R"("})");
}

TEST_F(GatewayTest, FailedGatewayRequestGivesThePreviousReply) {
  // No reply has ever been received, so there is nothing to fall back on. Ask keeps choosing to
  // retry, and the answer is null once the fatal screen has come.
  EXPECT_EQ(Ask([](const HttpRequest&) { return HttpReply::NetworkError("down"); }), nullptr);
  EXPECT_EQ(fatalScreens, 1);
  ASSERT_NE(Ask(Reply("game.test:7283")), nullptr);
  // An error status fails this request too, but now the info from the good reply before it is
  // handed out again, with the scheme already added.
  const NetTransferManager::ServerInfo* again = Ask([](const HttpRequest&) { return FakeHttp::Json("{}", 500); });
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->ServerAddr, "https://game.test:7283");
}

}  // namespace
}  // namespace morvane

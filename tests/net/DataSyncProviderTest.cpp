/*
 * Runs the account side of the data provider against a scripted HTTP layer: registering, storing
 * the account, logging in, renewing the token and reading gold dungeon slots. A test scripts
 * replies by path, calls the provider and then runs frames so that the answer can reach its
 * callback. The account is stored in a temporary folder, so a second provider built by Restart
 * knows just what the first one saved. A login uses the account that a registration left behind,
 * which is why the tests that log in register first.
 */
#include "net/sync/DataSyncProviderServer.h"

#include "config/GameData.h"
#include "frame/data/DataFileManager.h"
#include "frame/data/Settings.h"
#include "net/login/GuestLoginProvider.h"
#include "tests/net/NetFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

// A sign-in of an outside service that can be switched off.
class OutsideSignIn : public ILoginProvider {
 public:
  // One flag drives the user id, the assertion and the answer to TryLogin together, so a
  // switched-off sign-in refuses inside the call and has no identity to send.
  OutsideSignIn(LoginProvider kind, bool active) : kind_(kind), active_(active) {}
  LoginProvider Provider() const override { return kind_; }
  std::string UserId() const override { return active_ ? "outside-user" : ""; }
  void TryLogin(Callback done) override { done(active_); }
  void TryLogout(Callback done) override { done(false); }
  bool IsLoginActive() const override { return active_; }
  // Ready even when switched off, so the two states differ by login state and identity, not by
  // readiness.
  bool IsActiveAndReady() const override { return true; }
  std::string IdentityAssertion() const override { return active_ ? "assertion-of-outside-user" : ""; }

 private:
  LoginProvider kind_;
  bool active_;
};

// Numbers travel as strings in these replies. The values 11, 22 and pw-secret return in the checks
// on the stored account and on the bodies of the login and renewal requests.
constexpr std::string_view kRegistered =
    R"({"error":"1","created":"2026-12-29T12:00:00Z","auth":"11","usernum":"22","password":"pw-secret","userID":"","logintype":"1"})";
// The 3600 seconds lie well above the 300 at which a token already counts as expired, so a login
// with this reply sends two requests and no renewal between them.
constexpr std::string_view kPreLoginOk =
    R"({"error":"1","result":"1","token":{"token":"tok","expires":"3600","client":"c1"},"time":"2026-12-29T12:00:00Z"})";
// The 100 among the possessions is what the login test reads back as gold.
constexpr std::string_view kLoginOk =
    R"({"error":"1","mail":"2","dbset":{"gameinfo":{"name":"","hero":"1","possessions":["0","100"]}}})";

class ProviderTest : public NetFixture {
 protected:
  // The order matters: the settings point at the temporary folder before any provider exists, and
  // Restart comes last because it hands the loaded game data to the provider.
  ProviderTest() {
    Settings::Current() = Settings::Load(folder.Path().string());
    gameData = &engine.Root().CreateChild("GameData").Add<GameData>();
    EXPECT_TRUE(gameData->LoadGameData());
    OpenServer();
    Restart();
  }

  // A provider of a new run, which reads the stored account.
  void Restart() {
    // The assignment destroys the old provider before TryInit runs, so nothing it held in memory
    // carries over and the new one has to rely on what was saved.
    provider = std::make_unique<DataSyncProviderServer>();
    provider->TryInit(*gameData);
  }

  // Answers each path with its text; others fail.
  void Serve(std::map<std::string, std::string> replies) {
    // The map is captured by copy because the responder runs on later frames, when the argument is
    // gone. Each Serve replaces the responder before it, so a path served earlier fails again
    // unless it is listed anew.
    http->responder = [replies](const HttpRequest& request) {
      for (const auto& [path, body] : replies) {
        if (request.Url.ends_with(path)) return FakeHttp::Json(body);
      }
      return FakeHttp::Json("{}", 500);
    };
  }

  // A result of -1 means that the callback never ran, which keeps silence apart from the code 0 of
  // a failed registration. The callback reads the result unchecked, so a failure has to arrive as
  // a record and not as null.
  int Register(ILoginProvider& with, std::string_view reply = kRegistered) {
    Serve({{"/api/register/reguser", std::string(reply)}});
    int code = -1;
    provider->ExecRegisterUserAccount(with, [&code](const ResultRegisterUser* result) { code = result->ErrorNum; });
    Frames();
    return code;
  }

  // An empty optional means that no callback came within the frames run here, as when a refusal
  // opens a fatal screen instead; 0 is a failure that was answered. Without a sign-in of its own
  // the call logs in as a guest.
  std::optional<int> Login(std::string_view preLogin = kPreLoginOk, std::string_view login = kLoginOk,
                           ILoginProvider* with = nullptr) {
    Serve({{"/api/login/prelogin", std::string(preLogin)}, {"/api/login/login", std::string(login)}});
    std::optional<int> code;
    GuestLoginProvider guest;
    provider->TryLogin(with ? *with : guest, [&code](const ResultLogin* result) { code = result->ErrorNum; });
    // The login request leaves only after the pre-login reply has come in, so the frames must
    // cover both round trips.
    Frames(6);
    return code;
  }

  // Declared before the provider and so destroyed after it: the folder is still there while the
  // provider goes away.
  TemporaryFolder folder;
  // Owned by the scene object that the constructor creates; this is only a way to reach it.
  GameData* gameData = nullptr;
  std::unique_ptr<DataSyncProviderServer> provider;
};

TEST_F(ProviderTest, RegistrationStoresTheAccountForTheNextStart) {
  EXPECT_TRUE(provider->IsNeedRegisterOrFindAccount());
  GuestLoginProvider guest;
  EXPECT_EQ(Register(guest), 1);
  ASSERT_EQ(http->sent.size(), 1u);
  EXPECT_EQ(http->sent[0].Body, R"({"logintype":"1","userID":"","auth":"0","assertion":""})");
  // No token exists before the first login, so the request must go out without this header.
  EXPECT_EQ(FindHeader(http->sent[0].Headers, "Authorization"), nullptr);
  EXPECT_EQ(provider->UserCurrentLoginType(), LoginProvider::Guest);
  // From here on the number 22 can only come from the stored account, since the provider that
  // received the reply is gone.
  Restart();
  EXPECT_EQ(provider->UserCurrentLoginType(), LoginProvider::Guest);
  EXPECT_EQ(provider->LocalDbSet().GameUserInfo.GameUserNum, 22);
}

TEST_F(ProviderTest, RegistrationTakesTheKindOfTheReply) {
  OutsideSignIn google(LoginProvider::Google, true);
  std::string reply(kRegistered);
  // The counts 11 and 15 are the lengths of the two texts being replaced, quotes included, and
  // must change along with them. The type 3 put in here is read back as Google below.
  reply.replace(reply.find(R"("userID":"")"), 11, R"("userID":"outside-user")");
  reply.replace(reply.find(R"("logintype":"1")"), 15, R"("logintype":"3")");
  EXPECT_EQ(Register(google, reply), 1);
  EXPECT_EQ(provider->UserCurrentLoginType(), LoginProvider::Google);
  Restart();
  EXPECT_EQ(provider->UserCurrentLoginType(), LoginProvider::Google);
  // The outside sign-in's assertion goes with the registration and with both steps of the login.
  EXPECT_EQ(Login(kPreLoginOk, kLoginOk, &google), 1);
  // The registration is still in the list, so three requests are one registration, one pre-login
  // and one login.
  ASSERT_EQ(http->sent.size(), 3u);
  for (const auto& sent : http->sent) {
    EXPECT_NE(sent.Body.find(R"("assertion":"assertion-of-outside-user")"), std::string::npos) << sent.Body;
  }
}

// Every failed registration answers, so that the start scene unlocks its buttons.
TEST_F(ProviderTest, FailedRegistrationAnswersWithCodeZeroAndStoresNothing) {
  // The sign-in itself fails here, before there is anything to send, hence the empty request list.
  OutsideSignIn signedOut(LoginProvider::Facebook, false);
  EXPECT_EQ(Register(signedOut), 0);
  EXPECT_TRUE(http->sent.empty());
  GuestLoginProvider guest;
  // The second reply shows that an error field of 1 is not enough: account numbers of zero are
  // refused as well. The third is not JSON at all.
  for (const std::string_view reply : {R"({"error":"0"})", R"({"error":"1","auth":"0","usernum":"0"})", "garbage"}) {
    EXPECT_EQ(Register(guest, reply), 0) << reply;
  }
  // Register would script a reply of its own, so the HTTP failure has to call the provider
  // directly.
  Serve({});
  int code = -1;
  provider->ExecRegisterUserAccount(guest, [&code](const ResultRegisterUser* result) { code = result->ErrorNum; });
  Frames();
  EXPECT_EQ(code, 0) << "HTTP 500";
  Restart();
  EXPECT_TRUE(provider->IsNeedRegisterOrFindAccount());
}

TEST_F(ProviderTest, StoredAccountsThatCannotLogIn) {
  // A guest needs a number and a password: 22 with pw loads as Guest, while number 0 or an empty
  // password gives None. An outside account hangs on its user id instead: Facebook with fb loads
  // without a password, Google with a password but no id does not. A stored type of None stays
  // None even with every field filled.
  const struct {
    UserLoginType type;
    int64_t number;
    std::string password;
    std::string userId;
    LoginProvider expected;
  } cases[] = {{UserLoginType::Guest, 0, "pw", "", LoginProvider::None},
               {UserLoginType::Guest, 22, "", "", LoginProvider::None},
               {UserLoginType::Guest, 22, "pw", "", LoginProvider::Guest},
               {UserLoginType::Google, 22, "pw", "", LoginProvider::None},
               {UserLoginType::Facebook, 22, "", "fb", LoginProvider::Facebook},
               {UserLoginType::None, 22, "pw", "x", LoginProvider::None}};
  for (const auto& each : cases) {
    provider->LocalDbSet().GameUserInfo = UserInfo{.AuthNumber = 11,
                                                   .GameUserNum = each.number,
                                                   .Password = each.password,
                                                   .UserID = each.userId,
                                                   .LoginType = each.type};
    // The save has to come before Restart, which throws the record in memory away.
    provider->SaveUserLocalGameDb();
    Restart();
    EXPECT_EQ(provider->UserCurrentLoginType(), each.expected) << static_cast<int>(each.type) << " " << each.number;
  }
}

TEST_F(ProviderTest, LoginInstallsTheTokenAndFillsTheDatabase) {
  GuestLoginProvider guest;
  Register(guest);
  // Drops the registration, so that index 0 below is the pre-login.
  http->sent.clear();
  EXPECT_EQ(Login(), 1);
  EXPECT_EQ(http->Paths(), (std::vector<std::string>{"/api/login/prelogin", "/api/login/login"}));
  EXPECT_EQ(FindHeader(http->sent[0].Headers, "Authorization"), nullptr);
  // The token of the pre-login reply is already in use for the second step of the same login.
  EXPECT_EQ(*FindHeader(http->sent[1].Headers, "Authorization"), "bearer tok");
  EXPECT_NE(http->sent[0].Body.find(R"("usernum":"22","password":"pw-secret")"), std::string::npos);
  EXPECT_NE(http->sent[0].Body.find(gameData->ConfigFileHash()), std::string::npos);
  EXPECT_TRUE(Net().IsVaildAccessToken());
  EXPECT_EQ(provider->LocalDbSet().UserGameInfo.GetPossessionOf(PossessionType::Gold), 100);
}

TEST_F(ProviderTest, PreLoginRefusalsShowTheirScreen) {
  GuestLoginProvider guest;
  Register(guest);
  // The keys are compared letter by letter, the two spaces in one of them included.
  const std::pair<std::string, std::string> cases[] = {{"0", "error/msg/login error"},
                                                       {"2", "error/msg/invalid config"},
                                                       {"3", "error/msg/empty user"},
                                                       {"4", "error/msg/invalid  user"},
                                                       {"5", "error/msg/send mail"}};
  for (const auto& [result, message] : cases) {
    EXPECT_EQ(Login(R"({"error":"1","result":")" + result + R"("})"), std::nullopt) << result;
    EXPECT_EQ(Net().FatalMessageKey(), message);
  }
  // This reply has no result field, so the outer error code alone picks the maintenance screen and
  // its different title.
  EXPECT_EQ(Login(R"({"error":"2"})"), std::nullopt);
  EXPECT_EQ(Net().FatalMessageKey(), "error/msg/maintenance");
  EXPECT_EQ(Net().FatalTitleKey(), "error/type/notice");
}

// A data set that lists a record twice is refused whole, and the player is told that the login failed.
TEST_F(ProviderTest, ALoginDataSetThatListsARecordTwiceShowsTheLoginError) {
  GuestLoginProvider guest;
  Register(guest);
  const std::string twice = R"({"error":"1","mail":"0","dbset":{"gameinfo":{"name":"","hero":"1"},)"
                            R"("hero":[{"heronum":"1","level":"2"},{"heronum":"1","level":"5"}]}})";
  // The pre-login succeeds, so the refusal comes from the second reply, where hero 1 is listed at
  // level 2 and again at level 5. Neither record is kept.
  EXPECT_EQ(Login(kPreLoginOk, twice), std::nullopt);
  EXPECT_EQ(Net().FatalTitleKey(), "message/error/default");
  EXPECT_EQ(Net().FatalMessageKey(), "error/msg/login error");
  EXPECT_TRUE(provider->LocalDbSet().UserHeroes.IsEmpty());
}

// Whatever else goes wrong answers code 0, installing and saving nothing.
TEST_F(ProviderTest, BrokenLoginRepliesAnswerCodeZero) {
  GuestLoginProvider guest;
  Register(guest);
  // Starts the count afresh, so the zero checked below covers just these logins.
  fatalScreens = 0;
  // The first four rows fail in the pre-login: an unknown result, a success without a token, a
  // refusal and text that is not JSON. The last two get past it and fail in the login reply, by a
  // missing data set and by a refusal.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"({"error":"1","result":"9","token":{"token":"t"}})", kLoginOk},
      {R"({"error":"1","result":"1"})", kLoginOk},
      {R"({"error":"0"})", kLoginOk},
      {"<html>", kLoginOk},
      {kPreLoginOk, R"({"error":"1","mail":"0"})"},
      {kPreLoginOk, R"({"error":"0"})"}};
  for (const auto& [preLogin, login] : cases) {
    EXPECT_EQ(Login(preLogin, login), 0) << preLogin << " / " << login;
  }
  EXPECT_EQ(fatalScreens, 0);
  OutsideSignIn signedOut(LoginProvider::Google, false);
  std::optional<int> code;
  provider->TryLogin(signedOut, [&code](const ResultLogin* result) { code = result->ErrorNum; });
  // Checked without running a frame: a sign-in that fails is answered inside the call.
  EXPECT_EQ(code, 0);
}

// A token of 300 seconds or less counts as expired at once, so every authorised request renews it first.
TEST_F(ProviderTest, RenewalCarriesTheAccountAndReArmsItself) {
  GuestLoginProvider guest;
  Register(guest);
  http->sent.clear();
  Serve({{"/api/login/prelogin", R"({"error":"1","result":"1","token":{"token":"tok","expires":"100","client":"c1"}})"},
         {"/api/token/revalidate", R"({"error":"1","token":{"token":"tok2","expires":"100","client":"c2"}})"},
         {"/api/login/login", std::string(kLoginOk)}});
  std::optional<int> code;
  provider->TryLogin(guest, [&code](const ResultLogin* result) { code = result->ErrorNum; });
  Frames(8);
  EXPECT_EQ(code, 1);
  // This path is not served and gets HTTP 500; what counts is that a renewal goes out ahead of it.
  provider->ExecuteHeroLevelUp({}, [](const ResultHeroLevelUp*) {});
  Frames();
  EXPECT_EQ(http->Paths(), (std::vector<std::string>{"/api/login/prelogin", "/api/token/revalidate", "/api/login/login",
                                                     "/api/token/revalidate", "/api/hero/levelup"}));
  // Each renewal sends the client value of the latest token: c1 from the pre-login, then c2 from
  // the first renewal.
  EXPECT_EQ(http->sent[1].Body, R"({"auth":"11","password":"pw-secret","client":"c1"})");
  EXPECT_EQ(http->sent[3].Body, R"({"auth":"11","password":"pw-secret","client":"c2"})");
  EXPECT_EQ(*FindHeader(http->sent[2].Headers, "Authorization"), "bearer tok2");
}

TEST_F(ProviderTest, GoldDungeonSlotsAreRolledOncePerDayAndPairedByPosition) {
  // The index fields are out of order on purpose of the check: the first entry, index 2 with 3
  // tickets and 1 purchase, joins the first rolled slot, so position decides and index does not.
  const std::string reply =
      R"({"error":"1","dungeon":{"nummax":"7","slot":[{"index":"2","coin":"3","buy":"1"},{"index":"0","coin":"2","buy":"0"},)"
      R"({"index":"1","coin":"1","buy":"0"},{"index":"3","coin":"9","buy":"9"}]}})";
  Serve({{"/api/fight/golddg/dungeon", reply}});
  std::vector<GoldDungeonPlayerSlot> slots;
  int calls = 0;
  const auto take = [&](const ResultGoldDungeonInfoForClient* result) {
    ++calls;
    slots = result->Dungeon.SlotData;
  };
  provider->ExecuteGetGoldDungeonInfo({}, take);
  Frames();
  // A copy, so the comparison after the second query is against the first roll and not against the
  // database itself.
  const std::vector<GoldDungeonPlayerSlot> rolled = provider->LocalDbSet().GoldDungeonSlot;
  ASSERT_EQ(rolled.size(), 3u);
  ASSERT_EQ(slots.size(), 3u) << "the fourth entry has no slot to join";
  EXPECT_EQ(slots[0].DungeonId, rolled[0].DungeonId);
  EXPECT_EQ(slots[0].NumCurrentTicket, 3);
  EXPECT_EQ(slots[0].NumBuyTryCount, 1);
  provider->ExecuteGetGoldDungeonInfo({}, take);
  Frames();
  EXPECT_EQ(provider->LocalDbSet().GoldDungeonSlot[0].DungeonId, rolled[0].DungeonId);
  EXPECT_EQ(calls, 2);

  // A refused reply is answered with its code, and no reply with nothing, so that the caller can give up.
  Serve({{"/api/fight/golddg/dungeon", R"({"error":"0"})"}});
  std::optional<int> code;
  bool answered = false;
  const auto refused = [&](const ResultGoldDungeonInfoForClient* result) {
    answered = true;
    // Tells a refusal, which brings a record with code 0, from a missing reply, which brings null.
    code = result ? std::optional(result->ErrorNum) : std::nullopt;
  };
  provider->ExecuteGetGoldDungeonInfo({}, refused);
  Frames();
  EXPECT_TRUE(answered);
  EXPECT_EQ(code, 0);
  Serve({});
  // The refused call has set this already, so it must be cleared to prove that the next one
  // answers too.
  answered = false;
  provider->ExecuteGetGoldDungeonInfo({}, refused);
  Frames();
  EXPECT_TRUE(answered) << "HTTP 500";
}

TEST_F(ProviderTest, GoldFightResultGivesASlotOnlyWhereOneExists) {
  Serve({{"/api/fight/golddg/dungeon", R"({"error":"1","dungeon":{"slot":[]}})"},
         {"/api/fight/golddg/result", R"({"error":"1","maxenemy":"5"})"}});
  provider->ExecuteGetGoldDungeonInfo({}, [](const ResultGoldDungeonInfoForClient*) {});
  Frames();
  // After an empty slot list index 0 is as absent as 5. The result stays valid in both cases and
  // only its slot is left out.
  for (const int index : {0, 5}) {
    std::optional<ResultFightGoldResult> got;
    QueryFightGoldResult query;
    query.StageIndex = index;
    provider->ExecuteFightGoldDungeonResult(query, [&got](const ResultFightGoldResult* result) { got = *result; });
    Frames();
    ASSERT_TRUE(got) << index;
    EXPECT_TRUE(got->IsValid());
    EXPECT_FALSE(got->Slot) << "the database holds no gold slot " << index;
  }
}

}  // namespace
}  // namespace morvane

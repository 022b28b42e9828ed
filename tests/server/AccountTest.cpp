#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "ServerFixture.h"
#include "config/items/NineStoneConfigs.h"
#include "server/Database.h"

namespace morvane::server {
namespace {

using AccountTest = ServerFixture;

TEST_F(AccountTest, GatewayPointsAtTheGameAndReportsMaintenance) {
  const ReqTransferServerInfo query{.DeviceType = 2, .Version = std::string(kApplicationVersion)};
  auto info = Parse<RecvTransferGameServerServerInfo>(Post(Api::kServerInfo.Path, Json(query)));
  EXPECT_EQ(info.Operation(), EOperationStatus::Operation);
  EXPECT_TRUE(info.IsValid());
  EXPECT_TRUE(info.ServerAddr.starts_with("https://127.0.0.1:"));

  SignUp();
  Game().SetMaintenance(true);
  info = Parse<RecvTransferGameServerServerInfo>(Post(Api::kServerInfo.Path, Json(query)));
  EXPECT_EQ(info.Operation(), EOperationStatus::Maintenance);
  EXPECT_EQ(Call(Api::kUserMailBoxCount, {}).Code(), NetTransfeErrorCode::SERVER_MAINTENANCE);
}

TEST_F(AccountTest, NewAccountStartsAGameThatEveryLoginFindsAgain) {
  const NetUserSyncDbSet first = SignUp();
  EXPECT_GT(first.GameInfo.possessions.at(static_cast<int>(PossessionType::Gold)), 0);
  ASSERT_TRUE(first.HeroInfos.has_value());
  EXPECT_EQ(first.HeroInfos->front().Level, 1);
  EXPECT_EQ(first.GameInfo.SelectedHeroNumber, first.HeroInfos->front().HeroNumber);
  ASSERT_TRUE(first.TemplarsInfo.has_value());
  EXPECT_TRUE(first.TemplarsInfo->front().Using);
  // A stone of each of the nine symbols, owned at level 1 and equipped.
  ASSERT_TRUE(first.NineStoneDeck.ActiveItem.has_value() && first.NineStoneItems.has_value());
  std::set<NineStoneIds> symbols;
  for (const int number : *first.NineStoneDeck.ActiveItem) {
    const NineStoneItemConfig* stone = Config().GetNineStoneItemConfig(number);
    ASSERT_NE(stone, nullptr) << number;
    symbols.insert(stone->Id);
    EXPECT_TRUE(std::ranges::any_of(*first.NineStoneItems, [number](const NetUserNineStoneItem& owned) {
      return owned.ItemNumber == number && owned.Level == 1;
    })) << number;
  }
  EXPECT_EQ(symbols.size(), static_cast<size_t>(NineStoneIds::NumValues) - 1);

  // The welcome mail waits, and a second login sees the very same state.
  EXPECT_EQ(Login(me).UserMailBoxCount, 1);
  EXPECT_EQ(Json(Fresh()), Json(first));
}

TEST_F(AccountTest, PreLoginTellsWhatIsWrong) {
  const TestAccount account = Register();
  struct Case {
    const char* name;
    TestAccount account;
    std::string password;
    PRE_LOGIN_RESULT expected;
  };
  TestAccount stranger = account;
  stranger.User += 100;
  TestAccount wrongAuth = account;
  wrongAuth.Auth += 1;
  for (const Case& test : {Case{"valid", account, {}, PRE_LOGIN_RESULT::VAILD},
                           Case{"wrong password", account, "guess", PRE_LOGIN_RESULT::NOT_MATCH_PASSWORD},
                           Case{"unknown user", stranger, {}, PRE_LOGIN_RESULT::EMPTY_USER},
                           Case{"wrong account number", wrongAuth, {}, PRE_LOGIN_RESULT::EMPTY_USER}}) {
    const ResultPreLogin reply = PreLogin(test.account, test.password);
    EXPECT_TRUE(reply.IsAccepted()) << test.name;
    EXPECT_EQ(reply.Result, static_cast<int>(test.expected)) << test.name;
    EXPECT_EQ(reply.Token.has_value(), test.expected == PRE_LOGIN_RESULT::VAILD) << test.name;
  }

  QueryPreLogin stale{
      .AuthNumber = account.Auth, .GameUserNum = account.User, .Password = account.Password, .ConfigHash = "0123"};
  EXPECT_EQ(Parse<ResultPreLogin>(Post(Api::kPreLogin.Path, Json(stale))).Result,
            static_cast<int>(PRE_LOGIN_RESULT::NOT_MATCH_CONFIG_HASH));
}

TEST_F(AccountTest, AnOutsideSignInFindsItsAccountAgain) {
  const TestAccount first = Register(UserLoginType::Google, "g-123");
  const TestAccount again = Register(UserLoginType::Google, "g-123");
  EXPECT_EQ(again.User, first.User);
  EXPECT_NE(again.Password, first.Password);
  // The old password is replaced.
  EXPECT_EQ(PreLogin(first).Result, static_cast<int>(PRE_LOGIN_RESULT::NOT_MATCH_PASSWORD));
  EXPECT_EQ(PreLogin(again).Result, static_cast<int>(PRE_LOGIN_RESULT::VAILD));
  EXPECT_NE(Register(UserLoginType::Facebook, "g-123").User, first.User);

  QueryRegisterPlayer anonymous;
  anonymous.SetLoginType(UserLoginType::Google);
  EXPECT_FALSE(Parse<ResultRegisterUser>(Post(Api::kRegisterUserAccount.Path, Json(anonymous))).IsAccepted());
}

// Somebody else's outside identifier, without their sign-in's current assertion of it, neither finds their account
// nor ends their sessions; and their account cannot be logged in to without one either.
TEST_F(AccountTest, AnOutsideIdentifierIsBelievedOnlyAsItsSignInVouchesForIt) {
  for (const UserLoginType type : {UserLoginType::Google, UserLoginType::Facebook}) {
    const UserLoginType other = type == UserLoginType::Google ? UserLoginType::Facebook : UserLoginType::Google;
    const std::string victim = "victim-" + std::to_string(static_cast<int>(type));
    TestAccount account = Register(type, victim);
    Login(account);
    const IdentityClaims good{.Issuer = TestIssuer(type),
                              .Subject = victim,
                              .Audience = kTestAudience,
                              .ExpiresUnixSeconds = static_cast<int64_t>(TestStart().ToUnixSeconds()) + 60};
    const std::string key = type == UserLoginType::Google ? TestKeys::Get().Google : TestKeys::Get().Facebook;
    IdentityClaims expired = good, elsewhere = good, otherIssuer = good;
    expired.ExpiresUnixSeconds = static_cast<int64_t>(TestStart().ToUnixSeconds());
    elsewhere.Audience = "another-game";
    otherIssuer.Issuer = TestIssuer(other);
    const std::string signedGood = Vouch(good, key);
    const struct {
      const char* name;
      std::string assertion;
    } lies[] = {
        {"nothing", ""},
        {"the cheater's own identity", Vouch(type, "cheater-1", TestStart())},
        {"expired", Vouch(expired, key)},
        {"for another audience", Vouch(elsewhere, key)},
        {"from another issuer", Vouch(otherIssuer, key)},
        {"the other service's", Vouch(other, victim, TestStart())},
        {"signed by the cheater", Vouch(good, MakeSigningKey())},
        {"without its signature", signedGood.substr(0, signedGood.find('.') + 1)},
        {"garbage", "not.an-assertion"},
    };
    for (const auto& lie : lies) {
      QueryRegisterPlayer stolen{.UserID = victim, .IdentityAssertion = lie.assertion};
      stolen.SetLoginType(type);
      EXPECT_FALSE(Parse<ResultRegisterUser>(Post(Api::kRegisterUserAccount.Path, Json(stolen))).IsAccepted())
          << lie.name;
      TestAccount withPassword = account;
      withPassword.Assertion = lie.assertion;
      EXPECT_FALSE(PreLogin(withPassword).IsAccepted()) << lie.name;
    }
    EXPECT_EQ(PreLogin(account).Result, static_cast<int>(PRE_LOGIN_RESULT::VAILD));
    EXPECT_TRUE(Login(account).IsAccepted());
    // The login itself needs the assertion too, with a token from a good pre-login.
    const QueryLogin bare{.AuthNumber = account.Auth, .GameUserNum = account.User, .Password = account.Password};
    EXPECT_FALSE(Parse<ResultGetUserDbSet>(Post(Api::kLogin.Path, Json(bare), account.Token.Token)).IsAccepted());
  }
}

TEST_F(AccountTest, SecretsAreNotStoredInTheClear) {
  // Sent under request names, as the game sends them.
  QueryRegisterPlayer google{.UserID = "outside-identity-42",
                             .IdentityAssertion = Vouch(UserLoginType::Google, "outside-identity-42", TestStart())};
  google.SetLoginType(UserLoginType::Google);
  const auto outside = Parse<ResultRegisterUser>(Post(Api::kRegisterUserAccount.Path, Json(google), {}, "register-1"));
  me = {.Auth = outside.AuthNumber, .User = outside.GameUserNum, .Password = outside.Password, .Token = {}};
  const QueryPreLogin pre{.AuthNumber = me.Auth,
                          .GameUserNum = me.User,
                          .Password = me.Password,
                          .ConfigHash = Config().ConfigFileHash(),
                          .IdentityAssertion = google.IdentityAssertion};
  me.Token = Parse<ResultPreLogin>(Post(Api::kPreLogin.Path, Json(pre), {}, "prelogin-1"))
                 .Token.value_or(NetUserAccessToken{});
  ASSERT_FALSE(me.Token.Token.empty());
  const QueryTokenRevalidate renewal{.AuthNumber = me.Auth, .Password = me.Password, .ClientId = me.Token.ClientId};
  const auto renewed = Parse<ResultTokenRevalidate>(Post(Api::kTokenRevalidate.Path, Json(renewal), {}, "renew-1"));
  ASSERT_TRUE(renewed.IsVaild());
  const NetUserAccessToken first = std::exchange(me.Token, *renewed.Token);
  EXPECT_TRUE(Call(Api::kUserMailBoxCount, {}, "count-1").IsAccepted());
  std::stringstream stored;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    if (entry.path().filename().string().starts_with("server.sqlite")) stored << std::ifstream(entry.path()).rdbuf();
  }
  const std::string bytes = stored.str();
  ASSERT_FALSE(bytes.empty());
  for (const std::string& secret : {me.Password, first.Token, first.ClientId, me.Token.Token, me.Token.ClientId,
                                    std::string("outside-identity-42")}) {
    EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
  }
}

TEST_F(AccountTest, TokensAreCheckedAndRenewedOnlyWithTheirClientId) {
  SignUp();
  const std::string path(Api::kUserMailBoxCount.Path);
  EXPECT_EQ(Post(path, "{}").Status, 401);
  EXPECT_EQ(Post(path, "{}", "not-a-token").Status, 401);
  EXPECT_EQ(Post(path, "{}", me.Token.Token).Status, 200);

  Game().ExpireTokens();
  EXPECT_EQ(Post(path, "{}", me.Token.Token).Status, 401);

  const auto renew = [&](const std::string& client, const std::string& password) {
    const QueryTokenRevalidate query{.AuthNumber = me.Auth, .Password = password, .ClientId = client};
    return Parse<ResultTokenRevalidate>(Post(Api::kTokenRevalidate.Path, Json(query)));
  };
  EXPECT_FALSE(renew("someone-else", me.Password).IsVaild());
  EXPECT_FALSE(renew(me.Token.ClientId, "guess").IsVaild());
  const ResultTokenRevalidate renewed = renew(me.Token.ClientId, me.Password);
  ASSERT_TRUE(renewed.IsVaild());
  EXPECT_EQ(Post(path, "{}", renewed.Token->Token).Status, 200);
  // A client id renews once.
  EXPECT_FALSE(renew(me.Token.ClientId, me.Password).IsVaild());
}

TEST_F(AccountTest, TokensRunOutWithTheClock) {
  SignUp();
  const std::string path(Api::kUserMailBoxCount.Path);
  Game().AdvanceClock(me.Token.ExpiresSeconds - 1);
  EXPECT_EQ(Post(path, "{}", me.Token.Token).Status, 200);
  Game().AdvanceClock(1);
  EXPECT_EQ(Post(path, "{}", me.Token.Token).Status, 401);
}

// Requests already on their way with a token that is being renewed still count: the replaced token serves for a
// minute more, never past its own end, and cannot renew a second time.
TEST_F(AccountTest, ARenewedTokenServesAMinuteMore) {
  SignUp();
  const std::string path(Api::kUserMailBoxCount.Path);
  const auto renew = [&](const NetUserAccessToken& token) {
    const QueryTokenRevalidate query{.AuthNumber = me.Auth, .Password = me.Password, .ClientId = token.ClientId};
    return Parse<ResultTokenRevalidate>(Post(Api::kTokenRevalidate.Path, Json(query)));
  };
  const NetUserAccessToken first = me.Token;
  const ResultTokenRevalidate renewed = renew(first);
  ASSERT_TRUE(renewed.IsVaild());
  EXPECT_EQ(Post(path, "{}", first.Token).Status, 200);
  EXPECT_FALSE(renew(first).IsVaild());
  Game().AdvanceClock(59);
  EXPECT_EQ(Post(path, "{}", first.Token).Status, 200);
  Game().AdvanceClock(2);
  EXPECT_EQ(Post(path, "{}", first.Token).Status, 401);
  EXPECT_EQ(Post(path, "{}", renewed.Token->Token).Status, 200);

  // Renewed ten seconds before its end, a token keeps only those ten seconds.
  const NetUserAccessToken second = *renewed.Token;
  Game().AdvanceClock(static_cast<double>(second.ExpiresSeconds) - 61 - 10);
  const ResultTokenRevalidate last = renew(second);
  ASSERT_TRUE(last.IsVaild());
  EXPECT_EQ(Post(path, "{}", second.Token).Status, 200);
  Game().AdvanceClock(10);
  EXPECT_EQ(Post(path, "{}", second.Token).Status, 401);
  EXPECT_EQ(Post(path, "{}", last.Token->Token).Status, 200);
}

TEST_F(AccountTest, BadRequestsAreRefusedAndChangeNothing) {
  SignUp();
  const std::string before = Json(Fresh());
  const std::string mail = Json(QueryConfirmMail{.UniqueNumber = 1});
  const std::string path(Api::kConfirmMailBox.Path);
  EXPECT_EQ(Post(path, "{\"num\":", me.Token.Token).Status, 400);
  EXPECT_EQ(Post(path, "null", me.Token.Token).Status, 400);
  EXPECT_EQ(Post(path, "{\"num\":\"many\"}", me.Token.Token).Status, 400);
  EXPECT_EQ(Post(path, std::string(GameServer::kMaxBodyBytes + 1, ' '), me.Token.Token).Status, 413);
  EXPECT_EQ(Post("/api/nothing/here", mail, me.Token.Token).Status, 404);
  EXPECT_EQ(Call(Api::kConfirmMailBox, {.UniqueNumber = 99}).Code(), NetTransfeErrorCode::INVAILD);
  EXPECT_EQ(Json(Fresh()), before);
}

TEST_F(AccountTest, ARepeatedRequestGetsItsFirstReplyAndActsOnce) {
  const int jewels = Wallet(SignUp(), PossessionType::Jewel);
  const auto first = Call(Api::kConfirmMailBox, {.UniqueNumber = 1}, "mail-1");
  ASSERT_TRUE(first.IsAccepted());
  EXPECT_GT(Possession(first, PossessionType::Jewel), jewels);
  const auto again = Call(Api::kConfirmMailBox, {.UniqueNumber = 1}, "mail-1");
  EXPECT_EQ(Json(again), Json(first));
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Jewel), Possession(first, PossessionType::Jewel));
  // Without its name the same request is a new one, and the mail is gone.
  EXPECT_EQ(Call(Api::kConfirmMailBox, {.UniqueNumber = 1}).Code(), NetTransfeErrorCode::INVAILD);
  // A name belongs to one path.
  EXPECT_EQ(Post(Api::kUserMailBoxCount.Path, "{}", me.Token.Token, "mail-1").Status, 409);
}

// Replies are kept for two days, and each new one clears some that ran out. An operation that changed nothing keeps
// none, and sent again it answers the same.
TEST_F(AccountTest, KeptRepliesRunOutAfterTwoDays) {
  constexpr int kGoldForJewels = 301;
  SignUp();
  const auto kept = [this] {
    Database db((Folder() / "server.sqlite").string());
    return AsInt(db.QueryValue("SELECT COUNT(*) FROM replies").value_or(SqlValue{}));
  };
  ASSERT_TRUE(Call(Api::kConfirmMailBox, {.UniqueNumber = 1}, "mail-1").IsAccepted());
  const Reply asked = Post(Api::kUserMailBoxCount.Path, "{}", me.Token.Token, "ask-1");
  EXPECT_EQ(Post(Api::kUserMailBoxCount.Path, "{}", me.Token.Token, "ask-1").Body, asked.Body);
  EXPECT_EQ(kept(), 1);

  Game().AdvanceClock(2 * kSecondsPerDay + 1);
  Login(me);
  EXPECT_EQ(Call(Api::kConfirmMailBox, {.UniqueNumber = 1}, "mail-1").Code(), NetTransfeErrorCode::INVAILD);
  EXPECT_EQ(Call(Api::kBuyShopItem, {.ProductId = kGoldForJewels}, "buy-1").Result,
            static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS));
  EXPECT_EQ(kept(), 1);
}

TEST_F(AccountTest, EveryGameOperationIsServedOnlyWithAToken) {
  SignUp();
  for (const std::string_view path : {Api::kRelicItemGradeLevelUp.Path,
                                      Api::kEquipRelicItem.Path,
                                      Api::kMainSelectedHero.Path,
                                      Api::kHeroLevelUp.Path,
                                      Api::kHeroSkillLevelUp.Path,
                                      Api::kHeroPartItemCreate.Path,
                                      Api::kHeroPartItemLevelUp.Path,
                                      Api::kEnterNormalDungeon.Path,
                                      Api::kFightNormalDungeonResult.Path,
                                      Api::kBuyFightShopItem.Path,
                                      Api::kFightUseItemList.Path,
                                      Api::kGetBossDungeonInfo.Path,
                                      Api::kEnterFightBossDungeon.Path,
                                      Api::kFightBossDungeonNormalResult.Path,
                                      Api::kFightBossDungeonSweepResult.Path,
                                      Api::kBuyBossDungeonEnterCoin.Path,
                                      Api::kGetGoldDungeonInfo.Path,
                                      Api::kEnterFightGoldDungeon.Path,
                                      Api::kFightGoldDungeonResult.Path,
                                      Api::kBuyGoldDungeonEnterCoin.Path,
                                      Api::kAchievementsUpdate.Path,
                                      Api::kCompletedAchievements.Path,
                                      Api::kAllCompletedAchievements.Path,
                                      Api::kReceiveDailyReward.Path,
                                      Api::kRewardAdvertisement.Path,
                                      Api::kGetNormalFightRank.Path,
                                      Api::kNineStoneItemLevelUp.Path,
                                      Api::kNineStoneItemGradeUp.Path,
                                      Api::kNineStoneEquip.Path,
                                      Api::kOpenChest.Path,
                                      Api::kUpdateChest.Path,
                                      Api::kTryNineStoneGacha.Path,
                                      Api::kTryRelicGacha.Path,
                                      Api::kTryTodayGachaRefresh.Path,
                                      Api::kTryTodayGacha.Path,
                                      Api::kModifyUserNickName.Path,
                                      Api::kUpdateUserMailBox.Path,
                                      Api::kConfirmMailBox.Path,
                                      Api::kUserMailBoxCount.Path,
                                      Api::kUseCoupon.Path,
                                      Api::kUpdateShopPageData.Path,
                                      Api::kBuyShopItem.Path,
                                      Api::kBeginPurchase.Path,
                                      Api::kProcessPurchase.Path,
                                      Api::kCancelledPurchase.Path,
                                      Api::kRestorePurchase.Path,
                                      Api::kTryEventLoginReward.Path,
                                      Api::kTryQuestComplete.Path,
                                      Api::kTryQuestGroupComplete.Path,
                                      Api::kTryTemplarsPointMultiple.Path,
                                      Api::kTryGetOtherUserInfo.Path}) {
    EXPECT_EQ(Post(path, "{}").Status, 401) << path;
    // An empty query is understood everywhere, though what it asks for may be refused.
    const Reply reply = Post(path, "{}", me.Token.Token);
    EXPECT_EQ(reply.Status, 200) << path;
    EXPECT_NE(reply.Body.find("\"error\""), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace morvane::server

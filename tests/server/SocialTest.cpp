/*
 * Plays coupons, nicknames, rankings and a look at another player through calls to the server, and
 * loads coupon files straight into a book. SignUp makes a new account and puts it in `me`, so the
 * calls that follow act for the newest one. The cases within a test run in order and lean on what
 * earlier ones left on the server, so they cannot be reordered freely.
 */
#include <fstream>

#include "ServerFixture.h"
#include "server/Coupons.h"

namespace morvane::server {
namespace {

using SocialTest = ServerFixture;
using CouponResult = COUPON_USE_RESULT;

TEST_F(SocialTest, CouponsPayByMailOncePerGroup) {
  SignUp();
  // Counted first, so the test holds whatever mail a new account starts with.
  const size_t mails = Call(Api::kUpdateUserMailBox, {}).MailBoxList->size();
  struct Case {
    const char* code;
    CouponResult expected;
  };
  // The order matters: the first code uses up its group, its upper-case spelling then counts as
  // the same coupon, and WELCOMEHERO1 fails because a code of its group has been used. Only the
  // first and last succeed, which gives the two mails expected below.
  for (const Case& test : {Case{"morvanehero1", CouponResult::SUCCESS}, Case{"MORVANEHERO1", CouponResult::DUPLICATED},
                           Case{"WELCOMEHERO1", CouponResult::ALREADY_GROUP_NUM},
                           Case{"NOSUCHCODE", CouponResult::INVAILD}, Case{"GOLDENROAD01", CouponResult::SUCCESS}}) {
    EXPECT_EQ(Call(Api::kUseCoupon, {.CouponId = test.code}).Result, static_cast<int>(test.expected)) << test.code;
  }
  const auto box = Call(Api::kUpdateUserMailBox, {});
  ASSERT_EQ(box.MailBoxList->size(), mails + 2);
  // Newest first; taking one pays its reward and removes it.
  const NetUserMailBoxInfo& newest = box.MailBoxList->front();
  ASSERT_TRUE(newest.RewardInfo.has_value());
  const int gold = Wallet(Fresh(), PossessionType::Gold);
  const auto taken = Call(Api::kConfirmMailBox, {.UniqueNumber = newest.UniqNumber});
  EXPECT_EQ(Possession(taken, PossessionType::Gold), gold + newest.RewardInfo->Count);
  EXPECT_EQ(Call(Api::kUserMailBoxCount, {}).MailCount, static_cast<int>(mails) + 1);
}

TEST(CouponBookTest, ReadsCodesWithoutRegardToCaseAndRefusesABrokenFile) {
  const std::string file = testing::TempDir() + "/coupons.json";
  // The temporary stream closes at the end of its statement, so the text is written out before
  // Load reads it.
  std::ofstream(file) << R"({"coupons":[{"code":"A1","group":4,"message":"a","reward":{"type":1,"defid":0,"count":5}},
    {"code":"A2","group":4,"message":"b","reward":{"type":1,"defid":0,"count":5}},
    {"code":"OLD","group":5,"message":"c","reward":{"type":1,"defid":0,"count":5},"until":"2020-01-01T00:00:00Z"}]})";
  std::ofstream(file + ".empty") << R"({"coupons":[{"code":"","group":4}]})";
  CouponBook book;
  book.Load(file);
  EXPECT_EQ(book.Find("a2")->Group, 4);
  EXPECT_EQ(book.Find("B1"), nullptr);
  // An expired coupon still loads and is found; its end time is left for the caller to compare.
  EXPECT_LT(book.Find("old")->Until, TestStart());
  EXPECT_THROW(book.Load(file + ".empty"), std::runtime_error);
  std::ofstream(file) << "{";
  EXPECT_THROW(book.Load(file), std::runtime_error);
  EXPECT_THROW(book.Load(file + ".missing"), std::runtime_error);
}

TEST_F(SocialTest, ANicknameIsSetOnceAndBelongsToOnePlayer) {
  SignUp();
  using Name = MODIFY_NICKNAME_RESULT;
  struct Case {
    std::string name;
    Name expected;
  };
  // "Other" is well formed and fails only because "Kestrel" was set just before; the names refused
  // earlier did not use up the one change.
  for (const Case& test :
       {Case{"", Name::INVAILD}, Case{"a", Name::INVAILD}, Case{"two words", Name::INVAILD},
        Case{"abcdefghijklmnop", Name::INVAILD}, Case{"Kestrel", Name::VAILD}, Case{"Other", Name::INVAILD}}) {
    EXPECT_EQ(Call(Api::kModifyUserNickName, {.NickName = test.name}).Result, static_cast<int>(test.expected))
        << test.name;
  }
  EXPECT_EQ(Fresh().GameInfo.nickName, "Kestrel");
  SignUp();
  EXPECT_EQ(Call(Api::kModifyUserNickName, {.NickName = "kestrel"}).Result, static_cast<int>(Name::DUPLICATED));
  // The refused duplicate leaves this account free to choose again.
  EXPECT_EQ(Call(Api::kModifyUserNickName, {.NickName = "하늘매"}).Result, static_cast<int>(Name::VAILD));
}

TEST_F(SocialTest, TheRankingOrdersEveryAccountAndCanCentreOnThePlayer) {
  std::vector<int64_t> users;
  // Signed up out of order, so ranking by kills gives 90, 60, 30: the second, third and first
  // account.
  for (const int kills : {30, 90, 60}) {
    SignUp();
    Edit([&](Player& player) { player.Normal.NumMaxKilled = kills; });
    users.push_back(me.User);
  }
  const auto ranks = Call(Api::kGetNormalFightRank, {.TypeVal = static_cast<int>(RankType::MaxEnemyKillCount)});
  ASSERT_TRUE(ranks.IsValid());
  ASSERT_EQ(ranks.Rank->size(), 3u);
  EXPECT_EQ(ranks.Rank->at(0).UserNumber, users[1]);
  EXPECT_EQ(ranks.Rank->at(0).CountValue, 90);
  EXPECT_EQ(ranks.Rank->at(2).Rank, 3);
  EXPECT_EQ(ranks.Rank->at(2).UserNumber, users[0]);
  const auto centred = Call(Api::kGetNormalFightRank, {.TypeVal = 1, .SortTypeVal = 1});
  EXPECT_EQ(centred.Rank->size(), 3u);
  EXPECT_FALSE(Call(Api::kGetNormalFightRank, {.TypeVal = 7}).IsAccepted());

  const auto other = Call(Api::kTryGetOtherUserInfo, {.GameUserNum = users[1]});
  ASSERT_TRUE(other.IsAccepted());
  EXPECT_EQ(other.ExtraUserInfo.HeroLevel, 1);
  // A new account's first relic slot is open and empty; the others are locked and left out.
  ASSERT_EQ(other.ExtraUserInfo.Relic.size(), 1u);
  EXPECT_EQ(other.ExtraUserInfo.Relic.at(0).ItemNumber, 0);
  EXPECT_FALSE(Call(Api::kTryGetOtherUserInfo, {.GameUserNum = 999}).IsAccepted());
}

}  // namespace
}  // namespace morvane::server

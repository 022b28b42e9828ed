#include <limits>

#include "ServerFixture.h"
#include "config/Records.h"

namespace morvane::server {
namespace {

using PlayerTest = ServerFixture;

constexpr int kLargestCount = std::numeric_limits<int>::max();
constexpr int kGoldBoughtWithJewels = 301;

// A gain that would carry a total past the largest count is refused whole: nothing is paid, nothing is booked, and
// the state is as before.
TEST_F(PlayerTest, AGainPastTheLargestCountIsRefusedWithNothingTaken) {
  SignUp();
  const ShopItemConfig& product = *Config().GetShopProduct(kGoldBoughtWithJewels);
  const int gain = product.SrcItemCount.at(0);
  Edit([&](Player& player) { player.Wallet.SetPossessionOf(PossessionType::Gold, kLargestCount - gain + 1); });
  const auto before = Fresh().GameInfo.possessions;
  const auto bought = Call(Api::kBuyShopItem, {.ProductId = kGoldBoughtWithJewels});
  EXPECT_NE(bought.Result, static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS));
  EXPECT_EQ(Fresh().GameInfo.possessions, before);

  // The welcome mail's jewels do not fit either; the mail stays for later.
  Edit([](Player& player) { player.Wallet.SetPossessionOf(PossessionType::Jewel, kLargestCount); });
  const auto box = Call(Api::kUpdateUserMailBox, {});
  ASSERT_TRUE(box.MailBoxList.has_value() && !box.MailBoxList->empty());
  const auto full = Fresh().GameInfo.possessions;
  EXPECT_FALSE(Call(Api::kConfirmMailBox, {.UniqueNumber = box.MailBoxList->front().UniqNumber}).IsAccepted());
  EXPECT_EQ(Fresh().GameInfo.possessions, full);
  EXPECT_EQ(Call(Api::kUserMailBoxCount, {}).MailCount, 1);

  // Up to the largest count exactly is still paid in full.
  Edit([&](Player& player) { player.Wallet.SetPossessionOf(PossessionType::Gold, kLargestCount - gain); });
  const auto paid = Call(Api::kBuyShopItem, {.ProductId = kGoldBoughtWithJewels});
  EXPECT_EQ(paid.Result, static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS));
  EXPECT_EQ(Possession(paid, PossessionType::Gold), kLargestCount);
}

TEST_F(PlayerTest, TemplarPointsNeverWrap) {
  SignUp();
  bool refused = false;
  Game().EditAccount(me.User, [&](Player& player) {
    player.Templar.UniqNumber = -1;  // no configured row: the points are only added up
    player.Templar.Point = kLargestCount - 5;
    try {
      player.AddTemplarPoints(10);
    } catch (const Refusal&) {
      refused = true;
    }
    EXPECT_EQ(player.Templar.Point, kLargestCount - 5);
  });
  EXPECT_TRUE(refused);
}

}  // namespace
}  // namespace morvane::server

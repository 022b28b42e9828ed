/*
 * Runs six guests against one in-process server, each buying the same product from its own thread,
 * then opens a second server on the same folder and compares the stored state with the replies
 * counted as successes. Requests pass through GameServer::Handle as JSON text, so small helpers
 * turn queries into bodies and bodies back into results. The first server has to be gone before
 * the second one opens, and an inner scope sees to that.
 */
#include "server/GameServer.h"

#include <gtest/gtest.h>

#include <thread>

#include "config/ConfigLookups.h"
#include "config/Records.h"
#include "frame/json/JsonReader.h"
#include "frame/json/JsonWriter.h"
#include "net/wire/Api.h"
#include "server/Player.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane::server {
namespace {

template <class R>
R Read(const Response& response) {
  R result{};
  // ASSERT_EQ cannot stand in a function that returns a value. With another status the failure is
  // recorded together with the body, and parsing still goes on.
  EXPECT_EQ(response.Status, 200) << response.Body;
  JsonReader::ReadFromString(response.Body, result, BindingFlags::Public);
  return result;
}

template <class Q>
std::string Write(const Q& query) {
  return JsonWriter::WriteToString(query, BindingFlags::Public);
}

struct SignedIn {
  int64_t User = 0;
  // Holds the complete Authorization value with its "bearer " prefix, so it goes into a request as
  // it is.
  std::string Bearer;
};

// Signs a new guest in on `game`.
SignedIn SignIn(GameServer& game, const ConfigLookups& config) {
  QueryRegisterPlayer registration;
  registration.SetLoginType(UserLoginType::Guest);
  const auto account = Read<ResultRegisterUser>(
      game.Handle({.Path = std::string(Api::kRegisterUserAccount.Path), .Body = Write(registration)}));
  // Pre-login sends back the number and password that registration has just issued, so the two
  // calls cannot change places.
  const auto pre =
      Read<ResultPreLogin>(game.Handle({.Path = std::string(Api::kPreLogin.Path),
                                        .Body = Write(QueryPreLogin{.AuthNumber = account.AuthNumber,
                                                                    .GameUserNum = account.GameUserNum,
                                                                    .Password = account.Password,
                                                                    .ConfigHash = config.ConfigFileHash()})}));
  return {account.GameUserNum, "bearer " + pre.Token.value_or(NetUserAccessToken{}).Token};
}

// Players at once, each buying until its jewels run out: every purchase that was answered as bought is on the disk
// when the data folder is opened afresh, and every one refused took nothing.
TEST(GameServerTest, OperationsAtOnceAreEachKeptOrRefusedOnTheirOwn) {
  constexpr int kPlayers = 6;
  constexpr int kTries = 12;
  constexpr int kJewelsToGold = 301;
  constexpr int kJewelsAtStart = 300;
  constexpr int kGoldAtStart = 2000;
  ConfigLookups config;
  ASSERT_TRUE(config.LoadBundled());
  const ShopItemConfig& product = *config.GetShopProduct(kJewelsToGold);
  // Guarantees that every thread runs into refusals as well. At a price of 100, say, 300 jewels
  // buy three times and nine of the twelve tries are refused.
  ASSERT_LT(kJewelsAtStart / product.Price, kTries);
  const TemporaryFolder folder;
  std::vector<SignedIn> players;
  // Sized up front so that each thread increments an element of its own and no lock is needed.
  std::vector<int> bought(kPlayers);
  {
    GameServer game(GameOptions{.DataDir = folder.Path().string(), .Seed = 3});
    // All sign-ins finish before the first thread starts, because a growing vector could move its
    // elements while threads read them.
    for (int player = 0; player < kPlayers; ++player) players.push_back(SignIn(game, config));
    std::vector<std::jthread> threads;
    for (int player = 0; player < kPlayers; ++player) {
      // The index is captured by value, since the loop variable changes while the threads run.
      threads.emplace_back([&, player] {
        for (int attempt = 0; attempt < kTries; ++attempt) {
          const auto reply = Read<ResultTryBuyShopItemNoCash>(
              game.Handle({.Path = std::string(Api::kBuyShopItem.Path),
                           .Body = Write(QueryTryBuyShopItemNoCash{.ProductId = kJewelsToGold}),
                           .Authorization = players[player].Bearer}));
          if (reply.Result == static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS)) ++bought[player];
        }
      });
    }
  }
  GameServer reopened(GameOptions{.DataDir = folder.Path().string(), .Seed = 3});
  for (int player = 0; player < kPlayers; ++player) {
    PlayerState state;
    // The callback only copies the stored state out; the edit itself changes nothing.
    ASSERT_TRUE(reopened.EditAccount(players[player].User, [&](Player& stored) { state = stored; }));
    const int jewels = state.Wallet.GetPossessionOf(PossessionType::Jewel);
    EXPECT_EQ(bought[player], kJewelsAtStart / product.Price) << player;
    // Ties the balance on disk to the number of successes the client was told of, so a purchase
    // lost or charged twice shows up here.
    EXPECT_EQ(jewels, kJewelsAtStart - bought[player] * product.Price) << player;
    EXPECT_EQ(state.Wallet.GetPossessionOf(PossessionType::Gold),
              kGoldAtStart + bought[player] * product.SrcItemCount.at(0))
        << player;
    EXPECT_EQ(state.PurchaseCounts[kJewelsToGold], bought[player]) << player;
  }
}

}  // namespace
}  // namespace morvane::server

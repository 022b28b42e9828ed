// A fight's result and a shop purchase against the real local server while the line or the server fails: the
// connection breaks before or after the server has acted, the reply is an error status or not JSON, it comes too late,
// the token has run out, or the server dies after committing and is started again. Whatever the client was told stays
// true after a fresh login, and nothing is paid out twice.
#include <gtest/gtest.h>

#include <thread>

#include "frame/ui/ButtonControl.h"
#include "net/wire/PurchaseReceipts.h"
#include "tests/net/LiveClient.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TrustedServices.h"

namespace morvane {
namespace {

enum class Fault { None, DropBefore, DropAfter, ErrorStatus, Garbage, Late, ExpiredToken, Killed };

// Spoils the first request to one path, on the server's thread.
struct Saboteur {
  std::atomic<Fault> fault{Fault::None};
  std::string path;
  std::atomic<bool> killed{false};
  // From the kill to the restart nothing answers.
  std::atomic<bool> dead{false};
  std::atomic<int> served{0};

  server::Response Serve(const server::Request& request, server::GameServer& game) {
    if (dead) return {.Drop = true};
    const Fault now = request.Path == path ? fault.exchange(Fault::None) : Fault::None;
    switch (now) {
      case Fault::DropBefore: return {.Drop = true};
      case Fault::ErrorStatus: return {.Status = 500, .Body = "{}"};
      default: break;
    }
    server::Response response = game.Handle(request);
    if (request.Path == path) ++served;
    switch (now) {
      case Fault::DropAfter: return {.Drop = true};
      case Fault::Garbage: return {.Body = "<html>busy</html>", .ContentType = "text/html"};
      case Fault::Late: std::this_thread::sleep_for(std::chrono::milliseconds(2500)); return response;
      case Fault::Killed:
        dead = true;
        killed = true;
        return {.Drop = true};
      default: return response;
    }
  }
};

struct Case {
  const char* name;
  Fault fault;
  // What the client is told.
  bool answered;
  // Whether the server booked it.
  bool booked;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"no fault", Fault::None, true, true},
    {"connection broken before the server acts", Fault::DropBefore, true, true},
    {"connection broken after the server committed", Fault::DropAfter, true, true},
    {"error status", Fault::ErrorStatus, false, false},
    {"reply that is not JSON", Fault::Garbage, false, true},
    {"reply after the time-out", Fault::Late, true, true},
    {"expired token", Fault::ExpiredToken, true, true},
    {"server killed after committing", Fault::Killed, true, true},
};

class ServerFaultTest : public ::testing::TestWithParam<Case> {
 protected:
  ServerFaultTest() { Start(0); }

  void Start(int port) {
    local = std::make_unique<server::LocalServer>(
        TrustingTestKeys(server::GameOptions{.DataDir = serverFolder.Path().string(),
                                             .Seed = 5,
                                             .Clock = [] { return DateTime::FromUnixSeconds(kLiveStart); }}),
        server::ListenOptions{.Port = port});
    local->SetInterceptor(
        [this](const server::Request& request, server::GameServer& game) { return saboteur.Serve(request, game); });
    saboteur.dead = false;
  }

  // Arms the case's fault for the next request to the path.
  void Arm(std::string_view path) {
    saboteur.path = std::string(path);
    saboteur.served = 0;
    if (GetParam().fault == Fault::ExpiredToken) {
      local->Game().ExpireTokens();
    } else {
      saboteur.fault = GetParam().fault;
    }
  }

  // Waits for the answer, restarting a killed server and saying yes to the retry prompt as a player would.
  template <class Answer>
  void AwaitThroughFaults(LiveClient& client, const std::optional<Answer>& answer) {
    client.RunUntil([&] {
      if (saboteur.killed.exchange(false)) {
        const int port = local->Port();
        local.reset();
        Start(port);
      }
      if (PopupTryNetworkConnect* prompt = OpenPrompt(client)) {
        prompt->Object().Find("Shade/MainView/Buttons/OKButton")->Get<ButtonControl>()->action();
      }
      return answer.has_value();
    });
  }

  static PopupTryNetworkConnect* OpenPrompt(LiveClient& client) {
    PopupTryNetworkConnect* open = nullptr;
    client.engine.SceneRoot().ForEachInChildren<PopupTryNetworkConnect>([&open](PopupTryNetworkConnect& popup) {
      if (popup.IsOpen()) open = &popup;
    });
    return open;
  }

  int ServerCount(int64_t user, RewardItemType type, int identity = 0) {
    int count = 0;
    local->Game().EditAccount(user, [&](server::Player& player) { count = player.CountOf(type, identity); });
    return count;
  }
  int ServerPurchases(int64_t user, int product) {
    int count = 0;
    local->Game().EditAccount(user, [&](server::Player& player) {
      const int* bought = server::Find(player.PurchaseCounts, product);
      count = bought ? *bought : 0;
    });
    return count;
  }

  TemporaryFolder serverFolder;
  TemporaryFolder deviceFolder;
  Saboteur saboteur;
  std::unique_ptr<server::LocalServer> local;
};

TEST_P(ServerFaultTest, AFightResultIsBookedOnceAndAsTheClientWasTold) {
  const Case& c = GetParam();
  Records told;
  int64_t user = 0;
  int gold = 0;
  {
    LiveClient client(deviceFolder.Path().string(), *local);
    client.engine.Service<NetSettings>().RequestTimeoutSeconds = 1;
    client.SignIn();
    NetClientLogic& net = *client.net;
    user = net.AppUserInfo()->GameUserNum;
    gold = net.GetUserPossessionOf(PossessionType::Gold);
    ASSERT_EQ(client.Await([&](auto done) { net.ExecuteEnterNormalDungeonAsync(done); }), true);
    // The run takes its time: the server books no run faster than a hero walks its waves.
    local->Game().AdvanceClock(kSecondsPerMinute);
    LiveFight fight;
    // 300 picked up in the fight and a bonus of 100 paid with the result.
    // Thirty kills beat the first stage's waves and reach the second.
    fight.summary = {.CurrentStage = 2, .NumMonstersKilled = 30, .ResultGold = 100};
    fight.gains[static_cast<size_t>(PossessionType::Gold)] = 300;
    Arm(Api::kFightNormalDungeonResult.Path);
    std::optional<bool> answer;
    net.ExecuteFightNormalDungeonResultAsync(fight, [&](bool ok) { answer = ok; });
    AwaitThroughFaults(client, answer);
    EXPECT_EQ(answer, c.answered) << c.name;
    EXPECT_EQ(client.fatal, 0) << c.name;
    if (c.answered) {
      EXPECT_EQ(net.GetUserPossessionOf(PossessionType::Gold), gold + 400) << c.name;
    }
    told = Describe(client.Db());
  }
  EXPECT_EQ(ServerCount(user, RewardItemType::Gold), gold + (c.booked ? 400 : 0)) << c.name;
  EXPECT_LE(saboteur.served.load(), 2) << c.name;

  LiveClient fresh(deviceFolder.Path().string(), *local);
  fresh.SignIn();
  const Records now = Describe(fresh.Db());
  if (c.answered) {
    for (const auto& [key, value] : told) {
      EXPECT_EQ(now.contains(key) ? now.at(key) : "(none)", value) << c.name << ": " << key;
    }
  }
  EXPECT_EQ(fresh.net->GetUserPossessionOf(PossessionType::Gold), gold + (c.booked ? 400 : 0)) << c.name;
}

TEST_P(ServerFaultTest, AStorePurchasePaysOutOnce) {
  const Case& c = GetParam();
  LiveClient client(deviceFolder.Path().string(), *local);
  client.engine.Service<NetSettings>().RequestTimeoutSeconds = 1;
  client.SignIn();
  NetClientLogic& net = *client.net;
  const int64_t user = net.AppUserInfo()->GameUserNum;
  const ShopItemConfig* product = nullptr;
  client.data->ForEachShopItemConfig([&](const ShopItemConfig& item) {
    if (!product && item.PriceUnit == PossessionType::Cash && item.AvailableToPurchase && item.IsValid()) {
      product = &item;
    }
  });
  ASSERT_NE(product, nullptr);
  const auto payload = client.AwaitResult<ClinetResultPurchasePayload>(
      [&](auto done) { net.ExecuteBeginPurchaseAsync(product->ProductId, done); });
  ASSERT_TRUE(payload && !payload->Payload.empty());
  const GooglePurchaseReceipt receipt = SignedByTheStore({.ProductID = std::to_string(product->ProductId),
                                                          .TransactionID = "order-1",
                                                          .PurchaseToken = "token-1",
                                                          .DeveloperPayload = payload->Payload,
                                                          .Product = product->ProductId},
                                                         product->ProductId);
  Arm(Api::kProcessPurchase.Path);
  std::optional<SHOP_BUY_ITEM_ERROR_CODE> answer;
  net.ExecuteProcessPurchaseAsync(product->ProductId, payload->Payload, nullptr, &receipt,
                                  [&](SHOP_BUY_ITEM_ERROR_CODE code) { answer = code; });
  AwaitThroughFaults(client, answer);
  EXPECT_EQ(answer == SHOP_BUY_ITEM_ERROR_CODE::SUCCESS, c.answered) << c.name;
  EXPECT_EQ(ServerPurchases(user, product->ProductId), c.booked ? 1 : 0) << c.name;

  // The receipt is sent again, as it is after every login while it is kept: it pays out once in all, by mail when the
  // purchase itself never reached the server.
  std::optional<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> restored;
  net.ExecuteTryRestorePurchaseAsync(receipt, [&](SHOP_BUY_ITEM_RESTORE_ERROR_CODE code) { restored = code; });
  client.RunUntil([&] { return restored.has_value(); });
  EXPECT_EQ(restored, c.booked ? SHOP_BUY_ITEM_RESTORE_ERROR_CODE::ALREADY_PURCHASE_COMPLETED
                               : SHOP_BUY_ITEM_RESTORE_ERROR_CODE::SUCCESS)
      << c.name;
  EXPECT_EQ(ServerPurchases(user, product->ProductId), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Faults, ServerFaultTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace morvane

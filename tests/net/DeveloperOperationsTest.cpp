// The developer operations of the client against the real local server, over TLS.
#include <gtest/gtest.h>

#include "config/GameData.h"
#include "net/client/NetClientLogic.h"
#include "server/LocalServer.h"
#include "server/Player.h"
#include "tests/net/LiveClient.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

// Bounds the wait for an answer that never comes. Each refused operation runs through all of these
// frames, so a larger number slows the ordinary-server run once per operation.
constexpr int kFewSecondsOfFrames = 100;

// The parameter is the Development option of the server, so each test runs once against a server
// that accepts these operations and once against one that does not.
class DeveloperOperationsTest : public ::testing::TestWithParam<bool> {
 protected:
  // Runs one operation until it has called back, or for a few seconds when it does not.
  bool Answered(const std::function<void(const NetClientLogic::Callback<>&)>& operation) {
    bool done = false;
    operation([&done] { done = true; });
    return client.RunUntil([&done] { return done; }, kFewSecondsOfFrames);
  }

  int ServerCount(RewardItemType type, int identity) {
    // Stays -1 if the edit function is not run, so a missing account cannot pass for a count of
    // zero.
    int count = -1;
    // Reads the server's own player rather than the client's copy. The account number comes from
    // the client, so SignIn must come first.
    local.Game().EditAccount(logic->AppUserInfo()->GameUserNum,
                             [&](server::Player& player) { count = player.CountOf(type, identity); });
    return count;
  }

  // The members depend on their order: the folders outlive the server and the client that use
  // them, and the server outlives the client connected to it.
  TemporaryFolder serverFolder;
  TemporaryFolder clientFolder;
  // The clock stands still at kLiveStart, so no count can change through time passing during a
  // test.
  server::LocalServer local{server::GameOptions{.DataDir = serverFolder.Path().string(),
                                                .Development = GetParam(),
                                                .Clock = [] { return DateTime::FromUnixSeconds(kLiveStart); }}};
  LiveClient client{clientFolder.Path().string(), local};
  // Initialized from the client, so it has to be declared after it.
  NetClientLogic* logic = client.net;
};

// Each operation, what it sets, and how the client reads it back.
struct DevCase {
  std::string name;
  RewardItemType type;
  int identity;
  int count;
  // Must hand the callback on to the operation, since its arrival is how a test knows that the
  // server accepted the change. Rows for currencies and points ignore the identity.
  std::function<void(NetClientLogic&, int identity, int count, const NetClientLogic::Callback<>&)> set;
  // Reads the client's records only; ServerCount gives the other side of the comparison.
  std::function<int(NetClientLogic&, int identity)> read;
};

TEST_P(DeveloperOperationsTest, SetCountsOnTheServerAndInThePlayerRecordsOnlyOnADevelopmentServer) {
  client.SignIn();
  const bool development = GetParam();
  const GameData& config = *client.data;
  int material = 0, buffItem = 0, relic = 0;
  // Each visit overwrites the number, so the last item of a table remains. Any item known to the
  // config would do, which spares the test fixed numbers that a new config could drop.
  config.ForEachHeroPartsConsumableItem([&](const ConsumableItemConfig& item) { material = item.ItemNumber; });
  config.ForEachHeroPartsBuildBuffitem([&](const PartsMakeBuffItemConfig& item) { buffItem = item.ItemNumber; });
  config.ForEachRelicItem([&](const RelicItemConfig& item) { relic = item.ItemNumber; });
  // Takes the last stone by index, which needs a stone table that is not empty.
  const int stone = config.GetAtNineStoneItemConfig(config.NineStoneItemCount() - 1)->ItemNumber;
  // Shared by the material and the buff item. A player without the record holds none, so a missing
  // one reads as 0 and can be compared before and after.
  const auto consumable = [](NetClientLogic& net, int id) {
    const IUserConsumableItem* item = net.GetConsumableItem(id);
    return item ? item->Count : 0;
  };

  // Zero is a valid count, as the time pieces show, and soul stones can be set for hero 2 without
  // owning that hero. Materials and buff items go through the same client call, though the server
  // counts them under two reward types.
  const std::vector<DevCase> cases = {
      {"gold", RewardItemType::Gold, 0, 123'456,
       [](NetClientLogic& net, int, int count, const auto& done) {
         net.DevSetUserPossessionOf(PossessionType::Gold, count, done);
       },
       [](NetClientLogic& net, int) { return net.GetUserPossessionOf(PossessionType::Gold); }},
      {"time pieces to zero", RewardItemType::TimePiece, 0, 0,
       [](NetClientLogic& net, int, int count, const auto& done) {
         net.DevSetUserPossessionOf(PossessionType::TimePiece, count, done);
       },
       [](NetClientLogic& net, int) { return net.GetUserPossessionOf(PossessionType::TimePiece); }},
      {"material", RewardItemType::PartsConsumItem, material, 77,
       [](NetClientLogic& net, int id, int count, const auto& done) {
         net.DevSetCountHeroPartsConsumItem(id, count, done);
       },
       consumable},
      {"part-making buff item", RewardItemType::PartsBuildBuffItem, buffItem, 5,
       [](NetClientLogic& net, int id, int count, const auto& done) {
         net.DevSetCountHeroPartsConsumItem(id, count, done);
       },
       consumable},
      {"relic", RewardItemType::Relic, relic, 12,
       [](NetClientLogic& net, int id, int count, const auto& done) { net.DevSetCountRelicItem(id, count, done); },
       [](NetClientLogic& net, int id) {
         const IUserRelicItem* item = net.GetRelicItem(id);
         return item ? item->Count : 0;
       }},
      {"soul stones of a hero not owned", RewardItemType::SoulStone, 2, 300,
       [](NetClientLogic& net, int id, int count, const auto& done) { net.DevSetHeroSoulStoneCount(id, count, done); },
       [](NetClientLogic& net, int id) {
         const UserGameHeroInfo* hero = net.GetHeroCharInfo(id);
         return hero ? hero->SoulStone : 0;
       }},
      {"stone", RewardItemType::NineStoneItem, stone, 40,
       [](NetClientLogic& net, int id, int count, const auto& done) { net.DevSetCountNineStoneCount(id, count, done); },
       [](NetClientLogic& net, int id) {
         const IUserNineStoneItem* item = net.GetNineStoneItem(id);
         return item ? item->Count : 0;
       }},
      {"boss-dungeon coins", RewardItemType::BossDungeonEnterCoin, 0, 6,
       [](NetClientLogic& net, int, int count, const auto& done) {
         net.DevSetMultiPurposePoint(MultiPurposePoint::BossDungeonEnterCoin, count, done);
       },
       [](NetClientLogic& net, int) { return net.GetUserMultiPointOf(MultiPurposePoint::BossDungeonEnterCoin); }},
  };
  for (const DevCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Both sides are read before the change, because on an ordinary server the test must prove
    // that neither moved. For gold, a development server ends with 123456 on both sides, an
    // ordinary one with the two earlier values.
    const int before = c.read(*logic, c.identity);
    const int serverBefore = ServerCount(c.type, c.identity);
    // On an ordinary server the callback must stay away, so the wait running out is the expected
    // result there.
    EXPECT_EQ(Answered([&](const auto& done) { c.set(*logic, c.identity, c.count, done); }), development);
    EXPECT_EQ(c.read(*logic, c.identity), development ? c.count : before);
    EXPECT_EQ(ServerCount(c.type, c.identity), development ? c.count : serverBefore);
  }

  const int jewelsBefore = logic->GetUserPossessionOf(PossessionType::Jewel);
  EXPECT_EQ(Answered([&](const auto& done) { logic->DevSetCountAllItems(done); }), development);
  // The -1 is a filler: the value is read only in the development branch.
  const int all = development ? NetClientLogic::kDevAllItemsCount : -1;
  if (development) {
    EXPECT_EQ(consumable(*logic, material), all);
    // Read without a null check, since setting all items must have created the record.
    EXPECT_EQ(logic->GetRelicItem(relic)->Count, all);
    EXPECT_EQ(logic->GetNineStoneItem(stone)->Count, all);
    EXPECT_EQ(logic->GetHeroCharInfo(3)->SoulStone, all);
    EXPECT_EQ(logic->GetUserMultiPointOf(MultiPurposePoint::BossDungeonEnterCoin), all);
    EXPECT_EQ(ServerCount(RewardItemType::TemplarsPointCoin, 0), all);
    EXPECT_EQ(ServerCount(RewardItemType::Relic, relic), all);
  } else {
    // Still 0 although the table above asked for 6 coins, as that request was refused too.
    EXPECT_EQ(logic->GetUserMultiPointOf(MultiPurposePoint::BossDungeonEnterCoin), 0);
    // A refusal by the server reaches the player as a message, which the next test relies on.
    EXPECT_FALSE(client.messages.empty());
  }
  // Currencies are left alone by it.
  EXPECT_EQ(logic->GetUserPossessionOf(PossessionType::Jewel), jewelsBefore);
  // A refused operation must not end the session with a fatal screen.
  EXPECT_EQ(client.fatal, 0);
}

TEST_P(DeveloperOperationsTest, SendNothingForWhatCannotBeSet) {
  client.SignIn();
  // Four requests that the client must stop itself: a currency that cannot be set this way, a
  // negative amount, a relic number outside the config and a hero that does not exist.
  for (const auto& send : std::vector<std::function<void(const NetClientLogic::Callback<>&)>>{
           [&](const auto& done) { logic->DevSetUserPossessionOf(PossessionType::Cash, 10, done); },
           [&](const auto& done) { logic->DevSetUserPossessionOf(PossessionType::Gold, -1, done); },
           [&](const auto& done) { logic->DevSetCountRelicItem(987'654, 3, done); },
           [&](const auto& done) { logic->DevSetHeroSoulStoneCount(99, 3, done); }}) {
    EXPECT_FALSE(Answered(send));
  }
  // On an ordinary server a request that had been sent would have left a refusal message, so an
  // empty list shows that none went out. On a development server the missing callback shows the
  // same.
  EXPECT_TRUE(client.messages.empty());
}

// The suffix makes the server kind readable in the test name instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Server, DeveloperOperationsTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Development" : "Ordinary"; });

}  // namespace
}  // namespace morvane

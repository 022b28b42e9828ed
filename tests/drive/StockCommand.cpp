// `stock`: gives the signed-in account plenty of everything through the game's own developer operations, so that the
// player records and the server agree; `boss-coins N` sets the boss-dungeon coins it gives. The local server serves
// those operations for these commands alone.
#include <functional>
#include <memory>
#include <string>

#include "app/Application.h"
#include "frame/context/AppContext.h"
#include "net/client/NetClientLogic.h"
#include "server/LocalServer.h"
#include "tests/drive/Commands.h"
#include "tests/drive/Driver.h"

namespace morvane {
namespace {

struct StockAmount {
  PossessionType type;
  int amount;
};

constexpr StockAmount kCurrencies[] = {{PossessionType::Gold, 10'000'000},
                                       {PossessionType::Jewel, 1'000'000},
                                       {PossessionType::HeroMedal, 100'000},
                                       {PossessionType::TimePiece, 100'000}};

// Opens the developer operations for as long as it lives.
class DeveloperOperationsOpen {
 public:
  explicit DeveloperOperationsOpen(server::GameServer& game) : game_(game) { game_.SetDeveloperOperations(true); }
  ~DeveloperOperationsOpen() { game_.SetDeveloperOperations(false); }
  DeveloperOperationsOpen(const DeveloperOperationsOpen&) = delete;
  DeveloperOperationsOpen& operator=(const DeveloperOperationsOpen&) = delete;

 private:
  server::GameServer& game_;
};

// Runs `send`, which sends developer operations and counts them, and waits until the server has answered each.
void RunDeveloperOperations(Driver& driver, const std::string& command,
                            const std::function<int(NetClientLogic&, const NetClientLogic::Callback<>&)>& send) {
  server::LocalServer* local = driver.App().LocalServer();
  if (!local) throw ScriptFailure(command + " needs the game's own server");
  NetClientLogic* net = AppContext::NetLogic();
  if (!net || !net->AppUserInfo()) throw ScriptFailure(command + " needs a signed-in account");

  const DeveloperOperationsOpen open(local->Game());
  auto answered = std::make_shared<int>(0);
  const int sent = send(*net, [answered] { ++*answered; });
  driver.WaitWhile([&] {
    return *answered == sent ? std::string()
                             : command + ": the server answered " + std::to_string(*answered) + " of " +
                                   std::to_string(sent) + " developer operations";
  });
}

void Stock(Driver& driver) {
  RunDeveloperOperations(driver, "stock", [](NetClientLogic& net, const NetClientLogic::Callback<>& done) {
    int sent = 0;
    for (const StockAmount& currency : kCurrencies) {
      net.DevSetUserPossessionOf(currency.type, currency.amount, done);
      ++sent;
    }
    net.DevSetCountAllItems(done);
    return sent + 1;
  });
}

// The boss-dungeon coins given apart from the daily ones (spent before them); the daily ones stay as they are.
void SetBossCoins(Driver& driver, int count) {
  if (count < 0) throw ScriptFailure("boss-coins needs a count of 0 or more");
  RunDeveloperOperations(driver, "boss-coins", [count](NetClientLogic& net, const NetClientLogic::Callback<>& done) {
    net.DevSetMultiPurposePoint(MultiPurposePoint::BossDungeonEnterCoin, count, done);
    return 1;
  });
}

}  // namespace

void AddStockCommand(Driver& driver) {
  driver.AddCommand("stock", [&driver](const Arguments&) { Stock(driver); });
  driver.AddCommand("boss-coins", [&driver](const Arguments& args) { SetBossCoins(driver, args.Int(0)); });
}

}  // namespace morvane

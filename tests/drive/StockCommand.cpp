// `stock`: gives the signed-in account plenty of everything through the game's own developer operations, so that the
// player records and the server agree. The local server serves those operations for this command alone.
#include <memory>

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

void Stock(Driver& driver) {
  server::LocalServer* local = driver.App().LocalServer();
  if (!local) throw ScriptFailure("stock needs the game's own server");
  NetClientLogic* net = AppContext::NetLogic();
  if (!net || !net->AppUserInfo()) throw ScriptFailure("stock needs a signed-in account");

  const DeveloperOperationsOpen open(local->Game());
  auto answered = std::make_shared<int>(0);
  const auto done = [answered] { ++*answered; };
  int sent = 0;
  for (const StockAmount& currency : kCurrencies) {
    net->DevSetUserPossessionOf(currency.type, currency.amount, done);
    ++sent;
  }
  net->DevSetCountAllItems(done);
  ++sent;
  driver.WaitWhile([&] {
    return *answered == sent ? std::string()
                             : "stock: the server answered " + std::to_string(*answered) + " of " +
                                   std::to_string(sent) + " developer operations";
  });
}

}  // namespace

void AddStockCommand(Driver& driver) {
  driver.AddCommand("stock", [&driver](const Arguments&) { Stock(driver); });
}

}  // namespace morvane

/*
 * Plays the server's part for the normal dungeon, so that its scene can be entered from a plain
 * lobby and left again. The lobby's builder provides the host if the engine does not hold one of
 * this class yet. The host lends the simulated player's services to the fight, changes its own
 * state on each request and answers from a routine after a wait. Leaving the fight loads the lobby
 * again, which finds the same host and shows its gold.
 */
#include "tests/drive/scenes/DungeonStandIn.h"

#include "config/GameData.h"
#include "config/items/ItemConfigs.h"
#include "config/lobby/ShopConfigs.h"
#include "dungeon/DungeonHost.h"
#include "dungeon/normal/NormalDungeonScene.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "fight/record/FightData.h"
#include "frame/context/AppContext.h"
#include "frame/layout/Box.h"
#include "net/player/ItemRecords.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

// Long enough to leave the scene while the request is pending.
constexpr float kReplySeconds = 1.5f;

class StandInDungeonHost final : public IDungeonHost, public Tracked {
 public:
  // config_ is declared above player_ and so is set first; the player is built from it.
  StandInDungeonHost() : config_(Config()), player_(config_) {
    player_.OwnHero(kHero, 5);
    player_.AutoSpin = true;
    player_.Gold = kStartingGold;
  }

  std::optional<FightServices> StartNormalDungeon() override { return player_.Services(); }
  int MainHeroId() const override { return kHero; }
  int Gold() const { return player_.Gold; }

  void SendNormalDungeonResult(const FightData& record, std::function<void(bool)> done) override {
    // Summed before the routine starts, since the record is a reference and may have changed or
    // gone when the reply is due. With 300 gained and a ResultGold of 50, a player at 2000 has
    // 2350 after the wait.
    const int gold = record.GainedPossessionOf(PossessionType::Gold) + record.ResultGold;
    Engine::Current().StartRoutine(*this, Reply(gold, std::move(done)));
  }

  int TemplarCoins() const override { return templarCoins_; }
  int TemplarsMultiplePrice() const override { return kMultiplyPrice; }
  void MultiplyTemplarsPoint(int, bool useCoin, std::function<void(bool)> done) override {
    if (useCoin) --templarCoins_;
    Engine::Current().StartRoutine(*this, Reply(0, std::move(done)));
  }
  void BuyFightShopItem(FightData& record, const ShopItemConfig& product, std::function<void(bool)> done) override {
    // The price comes out of what the fight record can spend, not out of the player's own gold.
    // Goods are delivered before the answer goes out; a refusal changes nothing and answers false.
    const bool affordable = record.SpendablePossessionOf(product.PriceUnit) >= product.Price;
    if (affordable) {
      record.AddPossessionOf(product.PriceUnit, -product.Price, FightData::TakePossessionsGroup::Extra);
      product.ForEachSrcItems([this](const ShopItemInfo& item) { Deliver(item); });
    }
    Engine::Current().StartRoutine(*this, Answer(affordable, std::move(done)));
  }

  void SwitchFightUsingItem(int itemNumber, bool use, std::function<void(bool)> done) override {
    const UsingItemConfig* switched = config_.GetFightUsingItem(itemNumber);
    for (UserFightUsingItem& item : player_.UsingItems) {
      const UsingItemConfig* config = config_.GetFightUsingItem(item.ItemNumber);
      if (item.ItemNumber == itemNumber) {
        // Switching an item on switches off the others of its type, so one of a type is in use;
        // switching it off leaves the others as they are.
        item.Using = use;
      } else if (use && config && switched && config->ItemType == switched->ItemType) {
        item.Using = false;
      }
    }
    player_.OnUpdateFightUsingItem().Fire();
    Engine::Current().StartRoutine(*this, Answer(true, std::move(done)));
  }

  void OnExitFightScene() override { Engine::Current().LoadScene("DungeonLobby"); }

 private:
  static constexpr int kHero = 1;
  static constexpr int kMultiplyPrice = 50;
  static constexpr int kStartingGold = 2000;

  // The game's own data, with its texts, when the application has loaded it.
  static const ConfigLookups& Config() {
    const GameData* data = AppContext::GameConfigData();
    return data ? static_cast<const ConfigLookups&>(*data) : ShippedConfig();
  }

  // Both parameters are values because the coroutine runs on after its caller has returned. The
  // gold is added before the callback, which can then read the new total.
  Routine Reply(int gold, std::function<void(bool)> done) {
    co_await Seconds{kReplySeconds};
    player_.Gold += gold;
    done(true);
  }

  void Deliver(const ShopItemInfo& item) {
    if (item.SrcPosition == ShopItemSrcPos::FightUsingItem) {
      const UsingItemConfig* config = config_.GetFightUsingItem(item.SrcItemNumber);
      // Spins for immediate use go out as an event and do not enter the item list.
      if (config && config->ItemType == FightUsingItemType::SpinCount && config->ImmediateUse) {
        player_.OnReChargeSpinCount().Fire(item.Count);
        return;
      }
      // Buying a held item again raises its count: 2 and then 3 make one entry of 5. Buff items
      // below get a new entry each time.
      const auto held = std::ranges::find(player_.UsingItems, item.SrcItemNumber, &UserFightUsingItem::ItemNumber);
      if (held != player_.UsingItems.end()) {
        held->Count += item.Count;
      } else {
        player_.UsingItems.push_back({.ItemNumber = item.SrcItemNumber, .Count = item.Count});
      }
      player_.OnUpdateFightUsingItem().Fire();
    } else if (item.SrcPosition == ShopItemSrcPos::FightBuffItem) {
      player_.BuffItems.push_back({.ItemNumber = item.SrcItemNumber, .Count = item.Count});
      player_.OnUpdateFightBuffItem().Fire();
    }
  }

  static Routine Answer(bool ok, std::function<void(bool)> done) {
    co_await Seconds{0.5f};
    done(ok);
  }

  const ConfigLookups& config_;
  SimulatedPlayer player_;
  int templarCoins_ = 2;
};

void BuildDungeonLobby(SceneObject& root) {
  Engine& engine = Engine::Current();
  // The cast gives null for a missing host and for one of another class alike. On later visits it
  // succeeds, which is what keeps the gold between runs.
  auto* host = dynamic_cast<StandInDungeonHost*>(engine.FindService<IDungeonHost>());
  if (!host)
    host = &static_cast<StandInDungeonHost&>(engine.Provide<IDungeonHost>(std::make_unique<StandInDungeonHost>()));
  const Box screen = Canvas::Create(root, "Canvas").Object();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box window = screen.Panel("Window", PanelStyle::Window).Width(600).AnchorY(0.5f).Gap(20);
  window.Text("Title", "Dungeon", TextRole::Title);
  // Read once, as the lobby is built: gold from a reply that lands later shows on the next visit.
  window.Text("Gold", FormatText("Gold {0:N0}", host ? host->Gold() : 0), TextRole::Value).Verbatim();
  window.Button("Enter", "Enter")->action = [] { Engine::Current().LoadScene("NormalDungeon"); };
}

}  // namespace

void InstallDungeonStandIn(Engine& engine) { engine.RegisterScene("DungeonLobby", BuildDungeonLobby); }

}  // namespace morvane

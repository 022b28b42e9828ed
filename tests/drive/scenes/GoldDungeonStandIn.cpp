/*
 * Plays the server's part for the gold dungeon, with three ticketed hero slots and a gold total
 * held in memory. The lobby's builder provides the host once and finds it again on later visits,
 * so tickets, purchases and gold carry over between runs. Entering, buying and sending a result
 * take effect at the call, while the answer follows from a routine after a wait. Leaving the fight
 * loads the lobby, which reads the total afresh.
 */
#include "tests/drive/scenes/GoldDungeonStandIn.h"

#include <vector>

#include "config/GameData.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/gold/GoldDungeonHost.h"
#include "dungeon/gold/GoldDungeonScene.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "fight/record/FightData.h"
#include "frame/context/AppContext.h"
#include "frame/layout/Box.h"
#include "net/player/DungeonRecords.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr float kGoldReplySeconds = 0.5f;

class StandInGoldHost final : public IGoldDungeonHost, public Tracked {
 public:
  StandInGoldHost() : config_(Config()), player_(config_) {
    for (int hero : {1, 2, 3}) player_.OwnHero(hero, 8);
    // Each slot pairs two of the three owned heroes, so every hero stands in two slots. Indices
    // count from 0 while the ids count from 1: index 0 is dungeon 1.
    slots_ = {{.DungeonId = 1, .FightHeroIDs = {1, 2}, .NumCurrentTicket = 1},
              {.DungeonId = 2, .FightHeroIDs = {2, 3}, .NumCurrentTicket = 1},
              {.DungeonId = 3, .FightHeroIDs = {3, 1}, .NumCurrentTicket = 1}};
  }

  std::optional<FightServices> StartGoldDungeon() override { return player_.Services(); }
  const GoldDungeonPlayerSlot* Slot(int index) const override {
    // An index outside the list gives null, which the ticket checks below rely on. The list keeps
    // its size after construction, so the pointer stays good while the counts behind it change.
    return index >= 0 && index < static_cast<int>(slots_.size()) ? &slots_[static_cast<size_t>(index)] : nullptr;
  }
  int64_t BestNormalKills() const override { return 1000; }
  bool CanBuyTicket(int index) const override {
    const GoldDungeonPlayerSlot* slot = Slot(index);
    // A ticket can be bought once the slot has none left and its purchases are below the daily
    // limit; with a limit of 3, counts 0 to 2 pass and 3 does not.
    return slot && slot->NumCurrentTicket <= 0 &&
           slot->NumBuyTryCount < config_.GoldDungeonConfig().MaxDailyReChargeCount;
  }
  std::optional<DungeonCoinPaymentConfig> TicketPrice(int index) const override {
    const GoldDungeonPlayerSlot* slot = Slot(index);
    const std::optional<GoldDungeonCoinPaymentConfig> price =
        slot ? config_.GetGoldDungeonEnterCoinCostConfig(slot->NumBuyTryCount + 1) : std::nullopt;
    if (!price) return std::nullopt;
    return *price;
  }
  void EnterSlot(int index, std::function<void(bool)> done) override {
    // The index must belong to an existing slot. The ticket is taken at the call, not with the
    // answer; without one the slot stays as it is and the answer is false.
    GoldDungeonPlayerSlot& slot = slots_[static_cast<size_t>(index)];
    const bool ok = slot.NumCurrentTicket > 0;
    if (ok) --slot.NumCurrentTicket;
    Engine::Current().StartRoutine(*this, Answer(ok, std::move(done)));
  }
  void SendResult(int, const FightData& record, std::function<void(bool)> done) override {
    // The first result of the host's life is refused and its gold is not counted: a run worth 500
    // leaves the total at 0, and sending it again makes it 500. Later runs are taken at the first
    // try.
    const bool ok = std::exchange(refuseNextResult_, false) == false;
    if (ok) gold_ += record.GetPossessionOf(PossessionType::Gold, FightData::CurrentFight);
    Engine::Current().StartRoutine(*this, Answer(ok, std::move(done)));
  }
  void BuyTicket(int index, std::function<void(bool)> done) override {
    const bool ok = CanBuyTicket(index);
    if (ok) {
      GoldDungeonPlayerSlot& slot = slots_[static_cast<size_t>(index)];
      // A purchase fills the slot up to its maximum instead of adding a single ticket, and counts
      // toward the next price and the daily limit.
      slot.NumCurrentTicket = config_.GoldDungeonConfig().MaxTicketCount;
      ++slot.NumBuyTryCount;
    }
    Engine::Current().StartRoutine(*this, Answer(ok, std::move(done)));
  }
  void OnExitFightScene() override { Engine::Current().LoadScene("GoldLobby"); }
  int64_t Gold() const { return gold_; }

 private:
  static const ConfigLookups& Config() {
    const GameData* data = AppContext::GameConfigData();
    return data ? static_cast<const ConfigLookups&>(*data) : ShippedConfig();
  }

  static Routine Answer(bool ok, std::function<void(bool)> done) {
    co_await Seconds{kGoldReplySeconds};
    done(ok);
  }

  const ConfigLookups& config_;
  SimulatedPlayer player_;
  std::vector<GoldDungeonPlayerSlot> slots_;
  bool refuseNextResult_ = true;
  int64_t gold_ = 0;
};

void BuildGoldLobby(SceneObject& root) {
  Engine& engine = Engine::Current();
  auto* host = dynamic_cast<StandInGoldHost*>(engine.FindService<IGoldDungeonHost>());
  if (!host) {
    host = &static_cast<StandInGoldHost&>(engine.Provide<IGoldDungeonHost>(std::make_unique<StandInGoldHost>()));
  }
  const Box screen = Canvas::Create(root, "Canvas").Object();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box window = screen.Panel("Window", PanelStyle::Window).Width(600).AnchorY(0.5f).Gap(20);
  window.Text("Title", "Gold dungeon", TextRole::Title);
  window.Text("Gold", FormatText("Gold {0:N0}", host->Gold()), TextRole::Value).Verbatim();
  window.Button("Enter", "Enter")->action = [] { Engine::Current().LoadScene(GoldDungeonScene::SceneName); };
}

}  // namespace

void InstallGoldDungeonStandIn(Engine& engine) { engine.RegisterScene("GoldLobby", BuildGoldLobby); }

}  // namespace morvane

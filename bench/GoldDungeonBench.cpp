// Three gold-dungeon fights at once, as the scene plays them, headless at 720×1280 on this machine's renderer: three
// grown heroes, each in a slot of its own with its field, counters and flying coins. It reports the same figures as
// the normal dungeon's benchmark, whose frame it must stay within: for a frame, the 99th percentile of updating and
// batching (the budget is 1 ms), the most draw calls (at most 30), the 99th percentile of the whole frame up to the
// moment the renderer has drawn it (within 16 ms), and the resident memory at the end (at most 300 MB). Updating and
// batching is given twice: in wall-clock time, which also holds any wait for the renderer or for the processor (long
// when the machine is busy), and in this thread's processor time, which does not. The slots' pictures are rasterised
// ahead as the loading scene does, and it reports how many the fights rasterised after all. The same fights dimmed by
// power saving report the figures of the normal dungeon's dimmed frame, beside the lit fights'.
#include <benchmark/benchmark.h>

#include "bench/HeadlessFightFrame.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/gold/GoldDungeonHost.h"
#include "dungeon/gold/GoldDungeonScene.h"
#include "dungeon/gold/GoldFightSceneLogic.h"
#include "fight/record/FightData.h"
#include "frame/scene/FrameWiring.h"
#include "net/player/DungeonRecords.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr int kHeroLevel = 60;

// Three grown heroes in three open slots, and a server that accepts everything at once.
class BenchHost final : public IGoldDungeonHost {
 public:
  BenchHost() : player_(ShippedConfig()) {
    for (int hero : {1, 2, 3}) player_.GrowEvenly(hero, kHeroLevel);
    slots_ = {{.DungeonId = 1, .FightHeroIDs = {1, 2}, .NumCurrentTicket = 3},
              {.DungeonId = 4, .FightHeroIDs = {2, 3}, .NumCurrentTicket = 3},
              {.DungeonId = 8, .FightHeroIDs = {3, 1}, .NumCurrentTicket = 3}};
  }
  std::optional<FightServices> StartGoldDungeon() override { return player_.Services(); }
  const GoldDungeonPlayerSlot* Slot(int index) const override {
    return index >= 0 && index < static_cast<int>(slots_.size()) ? &slots_[static_cast<size_t>(index)] : nullptr;
  }
  int64_t BestNormalKills() const override { return 1000; }
  bool CanBuyTicket(int) const override { return false; }
  std::optional<DungeonCoinPaymentConfig> TicketPrice(int) const override { return std::nullopt; }
  void EnterSlot(int index, std::function<void(bool)> done) override {
    --slots_[static_cast<size_t>(index)].NumCurrentTicket;
    done(true);
  }
  void SendResult(int, const FightData&, std::function<void(bool)> done) override { done(true); }
  void BuyTicket(int, std::function<void(bool)> done) override { done(false); }
  void RenewDay(std::function<void(bool)> done) override { done(false); }
  void OnExitFightScene() override {}

 private:
  SimulatedPlayer player_;
  std::vector<GoldDungeonPlayerSlot> slots_;
};

struct GoldFrame : HeadlessFightFrame {
  GoldFrame() {
    engine.Provide<IGoldDungeonHost>(std::make_unique<BenchHost>());
    RegisterFrame(engine);
    engine.RegisterScene(std::string(GoldDungeonScene::SceneName), GoldDungeonScene::Build);
    Prepare(GoldDungeonScene::Rehearsal(ShippedConfig(), *engine.FindService<IGoldDungeonHost>()));
    StartScene(GoldDungeonScene::SceneName);
    // The three slots fight side by side, each with a hero of its own.
    GoldDungeonScene& scene = *engine.SceneRoot().Get<GoldDungeonScene>();
    for (int slot = 0; slot < GoldDungeonScene::SlotMaxCount; ++slot) scene.OnEnterFight(slot, slot + 1);
    window.Present();
    window.WaitUntilDrawn();
    StartCounting();
  }
};

void GoldDungeonThreeFights(benchmark::State& state) {
  GoldFrame dungeon;
  dungeon.Measure(state);
  int fighting = 0;
  for (int slot = 0; slot < GoldDungeonScene::SlotMaxCount; ++slot) {
    const GoldFightSceneLogic* fight = dungeon.engine.SceneRoot().Get<GoldDungeonScene>()->GetFightLogic(slot);
    if (fight && fight->IsActiveLogic() && !fight->IsGameOver()) ++fighting;
  }
  state.counters["slots_fighting_at_end"] = fighting;
}
BENCHMARK(GoldDungeonThreeFights)->Iterations(1800)->Unit(benchmark::kMillisecond);

void GoldDungeonPowerSavingFrame(benchmark::State& state) {
  GoldFrame dungeon;
  dungeon.ComparePowerSaving(state);
}
BENCHMARK(GoldDungeonPowerSavingFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane

// Three gold-dungeon fights at once, as the scene plays them, headless at 720×1280 on this machine's renderer: three
// grown heroes, each in a slot of its own with its field, counters and flying coins. It reports the same figures as
// the normal dungeon's benchmark, whose frame it must stay within: for a frame, the 99th percentile of updating and
// batching (the budget is 1 ms), the most draw calls (at most 30), the 99th percentile of the whole frame up to the
// moment the renderer has drawn it (within 16 ms), and the resident memory at the end (at most 300 MB). Updating and
// batching is given twice: in wall-clock time, which also holds any wait for the renderer or for the processor (long
// when the machine is busy), and in this thread's processor time, which does not. The slots' pictures are rasterised
// ahead as the loading scene does, and it reports how many the fights rasterised after all.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameMeasures.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/gold/GoldDungeonHost.h"
#include "dungeon/gold/GoldDungeonScene.h"
#include "dungeon/gold/GoldFightSceneLogic.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"
#include "fight/record/FightData.h"
#include "frame/scene/FrameWiring.h"
#include "net/player/DungeonRecords.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 240;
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
  void OnExitFightScene() override {}

 private:
  SimulatedPlayer player_;
  std::vector<GoldDungeonPlayerSlot> slots_;
};

struct GoldFrame {
  Clock::time_point started = Clock::now();
  Window window{WindowOptions{.width = 720, .height = 1280, .headless = true}};
  Engine engine;
  Painter& painter = engine.Service<Painter>();
  double firstFrameSeconds = 0;
  double preparedSeconds = 0;
  // Rasterised by the time the scene's first frame was drawn.
  int64_t rasterisedAtStart = 0;

  GoldFrame() {
    UiSystem::Current().SetScreenSize(kReferenceSize);
    engine.Provide<IGoldDungeonHost>(std::make_unique<BenchHost>());
    RegisterFrame(engine);
    engine.RegisterScene(std::string(GoldDungeonScene::SceneName), BuildGoldDungeonScene);
    // The loading screen's first frame: the window's scale becomes known.
    Frame();
    window.Present();
    firstFrameSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    const Clock::time_point preparing = Clock::now();
    for (const auto& step : GoldDungeonScene::Rehearsal(ShippedConfig(), *engine.FindService<IGoldDungeonHost>())) {
      painter.Rehearse(step);
    }
    preparedSeconds = std::chrono::duration<double>(Clock::now() - preparing).count();
    engine.LoadScene(GoldDungeonScene::SceneName);
    Frame();
    // The three slots fight side by side, each with a hero of its own.
    GoldDungeonScene& scene = *engine.SceneRoot().Get<GoldDungeonScene>();
    for (int slot = 0; slot < GoldDungeonScene::SlotMaxCount; ++slot) scene.OnEnterFight(slot, slot + 1);
    window.Present();
    window.WaitUntilDrawn();
    rasterisedAtStart = painter.Atlases().rasterised;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Show();
  }

  void Show() {
    Frame();
    window.Present();
    window.WaitUntilDrawn();
  }

  // Gives the time of updating and batching, and sets `ownProcessor`.
  double Frame() {
    const Clock::time_point start = Clock::now();
    const double processorStart = ThreadSeconds();
    engine.Step(kFrame);
    painter.BeginFrame(kReferenceSize, 1, Color::Black());
    UiSystem::Current().Draw(painter);
    const double own = std::chrono::duration<double>(Clock::now() - start).count();
    ownProcessor = ThreadSeconds() - processorStart;
    painter.EndFrame();
    return own;
  }

  double ownProcessor = 0;
};

void GoldDungeonThreeFights(benchmark::State& state) {
  GoldFrame dungeon;
  std::vector<double> own;
  std::vector<double> whole;
  std::vector<double> ownProcessor;
  int mostDrawCalls = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    own.push_back(dungeon.Frame());
    ownProcessor.push_back(dungeon.ownProcessor);
    dungeon.window.Present();
    dungeon.window.WaitUntilDrawn();
    whole.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    mostDrawCalls = std::max(mostDrawCalls, dungeon.painter.Stats().drawCalls);
  }
  state.counters["update_and_batch_p50_ms"] = Percentile(own, 0.5) * 1000;
  state.counters["update_and_batch_p99_ms"] = Percentile(own, 0.99) * 1000;
  state.counters["update_and_batch_cpu_p99_ms"] = Percentile(ownProcessor, 0.99) * 1000;
  state.counters["frame_p50_ms"] = Percentile(whole, 0.5) * 1000;
  state.counters["frame_p99_ms"] = Percentile(whole, 0.99) * 1000;
  state.counters["draw_calls_most"] = mostDrawCalls;
  int fighting = 0;
  for (int slot = 0; slot < GoldDungeonScene::SlotMaxCount; ++slot) {
    const GoldFightSceneLogic* fight = dungeon.engine.SceneRoot().Get<GoldDungeonScene>()->GetFightLogic(slot);
    if (fight && fight->IsActiveLogic() && !fight->IsGameOver()) ++fighting;
  }
  state.counters["slots_fighting_at_end"] = fighting;
  state.counters["resident_mb"] = ResidentMegabytes();
  state.counters["rasterised_in_fight"] =
      static_cast<double>(dungeon.painter.Atlases().rasterised - dungeon.rasterisedAtStart);
  state.counters["first_frame_s"] = dungeon.firstFrameSeconds;
  state.counters["prepare_s"] = dungeon.preparedSeconds;
}
BENCHMARK(GoldDungeonThreeFights)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane

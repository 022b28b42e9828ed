// The normal dungeon as it is played, headless at 720×1280 on this machine's renderer: a grown hero on auto spin,
// with the reels, numbers, coins and effects of a busy fight. It reports, for a frame, the 99th percentile of
// updating and batching (the budget is 1 ms), the most draw calls (at most 30), the 99th percentile of the whole
// frame up to the moment the renderer has drawn it, as a window on a screen waits for it (within 16 ms), the resident
// memory at the end (at most 300 MB) and how long the first frame took from the start of the application. Before the
// scene starts, its pictures are rasterised as the loading scene does; it reports how long that took, how many
// pictures the fight rasterised after all, and what the atlases hold at the end. Updating and batching is given
// twice: in wall-clock time, which also holds any wait for the renderer or for the processor (long when the machine
// is busy), and in this thread's processor time, which does not.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/FrameMeasures.h"
#include "dungeon/DungeonHost.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/normal/NormalDungeonScene.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UiSystem.h"
#include "fight/record/FightData.h"
#include "frame/scene/FrameWiring.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 240;
constexpr int kHeroLevel = 60;

// A grown hero, and a server that accepts everything at once.
class BenchHost final : public IDungeonHost {
 public:
  BenchHost() : player_(ShippedConfig()) {
    player_.GrowEvenly(1, kHeroLevel);
    player_.AutoSpin = true;
  }
  std::optional<FightServices> StartNormalDungeon() override { return player_.Services(); }
  int MainHeroId() const override { return 1; }
  void SendNormalDungeonResult(const FightData&, std::function<void(bool)> done) override { done(true); }
  int TemplarCoins() const override { return 0; }
  int TemplarsMultiplePrice() const override { return 0; }
  void MultiplyTemplarsPoint(int, bool, std::function<void(bool)> done) override { done(true); }
  void BuyFightShopItem(FightData&, const ShopItemConfig&, std::function<void(bool)> done) override { done(false); }
  void SwitchFightUsingItem(int, bool, std::function<void(bool)> done) override { done(false); }
  void OnExitFightScene() override {}

 private:
  SimulatedPlayer player_;
};

struct DungeonFrame {
  Clock::time_point started = Clock::now();
  Window window{WindowOptions{.width = 720, .height = 1280, .headless = true}};
  Engine engine;
  Painter& painter = engine.Service<Painter>();
  double firstFrameSeconds = 0;
  double preparedSeconds = 0;
  // Rasterised by the time the scene's first frame was drawn.
  int64_t rasterisedAtStart = 0;

  DungeonFrame() {
    UiSystem::Current().SetScreenSize(kReferenceSize);
    engine.Provide<IDungeonHost>(std::make_unique<BenchHost>());
    RegisterFrame(engine);
    engine.RegisterScene(std::string(NormalDungeonScene::kSceneName), BuildNormalDungeonScene);
    // The loading screen's first frame: the window's scale becomes known.
    Frame();
    window.Present();
    firstFrameSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    const Clock::time_point preparing = Clock::now();
    for (const auto& step : FightView::Rehearsal(ShippedConfig(), 1, NormalDungeonScene::kPreparedStages)) {
      painter.Rehearse(step);
    }
    preparedSeconds = std::chrono::duration<double>(Clock::now() - preparing).count();
    engine.LoadScene(NormalDungeonScene::kSceneName);
    Show();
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

void NormalDungeonFrame(benchmark::State& state) {
  DungeonFrame dungeon;
  std::vector<double> own;
  std::vector<double> ownProcessor;
  std::vector<double> whole;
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
  state.counters["resident_mb"] = ResidentMegabytes();
  state.counters["first_frame_s"] = dungeon.firstFrameSeconds;
  state.counters["prepare_s"] = dungeon.preparedSeconds;
  const AtlasStats atlases = dungeon.painter.Atlases();
  state.counters["atlas_pages"] = atlases.pages;
  state.counters["atlas_alone"] = atlases.alone;
  state.counters["rasterised_in_fight"] = static_cast<double>(atlases.rasterised - dungeon.rasterisedAtStart);
  state.counters["atlas_mb"] = static_cast<double>(atlases.pixels) * 4 / (1024.0 * 1024.0);
}
BENCHMARK(NormalDungeonFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane

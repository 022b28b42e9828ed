// The normal dungeon as it is played, headless at 720×1280 on this machine's renderer: a grown hero on auto spin,
// with the reels, numbers, coins and effects of a busy fight. It reports, for a frame, the 99th percentile of
// updating and batching (the budget is 1 ms), the most draw calls (at most 30), the 99th percentile of the whole
// frame up to the moment the renderer has drawn it, as a window on a screen waits for it (within 16 ms), the resident
// memory at the end (at most 300 MB) and how long the first frame took from the start of the application. Before the
// scene starts, its pictures are rasterised as the loading scene does; it reports how long that took, how many
// pictures the fight rasterised after all, and what the atlases hold at the end. Updating and batching is given
// twice: in wall-clock time, which also holds any wait for the renderer or for the processor (long when the machine
// is busy), and in this thread's processor time, which does not. The same fight dimmed by power saving, once its
// overlay has faded in, reports the same figures and the processor time of its frame beside the lit fight's: the
// dimmed frame must cost a small part of it.
#include <benchmark/benchmark.h>

#include "bench/HeadlessFightFrame.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/host/DungeonHost.h"
#include "dungeon/normal/NormalDungeonScene.h"
#include "engine/gfx/Atlas.h"
#include "engine/scene/SceneObject.h"
#include "fight/record/FightData.h"
#include "frame/scene/FrameWiring.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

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

struct DungeonFrame : HeadlessFightFrame {
  DungeonFrame() {
    engine.Provide<IDungeonHost>(std::make_unique<BenchHost>());
    RegisterFrame(engine);
    engine.RegisterScene(std::string(NormalDungeonScene::SceneName), NormalDungeonScene::Build);
    Prepare(FightView::Rehearsal(ShippedConfig(), 1, NormalDungeonScene::kPreparedStages));
    StartScene(NormalDungeonScene::SceneName);
    window.Present();
    window.WaitUntilDrawn();
    StartCounting();
  }
};

void NormalDungeonFrame(benchmark::State& state) {
  DungeonFrame dungeon;
  dungeon.Measure(state);
  const AtlasStats atlases = dungeon.painter.Atlases();
  state.counters["atlas_pages"] = atlases.pages;
  state.counters["atlas_alone"] = atlases.alone;
  state.counters["atlas_mb"] = static_cast<double>(atlases.pixels) * 4 / (1024.0 * 1024.0);
}
BENCHMARK(NormalDungeonFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

void NormalDungeonPowerSavingFrame(benchmark::State& state) {
  DungeonFrame dungeon;
  dungeon.ComparePowerSaving(state);
}
BENCHMARK(NormalDungeonPowerSavingFrame)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane

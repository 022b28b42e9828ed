// The headless 720×1280 window, engine and painter that the fight benchmarks step and draw, and the figures they
// share: updating and batching in wall-clock and processor time, the whole frame until the renderer has drawn it,
// draw calls, resident memory, the first frame, the rasterising ahead, the scene's own start and what the fight
// rasterised after all.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

#include "bench/FrameMeasures.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiSystem.h"
#include "frame/layout/Theme.h"
#include "lobby/services/PowerSavingModeLogic.h"

namespace morvane {

struct HeadlessFightFrame {
  using Clock = std::chrono::steady_clock;
  static constexpr float kFrame = 1.0f / 60;
  static constexpr int kWarmUpFrames = 240;

  Clock::time_point started = Clock::now();
  Window window{WindowOptions{.width = 720, .height = 1280, .headless = true}};
  Engine engine;
  Painter& painter = engine.Service<Painter>();
  double firstFrameSeconds = 0;
  double preparedSeconds = 0;
  // The frame in which the scene started: built, wired and its texts made ready.
  double sceneStartSeconds = 0;
  // Rasterised by the time the scene's first frame was drawn.
  int64_t rasterisedAtStart = 0;
  double ownProcessor = 0;

  HeadlessFightFrame() { UiSystem::Current().SetScreenSize(kReferenceSize); }

  // Draws the loading screen's first frame (the window's scale becomes known), then rasterises the steps ahead as
  // the loading scene does.
  template <class Steps>
  void Prepare(const Steps& steps) {
    Frame();
    window.Present();
    firstFrameSeconds = std::chrono::duration<double>(Clock::now() - started).count();
    const Clock::time_point preparing = Clock::now();
    for (const auto& step : steps) painter.Rehearse(step);
    preparedSeconds = std::chrono::duration<double>(Clock::now() - preparing).count();
  }

  // Loads the scene and steps the frame that starts it.
  void StartScene(std::string_view name) {
    engine.LoadScene(name);
    const Clock::time_point starting = Clock::now();
    Frame();
    sceneStartSeconds = std::chrono::duration<double>(Clock::now() - starting).count();
  }

  // Called once the scene's first frame is drawn: counts from there and warms up.
  void StartCounting() {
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
    painter.BeginFrame(kReferenceSize, 1, theme::kInk);
    UiSystem::Current().Draw(painter);
    const double own = std::chrono::duration<double>(Clock::now() - start).count();
    ownProcessor = ThreadSeconds() - processorStart;
    painter.EndFrame();
    return own;
  }

  // Runs the benchmark's frames and reports the shared figures.
  void Measure(benchmark::State& state) {
    std::vector<double> own;
    std::vector<double> processor;
    std::vector<double> whole;
    int mostDrawCalls = 0;
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      own.push_back(Frame());
      processor.push_back(ownProcessor);
      window.Present();
      window.WaitUntilDrawn();
      whole.push_back(std::chrono::duration<double>(Clock::now() - start).count());
      mostDrawCalls = std::max(mostDrawCalls, painter.Stats().drawCalls);
    }
    state.counters["update_and_batch_p50_ms"] = Percentile(own, 0.5) * 1000;
    state.counters["update_and_batch_p99_ms"] = Percentile(own, 0.99) * 1000;
    state.counters["update_and_batch_cpu_p99_ms"] = Percentile(processor, 0.99) * 1000;
    state.counters["frame_p50_ms"] = Percentile(whole, 0.5) * 1000;
    state.counters["frame_p99_ms"] = Percentile(whole, 0.99) * 1000;
    state.counters["draw_calls_most"] = mostDrawCalls;
    state.counters["resident_mb"] = ResidentMegabytes();
    state.counters["first_frame_s"] = firstFrameSeconds;
    state.counters["prepare_s"] = preparedSeconds;
    state.counters["scene_start_ms"] = sceneStartSeconds * 1000;
    state.counters["rasterised_in_fight"] = static_cast<double>(painter.Atlases().rasterised - rasterisedAtStart);
  }

  // The processor time of every thread and the whole frame, each at the median over `frames` frames.
  struct FrameCost {
    double processor = 0;
    double whole = 0;
    int quads = 0;
  };
  FrameCost MedianCost(int frames) {
    std::vector<double> processor, whole;
    for (int frame = 0; frame < frames; ++frame) {
      const Clock::time_point start = Clock::now();
      const double processorStart = ProcessSeconds();
      Show();
      processor.push_back(ProcessSeconds() - processorStart);
      whole.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    return {Percentile(processor, 0.5), Percentile(whole, 0.5), painter.Stats().quads};
  }

  // The scene's fight lit, then dimmed by power saving once its overlay has faded in: the shared figures of the dimmed
  // frames, and the cost of a frame of each beside the other.
  void ComparePowerSaving(benchmark::State& state) {
    constexpr int kComparedFrames = 300;
    const FrameCost lit = MedianCost(kComparedFrames);
    SceneObject& overlay = *engine.SceneRoot().Find("PowerSavingCanvas/PowerSaving");
    overlay.Get<PowerSavingModeLogic>()->OnFireEnterPowerSavingMode();
    const int fadeFrames = static_cast<int>(2 * PowerSavingModeLogic::kFadeSeconds / kFrame);
    for (int frame = 0; frame < fadeFrames; ++frame) Show();
    const FrameCost dimmed = MedianCost(kComparedFrames);
    Measure(state);
    state.counters["lit_cpu_p50_ms"] = lit.processor * 1000;
    state.counters["dimmed_cpu_p50_ms"] = dimmed.processor * 1000;
    state.counters["lit_frame_p50_ms"] = lit.whole * 1000;
    state.counters["dimmed_frame_p50_ms"] = dimmed.whole * 1000;
    state.counters["lit_quads"] = lit.quads;
    state.counters["dimmed_quads"] = dimmed.quads;
    state.counters["dimmed_to_lit_cpu"] = dimmed.processor / lit.processor;
    state.counters["dimmed_to_lit_frame"] = dimmed.whole / lit.whole;
  }
};

}  // namespace morvane

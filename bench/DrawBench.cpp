// A busy frame: two thousand moving sprites under one camera and two hundred labels over them. It reports the cost of
// updating and batching a frame (the budget is 1 ms; the time that the graphics driver then takes over the batch is
// reported apart, as it is the software renderer's on this machine), the draw calls it takes (at most 10) and the heap
// allocations of a steady frame (none).
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "engine/base/TextFormat.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/CameraView.h"
#include "engine/world/WorldSprite.h"
#include "frame/layout/Box.h"

namespace {

std::atomic<int64_t> allocations{0};

}  // namespace

// Counts every allocation of the process; the frees pair with the mallocs below, which GCC cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace morvane {
namespace {

constexpr int kSprites = 2000;
constexpr int kLabels = 200;
constexpr float kHalfHeight = 6.4f;
constexpr std::array kSpritePaths{"sprites/ui/icon/star", "sprites/ui/icon/heart", "sprites/ui/icon/clock",
                                  "sprites/ui/knob"};

// Bounces its object around the camera's field.
class Drifter : public Component {
 public:
  Drifter(Vec2 velocity, Vec2 bounds) : velocity_(velocity), bounds_(bounds) {}

  void Update() override {
    Vec2& at = Object().position;
    at += velocity_ * Engine::Current().Clock().delta;
    for (int axis = 0; axis < 2; ++axis) {
      if (std::abs(at[axis]) > bounds_[axis]) velocity_[axis] = -velocity_[axis];
    }
    Object().rotation += 30 * Engine::Current().Clock().delta;
  }

 private:
  Vec2 velocity_;
  Vec2 bounds_;
};

// Moves a label up and down over the field.
class Bobber : public Component {
 public:
  explicit Bobber(float phase) : phase_(phase) {}
  void Update() override {
    phase_ += Engine::Current().Clock().delta;
    Object().position.y = 40 * std::sin(phase_ * 2);
  }

 private:
  float phase_;
};

void BuildBusyScene(SceneObject& root) {
  SceneObject& world = root.CreateChild("World");
  Camera& camera = world.Add<Camera>(world, kHalfHeight);
  const Vec2 bounds{kHalfHeight * kReferenceSize.x / kReferenceSize.y, kHalfHeight};
  for (int i = 0; i < kSprites; ++i) {
    SceneObject& sprite = world.CreateChild(FormatText("Sprite{0}", i));
    sprite.Add<WorldSprite>().SetSprite(kSpritePaths[i % kSpritePaths.size()]);
    sprite.position = Vec2((i % 50) / 25.0f - 1, (i / 50) / 20.0f - 1) * bounds;
    sprite.scale = Vec2(0.4f, 0.4f);
    sprite.Add<Drifter>(Vec2(std::sin(i * 1.7f), std::cos(i * 0.9f)), bounds);
  }

  const Box screen = Canvas::Create(root, "Canvas").Object();
  CameraView& view = UiRect::Create(screen.Object(), "Field").Object().Add<CameraView>();
  view.SetCamera(&camera);
  const Box labels = screen.Grid("Labels", 8);
  for (int i = 0; i < kLabels; ++i) {
    labels.Text(FormatText("Label{0}", i), FormatText("{0:N0}", i * 1237), TextRole::Small)
        .Verbatim()
        .Object()
        .Add<Bobber>(i * 0.3f);
  }
}

struct BusyFrame {
  Window window{WindowOptions{.headless = true}};
  Engine engine;
  Painter& painter = engine.Service<Painter>();

  BusyFrame() {
    UiSystem::Current().SetScreenSize(kReferenceSize);
    engine.RegisterScene("Busy", BuildBusyScene);
    engine.LoadScene("Busy");
    // Lets the scene start and everything be rasterised once.
    for (int frame = 0; frame < 10; ++frame) Frame();
  }

  void Frame() {
    using Clock = std::chrono::steady_clock;
    const int64_t allocationsBefore = allocations.load();
    const Clock::time_point start = Clock::now();
    engine.Step(1.0f / 60);
    painter.BeginFrame(kReferenceSize, 1, Color::Black());
    UiSystem::Current().Draw(painter);
    const Clock::time_point batched = Clock::now();
    painter.EndFrame();
    ownSeconds += std::chrono::duration<double>(batched - start).count();
    driverSeconds += std::chrono::duration<double>(Clock::now() - batched).count();
    frameAllocations += allocations.load() - allocationsBefore;
  }

  // Updating and batching, and what the graphics driver does with the batch once it is handed over.
  double ownSeconds = 0;
  double driverSeconds = 0;
  int64_t frameAllocations = 0;
};

void UpdateAndBatchBusyFrame(benchmark::State& state) {
  BusyFrame busy;
  int64_t drawCalls = 0;
  int64_t quads = 0;
  int64_t frames = 0;
  busy.ownSeconds = busy.driverSeconds = 0;
  busy.frameAllocations = 0;
  for (auto _ : state) {
    busy.Frame();
    drawCalls += busy.painter.Stats().drawCalls;
    quads += busy.painter.Stats().quads;
    ++frames;
    // The software renderer's own work happens when the frame is shown, outside the budget.
    state.PauseTiming();
    busy.window.Present();
    state.ResumeTiming();
  }
  const auto perFrame = [frames](double value) { return value / static_cast<double>(frames); };
  state.counters["update_and_batch_ms"] = perFrame(busy.ownSeconds * 1000);
  state.counters["driver_ms"] = perFrame(busy.driverSeconds * 1000);
  state.counters["quads"] = perFrame(static_cast<double>(quads));
  state.counters["draw_calls"] = static_cast<double>(drawCalls) / static_cast<double>(frames);
  state.counters["allocations_per_frame"] = perFrame(static_cast<double>(busy.frameAllocations));
}
BENCHMARK(UpdateAndBatchBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvane

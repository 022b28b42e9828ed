// Runs an engine whose transport talks to a real server, frame by frame, as the driver runs the game.
#pragma once

#include <chrono>
#include <functional>

#include "engine/scene/Engine.h"
#include "net/http/IHttpClient.h"

namespace morvane {

inline constexpr int kLiveMostFrames = 3000;
// Each transfer ends by its own time limit; this only ends a test whose transport never ends one, and is far longer
// than a loaded machine's server takes to answer.
inline constexpr std::chrono::milliseconds kLiveMostWait = std::chrono::minutes(2);

// Steps `engine` until `done`, for at most `frames` frames, as the driver runs the game: a frame with a transfer under
// way lasts until every transfer has ended, so that each reply reaches the game in the frame after its request however
// long the server took. The frames, and what a test sees in them, are then the same on a quiet or a loaded machine.
inline bool RunLiveFrames(Engine& engine, const std::function<bool()>& done, int frames = kLiveMostFrames) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + kLiveMostWait;
  for (int frame = 0; frame < frames && !done(); ++frame) {
    engine.Step(EngineClock::kFixedDelta);
    IHttpClient* http = engine.FindService<IHttpClient>();
    if (!http || !http->IsBusy()) continue;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    http->AwaitReplies(static_cast<int>(left.count()));
  }
  return done();
}

}  // namespace morvane

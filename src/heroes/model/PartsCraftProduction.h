// The timing of one crafting: the production plays for at least 1.5 s of game time and until the reply is in, and
// only then is the outcome shown. Every craft starts from a clean slate, so that a failure cannot leak into the next
// one, and a craft that cannot be sent is answered with a failure instead of waiting forever.
#pragma once

#include <functional>
#include <optional>

namespace morvane {

class PartsCraftProduction {
 public:
  static constexpr float kLeastSeconds = 1.5f;
  using Reply = std::function<void(bool)>;
  using Send = std::function<void(Reply)>;

  // Starts a craft. Without the hero's record nothing is sent and the craft fails. `send` may reply at once; the
  // owner drops a reply that arrives after its own end.
  void Begin(bool hasHeroRecord, const Send& send);
  void OnResult(bool success);
  // Ends a craft without an outcome; a reply that still arrives is dropped.
  void Cancel();
  // Advances by the game's delta time; gives the outcome once, when both the least time and the reply are in.
  std::optional<bool> Advance(float deltaSeconds);

  bool IsRunning() const { return running_; }

 private:
  float elapsed_ = 0;
  bool running_ = false;
  bool received_ = false;
  bool result_ = false;
  // Drops replies to an earlier craft.
  int craft_ = 0;
};

}  // namespace morvane

/*
 * Begin arms a craft and sends it, OnResult stores the reply, and Advance adds up time until it
 * can hand out the stored result and stop.
 */
#include "heroes/model/PartsCraftProduction.h"

namespace morvane {

void PartsCraftProduction::Begin(bool hasHeroRecord, const Send& send) {
  elapsed_ = 0;
  running_ = true;
  received_ = false;
  result_ = false;
  const int craft = ++craft_;
  if (!hasHeroRecord || !send) {
    OnResult(false);
    return;
  }
  send([this, craft](bool success) {
    // Begin and Cancel both raise craft_, so a reply carrying an older number is ignored.
    if (craft == craft_) OnResult(success);
  });
}

void PartsCraftProduction::OnResult(bool success) {
  if (!running_) return;
  received_ = true;
  result_ = success;
}

void PartsCraftProduction::Cancel() {
  running_ = false;
  ++craft_;
}

std::optional<bool> PartsCraftProduction::Advance(float deltaSeconds) {
  if (!running_) return std::nullopt;
  elapsed_ += deltaSeconds;
  if (elapsed_ < kLeastSeconds || !received_) return std::nullopt;
  running_ = false;
  return result_;
}

}  // namespace morvane

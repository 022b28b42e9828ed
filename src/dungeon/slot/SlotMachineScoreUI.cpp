#include "dungeon/slot/SlotMachineScoreUI.h"

#include "engine/base/TextFormat.h"
#include "engine/ui/Label.h"
#include "frame/audio/AudioFx.h"
#include "frame/time/QORTime.h"

namespace morvane {

void SlotMachineScoreUI::OnCreate() { Object().position.x = kHiddenOffset; }

void SlotMachineScoreUI::SetValue(uint64_t value) {
  if (value == current_) return;
  current_ = value;
  if (value > 0) value_.SetText(FormatAmount(static_cast<int64_t>(value)));
}

void SlotMachineScoreUI::Update() {
  const float dt = QORTime::DeltaTime();
  const bool wanted = current_ > 0;
  if (wanted && !shown_) {
    shown_ = true;
    AudioFx::Instance()->PlayClip("fx/slot_success", 1);
  }
  hideWait_ = wanted ? 0 : hideWait_ + dt;
  if (!wanted && shown_ && hideWait_ >= kHideDelay) shown_ = false;
  place_ = std::clamp(place_ + (shown_ ? dt : -dt) / kSlideSeconds, 0.0f, 1.0f);
  Object().position.x = kHiddenOffset * (1 - SmoothStep(place_));
}

}  // namespace morvane

/*
 * Turns the pool's value into a panel position and a text alpha, anew each frame. SetValue and
 * SetQuiet mostly store what is wanted, and Update moves place_ and voice_ towards it; their
 * product is the alpha of the words.
 */
#include "dungeon/slot/SlotMachineScoreUI.h"

#include <algorithm>
#include <cmath>

#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "frame/audio/AudioFx.h"
#include "frame/layout/Theme.h"
#include "frame/time/QORTime.h"

namespace morvane {

void SlotMachineScoreUI::OnCreate() {
  value_.SetAlpha(0);
  if (caption_) caption_->SetAlpha(0);
  if (fx_) fx_->Object().SetActive(false);
}

void SlotMachineScoreUI::SetValue(uint64_t value) {
  if (value == current_) return;
  current_ = value;
  // At 0 the text is kept, so the last amount stays readable while the panel leaves.
  if (value > 0) value_.SetText(FormatAmount(static_cast<int64_t>(value)));
}

void SlotMachineScoreUI::SetQuiet(bool quiet) {
  quiet_ = quiet;
  if (!quiet) return;
  voice_ = 0;
  value_.SetAlpha(0);
  if (caption_) caption_->SetAlpha(0);
}

void SlotMachineScoreUI::Update() {
  const float dt = QORTime::DeltaTime();
  const bool wanted = current_ > 0;
  if (wanted && !shown_) {
    shown_ = true;
    AudioFx::Instance()->PlayClip("fx/slot_success", 1);
  }
  // A pool refilled within the delay resets the wait: the panel stays in and the sound is not
  // played again.
  hideWait_ = wanted ? 0 : hideWait_ + dt;
  if (!wanted && shown_ && hideWait_ >= kHideDelay) shown_ = false;
  // A slide turned round midway goes on from where it is.
  place_ = std::clamp(place_ + (shown_ ? dt : -dt) / kSlideSeconds, 0.0f, 1.0f);
  const SceneObject* parent = Object().Parent();
  const float width = parent && parent->Ui() ? parent->Ui()->Size().x : 0;
  Object().position.x = width * (1 - SmoothStep(place_));
  voice_ = quiet_ ? 0 : std::min(1.0f, voice_ + FrameDelta() / kVoiceSeconds);
  const float alpha = SmoothStep(place_) * voice_;
  ShowWhole(value_, alpha);
  if (caption_) ShowWhole(*caption_, alpha);
  Pulse();
}

// Reads the bounds on the canvas, so the panel must have been moved first. Only the sides are
// compared, with half a unit allowed for rounding.
void SlotMachineScoreUI::ShowWhole(Label& text, float alpha) const {
  const SceneObject* parent = Object().Parent();
  if (!parent || !parent->Ui() || !text.Object().Ui()) return;
  const Rect room = parent->Ui()->CanvasBounds();
  const Rect words = text.Object().Ui()->CanvasBounds();
  const bool whole = words.x >= room.x - 0.5f && words.Max().x <= room.Max().x + 0.5f;
  text.SetAlpha(whole ? alpha : 0);
}

void SlotMachineScoreUI::Pulse() {
  // The glow starts once the panel is all in and stops as it leaves.
  const bool pulsing = shown_ && place_ >= 1;
  if (!pulsing) {
    pulse_ = -1;
    if (fx_) fx_->Object().SetActive(false);
    return;
  }
  if (pulse_ < 0) {
    pulse_ = 0;
    if (fx_) {
      fx_->SetColor(theme::kUntinted);
      fx_->Object().SetActive(true);
    }
  }
  pulse_ = std::fmod(pulse_ + FrameDelta(), 2 * kPulseSeconds);
  // Rises to 1 and falls back: 0.25 s and 0.75 s both give 0.5, an alpha of 0.65.
  const float swing = pulse_ < kPulseSeconds ? pulse_ / kPulseSeconds : 2 - pulse_ / kPulseSeconds;
  if (fx_) fx_->SetAlpha(Lerp(1.0f, kPulseLow, swing));
}

}  // namespace morvane

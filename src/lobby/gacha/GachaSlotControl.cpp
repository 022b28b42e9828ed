/*
 * Moves one reel through its states and draws the two neighbouring cells of its strip that can be
 * in the window. Open wakes a closed reel, StartSpin runs it round the strip, StopSpin picks a
 * cell ahead, and Step then carries the reel there in two stages. These calls share position_ and
 * state_, which UpdateImage turns into pictures and offsets after each step. A closed or fixed
 * reel ignores Step, StartSpin and StopSpin.
 */
#include "lobby/gacha/GachaSlotControl.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "frame/layout/Theme.h"

namespace morvane {
namespace {

constexpr int kSeedRange = 10000;
constexpr float kLeastTravel = 3;
constexpr float kTravelMargin = 2;
constexpr float kAcceleration = 8 * GachaSlotControl::MAX_SPEED;
constexpr float kOvershoot = 0.5f;

// The remainder keeps the sign of `cell`, so adding MOD and taking it again turns -1 into 99.
int Wrapped(int cell) { return ((cell % GachaSlotControl::MOD) + GachaSlotControl::MOD) % GachaSlotControl::MOD; }

}  // namespace

void GachaSlotControl::OnCreate() {
  randomSeed_ = static_cast<int>(Random::Cosmetic().Next() % kSeedRange);
  image1_.SetEnabled(false);
  image2_.SetEnabled(false);
  Close();
}

void GachaSlotControl::Update() { Step(FrameDelta()); }

void GachaSlotControl::Close() {
  if (state_ == State::Closed) return;
  finalValue_.Clear();
  time_ = 0;
  position_ = 0;
  state_ = State::Closed;
  UpdateImagePos(0);
  Show(image1_, nullptr);
  Show(image2_, nullptr);
}

void GachaSlotControl::Open() {
  if (state_ != State::Closed) return;
  state_ = State::Stopped;
  time_ = 0;
  position_ = 0;
  finalValue_.Clear();
  image1_.SetColor(theme::kUntinted);
  image2_.SetColor(theme::kUntinted);
  UpdateImage();
}

void GachaSlotControl::StartSpin(std::span<const GachaSlotInfo> itemList) {
  if (state_ == State::Fixed || state_ == State::Closed) return;
  itemList_.assign(itemList.begin(), itemList.end());
  time_ = 0;
  visibleText_ = false;
  state_ = State::Spinning;
  spinSpeed_ = MAX_SPEED;
}

void GachaSlotControl::StopSpin(const GachaSlotInfo& value, float stopTime) {
  if (state_ == State::Fixed || state_ == State::Closed) return;
  time_ = 0;
  state_ = State::Stopping1;
  startPosition_ = position_;
  // Settling takes the last half second, so the approach gets the rest. With stopTime 1 at
  // position 42.6, the travel is 0.5 * 10 + 2 = 7 cells and the stop is floor(49.6) = 49. The
  // least travel of three cells puts a near stop beyond the two cells on show, so `value` does not
  // pop up in view.
  stopTime_ = stopTime - PUNCH_MOTION_TIME;
  stopPosition_ = std::floor(position_ + std::max(kLeastTravel, stopTime_ * MAX_SPEED + kTravelMargin));
  finalValue_ = value;
}

void GachaSlotControl::Step(float delta) {
  if (state_ == State::Fixed || state_ == State::Closed) return;
  time_ += delta;
  switch (state_) {
    case State::Spinning: position_ = std::fmod(position_ + spinSpeed_ * delta, static_cast<float>(MOD)); break;
    case State::Stopping1:
      if (stopPosition_ > position_) {
        // The speed aimed at is distance left over time left: 4 cells in 0.5 s ask for 8 cells a
        // second. The 0.01 s floor keeps the divisor positive once the time is up, and the lower
        // clamp keeps the reel moving until it arrives.
        const float target = std::clamp((stopPosition_ - position_) / std::max(stopTime_ - time_, 0.01f),
                                        0.9f * MIN_SPEED, 1.1f * MAX_SPEED);
        const float step = kAcceleration * delta;
        spinSpeed_ += std::clamp(target - spinSpeed_, -step, step);
      } else {
        // Past the stop the reel brakes as it rolls on, but more than half a cell beyond it halts
        // at once. The subtraction below then turns the speed negative, which starts the settling.
        if (position_ - stopPosition_ > kOvershoot) spinSpeed_ = 0;
        spinSpeed_ -= MAX_SPEED * delta;
        if (spinSpeed_ < 0) {
          time_ = 0;
          state_ = State::Stopping2;
          spinSpeed_ = 0;
          startPosition_ = position_;
        }
      }
      position_ += spinSpeed_ * delta;
      break;
    case State::Stopping2:
      if (time_ < PUNCH_MOTION_TIME) {
        position_ = Lerp(startPosition_, stopPosition_, SmoothStep(time_ / PUNCH_MOTION_TIME));
      } else {
        state_ = State::Stopped;
        time_ = 0;
        position_ = stopPosition_;
        visibleText_ = true;
      }
      break;
    default: break;
  }
  UpdateImage();
}

// At position 4.25 with cells 80 high, image2_ shows cell 4 at y 20 and image1_ shows cell 5 at y
// -60.
void GachaSlotControl::UpdateImage() {
  if (state_ == State::Fixed || state_ == State::Closed) return;
  const float whole = std::floor(position_);
  const int cell = Wrapped(static_cast<int>(whole));
  Show(image1_, ItemImageOf(GetItemAt(Wrapped(cell + 1))));
  Show(image2_, ItemImageOf(GetItemAt(cell)));
  UpdateImagePos(position_ - whole);
}

void GachaSlotControl::UpdateImagePos(float fraction) {
  // The window clips the pictures: cell b slides down out of it while cell b + 1 comes in from above.
  image1_.Object().position.y = -(1 - fraction) * ystride_;
  image2_.Object().position.y = fraction * ystride_;
}

GachaSlotInfo GachaSlotControl::GetItemAt(int cell) const {
  // The stop cell shows the drawn entry whatever the list holds there. stopPosition_ can pass MOD
  // while stopping, as 105 does for cell 5, so both sides are wrapped.
  if (Wrapped(cell) == Wrapped(static_cast<int>(std::floor(stopPosition_)))) return finalValue_;
  if (itemList_.empty()) return {GachaSlotType::None, 0, 0};
  return itemList_[static_cast<size_t>((cell + randomSeed_) % static_cast<int>(itemList_.size()))];
}

const Sprite* GachaSlotControl::ItemImageOf(const GachaSlotInfo& entry) const {
  return context_ && entry.TypeId != GachaSlotType::None ? context_->GetItemImageOf(entry) : nullptr;
}

// Works from any state, closed and fixed included; putting the stop on cell 0 makes GetItemAt
// return `value` for the cell in the window.
void GachaSlotControl::SetSlotValue(const GachaSlotInfo& value) {
  state_ = State::Stopped;
  position_ = 0;
  stopPosition_ = 0;
  finalValue_ = value;
  UpdateImage();
}

void GachaSlotControl::SetSlotFixed(const Sprite* picture) {
  if (state_ == State::Closed) return;
  if (picture) {
    finalValue_.Clear();
    time_ = 0;
    position_ = 0;
    state_ = State::Fixed;
    Show(image1_, picture);
    Show(image2_, picture);
  } else if (state_ == State::Fixed) {
    // The next Step brings the strip's own pictures back, since a stopped reel still redraws each
    // frame.
    ResetState(State::Stopped);
  }
  UpdateImagePos(0);
}

void GachaSlotControl::ResetState(State state) {
  state_ = state;
  time_ = 0;
  position_ = 0;
  finalValue_.Clear();
  UpdateImagePos(0);
}

void GachaSlotControl::Show(Image& image, const Sprite* picture) const {
  image.SetSprite(picture);
  image.SetEnabled(picture != nullptr);
}

}  // namespace morvane

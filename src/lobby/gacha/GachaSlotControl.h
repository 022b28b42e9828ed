// One reel of the today-gacha's slot machine. It scrolls a virtual strip of 100 cells through a window that shows two
// pictures: it spins at full speed, approaches the cell it is told to stop on at a speed that brings it there in the
// time allowed, settles on it in half a second and shows the drawn entry there. It runs on the engine's frame time.
// A reel given no entry to stop on stops on an empty cell; an empty list of entries leaves the other cells empty.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "lobby/gacha/GachaSlotInfo.h"

namespace morvane {

class Image;
struct Sprite;

class IGachaSlotMachineContext {
 public:
  virtual const Sprite* GetItemImageOf(const GachaSlotInfo& entry) = 0;

 protected:
  ~IGachaSlotMachineContext() = default;
};

class GachaSlotControl : public Component {
 public:
  static constexpr int MOD = 100;
  static constexpr float MAX_SPEED = 10;
  static constexpr float MIN_SPEED = 2;
  static constexpr float PUNCH_MOTION_TIME = 0.5f;

  enum class State { Stopped, Spinning, Stopping1, Stopping2, Fixed, Closed };

  // The two pictures lie in the reel's window, which clips them; `cellHeight` is the height of one.
  GachaSlotControl(Image& image1, Image& image2, float cellHeight)
      : image1_(image1), image2_(image2), ystride_(cellHeight) {}

  bool IsStopped() const { return state_ == State::Stopped || state_ == State::Fixed || state_ == State::Closed; }
  bool IsClosed() const { return state_ == State::Closed; }
  bool IsFixed() const { return state_ == State::Fixed; }
  bool IsSpinning() const { return state_ == State::Spinning; }
  State GetState() const { return state_; }

  void Open();
  void Close();
  void StartSpin(std::span<const GachaSlotInfo> itemList);
  // Stops on `value` about `stopTime` seconds from now.
  void StopSpin(const GachaSlotInfo& value, float stopTime);
  void SetSlotValue(const GachaSlotInfo& value);
  GachaSlotInfo GetSlotValue() const { return finalValue_; }
  void SetSlotFixed(const Sprite* picture);
  void ResetState(State state);
  void SetContext(IGachaSlotMachineContext* context) { context_ = context; }

  // One frame of motion; Update calls it with the frame time.
  void Step(float delta);
  void UpdateImage();
  void UpdateImagePos(float fraction);
  GachaSlotInfo GetItemAt(int cell) const;
  const Sprite* ItemImageOf(const GachaSlotInfo& entry) const;

  float Position() const { return position_; }
  float StopPosition() const { return stopPosition_; }
  bool VisibleText() const { return visibleText_; }

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Show(Image& image, const Sprite* picture) const;

  Image& image1_;
  Image& image2_;
  float ystride_;
  IGachaSlotMachineContext* context_ = nullptr;
  float time_ = 0;
  float position_ = 0;
  float spinSpeed_ = 0;
  float startPosition_ = 0;
  float stopPosition_ = 0;
  float stopTime_ = 0;
  int randomSeed_ = 0;
  bool visibleText_ = false;
  GachaSlotInfo finalValue_ = GachaSlotInfo::Cleared();
  std::vector<GachaSlotInfo> itemList_;
  State state_ = State::Stopped;
};

}  // namespace morvane

// The slot machine's nine cells. Each cell is a reel of its own: it spins while the input waits, and on the stop
// runs on to the cell the grid drew, slows down and settles onto it; the cells come to rest one after the other in
// reading order (by themselves after the stop time). Then the cells light up and the lines that scored are drawn.
// Each symbol shows the picture of the stone the player has equipped for it, or the plain symbol without one.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "fight/slot/SkillSlotmachineLogic.h"
#include "fight/slot/SlotControls.h"

namespace morvane {

class FightNineStoneLogic;
class Image;
class UiRect;

// The motion of one cell, in cells: the shown value scrolls down as the position grows.
class ReelCell {
 public:
  static constexpr int kLoop = 100;  // Cells in one turn of the reel.
  static constexpr float kMaxSpeed = 10;
  static constexpr float kMinSpeed = 2;
  static constexpr float kSettleSeconds = 0.5f;

  enum class State { Stopped, Spinning, Running, Settling, Fixed, Closed };

  explicit ReelCell(int seed) : seed_(seed) {}

  void StartSpin(std::span<const int> values);
  // Runs on to a cell at least three ahead that shows the value, and rests on it about stopTime seconds later.
  void StopSpin(int value, float stopTime);
  void Open();
  void Close();
  // A cell at rest shows this value where it stands.
  void ShowAtRest(int value);
  void Update(float dt);

  State GetState() const { return state_; }
  bool IsStopped() const { return state_ == State::Stopped || state_ == State::Fixed || state_ == State::Closed; }
  bool IsClosed() const { return state_ == State::Closed; }
  float Position() const { return position_; }
  float Speed() const { return speed_; }
  // The value at a cell of the loop.
  int ValueAt(int cell) const;

 private:
  State state_ = State::Stopped;
  float position_ = 0;
  float startPosition_ = 0;
  float stopPosition_ = 0;
  float stopTime_ = 0;
  float time_ = 0;
  float speed_ = 0;
  int finalValue_ = 0;
  std::span<const int> values_;
  int seed_;
};

class SlotReels final : public Component, public ISlotmachineControl {
 public:
  static constexpr float kCellSize = 122;
  static constexpr float kFirstStop = 1.0f;
  static constexpr float kStopInterval = 0.25f;
  static constexpr float kShowSeconds = 0.7f;

  // Two pictures per cell scroll through its window: the value at the cell and the one coming in above it.
  struct Cell {
    Image* shown = nullptr;
    Image* next = nullptr;
  };

  struct View {
    std::array<Cell, 9> cells;
    std::array<Image*, 9> frames;  // The light around each cell.
    UiRect& lines;                 // Where the scoring lines are drawn.
    Image* wildCard = nullptr;     // Over the centre cell while the wild card is held.
  };

  explicit SlotReels(View view);

  static constexpr int kSkillValue = SkillSlotmachineLogic::kSkillValue;

  // The picture of a stone symbol, or of the wild card.
  static std::string_view SymbolSprite(int value);
  // The picture of a skill spin's symbol: the skill's own icon.
  static std::string SkillSprite(int skillId);
  // The stones of the fight about to start, whose pictures the symbols take; none gives the plain symbols.
  void SetStones(const FightNineStoneLogic* stones);
  // What a cell of the current spin shows: a stone, the skill's icon, or nothing (the wild card has its own picture).
  std::string SpriteOf(int value) const;

  // Opens all nine cells for a new fight, once the input has closed its rows.
  void Open();
  void Close();

  bool IsStopped() const override;
  void StartSpin(const SlotMachineSpinInfo& spinInfo, const SlotmachineLogic::Grid& inputData, float stopTime) override;
  void StopSpin() override;
  void UpdateStates(const InputControlStatesInfo&) override {}
  void CloseRow(int index) override;
  void AnimationShowLine(int index, Direction direction) override;
  void OnFireAnimationShowLine() override;
  void AnimationShowFrame(int index) override;
  void AnimationBarrier(float seconds) override { showLeft_ = std::max(showLeft_, seconds); }
  bool IsAnimationEnded() const override { return showLeft_ <= 0; }

  const ReelCell& CellAt(int index) const { return cells_.at(index); }
  int StoppedCells() const;
  bool IsWildCardShown() const;

 protected:
  void Update() override;

 private:
  void Draw(int index);
  void DrawLine(const SlotLine& line);
  void ClearShown();

  View view_;
  std::array<ReelCell, 9> cells_;
  // The value each picture shows, so that a picture is looked up only when it changes.
  std::array<std::array<int, 2>, 9> drawn_{};
  SlotmachineLogic::Grid grid_{};
  std::array<bool, 9> marked_{};
  const SlotmachineLogic* result_ = nullptr;
  int skillId_ = 0;
  std::array<std::string, 10> stoneSprites_;  // By symbol; empty for the plain one.
  std::span<const int> values_;
  float time_ = 0;
  float autoStopAt_ = 0;
  float showLeft_ = 0;
  bool stopping_ = false;
};

}  // namespace morvane

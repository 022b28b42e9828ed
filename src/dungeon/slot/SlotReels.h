// The slot machine's nine cells, its eight lines and their betting labels. Each cell is a reel of its own: it spins
// while the input waits, and on the stop runs on to the cell the grid drew, slows down and settles onto it; the cells
// come to rest one after the other in reading order (by themselves after the stop time). The reels turn on the game
// clock, so they slow down with the fight.
//
// A result lights the cells of each scoring line one after the other, sends a spark along the line, which lights the
// line's betting label when it arrives, and then fades the line in, where it glows until the next spin; kings, the
// cells of a skill spin and a full grid of swords get a yellow frame, and the spin's score counts up over the centre.
// The result counts as shown 0.7 s of game time after it began. Each symbol shows the picture of the stone the player
// has equipped for it, or the plain symbol without one.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "fight/slot/SkillSlotmachineLogic.h"
#include "fight/slot/SlotControls.h"

namespace morvane {

class Box;
class CanvasGroup;
class FightNineStoneLogic;
class Image;
class Label;
class NumberFx;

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
  // Holds the cell still at the start of its loop, or lets a held cell go again.
  void SetFixed(bool fixed);
  void Update(float dt);

  State GetState() const { return state_; }
  bool IsStopped() const { return state_ == State::Stopped || state_ == State::Fixed || state_ == State::Closed; }
  bool IsClosed() const { return state_ == State::Closed; }
  bool IsFixed() const { return state_ == State::Fixed; }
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
  static constexpr float kCellSize = 106;
  static constexpr float kFirstStop = 1.0f;
  static constexpr float kStopInterval = 0.25f;
  static constexpr float kShowSeconds = 0.7f;
  static constexpr int kLines = 8;

  // The seconds of a result's pieces, from the moment it is fired.
  static constexpr float kHighlightStep = 0.1f;  // The n-th cell of a line lights up (n + 1) steps in.
  static constexpr float kHighlightRise = 0.2f;
  static constexpr float kHighlightFall = 0.1f;
  static constexpr float kHighlightAlpha = 0.5f;
  static constexpr float kSparkSeconds = 0.5f;
  static constexpr float kLineDelay = 0.5f;
  static constexpr float kLineFade = 0.5f;
  static constexpr float kGlowPeriod = 0.8f;  // From full to dim, and as long back.
  static constexpr float kGlowLow = 0.2f;

  struct Cell {
    // Two pictures scroll through the cell's window: the value at the cell and the one coming in above it.
    Image* shown = nullptr;
    Image* next = nullptr;
    Image* frame = nullptr;
    Image* highlight = nullptr;
  };

  // Lines 0 to 2 are the rows from the top, 3 to 5 the columns from the left, 6 runs down to the right and 7 up.
  struct Line {
    CanvasGroup* group = nullptr;  // The line and its glow, which fade in together.
    Image* line = nullptr;
    Image* glow = nullptr;
    Image* spark = nullptr;  // Runs along the line once, from its first cell to its last.
    Vec2 from, to;           // The spark's way, in its parent's space.
  };

  struct Bet {
    Image* off = nullptr;
    Image* on = nullptr;
    Label* text = nullptr;
  };

  struct View {
    std::array<Cell, 9> cells;
    std::array<Line, kLines> lines;
    std::array<Bet, kLines> bets;
    Image* wildCard = nullptr;  // Over the centre cell while the wild card is held.
    NumberFx* score = nullptr;  // The spin's score.
  };

  explicit SlotReels(View view);

  static constexpr int kSkillValue = SkillSlotmachineLogic::kSkillValue;

  // The picture of a stone symbol, or of the wild card.
  static std::string_view SymbolSprite(int value);
  // The picture of a skill spin's symbol: the skill's own icon.
  static std::string SkillSprite(int skillId);
  // The line through a cell in a direction.
  static int LineOf(int cell, Direction direction);
  // The stones of the fight about to start, whose pictures the symbols take; none gives the plain symbols.
  void SetStones(const FightNineStoneLogic* stones);
  // What a cell of the current spin shows: a stone, the skill's icon, or nothing (the wild card has its own picture).
  std::string SpriteOf(int value) const;

  // Opens all nine cells for a new fight, once the input has closed its rows.
  void Open();
  void Close();
  void HideAllFx();

  bool IsStopped() const override;
  void StartSpin(const SlotMachineSpinInfo& spinInfo, const SlotmachineLogic::Grid& inputData, float stopTime) override;
  void StopSpin() override;
  void UpdateStates(const InputControlStatesInfo& info) override;
  void CloseRow(int index) override;
  void AnimationShowLine(int index, Direction direction) override;
  void OnFireAnimationShowLine() override;
  void AnimationShowFrame(int index) override;
  bool IsAnimationEnded() const override { return animationEnded_; }

  const ReelCell& CellAt(int index) const { return cells_.at(index); }
  int StoppedCells() const;
  bool IsWildCardShown() const;
  bool IsLineShown(int line) const;
  bool IsBetLit(int line) const;

 protected:
  void Update() override;

 private:
  // A cell's flash, asked for by the lines through it; the first line to ask sets its delay.
  struct Highlight {
    int asked = -1;  // The smallest step asked for since the last firing; -1 for none.
    int step = 0;
    float time = -1;  // Seconds since it was fired; below 0 while it does not play.
  };
  struct LinePlay {
    int calls = 0;    // Cells marked on the line for the next result.
    float time = -1;  // Seconds since the line was fired; below 0 while it is hidden.
  };

  void Draw(int index);
  void DrawHighlight(int index, float dt);
  void DrawLine(int index, float dt);
  void ClearTransient();
  void SetBetLit(int line, bool lit);

  View view_;
  std::array<ReelCell, 9> cells_;
  // The value each picture shows, so that a picture is looked up only when it changes.
  std::array<std::array<int, 2>, 9> drawn_{};
  std::array<Highlight, 9> highlights_{};
  std::array<LinePlay, kLines> lines_{};
  SlotmachineLogic::Grid grid_{};
  SlotMachineSpinInfo spin_;
  int skillId_ = 0;
  int betting_ = -1;
  std::array<std::string, 10> stoneSprites_;  // By symbol; empty for the plain one.
  std::span<const int> values_;
  float spinTime_ = 0;
  float stopTime_ = 0;
  float animationLeft_ = kShowSeconds;
  bool animationEnded_ = true;
  bool stopping_ = false;
};

// The framed machine: the nine windows, the lines over them, the betting labels along the right and the bottom edge,
// the wild card and the score.
SlotReels& BuildSlotReels(const Box& parent);

}  // namespace morvane

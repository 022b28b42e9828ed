// The three reels of the slot machine. They spin while the input waits, stop left to right (by themselves after the
// stop time), land on the spin's grid with a bounce, and then light the cells and draw the lines that scored. Each
// symbol shows the picture of the stone the player has equipped for it, or the plain symbol without one.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "fight/slot/SkillSlotmachineLogic.h"
#include "fight/slot/SlotControls.h"

namespace morvane {

class FightNineStoneLogic;
class Image;
class UiRect;

class SlotReels final : public Component, public ISlotmachineControl {
 public:
  static constexpr float kCellSize = 122;
  static constexpr float kSpinSpeed = 1900;  // Canvas units a second.
  static constexpr float kStopInterval = 0.22f;
  static constexpr float kLandSeconds = 0.28f;
  static constexpr float kShowSeconds = 0.9f;

  struct Reel {
    UiRect* column = nullptr;
    std::array<Image*, 4> symbols{};  // The one above the window comes last.
  };

  struct View {
    std::array<Reel, 3> reels;
    std::array<Image*, 9> frames;  // The light around each cell.
    UiRect& lines;                 // Where the scoring lines are drawn.
  };

  explicit SlotReels(View view);

  static constexpr int kSkillValue = SkillSlotmachineLogic::kSkillValue;

  // The picture of a stone symbol, or of the wild card.
  static std::string_view SymbolSprite(int value);
  // The picture of a skill spin's symbol: the skill's own icon.
  static std::string SkillSprite(int skillId);
  // The stones of the fight about to start, whose pictures the symbols take; none gives the plain symbols.
  void SetStones(const FightNineStoneLogic* stones);
  // What a cell of the current spin shows: a stone, the wild card, the skill's icon, or nothing.
  std::string SpriteOf(int value) const;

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

 protected:
  void Update() override;

 private:
  enum class Phase { Resting, Spinning, Landing };

  struct ReelState {
    Phase phase = Phase::Resting;
    float offset = 0;
    float stopAt = 0;
    float landTime = 0;
  };

  void Place(int reel);
  void ShowGrid(int reel);
  void DrawLine(const SlotLine& line);
  void ClearShown();

  View view_;
  std::array<ReelState, 3> state_{};
  SlotmachineLogic::Grid grid_{};
  std::array<bool, 9> marked_{};
  const SlotmachineLogic* result_ = nullptr;
  int skillId_ = 0;
  std::array<std::string, 10> stoneSprites_;  // By symbol; empty for the plain one.
  std::vector<int> symbolPool_;
  float time_ = 0;
  float autoStopAt_ = 0;
  float showLeft_ = 0;
  bool stopping_ = false;
};

}  // namespace morvane

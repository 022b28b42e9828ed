// The overlay that runs one gacha draw from the request to the reveal: the opening, a pick-up view of the drawn
// items, a grid that adds them up, and command views that offer another draw of the same kind. The multiple stone
// draw is revealed three at a time, with the next group coming by itself after 5 s unless the player asks for it or
// skips to the rest. The overlay's results add up over all draws made from one opening.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "engine/scene/Component.h"
#include "frame/ui/popups/BackKeyTaker.h"
#include "net/wire/WireEnums.h"

namespace morvane {

class ButtonControl;
class Image;
class Label;
class ParticleGraphic;
class PriceUnitButton;
class RevealBurst;

enum class GachaType { NineStoneDefault, NineStoneMultiple, RelicGold, RelicJewel, NumValues };

// The items to reveal next: all that are left when `quick`, else up to three.
int NextPickupGroupSize(int listSize, int pickedUp, bool quick);

// What the gacha view asks of the overlay that runs its draws. `endAction` runs when the overlay closes.
class IGachaDrawRunner {
 public:
  virtual void ExecuteTryNineStoneGacha(bool isDefault, std::function<void()> endAction) = 0;
  virtual void ExecuteTryRelicGacha(bool isJewelGacha, bool usingFreeCoin, std::function<void()> endAction) = 0;

 protected:
  ~IGachaDrawRunner() = default;
};

class GachaItemOpenUI : public Component, public IGachaDrawRunner, public BackKeyTaker {
 public:
  static constexpr int kGroupSize = 3;
  static constexpr float kAutoNextSeconds = 5;
  static constexpr size_t kPickupBoxes = 4;
  // How far a result box swells as its find comes.
  static constexpr float kPunchScale = 1.2f;

  struct CommandView {
    SceneObject& root;
    ButtonControl& exit;
    PriceUnitButton& oneMore;
    // Only the relic jewel view has the free-coin button.
    ButtonControl* oneMorePoint = nullptr;
    Label* oneMorePointText = nullptr;
    Label* oneMoreText = nullptr;
  };

  // One item box of the pick-up view or the result grid.
  class ResultBox : public Component {
   public:
    ResultBox(Image& icon, Image& frame, Label* count, Label* name = nullptr, RevealBurst* burst = nullptr,
              SceneObject* caption = nullptr)
        : icon(icon), frame(frame), count(count), name(name), burst(burst), caption(caption) {}
    Image& icon;
    Image& frame;
    // Only the grid's boxes count their finds: a draw gives each of its finds once.
    Label* count;
    // Only the pick-up boxes name their item and light up behind it; the grid is too tight for either.
    Label* name;
    RevealBurst* burst;
    // Where a pick-up box's name stands, apart from the box, which scales in; shown with the box.
    SceneObject* caption;
  };

  // The opening: a picture of the draw's kind in front of its light. It plays in, then keeps moving behind the
  // reveal until the overlay closes.
  struct Opening {
    SceneObject& root;
    Image& art;
    Image& rays;
    Image& glow;
    ParticleGraphic& embers;
  };

  struct View {
    Opening opening;
    SceneObject& pickupView;
    // The pick-up boxes' names, under the view and shown with it, at their full size while it scales in.
    SceneObject* pickupNames;
    std::array<ResultBox*, kPickupBoxes> pickupBoxes;
    SceneObject& resultView;
    std::function<ResultBox&()> makeResultBox;
    std::array<CommandView*, 4> commands;
    SceneObject& autoNextView;
    Label& autoNextMessage;
    ButtonControl& nextButton;
    ButtonControl& skipButton;
    // Makes the result grid as high as the rows that this many distinct finds fill.
    std::function<void(size_t)> fitResults = {};
  };

  explicit GachaItemOpenUI(View view) : view_(std::move(view)) {}

  void ExecuteTryNineStoneGacha(bool isDefault, std::function<void()> endAction) override;
  void ExecuteTryRelicGacha(bool isJewelGacha, bool usingFreeCoin, std::function<void()> endAction) override;
  // Opens the overlay for a draw of this kind; the reply then goes to OnReceiveRewards.
  void BeginDraw(GachaType type, std::function<void()> endAction);
  void OnOpenUI();
  void OnCloseUI();
  void OnStartNineStoneMultiple(bool quickPickup);
  void AppendResultItem(const QORRewardInfo& item);
  void SetAllHiddenCommandView();
  // Takes the key while the overlay is up; it closes the overlay only once a command view offers the way out, so that
  // a draw's finds are all shown first.
  bool OnBackKey() override;

  // Runs a draw's reply as the server would give it; for the draws above and for tests.
  void OnReceiveRewards(const std::vector<QORRewardInfo>* rewards);

  GachaType CurrentGachaType() const { return type_; }
  int ItemPickupIndex() const { return pickupIndex_; }
  // The total shown for one item.
  int ResultCountOf(const QORRewardInfo& item) const;
  int ResultBoxCount() const { return static_cast<int>(entries_.size()); }
  bool IsAutoNextRunning() const { return autoNext_.IsRunning(); }
  // The countdown's message, which pulses while the countdown runs.
  const SceneObject& AutoNextPulse() const;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Entry {
    ResultBox* box;
    int count = 0;
  };

  void ProcTryNineStoneGacha(bool isDefault);
  void ProcTryRelicGacha(bool isJewel, bool freeCoin);
  Routine Pickup(std::vector<QORRewardInfo> items, bool lastGroup);
  Routine AutoNext(float seconds);
  void AfterPickup(bool lastGroup);
  void ListWaitingFinds();
  void ShowPickupView(bool shown);
  static void ShowPickupBox(ResultBox& box, bool shown);
  void OpenCommandView();
  void PlayOpening();
  Routine Opening(GachaType type);
  Routine LightFinds(ItemGradePosition grade, bool lone);
  void FinishClose();

  View view_;
  GachaType type_ = GachaType::NumValues;
  std::vector<QORRewardInfo> received_;
  // The group being revealed, until its row has scaled in.
  std::vector<QORRewardInfo> waiting_;
  int pickupIndex_ = 0;
  std::function<void()> endAction_;
  std::map<std::pair<RewardItemType, int>, Entry> entries_;
  std::vector<ResultBox*> resultBoxes_;
  size_t resultBoxesUsed_ = 0;
  RoutineHandle autoNext_;
  RoutineHandle pickup_;
  RoutineHandle opening_;
  RoutineHandle light_;
  RoutineHandle pulse_;
  // The overlay's own fade, in or out.
  RoutineHandle fade_;
  // Fading out after a close; hidden meanwhile, the overlay closes at once.
  bool closing_ = false;
  // A pick-up box's name's width beside others; a lone find's name takes the width of its grown find.
  float captionWidth_ = 0;
};

}  // namespace morvane

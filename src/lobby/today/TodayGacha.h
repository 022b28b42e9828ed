// The today-gacha: each day the server lays out a small board of relics and one of stones; every try and every new
// board costs jewels at a price that grows with the day's count. A widget for each kind shows the board with a
// refresh button and opens the slot machine, whose reels stop on what the server drew, play a line when every reel
// shows the same item, and then mark each item with ×1 or ×2.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "frame/ui/dialogs/DialogUI.h"
#include "lobby/gacha/GachaSlotInfo.h"

namespace morvane {

class ButtonControl;
class GachaSlotMachineControl;
class Image;
class Label;
class PriceUnitButton;
struct TodayGachaConfig;
struct UserTodayGachaInfo;

enum class TodayGachaType { Relic, NineStone };

// The player's board of a kind, with the prices of its day; nullptr without a server client.
const UserTodayGachaInfo* TodayGachaInfoOf(TodayGachaType type);
const TodayGachaConfig* TodayGachaConfigOf(TodayGachaType type);

class TodayGachaSlotMachineLogic : public Component {
 public:
  static constexpr float kSpinSeconds = 1;
  static constexpr float kStopSeconds = 3;

  struct View {
    GachaSlotMachineControl& machine;
    SceneObject& lineEffect;
    std::vector<Image*> marks;
    std::vector<Image*> values;
    // What an empty reel shows before a try: it is still to be drawn.
    std::vector<SceneObject*> toDraw = {};
  };

  explicit TodayGachaSlotMachineLogic(View view) : view_(std::move(view)) {}

  void SetupMachine(std::vector<GachaSlotInfo> range, std::vector<GachaSlotInfo> result, std::function<void()> end);
  void OnFireSpin();
  void DoCleanUp();
  bool IsLineMatch() const { return isLineMatch_; }
  bool IsFinishSlot() const { return isFinishSlot_; }

 protected:
  void OnEnable() override { DoCleanUp(); }
  void OnDisable() override;

 private:
  Routine Spin();
  Routine ShowResults();

  View view_;
  std::vector<GachaSlotInfo> range_;
  std::vector<GachaSlotInfo> result_;
  std::function<void()> end_;
  RoutineHandle routine_;
  bool isLineMatch_ = false;
  bool isFinishSlot_ = false;
};

class TodayGachaPopupDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/TodayGachaPopupDialog";
  static constexpr const char* kName = "TodayGachaPopupDialog";
  static constexpr size_t kRangeIcons = 5;

  struct View {
    Label& title;
    Label& remain;
    TodayGachaSlotMachineLogic& machine;
    std::array<Image*, kRangeIcons> rangeIcons;
    ButtonControl& exit;
    PriceUnitButton& price;
  };

  static SceneObject& Build(SceneObject& parent);
  static void OnOpenDialog(TodayGachaType type);

  explicit TodayGachaPopupDialog(View view) : view_(view) {}

  void SetupTodayGachaInfo(TodayGachaType type) { type_ = type; }
  void OnUpdateView();
  void OnFireSlotMachine();
  bool IsActiveSlotMachine() const { return active_; }
  // What the server drew, as a try would receive it; for the try and for tests.
  void OnTryResult(const std::vector<QORRewardInfo>* rewards, std::vector<int> range);

 protected:
  void OnCreate() override;
  void OnWillOpen() override;
  void OnWillClose() override;
  bool OnBackButtonCloseAction() override { return !active_; }

 private:
  View view_;
  TodayGachaType type_ = TodayGachaType::Relic;
  bool active_ = false;
};

class TodayGachaUI : public Component {
 public:
  static constexpr size_t kSlots = 5;

  struct View {
    std::array<Image*, kSlots> slots;
    ButtonControl& refresh;
    ButtonControl& fire;
    Label& refreshCount;
  };

  TodayGachaUI(TodayGachaType type, View view) : type_(type), view_(view) {}

  void OnUpdateView();
  void OnFireOpenGachaSlotMachine();
  void OnActionRefreshCount();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  TodayGachaType type_;
  View view_;
};

}  // namespace morvane

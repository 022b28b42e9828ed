// The daily rewards: a cycle of days, of which the next can be claimed once per calendar day; after the last day the
// cycle starts again. The dialog is rebuilt at every opening and after each claim.
#pragma once

#include <functional>
#include <vector>

#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class ButtonControl;
class Image;
class Label;
struct DailyRewardsConfig;

class DailyRewardBoxUI : public Component {
 public:
  struct View {
    Image& icon;
    Label& count;
    Label& day;
    ButtonControl& receive;
    SceneObject& receiveMark;
    SceneObject& completedMark;
    SceneObject& disabledMark;
  };

  explicit DailyRewardBoxUI(View view) : view_(view) {}

  void OnUpdateItem(const DailyRewardsConfig& config, int confirmSequence, bool receivable);
  const DailyRewardsConfig* Config() const { return config_; }
  bool IsCompleted() const;
  // Until the next refresh, while a claim is on its way.
  void Lock();

  std::function<void(DailyRewardBoxUI&)> ReceiveAction;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  View view_;
  const DailyRewardsConfig* config_ = nullptr;
};

class DailyRewardsPopupDialog : public DialogUI {
 public:
  static constexpr const char* kName = "DailyRewardsDialog";

  explicit DailyRewardsPopupDialog(std::function<DailyRewardBoxUI&()> makeBox) : makeBox_(std::move(makeBox)) {}

  void UpdateView();
  const std::vector<DailyRewardBoxUI*>& Boxes() const { return boxes_; }

 protected:
  void OnWillOpen() override { UpdateView(); }
  void OnClose() override;

 private:
  void OnReceive(DailyRewardBoxUI& box);

  std::function<DailyRewardBoxUI&()> makeBox_;
  std::vector<DailyRewardBoxUI*> boxes_;
};

}  // namespace morvane

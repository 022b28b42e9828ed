// The two screens that end the start road when the game cannot be played: the maintenance notice, whose button quits,
// and the forced update, whose button opens the application's store page and quits. Each fades in once.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class CanvasGroup;

class StartBlockingView : public Component {
 public:
  StartBlockingView(CanvasGroup& group, ButtonControl& button) : group_(group), button_(button) {}

  // Nothing when it is already shown.
  void OpenUI();
  bool IsShown() const { return shown_; }

 protected:
  void OnCreate() override;
  virtual void OnButton() = 0;

 private:
  CanvasGroup& group_;
  ButtonControl& button_;
  bool shown_ = false;
};

class MaintenanceView : public StartBlockingView {
 public:
  using StartBlockingView::StartBlockingView;

 protected:
  void OnButton() override;
};

class NeedAppUpdateView : public StartBlockingView {
 public:
  using StartBlockingView::StartBlockingView;

 protected:
  void OnButton() override;
};

}  // namespace morvane

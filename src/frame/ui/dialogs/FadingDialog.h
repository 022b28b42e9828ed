// What modal and overlay dialogs share: they fade in when opened and out when closed, and are on their stack from
// the start of the one until the start of the other. A closing dialog takes no more taps.
#pragma once

#include <functional>

#include "engine/ui/CanvasGroup.h"

namespace morvane {

class FadingDialog : public Component {
 public:
  bool IsVisible() const { return visible_; }
  // Does nothing for a visible dialog. `onHide` is called once, when the close starts.
  void OpenDialog(std::function<void()> onHide = {});
  virtual void CloseDialog();

  // In seconds; 0 or less opens or closes at once.
  float openTime = 0.5f;
  float closeTime = 0.3f;

 protected:
  CanvasGroup& Group() const { return Object().GetOrAdd<CanvasGroup>(); }

  virtual void OnWillOpen() {}
  virtual void OnOpen() {}
  virtual void OnWillClose() {}
  virtual void OnClose() {}
  // A dialog that carries a GroundFirstFade fades through it.
  virtual void OnChangeDialogAlpha(float alpha);
  // Called as each opening starts, before the first alpha is set: where a dialog chooses how it fades.
  virtual void PrepareFade() {}

 private:
  virtual void EnterStack() = 0;
  virtual void LeaveStack() = 0;
  void FinishClosing();
  float DialogAlpha() const;

  std::function<void()> onHide_;
  RoutineHandle fade_;
  bool visible_ = false;
};

}  // namespace morvane

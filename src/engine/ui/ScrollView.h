// A window on a longer content, moved along one axis by drags and the wheel. It glides after a flick, springs back
// from beyond the ends, and can come to rest on multiples of a step. The window is the content's parent, which clips
// it: the view's own object, or a part of it when the view keeps room beside the window for something of its own.
#pragma once

#include "engine/base/Event.h"
#include "engine/ui/TouchHandlers.h"
#include "engine/ui/UiRect.h"

namespace morvane {

class ScrollView : public Component, public IDragHandler {
 public:
  // `content` lies within the view's object: its child, or a grandchild whose parent is the window.
  ScrollView(UiRect& content, bool horizontal) : content_(content), axis_(horizontal ? 0 : 1) {}

  UiRect& Content() const { return content_; }
  UiRect& Window() const { return *content_.Object().Parent()->Ui(); }
  // How far the content has moved from its start, from 0 to MaxOffset.
  float Offset() const { return offset_; }
  float MaxOffset() const;
  void SetOffset(float offset);
  void GlideTo(float offset);
  // Where a drag or the wheel lets go, the content comes to rest on a multiple of `step`; 0 lets it rest anywhere.
  void SetSnapStep(float step) { snapStep_ = std::max(0.0f, step); }
  float SnapStep() const { return snapStep_; }
  // Brings a descendant of the content to the middle of the view, as far as the ends allow.
  void CenterOn(const UiRect& item, bool glide = false);

  bool TakesDrag(bool horizontal) const override { return horizontal == (axis_ == 0); }
  void OnBeginDrag(const Touch&) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch&) override;
  bool OnWheel(float notches) override;

  Event<> onScrolled;

 protected:
  void OnCreate() override;
  void OnDisable() override { dragging_ = false; }
  void LateUpdate() override;

 private:
  float Clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
  float Snapped(float offset) const;
  void Place(float offset);

  UiRect& content_;
  int axis_;
  float offset_ = 0;
  float lastFrameOffset_ = 0;
  float velocity_ = 0;
  float snapStep_ = 0;
  std::optional<float> goal_;
  bool dragging_ = false;
};

}  // namespace morvane

// Pages side by side on one horizontal strip, one page width apart. The container slides the strip so that the
// current page is in view, follows the finger while it drags and snaps to the next or previous page when it lets go.
// A hideable container starts slid away to the strip's place in the layout, slides in when a page is chosen, and
// out again when the current page is chosen a second time or its close button is pressed. Pages are told which one
// is current only once a slide has ended; during drags and slides every page is drawn. When the screen gives the
// container another size, the pages stand a page of the new width apart from the next frame on (or as they are shown),
// so that no edge of a neighbour comes into view.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/TouchHandlers.h"
#include "frame/ui/pages/PageUI.h"

namespace morvane {

class Button;

class PagesUI : public Component, public IDragHandler, public IPageUIOwner {
 public:
  static constexpr float kSmoothSeconds = 0.05f;
  static constexpr float kSnapDistance = 0.1f;
  static constexpr float kQuickSwipeSeconds = 0.5f;
  static constexpr float kQuickSwipeDistance = 20;
  static constexpr float kSlowSwipeDistance = 80;

  // `pagesRect` holds the pages as children; its position in the layout is the hidden one.
  explicit PagesUI(SceneObject& pagesRect, Button* closeBtn = nullptr) : pagesRect_(&pagesRect), closeBtn_(closeBtn) {}

  void Init(int initialPage, bool canHide);
  // Hidden just below the container's bottom, wherever a new size of the screen puts it, instead of at the strip's
  // place in the layout. Called before Init.
  void HideBelow() { hidesBelow_ = true; }
  void ShowPage(int index);
  template <class T>
  void ShowPage() {
    for (size_t i = 0; i < pages_.size(); ++i) {
      if (dynamic_cast<T*>(pages_[i])) return ShowPage(static_cast<int>(i));
    }
  }
  PageUI* PageUIAt(int index) const;
  int PageCount() const { return static_cast<int>(pages_.size()); }

  bool ShowFlag() const { return showFlag_; }
  int CurrentPage() const { return currentPage_; }
  int HomePageIndex = 0;

  void ClosePages() override;
  // Hidden in this frame, without the slide, for a screen that something else now takes.
  void ClosePagesAtOnce();
  void FireGoHomePage() override { ShowPage(HomePageIndex); }

  bool TakesDrag(bool horizontal) const override { return horizontal; }
  void OnBeginDrag(const Touch& touch) override;
  void OnDrag(const Touch& touch) override;
  void OnEndDrag(const Touch& touch) override;

  Event<> onUpdateView;
  // The strip's place in pages across (0 at page 0, fractional while it moves) and, downwards, 0 when shown and 1
  // when hidden.
  Event<Vec2> onPagePositionChanged;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  Vec2 PagePositionOf(int page) const;
  void UpdateView();
  void FirePagePositionChanged();
  void FireOnShowPage();
  void SetAllAlphas(bool onlyCurrent);
  void PlacePages();
  void FitToSize();
  Vec2& StripPosition() const;

  SceneObject* pagesRect_;
  Button* closeBtn_;
  std::vector<PageUI*> pages_;
  bool canHide_ = false;
  bool hidesBelow_ = false;
  bool showFlag_ = false;
  bool prevShowFlag_ = false;
  int currentPage_ = 0;
  Vec2 pagesHiddenPos_{0, 0};
  Vec2 pagesTargetPos_{0, 0};
  Vec2 curPagesVel_{0, 0};
  float pageWidth_ = 0;
  bool dragging_ = false;
  float draggingOffset_ = 0;
  float draggingTime_ = 0;
  bool animationOn_ = false;
};

}  // namespace morvane

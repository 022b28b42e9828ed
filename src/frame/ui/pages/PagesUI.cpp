#include "frame/ui/pages/PagesUI.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "frame/layout/Widgets.h"
#include "frame/ui/anim/AniUtil.h"

namespace morvane {

// The whole area takes the swipes, also where no page draws anything.
void PagesUI::OnCreate() { Object().GetOrAdd<InvisibleUIGraphic>(); }

Vec2& PagesUI::StripPosition() const { return pagesRect_->position; }

void PagesUI::Init(int initialPage, bool canHide) {
  canHide_ = canHide;
  HomePageIndex = initialPage;
  pages_.clear();
  for (SceneObject* child : pagesRect_->Children()) {
    PageUI* page = child->Get<PageUI>();
    if (child->IsActiveInHierarchy() && page) pages_.push_back(page);
  }
  if (closeBtn_) {
    closeBtn_->onClick.Subscribe(this, [this] { ClosePages(); });
    closeBtn_->Object().SetActive(canHide);
  }
  const Vec2 size = Object().GetOrAdd<UiRect>().Size();
  if (hidesBelow_) StripPosition() = {0, size.y};
  pagesHiddenPos_ = StripPosition();
  pagesTargetPos_ = {0, 0};
  pageWidth_ = size.x;
  PlacePages();
  prevShowFlag_ = showFlag_;
  if (canHide) {
    showFlag_ = false;
    pagesTargetPos_ = pagesHiddenPos_;
  } else {
    showFlag_ = true;
    ShowPage(initialPage);
  }
  StripPosition() = pagesTargetPos_;
  FirePagePositionChanged();
  UpdateView();
  FireOnShowPage();
}

void PagesUI::PlacePages() {
  for (size_t i = 1; i < pages_.size(); ++i) {
    pages_[i]->Object().position = pages_[0]->Object().position + Vec2{static_cast<float>(i) * pageWidth_, 0};
  }
}

// The strip keeps its place in pages across, and in the way down to the hidden place, through the change: at rest it
// stays at rest on its target, and a slide or a drag goes on from the same share of the way.
void PagesUI::FitToSize() {
  if (pages_.empty()) return;
  const Vec2 size = Object().GetOrAdd<UiRect>().Size();
  const bool wider = size.x > 0 && size.x != pageWidth_;
  const bool taller = hidesBelow_ && size.y != pagesHiddenPos_.y;
  if (!wider && !taller) return;
  if (wider) {
    const float scale = pageWidth_ != 0 ? size.x / pageWidth_ : 1;
    pageWidth_ = size.x;
    PlacePages();
    StripPosition().x *= scale;
    draggingOffset_ *= scale;
    if (PageUIAt(currentPage_)) pagesTargetPos_.x = PagePositionOf(currentPage_).x;
  }
  if (taller) {
    const float down = pagesHiddenPos_.y != 0 ? StripPosition().y / pagesHiddenPos_.y : 0;
    pagesHiddenPos_.y = size.y;
    StripPosition().y = down * size.y;
    if (!showFlag_) pagesTargetPos_.y = size.y;
  }
  // The strip's place in pages is what it was, so its listeners have nothing new to hear.
}

PageUI* PagesUI::PageUIAt(int index) const {
  return index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

void PagesUI::ShowPage(int index) {
  FitToSize();
  dragging_ = false;
  if (canHide_ && showFlag_ && index == currentPage_) {
    showFlag_ = false;
  } else {
    showFlag_ = true;
    currentPage_ = index;
    for (PageUI* page : pages_) page->Canvas().SetAlpha(1);
  }
  UpdateView();
}

void PagesUI::ClosePages() {
  FitToSize();
  showFlag_ = false;
  UpdateView();
}

void PagesUI::ClosePagesAtOnce() {
  const bool wasShown = showFlag_ || animationOn_;
  ClosePages();
  dragging_ = animationOn_ = false;
  curPagesVel_ = {0, 0};
  StripPosition() = pagesTargetPos_;
  FirePagePositionChanged();
  if (wasShown) FireOnShowPage();
}

Vec2 PagesUI::PagePositionOf(int page) const {
  if (!PageUIAt(page)) return {0, 0};
  return pages_[0]->Object().position - pages_[static_cast<size_t>(page)]->Object().position;
}

void PagesUI::UpdateView() {
  if (showFlag_) {
    if (PageUI* page = PageUIAt(currentPage_)) {
      pagesTargetPos_ = PagePositionOf(currentPage_);
      page->OnShowPageUI(true, true);
    }
    // A hidden container slides in vertically only.
    if (!prevShowFlag_ && !animationOn_) {
      StripPosition().x = pagesTargetPos_.x;
      FirePagePositionChanged();
    }
  } else {
    pagesTargetPos_.y = pagesHiddenPos_.y;
  }
  prevShowFlag_ = showFlag_;
  onUpdateView.Fire();
}

void PagesUI::FirePagePositionChanged() {
  const Vec2 strip = StripPosition();
  const float across = pageWidth_ != 0 ? -strip.x / pageWidth_ : 0;
  const float down = pagesHiddenPos_.y != 0 ? strip.y / pagesHiddenPos_.y : strip.y;
  onPagePositionChanged.Fire({across, down});
}

void PagesUI::SetAllAlphas(bool onlyCurrent) {
  for (size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->Canvas().SetAlpha(!onlyCurrent || static_cast<int>(i) == currentPage_ ? 1 : 0);
  }
}

void PagesUI::FireOnShowPage() {
  for (size_t i = 0; i < pages_.size(); ++i) {
    PageUI& page = *pages_[i];
    page.SetOwner(this);
    const bool current = static_cast<int>(i) == currentPage_;
    page.OnShowPageUI(showFlag_, showFlag_ && current);
    page.Canvas().SetAlpha(showFlag_ && current ? 1 : 0);
  }
}

void PagesUI::Update() {
  FitToSize();
  if (dragging_) {
    curPagesVel_ = {0, 0};
    draggingTime_ += FrameDelta();
  } else if (StripPosition() != pagesTargetPos_) {
    Vec2 position = AniUtil::SmoothDamp(StripPosition(), pagesTargetPos_, curPagesVel_, kSmoothSeconds, FrameDelta());
    animationOn_ = true;
    if (Length(position - pagesTargetPos_) < kSnapDistance) {
      position = pagesTargetPos_;
      curPagesVel_ = {0, 0};
    }
    StripPosition() = position;
    FirePagePositionChanged();
  }
  if (!dragging_ && StripPosition() == pagesTargetPos_) {
    curPagesVel_ = {0, 0};
    if (std::exchange(animationOn_, false)) FireOnShowPage();
  }
  if (closeBtn_ && !(showFlag_ && animationOn_)) {
    closeBtn_->SetEnabled(showFlag_);
    if (Graphic* face = closeBtn_->TargetGraphic()) face->SetEnabled(showFlag_);
  }
}

void PagesUI::OnBeginDrag(const Touch& /*touch*/) {
  if (!showFlag_ || pages_.size() < 2) return;
  dragging_ = true;
  draggingOffset_ = 0;
  draggingTime_ = 0;
  SetAllAlphas(false);
}

void PagesUI::OnDrag(const Touch& touch) {
  if (!showFlag_ || !dragging_) return;
  draggingOffset_ += touch.delta.x;
  const float reach = pageWidth_ * static_cast<float>(currentPage_) - draggingOffset_;
  if (reach < 0) draggingOffset_ = pageWidth_ * static_cast<float>(currentPage_);
  if (reach > pageWidth_ * static_cast<float>(PageCount() - 1)) {
    draggingOffset_ = pageWidth_ * static_cast<float>(currentPage_ - PageCount() + 1);
  }
  StripPosition() = pagesTargetPos_ + Vec2{draggingOffset_, 0};
  FirePagePositionChanged();
}

void PagesUI::OnEndDrag(const Touch& /*touch*/) {
  if (!std::exchange(dragging_, false)) return;
  const float threshold = draggingTime_ < kQuickSwipeSeconds ? kQuickSwipeDistance : kSlowSwipeDistance;
  if (showFlag_ && std::abs(draggingOffset_) > threshold) {
    const int next = std::clamp(currentPage_ + (draggingOffset_ < 0 ? 1 : -1), 0, PageCount() - 1);
    if (next != currentPage_) {
      currentPage_ = next;
      UpdateView();
      return;
    }
  }
  SetAllAlphas(true);
}

}  // namespace morvane

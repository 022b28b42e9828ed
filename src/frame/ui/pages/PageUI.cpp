#include "frame/ui/pages/PageUI.h"

#include "engine/ui/CanvasGroup.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

void PageUI::OnCreate() {
  canvas_ = &Object().GetOrAdd<CanvasGroup>();
  if (goHomePageBtn_) goHomePageBtn_->action = [this] { FireGoHomePage(); };
}

void PageUI::OnShowPageUI(bool show, bool isCurrent) {
  if (hasShown_ && show == preShowFlag_ && isCurrent == preActivePage_) return;
  hasShown_ = true;
  SetActive(show);
  isActivePage_ = show && isCurrent;
  if (isActivePage_) ++showPageCount_;
  OnShowPage(show, isCurrent);
  preShowFlag_ = show;
  preActivePage_ = isCurrent;
}

void PageUI::FireGoHomePage() {
  if (owner_ && OnFireGoHomPage()) owner_->FireGoHomePage();
}

}  // namespace morvane

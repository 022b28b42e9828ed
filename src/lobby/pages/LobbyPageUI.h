// The part of a lobby page that the lobby talks to: it is told when the page becomes or stops being the current one
// and may take the back key before the lobby does. Put it, or a subclass, on the object that a page builder is
// given; a page without one gets a plain LobbyPageUI.
#pragma once

#include "frame/ui/pages/PageUI.h"

namespace morvane {

class LobbyPageUI : public PageUI {
 public:
  using PageUI::PageUI;

  // `isCurrent` is false while the page is hidden or another page is current.
  virtual void OnShowPage(bool /*isCurrent*/) {}
  // Whether the back key may take the player from this page to the home page.
  virtual bool OnFireGoHomePage() { return true; }

  void OnShowPage(bool show, bool isCurrent) final { OnShowPage(show && isCurrent); }
  bool OnFireGoHomPage() final { return OnFireGoHomePage(); }
};

}  // namespace morvane

// The part of a lobby page that the lobby talks to: it is told when the page is shown or hidden and may take the back
// key before the lobby does. Put it, or a subclass, on the object that a page builder is given.
#pragma once

#include "engine/scene/Component.h"

namespace morvane {

class LobbyPageUI : public Component {
 public:
  // `isCurrent` is false while the page is hidden.
  virtual void OnShowPage(bool /*isCurrent*/) {}
  // True when the page used the key, for example to close something of its own.
  virtual bool OnBackBtn() { return false; }
  // Whether the back key may take the player from this page to the home page.
  virtual bool OnFireGoHomePage() { return true; }

  int ShowPageCount() const { return showPageCount_; }

 private:
  friend class MainScene;
  void Show(bool isCurrent);

  int showPageCount_ = 0;
  bool isCurrent_ = false;
  bool told_ = false;
};

}  // namespace morvane

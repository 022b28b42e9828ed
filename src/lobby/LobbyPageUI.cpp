/*
 * Passes a change of visibility on to the page once, dropping repeats; the first call goes through
 * whatever its value.
 */
#include "lobby/LobbyPageUI.h"

namespace morvane {

void LobbyPageUI::Show(bool isCurrent) {
  if (told_ && isCurrent == isCurrent_) return;
  told_ = true;
  isCurrent_ = isCurrent;
  if (isCurrent) ++showPageCount_;
  OnShowPage(isCurrent);
}

}  // namespace morvane

/*
 * Keeps one builder for each lobby page, indexed by the page's value; registering again replaces
 * it, and building a page without one does nothing.
 */
#include "lobby/LobbyPages.h"

namespace morvane {
namespace {}  // namespace

void LobbyPages::Register(LobbyPage page, Builder builder) {
  if (IsLobbyPage(page)) builders_[static_cast<size_t>(page)] = std::move(builder);
}

bool LobbyPages::IsRegistered(LobbyPage page) const {
  return IsLobbyPage(page) && builders_[static_cast<size_t>(page)] != nullptr;
}

void LobbyPages::Build(LobbyPage page, Box slot) const {
  if (IsRegistered(page)) builders_[static_cast<size_t>(page)](slot);
}

}  // namespace morvane

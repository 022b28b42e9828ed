/*
 * Switches to the lobby scene and keeps the builder of each lobby page. The wanted page is
 * reserved before the load starts, in an engine service and not in a scene object, so the next
 * lobby can still read it.
 */
#include "lobby/pages/LobbyPages.h"

#include <string>

#include "engine/scene/Engine.h"
#include "frame/scene/LoadingScene.h"

namespace morvane {
namespace {

// What outlives one lobby: the page that the next lobby opens on.
struct LobbyReservation {
  LobbyPage page = LobbyPage::NumValues;
};

}  // namespace

void LoadLobbyScene(SceneLogic* fromScene, LobbyPage page) {
  SetReservedLobbyPage(page);
  LoadingScene::LoadLevel(fromScene, std::string(kLobbySceneName));
}

LobbyPage ReservedLobbyPage() { return Engine::Current().Service<LobbyReservation>().page; }

void SetReservedLobbyPage(LobbyPage page) { Engine::Current().Service<LobbyReservation>().page = page; }

void LobbyPages::Register(LobbyPage page, Builder builder) {
  // NumValues is 5, one past the last slot of builders_, so it must be turned away before
  // indexing.
  if (IsLobbyPage(page)) builders_[static_cast<size_t>(page)] = std::move(builder);
}

bool LobbyPages::IsRegistered(LobbyPage page) const {
  return IsLobbyPage(page) && builders_[static_cast<size_t>(page)] != nullptr;
}

void LobbyPages::Build(LobbyPage page, Box slot) const {
  if (IsRegistered(page)) builders_[static_cast<size_t>(page)](slot);
}

}  // namespace morvane

// How the pages of the lobby are filled. The lobby owns the five slots, the tabs and the top bar; the areas that own
// the pages (heroes, relics, stones, dungeons) sit above the lobby, so they register a builder for their slot when the
// game is wired, and the lobby calls it each time the scene is made.
//
//   engine.Service<LobbyPages>().Register(LobbyPage::DungeonsPage, DungeonPageUI::Build);
//
// The builder fills `page`, a stack the size of the page area. A page that wants to hear when it is shown, or to take
// the back key, adds a LobbyPageUI (or a subclass) to the page object.
#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "frame/layout/Box.h"

namespace morvane {

class SceneLogic;
struct NetFightOtherUserInfo;

// In the order of the tabs, which is also the order of the pages.
enum class LobbyPage { RelicsPage, HerosPage, DungeonsPage, NineStonePage, ShopPage, NumValues };

constexpr int kLobbyPageCount = static_cast<int>(LobbyPage::NumValues);
constexpr LobbyPage kLobbyHomePage = LobbyPage::DungeonsPage;
constexpr bool IsLobbyPage(LobbyPage page) { return page >= LobbyPage::RelicsPage && page < LobbyPage::NumValues; }

// The scene of the lobby, to which every other scene comes back.
inline constexpr std::string_view kLobbySceneName = "MainScene";

// Switches from another scene to the lobby, which then shows `page` once; NumValues asks for no page, and the lobby
// opens on its home page. The scenes that the lobby opens go back this way; from anywhere else, MainScene::Load.
void LoadLobbyScene(SceneLogic* fromScene, LobbyPage page = LobbyPage::NumValues);
// The page that the next lobby opens on, kept across the switch of scenes.
LobbyPage ReservedLobbyPage();
void SetReservedLobbyPage(LobbyPage page);

class LobbyPages {
 public:
  using Builder = std::function<void(Box page)>;

  // A later builder for the same page replaces the earlier one.
  void Register(LobbyPage page, Builder builder);
  bool IsRegistered(LobbyPage page) const;
  // Does nothing for a page without a builder.
  void Build(LobbyPage page, Box slot) const;

  // Opens the dialog about another player, which the hero screens own. Lobby screens call it; nothing without one.
  std::function<void(const NetFightOtherUserInfo&)> showOtherPlayer;
  // Open what a draw of the shop can give: the jewel or the gold relic gacha's relics, or every nine stone. Their
  // dialogs belong to the relic and stone screens.
  std::function<void(bool isJewelGacha)> showRelicPool;
  std::function<void()> showStonePool;

 private:
  std::array<Builder, kLobbyPageCount> builders_{};
};

}  // namespace morvane

// The lobby, the hub between fights: five pages under a tab bar, a top bar of currencies and buttons, the news
// ticker and the notice page. Every other scene comes back here through MainScene::Load, which may ask for a page.
// The back key walks the notice page, the current page, the home page and finally the question whether to quit.
#pragma once

#include <string_view>

#include <optional>

#include "frame/scene/QORSceneLogic.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/pages/LobbyPages.h"

namespace morvane {

class AlarmIconControl;
class NoticeViewPopup;
class PagesUI;
class TabUI;

class MainScene : public QORSceneLogic {
 public:
  using PageIndex = LobbyPage;
  static constexpr std::string_view SceneName = kLobbySceneName;
  // The top bar, the news ticker, the five page slots filled by their registered builders, the tab bar and the notice
  // page, laid out in their own file.
  static void Build(SceneObject& root);

  struct TopBar {
    ButtonControl& achievements;
    ButtonControl& notice;
    ButtonControl& mailBox;
    ButtonControl& dailyRewards;
    ButtonControl& rank;
    ButtonControl& setting;
  };

  // The badges that tell the player where something can be claimed or done; the dungeon page sets them.
  struct Badges {
    AlarmIconControl& achievements;
    AlarmIconControl& relics;
    AlarmIconControl& heroes;
    AlarmIconControl& nineStones;
    AlarmIconControl& mailBox;
    AlarmIconControl& dailyReward;
  };

  struct View {
    PagesUI& pages;
    TabUI& tabs;
    TopBar topBar;
    NoticeViewPopup& notice;
    Badges badges;
    // The news ticker's strip, where toasts show.
    const UiRect& ticker;
  };

  // Once, right after the layout is built under MainView().
  void SetView(View view) { view_.emplace(view); }

  // The only way back to the lobby. From another scene it switches to the lobby, which then shows `page` once;
  // inside the lobby it shows `page` at once. NumValues asks for no page: the lobby opens on its home page.
  static void Load(SceneLogic* fromScene, PageIndex page = PageIndex::NumValues);
  static PageIndex ReservedPage() { return ReservedLobbyPage(); }
  // The lobby of the current scene, or nullptr.
  static MainScene* Current();

  // Null before the layout is built.
  const Badges* PageBadges() const { return view_ ? &view_->badges : nullptr; }
  void ShowPage(PageIndex page);
  PageIndex CurrentPage() const;
  bool CanBackBtn() override { return true; }
  // Over the news ticker, which a player misses least while a toast shows: the counters and buttons of the top bar,
  // the tabs with their badges and every page's own titles, counters and lists stay clear.
  ToastPlace ToastPlacement() const override;
  // Always handles the key.
  bool OnBackBtn() override;

 protected:
  void OnStart() override;

 private:
  void BindButtons();

  std::optional<View> view_;
};

}  // namespace morvane

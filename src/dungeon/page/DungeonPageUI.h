// The lobby's home page: a card for each dungeon that can be played, with its picture, its name, the player's best
// score and an enter button. Entering is a server operation; only its success loads the dungeon's scene, and a
// press while the request is out does nothing.
#pragma once

#include <vector>

#include "config/enums/Enums.h"
#include "frame/layout/Box.h"
#include "lobby/pages/LobbyPageUI.h"

namespace morvane {

class ButtonControl;
class Label;

class DungeonInfoUI final : public Component {
 public:
  struct View {
    Label& name;
    Label& record;
    ButtonControl& enter;
  };

  DungeonInfoUI(DungeonIds dungeon, View view) : dungeon_(dungeon), view_(view) {}

  void UpdateView();
  void OnEnterDungeon();
  DungeonIds Dungeon() const { return dungeon_; }

  // The card's screen in the dungeon list, and whether it is the one in view.
  int PageIndex = 0;
  bool IsActivePage = false;

 protected:
  void OnCreate() override;

 private:
  DungeonIds dungeon_;
  View view_;
  bool entering_ = false;
};

// Being shown as the current page also sets the lobby's badges: achievements to claim, relics, heroes and stones to
// raise, mail to open and a daily reward to take. Mail and the daily reward follow their changes meanwhile.
class DungeonPageUI final : public LobbyPageUI {
 public:
  // Fills the lobby's dungeon page.
  static void Build(Box page);

  void OnShowPage(bool isCurrent) override;
  void OnUpdatePageView();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateMailBadge();
  void UpdateDailyRewardBadge();
};

}  // namespace morvane

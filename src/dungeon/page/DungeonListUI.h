// The dungeon page's list: one dungeon card to a screen, on a vertical list that comes to rest on a card, with a row
// of buttons that go to each card. The card in view is the active page and is drawn anew when it becomes so; the
// button of its screen is lit. A card is as tall as the list, also after the window changes its shape.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class DungeonInfoUI;
class Graphic;
class ScrollView;
class UiRect;

class DungeonListUI final : public Component {
 public:
  // A button of the row; its light shows while its screen is the one in view.
  struct PageButton {
    ButtonControl& button;
    Graphic& light;
  };

  // The cards are the children of the list's content that carry a DungeonInfoUI, in order.
  DungeonListUI(ScrollView& scrollSnap, std::vector<PageButton> pagination)
      : scrollSnap_(scrollSnap), pagination_(std::move(pagination)) {}

  // Moves the list to screen `index`, unless it is the one in view.
  void OnFireGotScreen(int index);
  // The screen in view became `index`.
  void OnSelectionPageChanged(int index);
  int CurrentPageIndex() const { return currentPageIndex_; }
  const std::vector<DungeonInfoUI*>& Cards() const { return cards_; }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  // Each card as tall as the list, and the list resting on whole cards.
  void FitCards();
  void OnScrolled();

  ScrollView& scrollSnap_;
  std::vector<PageButton> pagination_;
  std::vector<DungeonInfoUI*> cards_;
  int currentPageIndex_ = -1;
  float fittedHeight_ = 0;
};

}  // namespace morvane

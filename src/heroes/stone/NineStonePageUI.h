// The lobby's stone page: one box for each symbol of the slot machine that has an equipped stone. A box opens the
// overlay of its kind, where the stones of that kind, or the dependency groups, are chosen; a button by the title opens
// the guide to what each kind's lines score.
#pragma once

#include <vector>

#include "frame/layout/Box.h"
#include "lobby/pages/LobbyPageUI.h"

namespace morvane {

class StoneItemBoxUI;

class NineStonePageUI : public LobbyPageUI {
 public:
  static constexpr int kDeckBoxes = 9;
  struct View {
    Box deck;
    Label& empty;
    ButtonControl& scores;
  };
  explicit NineStonePageUI(View view) : view_(std::move(view)) {}

  static void Build(Box page);

  void OnShowPage(bool isCurrent) override;
  void UpdatePage();
  int ShownBoxes() const;

 protected:
  void OnCreate() override;

 private:
  void OnDeckBox(StoneItemBoxUI& box);

  View view_;
  std::vector<StoneItemBoxUI*> boxes_;
};

}  // namespace morvane

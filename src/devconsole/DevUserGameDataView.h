// The console's player data view: the player's amount of each currency and each hero's soul stones with a set button
// for each, and a button that fills every item. The counts are sent through the server's developer operations, which
// only a development server carries out; the view shows the player's counts again when an operation answers.
#pragma once

#include <vector>

#include "devconsole/DevView.h"

namespace morvane {

class ButtonControl;
class Label;

class DevUserGameDataView : public DevView {
 public:
  struct CountRow {
    Label& count;
    ButtonControl& button;
  };

  struct SoulStoneRow {
    int hero;
    Label& count;
    ButtonControl& button;
  };

  struct View {
    CountRow gold;
    CountRow jewel;
    CountRow timePiece;
    CountRow medal;
    ButtonControl& setAllItemsCount;
    std::vector<SoulStoneRow> soulStones;
  };

  explicit DevUserGameDataView(View view) : view_(std::move(view)) {}

  void SetActive(bool active) override;
  void Refresh();

 protected:
  void OnCreate() override;

 private:
  View view_;
};

}  // namespace morvane

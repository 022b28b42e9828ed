// The two kinds of box of a ranking: a row (place, name, value) and one of the larger boxes of the first places,
// which also shows the player's hero. Both open the player's details when tapped. Nicknames are shown as they stand.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace morvane {

class ButtonControl;
class Image;
class Label;
struct NetFightOtherUserInfo;
struct NetRankData;

using RankSelectAction = std::function<void(int64_t userNumber)>;

// The name a ranking shows: a player who has chosen none goes by the default name, as in the player's own records.
std::string RankedName(const NetRankData& entry);
// The same for the details of the player with that number.
void NameOtherUser(NetFightOtherUserInfo& info, int64_t userNumber);

class RankListBoxUI : public Component {
 public:
  struct View {
    Label& rank;
    Label& name;
    Label& value;
    ButtonControl& detail;
  };

  explicit RankListBoxUI(View view) : view_(view) {}

  // `own` colours the row as the player's.
  void UpdateView(const NetRankData& entry, bool own, RankSelectAction select);
  int64_t UserGameNumber() const { return userGameNumber_; }

 private:
  View view_;
  int64_t userGameNumber_ = 0;
};

class TopRankListBoxUI : public Component {
 public:
  struct View {
    Image& heroIcon;
    Label& name;
    Label& value;
    ButtonControl& detail;
  };

  explicit TopRankListBoxUI(View view) : view_(view) {}

  void UpdateView(const NetRankData& entry, RankSelectAction select);
  int64_t UserGameNumber() const { return userGameNumber_; }

 protected:
  void OnDisable() override;

 private:
  View view_;
  int64_t userGameNumber_ = 0;
};

}  // namespace morvane

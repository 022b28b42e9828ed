// The list of one ranking in one view. Each of the six lists (three rankings, top or around the player) is fetched
// from the server at most once while the scene stands and kept. The rows always belong to the ranking named in the
// title: changing the ranking clears them, and a reply is shown only while its own ranking is still the chosen one.
// While a list is on its way the well shows that it is loading; a list that did not come says so, and an empty one
// that nobody is ranked.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "net/wire/SocialMessages.h"
#include "net/wire/WireEnums.h"

namespace morvane {

class Label;
class RankListBoxUI;
class TopRankListBoxUI;

class NormalRankListLogic : public Component {
 public:
  using Reply = std::function<void(const ResultNormalRankList&)>;
  // Asks the server for a list; may never answer.
  using Fetch = std::function<void(RankType, RankSortType, Reply)>;
  // Makes one more row under the list's content.
  using MakeRow = std::function<RankListBoxUI&()>;

  struct View {
    SceneObject& topView;
    std::vector<TopRankListBoxUI*> topBoxes;
    Label& title;
    Label& valueTitle;
    MakeRow makeRow;
    // Shown over an empty list, while the list is on its way, and over a list that the server did not give.
    SceneObject* emptyNote = nullptr;
    SceneObject* waitingNote = nullptr;
    SceneObject* faultNote = nullptr;
  };

  explicit NormalRankListLogic(View view, Fetch fetch = {});

  void OnUpdateRankListView(RankType type, RankSortType sort);
  void OnSelectGetOtherUserInfo(int64_t userNumber);

  RankType CurrentRankType() const { return type_; }
  RankSortType CurrentSortType() const { return sort_; }
  // The rows shown now, in order.
  int ShownRowCount() const;
  const std::vector<RankListBoxUI*>& Rows() const { return rows_; }

 private:
  using List = std::optional<std::vector<NetRankData>>;

  void Clear();
  void Show(const std::vector<NetRankData>& list, bool failed);
  RankListBoxUI& RowAt(size_t index);
  List& Cached(RankType type, RankSortType sort);

  View view_;
  Fetch fetch_;
  std::vector<RankListBoxUI*> rows_;
  std::array<std::array<List, 2>, 3> cache_{};
  std::array<std::array<bool, 2>, 3> asked_{};
  std::array<std::array<bool, 2>, 3> failed_{};
  RankType type_ = RankType::NumValues;
  RankSortType sort_ = RankSortType::NumValues;
};

}  // namespace morvane

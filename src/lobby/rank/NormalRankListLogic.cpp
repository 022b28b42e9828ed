/*
 * Shows one ranking at a time, from a cache that is filled by the first request for each pair of
 * ranking and sort. OnUpdateRankListView clears the view, then either shows the cached list or
 * puts up the waiting note and fetches. The reply is stored under the pair it was asked for and
 * goes to Show only if that pair is still chosen. Selecting an entry asks the server for that
 * player and passes the answer to the dialog registered in LobbyPages.
 */
#include "lobby/rank/NormalRankListLogic.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "lobby/pages/LobbyPages.h"
#include "lobby/rank/RankListBoxUI.h"
#include "net/client/NetClientLogic.h"

namespace morvane {
namespace {

struct RankTexts {
  const char* title;
  const char* value;
};

// Indexed by the value of RankType, so the entries must stay in the order of that enum.
constexpr std::array<RankTexts, 3> kRankTexts{{
    {"rank/acckillmonster/title", "rank/acckillmonster/value"},
    {"rank/maxkillmonster/title", "rank/maxkillmonster/value"},
    {"rank/templars/title", "rank/templars/value"},
}};

// Both values index fixed arrays, so each one has to be checked here first. NumValues, which type_
// and sort_ start with, is refused.
bool IsPair(RankType type, RankSortType sort) {
  return type >= RankType::AccEnemyKillCount && type < RankType::NumValues && sort >= RankSortType::Default &&
         sort < RankSortType::NumValues;
}

// Without a net client the reply is never called.
void FetchFromServer(RankType type, RankSortType sort, NormalRankListLogic::Reply reply) {
  if (NetClientLogic* net = AppContext::NetLogic()) net->ExecuteGetNormalRankListAsync(type, sort, std::move(reply));
}

}  // namespace

NormalRankListLogic::NormalRankListLogic(View view, Fetch fetch)
    : view_(std::move(view)), fetch_(fetch ? std::move(fetch) : Fetch(FetchFromServer)) {}

// Does no range check of its own; callers pass a pair that IsPair has accepted.
NormalRankListLogic::List& NormalRankListLogic::Cached(RankType type, RankSortType sort) {
  return cache_[static_cast<size_t>(type)][static_cast<size_t>(sort)];
}

void NormalRankListLogic::OnUpdateRankListView(RankType type, RankSortType sort) {
  if ((type == type_ && sort == sort_) || !IsPair(type, sort)) return;
  type_ = type;
  sort_ = sort;
  const RankTexts& texts = kRankTexts[static_cast<size_t>(type)];
  view_.title.SetText(Tr(texts.title));
  view_.valueTitle.SetText(Tr(texts.value));
  // No row of another ranking may stand under the new title.
  Clear();
  // Refers to an element of a member array, not to a local, so the reply below can still write to
  // it after this method has returned.
  bool& failed = failed_[static_cast<size_t>(type)][static_cast<size_t>(sort)];
  if (const List& list = Cached(type, sort)) return Show(*list, failed);
  if (view_.waitingNote) view_.waitingNote->SetActive(true);
  bool& asked = asked_[static_cast<size_t>(type)][static_cast<size_t>(sort)];
  // Coming back to a list that is still on its way only shows the waiting note again. Going from A
  // to B and back to A before A has answered makes one request for A.
  if (std::exchange(asked, true)) return;
  fetch_(type, sort, Bind(this, [this, type, sort, &failed](const ResultNormalRankList& reply) {
           List& list = Cached(type, sort);
           failed = !reply.IsValid();
           // A failed list is kept as an empty one, so the cache counts as filled and the list is
           // not asked for again; failed_ tells it apart from a ranking without players.
           list = failed ? std::vector<NetRankData>{} : *reply.Rank;
           if (type == type_ && sort == sort_) Show(*list, failed);
         }));
}

// Rows are hidden, not destroyed, so that RowAt can use them again for the next list.
void NormalRankListLogic::Clear() {
  for (RankListBoxUI* row : rows_) row->Object().SetActive(false);
  for (TopRankListBoxUI* box : view_.topBoxes) box->Object().SetActive(false);
  for (SceneObject* note : {view_.emptyNote, view_.waitingNote, view_.faultNote}) {
    if (note) note->SetActive(false);
  }
}

void NormalRankListLogic::Show(const std::vector<NetRankData>& list, bool failed) {
  // Also takes down the waiting note when a reply arrives.
  Clear();
  const bool top = sort_ == RankSortType::Default;
  view_.topView.SetActive(top && !list.empty());
  // Without its own fault note, a list that did not come shows as an empty one.
  SceneObject* note = failed && view_.faultNote ? view_.faultNote : view_.emptyNote;
  if (note) note->SetActive(list.empty());
  const NetClientLogic* net = AppContext::NetLogic();
  const std::string own = net ? net->UserNickname() : std::string();
  const RankSelectAction select = [this](int64_t user) { OnSelectGetOtherUserInfo(user); };
  // `next` walks the list and `rowIndex` the rows. With three top boxes, a default list of ten
  // puts entries 0 to 2 in the boxes and entries 3 to 9 in rows 0 to 6; the other sort puts all
  // ten in rows.
  size_t next = 0;
  size_t rowIndex = 0;
  for (; top && next < list.size() && next < view_.topBoxes.size(); ++next) {
    view_.topBoxes[next]->Object().SetActive(true);
    view_.topBoxes[next]->UpdateView(list[next], select);
  }
  for (; next < list.size(); ++next) {
    RankListBoxUI& row = RowAt(rowIndex++);
    row.Object().SetActive(true);
    // The player's own row is found by name. An empty own name marks no row.
    row.UpdateView(list[next], !own.empty() && RankedName(list[next]) == own, select);
  }
}

// Makes rows only up to the index asked for, so the number of rows grows to the longest list shown
// so far.
RankListBoxUI& NormalRankListLogic::RowAt(size_t index) {
  while (rows_.size() <= index) rows_.push_back(&view_.makeRow());
  return *rows_[index];
}

int NormalRankListLogic::ShownRowCount() const {
  int count = 0;
  for (const RankListBoxUI* row : rows_) count += row->Object().IsActive() ? 1 : 0;
  return count;
}

void NormalRankListLogic::OnSelectGetOtherUserInfo(int64_t userNumber) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net) return;
  net->ExecuteGetOtherUserInfoAsync(userNumber, Bind(this, [userNumber](const NetFightOtherUserInfo* info) {
                                      // The dialog is looked up when the reply arrives, not when
                                      // the player was selected.
                                      const auto& show = Engine::Current().Service<LobbyPages>().showOtherPlayer;
                                      if (!info || !show) return;
                                      // The reply is const, so the default name for a player
                                      // without a nickname goes into a copy.
                                      NetFightOtherUserInfo named = *info;
                                      NameOtherUser(named, userNumber);
                                      show(named);
                                    }));
}

}  // namespace morvane

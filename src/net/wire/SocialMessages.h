// The messages about mail, coupons, the nickname, the ranking and other players.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "frame/json/JsonMembers.h"
#include "frame/util/DateTime.h"
#include "net/wire/ItemData.h"

namespace morvane {

struct QueryGetUserMail {
  bool All = false;

  void Members(JsonMembers& m) { m("all", All); }
};

// UniqNumber travels as "num", the same key that QueryConfirmMail and ResultConfirmMail use for
// their mail number.
struct NetUserMailBoxInfo {
  int64_t UniqNumber = 0;
  DateTime ExpiredTime{};
  std::string Message{};
  std::optional<QORRewardInfo> RewardInfo{};

  void Members(JsonMembers& m) {
    m("num", UniqNumber);
    m("time", ExpiredTime);
    m("msg", Message);
    m("rwd", RewardInfo);
  }
};

struct ResultGetUserMail : ISyncResult {
  // The optional keeps a reply that holds no list apart from one that holds an empty list.
  std::optional<std::vector<NetUserMailBoxInfo>> MailBoxList{};

  void Members(JsonMembers& m) {
    m("mail", MailBoxList);
    // This struct's Members hides the one it inherits, so the base has to be called by name.
    // Without the call "error" would not be bound, ErrorNum would stay at 0 and IsAccepted() would
    // be false for each reply.
    ISyncResult::Members(m);
  }
};

struct QueryConfirmMail {
  int64_t UniqueNumber = 0;

  void Members(JsonMembers& m) { m("num", UniqueNumber); }
};

struct ResultConfirmMail : SyncPossessionsResult {
  int64_t UniqueNumber = 0;
  std::vector<NetUserItemInfo> items{};

  void Members(JsonMembers& m) {
    m("num", UniqueNumber);
    m("item", items);
    // This one call covers both "error" and "possessions", because SyncPossessionsResult passes on
    // to its two bases. A further call to ISyncResult::Members would bind "error" twice.
    SyncPossessionsResult::Members(m);
  }
};

struct QueryGetCountMailBox {
  int PreKeepCount = 0;

  void Members(JsonMembers& m) { m("pre", PreKeepCount); }
};

struct ResultGetMailBoxCount : ISyncResult {
  int MailCount = 0;

  void Members(JsonMembers& m) {
    m("count", MailCount);
    ISyncResult::Members(m);
  }
};

struct QueryUserNicknameUpdate {
  std::string NickName{};

  void Members(JsonMembers& m) { m("name", NickName); }
};

struct ResultUserNicknameUpdate : ISyncResult {
  // Separate from the inherited ErrorNum. IsAccepted() looks at ErrorNum alone, so an accepted
  // reply can still hold any value here and both have to be looked at.
  int Result = 0;
  std::string NickName{};

  void Members(JsonMembers& m) {
    m("result", Result);
    m("name", NickName);
    ISyncResult::Members(m);
  }
};

struct QueryUseCoupon {
  std::string CouponId{};

  void Members(JsonMembers& m) { m("coupon", CouponId); }
};

struct ResultUseCoupon : ISyncResult {
  // As with the nickname reply, IsAccepted() does not take this number into account.
  int Result = 0;

  void Members(JsonMembers& m) {
    m("result", Result);
    ISyncResult::Members(m);
  }
};

struct QueryFightOtherUserInfo {
  int64_t GameUserNum = 0;

  void Members(JsonMembers& m) { m("usernum", GameUserNum); }
};

// `Relic` is keyed by deck slot.
struct NetFightOtherUserInfo {
  std::string NickName{};
  int HeroId = 0;
  int HeroLevel = 0;
  int TemplarsLevel = 0;
  std::vector<NetUserNineStoneShortInfo> NineStone{};
  std::map<int, NetUserRelicShortInfo> Relic{};

  void Members(JsonMembers& m) {
    m("name", NickName);
    m("hero", HeroId);
    m("heroLv", HeroLevel);
    m("templarslv", TemplarsLevel);
    m("stone", NineStone);
    m("relic", Relic);
  }
};

struct ResultFightOtherUserInfo : ISyncResult {
  NetFightOtherUserInfo ExtraUserInfo{};

  void Members(JsonMembers& m) {
    m("user", ExtraUserInfo);
    ISyncResult::Members(m);
  }
};

// The keys are crossed on the wire: the rank type travels as "sort" and the sort type as "type".
struct QueryNormalRankList {
  int TypeVal = 0;
  int SortTypeVal = 0;
  int BeginIndex = 0;

  // A TypeVal of 2 reads as RankType::TemplarsPoint. The cast checks no range, so a number beyond
  // the enumerators comes through unchanged.
  RankType Type() const { return static_cast<RankType>(TypeVal); }
  RankSortType SortType() const { return static_cast<RankSortType>(SortTypeVal); }
  void Members(JsonMembers& m) {
    // With TypeVal 1 (MaxEnemyKillCount), SortTypeVal 0 (Default) and BeginIndex 50, the members
    // are "sort" 1, "type" 0 and "begin" 50. Swapping the two keys to match the field names would
    // ask for a different list.
    m("sort", TypeVal);
    m("type", SortTypeVal);
    m("begin", BeginIndex);
  }
};

struct NetRankData {
  int Rank = 0;
  int64_t UserNumber = 0;
  std::string NickName{};
  int64_t CountValue = 0;
  int SelectedHeroId = 0;

  void Members(JsonMembers& m) {
    m("rank", Rank);
    m("usernum", UserNumber);
    m("name", NickName);
    m("value", CountValue);
    m("hero", SelectedHeroId);
  }
};

struct ResultNormalRankList : ISyncResult {
  // The whole list goes under "rank", and each entry has a "rank" of its own one level down for
  // its position.
  std::optional<std::vector<NetRankData>> Rank{};

  // An accepted code alone is not enough, as the list may be absent. An empty list counts as
  // valid, so callers still have to handle zero entries. Check this before reading through Rank.
  bool IsValid() const { return IsAccepted() && Rank.has_value(); }
  void Members(JsonMembers& m) {
    m("rank", Rank);
    ISyncResult::Members(m);
  }
};

}  // namespace morvane

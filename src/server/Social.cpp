// Mail, coupons, the nickname, the ranking and other players' public information.
#include <algorithm>
#include <cctype>

#include "engine/base/Files.h"
#include "engine/base/Utf8.h"
#include "server/Coupons.h"
#include "server/Routes.h"

namespace morvane::server {
namespace {

// Both bounds are inclusive and are compared with Utf8Length, not with the size in bytes.
constexpr size_t kNicknameMinLength = 2;
constexpr size_t kNicknameMaxLength = 12;
constexpr int kRankPageSize = 50;
constexpr int kRankAboveMe = kRankPageSize / 2;

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // The lambda takes unsigned char because tolower is undefined for the negative values a plain
  // char can hold.
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

void GetMail(Player& player, const QueryGetUserMail& /*query*/, ResultGetUserMail& result) {
  std::vector<NetUserMailBoxInfo> mails = Values(player.Mail);
  // Only the local copy is turned round, so the last entries come first in the reply while
  // player.Mail keeps its order.
  std::ranges::reverse(mails);
  result.MailBoxList = std::move(mails);
}

void ConfirmMail(Player& player, const QueryConfirmMail& query, ResultConfirmMail& result) {
  const NetUserMailBoxInfo& mail = Need(Find(player.Mail, query.UniqueNumber));
  // The reward goes out before the erase because `mail` refers to the very entry that the erase
  // destroys. Mail without a reward is simply removed.
  if (mail.RewardInfo) player.Give(*mail.RewardInfo);
  player.Mail.erase(query.UniqueNumber);
  result.UniqueNumber = query.UniqueNumber;
  result.items = player.ChangedItems();
}

void CountMail(Player& player, const QueryGetCountMailBox& /*query*/, ResultGetMailBoxCount& result) {
  result.MailCount = static_cast<int>(player.Mail.size());
}

bool IsAcceptableName(std::string_view name) {
  size_t position = 0;
  while (position < name.size()) {
    // DecodeUtf8 moves `position` on, which is what ends the loop. An empty name skips the loop
    // and is refused by the length check below.
    const char32_t character = DecodeUtf8(name, position);
    // Letters of any script and digits; no blanks, controls or marks that could hide a name inside another.
    const bool plain = character < 0x80 ? std::isalnum(static_cast<int>(character)) != 0 || character == '_'
                                        : character >= 0xA0 && character != 0xFFFD;
    if (!plain) return false;
  }
  const size_t length = Utf8Length(name);
  return length >= kNicknameMinLength && length <= kNicknameMaxLength;
}

void ModifyName(Player& player, const QueryUserNicknameUpdate& query, ResultUserNicknameUpdate& result) {
  // A refusal answers with the name the player has now; only the success path at the end
  // overwrites it.
  result.NickName = player.NickName;
  // A name can be set here only while it is still empty, so a second change is refused as invalid.
  if (!player.NickName.empty() || !IsAcceptableName(query.NickName)) {
    result.Result = static_cast<int>(MODIFY_NICKNAME_RESULT::INVAILD);
    return;
  }
  // The player's own row is left out of the count. NOCASE makes "Anna" collide with "anna", but it
  // folds ASCII letters only.
  const auto taken = Need(player.Server)
                         .Db.QueryValue("SELECT COUNT(*) FROM accounts WHERE nickname = ? COLLATE NOCASE AND user != ?",
                                        {query.NickName, player.UserNumber});
  if (taken && AsInt(*taken) > 0) {
    result.Result = static_cast<int>(MODIFY_NICKNAME_RESULT::DUPLICATED);
    return;
  }
  player.NickName = query.NickName;
  result.NickName = query.NickName;
  result.Result = static_cast<int>(MODIFY_NICKNAME_RESULT::VAILD);
}

void UseCoupon(Player& player, const QueryUseCoupon& query, ResultUseCoupon& result) {
  const Coupon* coupon = Need(player.Server).Coupons.Find(query.CouponId);
  COUPON_USE_RESULT outcome = COUPON_USE_RESULT::SUCCESS;
  if (!coupon) {
    outcome = COUPON_USE_RESULT::INVAILD;
  } else if (const std::string* used = Find(player.Coupons, coupon->Group)) {
    // player.Coupons holds one code per group. With code A stored for group 3, A again is a
    // duplicate, while B of group 3 is refused because the group is used up. This comes before the
    // expiry check, so a used coupon is reported as used even when it has expired.
    outcome = *used == coupon->Code ? COUPON_USE_RESULT::DUPLICATED : COUPON_USE_RESULT::ALREADY_GROUP_NUM;
  } else if (coupon->Until != DateTime() && coupon->Until <= player.Now) {
    // A default Until means no end date; otherwise the coupon stops working at the very moment Now
    // reaches Until.
    outcome = COUPON_USE_RESULT::NOT_USE;
  } else {
    // The code is stored as the coupon list spells it, not as the player typed it, so the
    // comparison above holds whatever case is typed next time.
    player.Coupons[coupon->Group] = coupon->Code;
    player.SendMail(coupon->Message, coupon->Reward);
  }
  result.Result = static_cast<int>(outcome);
}

void RankList(Player& player, const QueryNormalRankList& query, ResultNormalRankList& result) {
  static constexpr std::string_view kColumns[] = {"acc_kills", "max_kills", "templar_points"};
  // TypeVal picks an array element below, so its range has to be checked first. A column name
  // cannot be bound as an SQL parameter, and this keeps the pasted text to the three names above.
  Require(query.TypeVal >= 0 && query.TypeVal < static_cast<int>(std::size(kColumns)));
  Require(query.BeginIndex >= 0 && query.SortTypeVal >= 0 &&
          query.SortTypeVal < static_cast<int>(RankSortType::NumValues));
  Database& db = Need(player.Server).Db;
  const std::string column(kColumns[query.TypeVal]);
  // Ties go to the older account.
  const std::string order = " ORDER BY " + column + " DESC, user ASC";
  int64_t first = query.BeginIndex;
  if (query.SortType() == RankSortType::MyRankCenter) {
    const auto mine = db.QueryValue("SELECT " + column + " FROM accounts WHERE user = ?", {player.UserNumber});
    const int64_t value = mine ? AsInt(*mine) : 0;
    // Counts exactly the rows that the sort order puts before the player: higher values, and equal
    // values of older accounts. The two conditions must change together with `order`.
    const auto above =
        db.QueryValue("SELECT COUNT(*) FROM accounts WHERE " + column + " > ? OR (" + column + " = ? AND user < ?)",
                      {value, value, player.UserNumber});
    // With 40 players above, the page starts at offset 15 and shows ranks 16 to 65, the player
    // being 41st. With 10 above, the difference is negative and the page starts at the top.
    first = std::max<int64_t>(0, AsInt(above.value_or(SqlValue{})) - kRankAboveMe);
  }
  const auto rows = db.Query("SELECT user, nickname, " + column + ", hero FROM accounts" + order + " LIMIT ? OFFSET ?",
                             {int64_t{kRankPageSize}, first});
  std::vector<NetRankData> ranks;
  ranks.reserve(rows.size());
  for (const auto& row : rows) {
    // ranks.size() is still the index of this row, so offset 15 gives ranks 16, 17 and so on. Tied
    // players therefore get different ranks.
    ranks.push_back({.Rank = static_cast<int>(first + static_cast<int64_t>(ranks.size()) + 1),
                     .UserNumber = AsInt(row[0]),
                     .NickName = AsText(row[1]),
                     .CountValue = AsInt(row[2]),
                     .SelectedHeroId = static_cast<int>(AsInt(row[3]))});
  }
  result.Rank = std::move(ranks);
}

void OtherUser(Player& player, const QueryFightOtherUserInfo& query, ResultFightOtherUserInfo& result) {
  // The other account is loaded into a temporary state; the asking player only supplies the
  // server.
  PlayerState other;
  LoadPlayer(Need(player.Server), query.GameUserNum, other);
  NetFightOtherUserInfo& info = result.ExtraUserInfo;
  info.NickName = other.NickName;
  info.HeroId = other.SelectedHero;
  if (const NetUserHeroCharInfo* hero = Find(other.Heroes, other.SelectedHero)) info.HeroLevel = hero->Level;
  info.TemplarsLevel = other.Templar.Level;
  for (const auto& [symbol, number] : other.StoneDeck) {
    if (const NetUserNineStoneItem* stone = Find(other.Stones, number)) {
      info.NineStone.push_back({.ItemNumber = number, .Level = stone->Level, .GradeLevel = stone->GradeLevel});
    }
  }
  // Every open slot, an empty one with item number 0; a locked slot is left out.
  for (size_t slot = 0; slot < other.RelicDeck.size(); ++slot) {
    const int number = other.RelicDeck[slot];
    if (number < 0) continue;
    // The slot is taken before the relic is looked up, so a number that matches no relic still
    // shows as an empty slot.
    NetUserRelicShortInfo& shown = info.Relic[static_cast<int>(slot)];
    if (const NetUserRelicItem* relic = Find(other.Relics, number)) {
      shown = {.ItemNumber = relic->ItemNumber, .GradeLevel = relic->GradeLevel};
    }
  }
}

// The shape of the coupon file: an object whose "coupons" member is the list.
struct CouponList {
  std::vector<Coupon> coupons;
  void Members(JsonMembers& m) { m("coupons", coupons); }
};

}  // namespace

void CouponBook::Load(const std::string& path) {
  const std::optional<std::string> text = ReadWholeFile(path);
  if (!text) throw std::runtime_error("cannot read the coupons in " + path);
  CouponList list;
  try {
    // Parsing fills a local list, so text that cannot be read or parsed throws while coupons_ is
    // still untouched.
    JsonReader::ReadFromString(*text, list, BindingFlags::Public);
  } catch (const JsonError& error) {
    throw std::runtime_error("the coupons in " + path + " are not readable: " + error.what());
  }
  coupons_.clear();
  for (Coupon& coupon : list.coupons) {
    if (coupon.Code.empty() || coupon.Group <= 0)
      throw std::runtime_error("a coupon in " + path + " lacks its code or group");
    // Keys are lower case, so "SPRING" and "spring" are one coupon and the later entry replaces
    // the earlier.
    coupons_[Lowered(coupon.Code)] = std::move(coupon);
  }
}

// The pointer leads into coupons_ and must not be kept across a Load, which clears it. An unknown
// code gives null.
const Coupon* CouponBook::Find(std::string_view code) const {
  const auto found = coupons_.find(Lowered(code));
  return found == coupons_.end() ? nullptr : &found->second;
}

// The handlers are local to this file, so one that is not added here cannot be reached by a
// request.
void AddSocialRoutes(Routes& routes) {
  routes.Add(Api::kUpdateUserMailBox, &GetMail);
  routes.Add(Api::kConfirmMailBox, &ConfirmMail);
  routes.Add(Api::kUserMailBoxCount, &CountMail);
  routes.Add(Api::kModifyUserNickName, &ModifyName);
  routes.Add(Api::kUseCoupon, &UseCoupon);
  routes.Add(Api::kGetNormalFightRank, &RankList);
  routes.Add(Api::kTryGetOtherUserInfo, &OtherUser);
}

}  // namespace morvane::server

// The enumerations whose numbers travel in the game-server protocol. Their values are fixed by the server.
#pragma once

#include <span>

#include "frame/json/JsonMembers.h"

namespace morvane {

// Numbered from 0 without gaps, so an entry put in the middle would shift those after it.
// ISyncResult's default of 0 is INVAILD, and only VAILD, 1, makes a reply accepted.
enum class NetTransfeErrorCode {
  INVAILD,
  VAILD,
  SERVER_MAINTENANCE,
  FIGHT_SIGIN_ERROR,
  NOT_ENOUGH_COST_PRICE,
  NUM_VALUES
};

// Shares 0 and 1 with NetTransfeErrorCode but not the rest: 2 is NOT_MATCH_CONFIG_HASH here and
// SERVER_MAINTENANCE there. A number must be cast to the enumeration of its own message.
enum class PRE_LOGIN_RESULT {
  INVAILD,
  VAILD,
  NOT_MATCH_CONFIG_HASH,
  EMPTY_USER,
  NOT_MATCH_PASSWORD,
  BAN_USER,
  NUM_VALUES
};

enum class SHOP_BUY_ITEM_ERROR_CODE {
  INVAILD,
  PURCHASE_COUNT,
  NOT_ENOUGH_PRICE,
  ERROR_ALREADY_PAYLOAD,
  ERROR_NOT_FIND_PAYLOAD,
  ERROR_VERIFYAPPLE_RECEIPT,
  ERROR_GOOGLE_VERIFYAPPLE_RECEIPT,
  ERROR_APPLE_VERIFYAPPLE_RECEIPT,
  ERROR_PRODUCT_NOT_MATCH_SERVER,
  ERROR_UNKNOWN,
  USER_CANCELLED,
  PURCHASING_UNAVAILABLE,
  ERROR_IAP,
  // The numbering jumps here from 12, ERROR_IAP, to 2043, so VAILD is not 1 as in the neighbouring
  // enumerations. NUM_VALUES becomes 2049, which is no count of the entries and no sensible array
  // size.
  VAILD = 2043,
  SUCCESS_PAYLOAD = 2047,
  SUCCESS = 2048,
  NUM_VALUES
};

enum class SHOP_BUY_ITEM_RESTORE_ERROR_CODE { INVAILD, VAILD, SUCCESS, ALREADY_PURCHASE_COMPLETED, NUM_VALUES };
// SUCCESS is 5 here, 2 in the restore codes above and 2048 in the purchase codes, so successes
// cannot be compared across them as plain numbers.
enum class COUPON_USE_RESULT { INVAILD, VAILD, DUPLICATED, ALREADY_GROUP_NUM, NOT_USE, SUCCESS, NUM_VALUES };
enum class MODIFY_NICKNAME_RESULT { INVAILD, VAILD, DUPLICATED, NUM_VALUES };
enum class UserDeviceType { Unknown, Ios, Android, Dev };
enum class UserLoginType { None, Guest, Facebook, Google, NumValues };
enum class BossDungeonClearType { NoneClear, GradeRank1, GradeRank2, GradeRank3, NumValues };
enum class RankType { AccEnemyKillCount, MaxEnemyKillCount, TemplarsPoint, NumValues };
enum class RankSortType { Default, MyRankCenter, NumValues };
enum class EOperationStatus { Unknown, Maintenance, Operation };
enum class MultiPurposePoint { JewelRelcGacha, TemplarsCoin, BossDungeonEnterCoin, NumValues };

// The unnamed parameter only selects the overload by its type; its value is not used.
inline std::span<const JsonEnumName> JsonEnumNames(UserLoginType) {
  // Static because the returned span merely points at the array, which has to outlive the call.
  // NumValues has no entry.
  static constexpr JsonEnumName kNames[] = {{UserLoginType::None, "None", "none"},
                                            {UserLoginType::Guest, "Guest", "guest"},
                                            {UserLoginType::Facebook, "Facebook", "facebook"},
                                            {UserLoginType::Google, "Google", "google"}};
  return kNames;
}

inline std::span<const JsonEnumName> JsonEnumNames(BossDungeonClearType) {
  // The second text is not just the first in lower case: GradeRank1 pairs with "grade1".
  static constexpr JsonEnumName kNames[] = {{BossDungeonClearType::NoneClear, "NoneClear", "none"},
                                            {BossDungeonClearType::GradeRank1, "GradeRank1", "grade1"},
                                            {BossDungeonClearType::GradeRank2, "GradeRank2", "grade2"},
                                            {BossDungeonClearType::GradeRank3, "GradeRank3", "grade3"}};
  return kNames;
}

}  // namespace morvane

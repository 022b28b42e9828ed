// The coupons that players can redeem, read from a data file at start. Each coupon belongs to a group, and a player
// may redeem one code of each group; its reward arrives as a mail.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "config/enums/QORRewardInfo.h"
#include "frame/util/DateTime.h"

namespace morvane::server {

struct Coupon {
  std::string Code;
  int Group = 0;
  std::string Message;
  QORRewardInfo Reward;
  // Never, for a coupon without a limit.
  DateTime Until;

  void Members(JsonMembers& m) {
    m("code", Code);
    m("group", Group);
    m("message", Message);
    m("reward", Reward);
    m("until", Until);
  }
};

class CouponBook {
 public:
  // Throws std::runtime_error for a file that is not a coupon list.
  void Load(const std::string& path);
  // Codes are matched without regard to case.
  const Coupon* Find(std::string_view code) const;

 private:
  std::map<std::string, Coupon> coupons_;
};

}  // namespace morvane::server

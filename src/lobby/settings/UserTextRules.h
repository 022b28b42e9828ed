// The rules for what a player types: coupon codes and nicknames. Both are outside text, checked here before any
// request, and shown verbatim wherever they appear.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// The code to send for an entry of the form XXXX-XXXX-XXXX or XXXXXXXXXXXX, upper-cased and without hyphens, where
// each X is a letter of any script, a digit or an underscore; nothing for any other entry.
std::optional<std::string> ParseCouponCode(std::string_view entry);

// A nickname is at least two characters of ASCII letters, digits and Hangul syllables, and not of the default form
// (the default prefix followed by digits, in any case).
bool IsAcceptableNickname(std::string_view name);

}  // namespace morvane

// What the server believes of statements that come through a client but were made by somebody else: the store's
// purchase data and an outside sign-in's identity assertion. Each is believed only with a valid signature of the key
// that the server's options name, and nothing is believed without one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/util/DateTime.h"
#include "net/wire/AccountMessages.h"
#include "net/wire/ShopMessages.h"
#include "server/GameServer.h"

namespace morvane::server {

// The purchase data of a receipt that the store signed.
std::optional<StorePurchaseData> VerifiedPurchase(const GameOptions& options, const GooglePurchasePayLoad& receipt);

// The outside user identifier that an assertion vouches for: signed by the issuer of that kind of sign-in, made by it
// for its audience, and not expired at `now`.
std::optional<std::string> VerifiedIdentity(const GameOptions& options, UserLoginType type, std::string_view assertion,
                                            DateTime now);

}  // namespace morvane::server

// What the shop tells the player after a purchase, by the shop's result code: a translated text, or the common error
// text with the code for a code it does not know.
#pragma once

#include <string>

#include "net/wire/WireEnums.h"

namespace morvane {

std::string ShopBuyResultText(SHOP_BUY_ITEM_ERROR_CODE code);

}  // namespace morvane

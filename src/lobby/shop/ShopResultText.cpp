/*
 * Turns a purchase result code into a translated text by a plain switch that keeps no state.
 */
#include "lobby/shop/ShopResultText.h"

#include "frame/data/Translations.h"

namespace morvane {

std::string ShopBuyResultText(SHOP_BUY_ITEM_ERROR_CODE code) {
  using enum SHOP_BUY_ITEM_ERROR_CODE;
  switch (code) {
    case INVAILD: return Tr("message/buyitem/invaild");
    case PURCHASE_COUNT: return Tr("message/buyitem/purchase count");
    case NOT_ENOUGH_PRICE: return Tr("message/buyitem/not exough price");
    case USER_CANCELLED: return Tr("message/buyitem/user cancelled");
    case PURCHASING_UNAVAILABLE: return Tr("message/buyitem/purchasing unavailable");
    case SUCCESS: return Tr("message/buyitem/susscess");
    // A scoped enum does not turn into a number by itself, so the cast supplies the number for the
    // text.
    default: return Tr("message/error/common", static_cast<int>(code));
  }
}

}  // namespace morvane

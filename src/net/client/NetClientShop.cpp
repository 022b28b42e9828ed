// The operations of the shop, the store purchases, the mail box and the player's own account.
#include "config/GameData.h"
#include "config/Records.h"
#include "frame/time/TimeManager.h"
#include "net/client/NetClientLogic.h"
#include "net/client/Operation.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/wire/PurchaseReceipts.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// Every purchase names the device kind that the store receipts come from.
constexpr int kPurchaseDevice = static_cast<int>(UserDeviceType::Android);

// A null answer covers both a missing configuration and an id that it does not know, so a caller
// needs only one check before it refuses the product.
const ShopItemConfig* FindProduct(int product) {
  const GameData* config = GameData::Current();
  return config ? config->GetShopProduct(product) : nullptr;
}

}  // namespace

// The shop.

IUserShopBuyItemInfo* NetClientLogic::GetShopProduct(int product) const {
  return db_->ShopProductManagement().FindBuyItemInfo(product);
}

// Run calls the lambda only with an accepted and whole reply, so the lists are used here without a
// check. A refused reply changes nothing, and the callback gets false.
Dispatch NetClientLogic::ExecuteUpdateShopPageDataAsync(Done callback) {
  return Run(&IDataSyncProvider::ExecuteUpdateShopPageData, QueryTryUpdateShopPageData{}, std::move(callback),
             [this](const ResultTryUpdateShopPageData& result) {
               db_->ShopProductManagement().OnUpdateBuyItemInfo(result.ShopProducts);
               UserGachaInfo& gacha = db_->GachaInfo();
               gacha.UpdateGachaInfo(result.RelicGoldGacha);
               gacha.UpdateGachaInfo(result.RelicJewelGacha);
               gacha.UpdateTodayRelicGachaInfo(result.TodayRelic);
               gacha.UpdateTodayStoneGachaInfo(result.TodayStone);
               // Fired after the gacha updates, so that a listener reading the gacha state finds
               // today's values already in place.
               Fire(EventType::UpdateTodayGachaInfo);
               // Counts applied replies only; a failed request leaves the number as it was.
               ++updateShopDataCount_;
               return true;
             });
}

// Cash goods are refused before anything is sent, because they go through
// ExecuteBeginPurchaseAsync and ExecuteProcessPurchaseAsync with a store receipt. On that path the
// callback has already run when Answered is returned.
Dispatch NetClientLogic::ExecuteShopBuyItemNonCashAsync(const ShopItemConfig& product,
                                                        Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) {
  if (product.PriceUnit == PossessionType::Cash) {
    if (callback) callback(SHOP_BUY_ITEM_ERROR_CODE::INVAILD);
    return Dispatch::Answered;
  }
  // The reply comes after this call has returned, when the caller's product may be gone, so the
  // lambda keeps the id and not the reference.
  const int productId = product.ProductId;
  return Send(&IDataSyncProvider::ExecuteBuyShopItem, QueryTryBuyShopItemNoCash{productId},
              [this, productId, callback = std::move(callback)](const ResultTryBuyShopItemNoCash* result) {
                // Checked before the first write: a reply whose items fail KnownItems is treated
                // like no reply, so possessions and points are not changed without the items that
                // belong to them.
                if (!result || !KnownItems(result->Items)) {
                  if (callback) callback(SHOP_BUY_ITEM_ERROR_CODE::INVAILD);
                  return;
                }
                MarkPossessions(result->Possessions);
                if (db_->MultiPoints().OnUpdatePoint(result->Points.Points))
                  events_.OnNeedUpdate(EventType::UpdateMultiPoint);
                // An absent count leaves the stored one alone. A present one is the new total and
                // not a step: with 2 stored and 3 in the reply, 3 is passed on.
                if (result->PurchaseCount) {
                  db_->ShopProductManagement().OnUpdateBuyItemInfo(
                      {.ProductId = productId, .BuyCount = *result->PurchaseCount});
                }
                // The items come last among the changes, and the notification follows them, so
                // possessions, points and the purchase count are already updated when it goes out.
                db_->UpdateItemCountFromList(result->Items, &events_);
                OnFireEventNotify();
                if (callback) callback(static_cast<SHOP_BUY_ITEM_ERROR_CODE>(result->Result));
              });
}

// The counterpart of the non-cash purchase: only products priced in cash get a payload from the
// server. An unknown or non-cash product is answered at once with a value-initialised result, and
// nothing is sent.
Dispatch NetClientLogic::ExecuteBeginPurchaseAsync(int product, Callback<const ClinetResultPurchasePayload&> callback) {
  const ShopItemConfig* config = FindProduct(product);
  if (!config || config->PriceUnit != PossessionType::Cash) {
    if (callback) callback(ClinetResultPurchasePayload{});
    return Dispatch::Answered;
  }
  return Send(&IDataSyncProvider::ExecuteBeginPurchase, QueryPurchasePayload{kPurchaseDevice, product},
              [callback = std::move(callback)](const ResultPurchasePayload* result) {
                // This default is also the answer when no usable reply came. The callback receives
                // a reference to this local, so it must copy whatever it wants to keep.
                ClinetResultPurchasePayload answer{};
                if (result) answer = {static_cast<SHOP_BUY_ITEM_ERROR_CODE>(result->Result), result->Payload};
                if (callback) callback(answer);
              });
}

// Reports a paid purchase to the server and applies what it grants. Both receipts are read before
// the method returns and are not kept, so the caller may release them afterwards. Either may be
// null, which leaves its field of the query unset. An unknown product gives INVAILD without a
// request, while a missing or refused reply gives ERROR_UNKNOWN.
Dispatch NetClientLogic::ExecuteProcessPurchaseAsync(int product, std::string devPayload,
                                                     const ApplePurchaseReceipt* apple,
                                                     const GooglePurchaseReceipt* google,
                                                     Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) {
  if (!FindProduct(product)) {
    if (callback) callback(SHOP_BUY_ITEM_ERROR_CODE::INVAILD);
    return Dispatch::Answered;
  }
  QueryProcessPurchase query{.DeviceType = kPurchaseDevice, .Product = product, .Payload = std::move(devPayload)};
  if (google) query.Google = google->SelectPayLoad();
  if (apple) query.Apple = apple->SelectPayLoad();
  return Send(&IDataSyncProvider::ExecuteProcessPurchase, query,
              [this, product, callback = std::move(callback)](const ResultProcessPurchase* result) {
                if (!result || !KnownItems(result->Items)) {
                  if (callback) callback(SHOP_BUY_ITEM_ERROR_CODE::ERROR_UNKNOWN);
                  return;
                }
                const auto code = static_cast<SHOP_BUY_ITEM_ERROR_CODE>(result->Result);
                // Any other code reaches the callback with the player's state untouched.
                if (code == SHOP_BUY_ITEM_ERROR_CODE::SUCCESS) {
                  MarkPossessions(result->Possessions);
                  if (db_->MultiPoints().OnUpdatePoint(result->Points.Points)) Fire(EventType::UpdateMultiPoint);
                  if (result->PurchaseCount) {
                    db_->ShopProductManagement().OnUpdateBuyItemInfo(
                        {.ProductId = product, .BuyCount = *result->PurchaseCount});
                  }
                  db_->UpdateItemCountFromList(result->Items, &events_);
                  OnFireEventNotify();
                }
                // Called after the changes, so on SUCCESS the callback can read the new counts
                // from the player's data.
                if (callback) callback(code);
              });
}

// Only reports the reason. It changes no local state and does not look the product up, so a
// failure can be reported even for a product that the configuration does not hold.
Dispatch NetClientLogic::ExecuteFailedPurchaseAsync(int product, IAP_EERROR reason,
                                                    Callback<SHOP_BUY_ITEM_ERROR_CODE> callback) {
  return Send(&IDataSyncProvider::ExecuteCancelledPurchase,
              QueryCancelledPurchase{kPurchaseDevice, product, static_cast<int>(reason)},
              [callback = std::move(callback)](const ResultCancelledPurchase* result) {
                if (callback) {
                  callback(result ? static_cast<SHOP_BUY_ITEM_ERROR_CODE>(result->Result)
                                  : SHOP_BUY_ITEM_ERROR_CODE::ERROR_UNKNOWN);
                }
              });
}

Dispatch NetClientLogic::ExecuteTryRestorePurchaseAsync(const GooglePurchaseReceipt& google,
                                                        Callback<SHOP_BUY_ITEM_RESTORE_ERROR_CODE> callback) {
  // Unlike in the purchase calls, the callback is not run for an unknown product; Silent tells the
  // caller not to wait for it.
  if (!FindProduct(google.Product)) return Dispatch::Silent;
  // The payload is taken from the receipt itself, so a restore needs nothing that an earlier
  // ExecuteBeginPurchaseAsync call returned.
  QueryRestorePurchase query{
      .DeviceType = kPurchaseDevice, .Product = google.Product, .Payload = google.DeveloperPayload};
  query.Google = google.SelectPayLoad();
  return Send(
      &IDataSyncProvider::ExecuteRestorePurchase, query,
      [this, product = google.Product, callback = std::move(callback)](const ResotreRestorePurchase* result) {
        // No usable reply becomes INVAILD, so the SUCCESS branch below is entered only with a real
        // reply.
        const auto code = result ? static_cast<SHOP_BUY_ITEM_RESTORE_ERROR_CODE>(result->Result)
                                 : SHOP_BUY_ITEM_RESTORE_ERROR_CODE::INVAILD;
        // The server counts a restored purchase like any other, and its rewards come by mail.
        if (code == SHOP_BUY_ITEM_RESTORE_ERROR_CODE::SUCCESS) {
          // OnUpdateBuyItemInfo takes a total, so the new one is worked out from the stored
          // record: no record gives 0 + 1 = 1, and a stored count of 2 gives 3.
          UserShopProductManagement& products = db_->ShopProductManagement();
          const UserShopBuyItemInfo* bought = products.FindBuyItemInfo(product);
          products.OnUpdateBuyItemInfo({.ProductId = product, .BuyCount = (bought ? bought->PurchaseCount : 0) + 1});
        }
        if (callback) callback(code);
      });
}

// Mail.

bool NetClientLogic::IsNeedOpenMailBox() const { return db_->MailBoxService().IsRecvNewMailBox(); }

// Although the method is const, the action gets each mail box by non-const reference and can
// change it.
void NetClientLogic::ForEachMailBox(const Callback<IUserMailBoxInfo&>& action) const {
  db_->MailBoxService().ForEachMailBox(action);
}

// Has no callback; callers learn of the new count through UpdateMailBoxInfo.
Dispatch NetClientLogic::ExecuteUserMailBoxCountAsyc() {
  return Send(&IDataSyncProvider::ExecuteUserMailBoxCount, QueryGetCountMailBox{0},
              [this](const ResultGetMailBoxCount* result) {
                if (!result) return;
                // Set only on a usable reply, so it holds the time of the last successful count
                // and not of the last attempt.
                updateUserMailCountTime_ = TimeManager::Now();
                db_->MailBoxService().UpdateMailBoxCountFromServer(result->MailCount);
                Fire(EventType::UpdateMailBoxInfo);
              });
}

// A reply without a list is still a success: the stored mail stays as it is, the event fires and
// the callback gets true.
Dispatch NetClientLogic::ExecuteUpdateUserMailBoxAsync(Done callback) {
  return Run(&IDataSyncProvider::ExecuteUpdateUserMailBox, QueryGetUserMail{true}, std::move(callback),
             [this](const ResultGetUserMail& result) {
               if (result.MailBoxList) db_->MailBoxService().UpdateMailInfo(*result.MailBoxList);
               Fire(EventType::UpdateMailBoxInfo);
               return true;
             });
}

// The mail must already be in the local box, or the answer is false and no request goes out. The
// callback can also get false after the server's acceptance, when the reply's items fail
// KnownItems.
Dispatch NetClientLogic::ExecuteConfirmMailBoxAsync(int64_t mailNumber, Done callback) {
  if (!db_->MailBoxService().FindMail(mailNumber)) {
    if (callback) callback(false);
    return Dispatch::Answered;
  }
  return Run(&IDataSyncProvider::ExecuteConfirmMailBox, QueryConfirmMail{mailNumber}, std::move(callback),
             [this](const ResultConfirmMail& result) {
               // Comes before every change, so a refused reply leaves the mail unconfirmed locally
               // and none of its possessions applied.
               if (!KnownItems(result.items)) return false;
               // Kept outside the item check below, so a mail that brings possessions but no items
               // still has them applied.
               FirePossessions(result.Possessions);
               if (!result.items.empty()) {
                 db_->UpdateItemCountFromList(result.items, &events_);
                 OnFireEventNotify();
               }
               // The mail is marked by the number in the reply, not by the one that was asked for,
               // and only after its contents are applied. The event then finds both done.
               db_->MailBoxService().OnConfirmMail(result.UniqueNumber);
               Fire(EventType::UpdateMailBoxInfo);
               return true;
             });
}

// The account.

Dispatch NetClientLogic::ExecuteModifyUserNickNameAsync(std::string name, Callback<MODIFY_NICKNAME_RESULT> callback) {
  // The name can be chosen once: an empty stored name is one not chosen yet.
  if (!db_->UserGameInfo().NickName.empty() || name.empty()) {
    // INVAILD stands for a name already chosen, an empty name and a missing reply alike, so the
    // callback cannot tell these cases apart by the code.
    if (callback) callback(MODIFY_NICKNAME_RESULT::INVAILD);
    return Dispatch::Answered;
  }
  return Send(&IDataSyncProvider::ExecuteModifyUserNickName, QueryUserNicknameUpdate{std::move(name)},
              [this, callback = std::move(callback)](const ResultUserNicknameUpdate* result) {
                if (!result) {
                  if (callback) callback(MODIFY_NICKNAME_RESULT::INVAILD);
                  return;
                }
                const auto code = static_cast<MODIFY_NICKNAME_RESULT>(result->Result);
                // The name stored is the one the server returned, not the one sent. Once it is
                // stored and not empty, the check at the top refuses every further attempt.
                if (code == MODIFY_NICKNAME_RESULT::VAILD) db_->UserGameInfo().UpdateNickName(result->NickName);
                if (callback) callback(code);
              });
}

// The callback runs only when a usable reply arrives. Even after Sent it may stay uncalled, if the
// reply is refused, so a caller must not depend on it to end a waiting state.
Dispatch NetClientLogic::ExecuteUsingCouponAsyc(std::string coupon, Callback<COUPON_USE_RESULT> callback) {
  // Without a reply there is no result to answer with, so a coupon that could not go out stays silent.
  const Dispatch dispatch = Send(&IDataSyncProvider::ExecuteUseCoupon, QueryUseCoupon{std::move(coupon)},
                                 [this, callback = std::move(callback)](const ResultUseCoupon* result) {
                                   if (!result) return;
                                   const auto code = static_cast<COUPON_USE_RESULT>(result->Result);
                                   // The coupon's reward arrives as a mail.
                                   if (code == COUPON_USE_RESULT::SUCCESS)
                                     db_->MailBoxService().UpdateMailBoxCountFromServer(1);
                                   if (callback) callback(code);
                                 });
  // Send answers Answered when it has already called the handler with null. This handler passes
  // nothing on in that case, so Answered would promise a callback that never ran; Silent tells the
  // truth.
  return dispatch == Dispatch::Answered ? Dispatch::Silent : dispatch;
}

// The callback gets null when there is no usable reply. Otherwise the pointer leads into the
// reply, which the callback does not own, so it must copy what it needs later.
Dispatch NetClientLogic::ExecuteGetOtherUserInfoAsync(int64_t userNumber,
                                                      Callback<const NetFightOtherUserInfo*> callback) {
  return Send(&IDataSyncProvider::ExecuteTryGetOtherUserInfo, QueryFightOtherUserInfo{userNumber},
              [callback = std::move(callback)](const ResultFightOtherUserInfo* result) {
                if (callback) callback(result ? &result->ExtraUserInfo : nullptr);
              });
}

}  // namespace morvane

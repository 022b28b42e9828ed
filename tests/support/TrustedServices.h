// Keys for the store and the sign-in services, made once for a test program, a server's options that trust them, and
// receipts and identity assertions signed with them as those services sign theirs.
#pragma once

#include <string>

#include "engine/base/Signature.h"
#include "frame/json/JsonWriter.h"
#include "net/wire/AccountMessages.h"
#include "net/wire/PurchaseReceipts.h"
#include "platform/store/LocalStore.h"
#include "server/GameServer.h"

namespace morvane {

// The store's and the sign-in services' keys, made once for the process; the servers of the tests trust them.
struct TestKeys {
  static const TestKeys& Get() {
    static const TestKeys keys;
    return keys;
  }
  std::string Store = MakeSigningKey();
  std::string Google = MakeSigningKey();
  std::string Facebook = MakeSigningKey();
};

inline constexpr const char* kTestAudience = "morvane-tests";
inline std::string TestIssuer(UserLoginType type) { return type == UserLoginType::Google ? "google-test" : "fb-test"; }

inline server::GameOptions TrustingTestKeys(server::GameOptions options) {
  const TestKeys& keys = TestKeys::Get();
  options.StorePublicKey = PublicKeyOf(keys.Store);
  options.GoogleSignIn = {TestIssuer(UserLoginType::Google), kTestAudience, PublicKeyOf(keys.Google)};
  options.FacebookSignIn = {TestIssuer(UserLoginType::Facebook), kTestAudience, PublicKeyOf(keys.Facebook)};
  return options;
}

// An identity assertion as a sign-in service makes one: "claims.signature".
inline std::string Vouch(const IdentityClaims& claims, const std::string& key) {
  const std::string encoded = EncodeBase64Url(JsonWriter::WriteToString(claims, BindingFlags::Public));
  return encoded + "." + SignText(key, encoded);
}
// A good assertion of the service of `type` for `subject`, for an hour from `now`.
inline std::string Vouch(UserLoginType type, const std::string& subject, DateTime now) {
  const TestKeys& keys = TestKeys::Get();
  return Vouch({.Issuer = TestIssuer(type),
                .Subject = subject,
                .Audience = kTestAudience,
                .ExpiresUnixSeconds = static_cast<int64_t>(now.ToUnixSeconds()) + 3600},
               type == UserLoginType::Google ? keys.Google : keys.Facebook);
}

// A receipt as the store signs it, for the shop product number `product`.
inline GooglePurchasePayLoad SignedReceipt(int product, const std::string& payload, const std::string& token,
                                           const std::string& key = TestKeys::Get().Store) {
  StoreReceipt receipt{.ProductId = "a." + std::to_string(product),
                       .TransactionId = "order-" + token,
                       .PurchaseToken = token,
                       .DeveloperPayload = payload};
  LocalStore::Sign(key, receipt);
  return {.Payload = payload,
          .ProductID = receipt.ProductId,
          .purchaseToken = token,
          .SignedData = receipt.SignedData,
          .Signature = receipt.Signature};
}

// Signs a receipt kept on the device as the store signed it when it sold it.
inline GooglePurchaseReceipt SignedByTheStore(GooglePurchaseReceipt receipt, int product) {
  const GooglePurchasePayLoad google = SignedReceipt(product, receipt.DeveloperPayload, receipt.PurchaseToken);
  receipt.SignedData = google.SignedData;
  receipt.Signature = google.Signature;
  return receipt;
}

}  // namespace morvane

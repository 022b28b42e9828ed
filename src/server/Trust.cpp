/*
 * Turns store receipts and sign-in assertions into data the server can act on, or into nullopt
 * when a check fails. Both paths verify the signature over the text as received before ReadSigned
 * parses any of it. The caller is not told which check refused.
 */
#include "server/Trust.h"

#include "engine/base/Signature.h"
#include "frame/json/JsonReader.h"

namespace morvane::server {
namespace {

// The text is signed, so it parses; a store or an issuer that signs nonsense is still not believed.
template <class Record>
std::optional<Record> ReadSigned(std::string_view text) {
  try {
    Record record;
    // A false return and a JsonError both end in nullopt.
    if (JsonReader::ReadFromString(text, record, BindingFlags::Public)) return record;
  } catch (const JsonError&) {
  }
  return std::nullopt;
}

const IdentityIssuer* IssuerOf(const GameOptions& options, UserLoginType type) {
  switch (type) {
    case UserLoginType::Google: return &options.GoogleSignIn;
    case UserLoginType::Facebook: return &options.FacebookSignIn;
    // Other sign-in types have no issuer, which VerifiedIdentity refuses.
    default: return nullptr;
  }
}

}  // namespace

std::optional<StorePurchaseData> VerifiedPurchase(const GameOptions& options, const GooglePurchasePayLoad& receipt) {
  if (options.StorePublicKey.empty() || !VerifyText(options.StorePublicKey, receipt.SignedData, receipt.Signature)) {
    return std::nullopt;
  }
  return ReadSigned<StorePurchaseData>(receipt.SignedData);
}

std::optional<std::string> VerifiedIdentity(const GameOptions& options, UserLoginType type, std::string_view assertion,
                                            DateTime now) {
  const IdentityIssuer* issuer = IssuerOf(options, type);
  const size_t dot = assertion.find('.');
  if (!issuer || issuer->PublicKey.empty() || dot == std::string_view::npos) return std::nullopt;
  const std::string_view encoded = assertion.substr(0, dot);
  // The signature covers the encoded part before the first dot, so it is checked before decoding.
  if (!VerifyText(issuer->PublicKey, encoded, assertion.substr(dot + 1))) return std::nullopt;
  std::string text;
  if (!DecodeBase64Url(encoded, text)) return std::nullopt;
  const auto claims = ReadSigned<IdentityClaims>(text);
  // An expiry equal to `now` already counts as expired: 1000 against 1000 is refused, 1001 passes.
  if (!claims || claims->Issuer != issuer->Issuer || claims->Audience != issuer->Audience || claims->Subject.empty() ||
      static_cast<double>(claims->ExpiresUnixSeconds) <= now.ToUnixSeconds()) {
    return std::nullopt;
  }
  return claims->Subject;
}

}  // namespace morvane::server

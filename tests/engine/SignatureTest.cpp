/*
 * Checks text signatures and the URL-safe Base64 coding. A fresh key pair signs one text, then
 * each refused case spoils one input of an otherwise valid check. The coding is tested both ways,
 * including text that a strict decoder must refuse.
 */
#include "engine/base/Signature.h"

#include <gtest/gtest.h>

#include <vector>

namespace morvane {
namespace {

TEST(SignatureTest, ASignatureHoldsOnlyForItsTextUnderItsKey) {
  const std::string key = MakeSigningKey();
  const std::string publicKey = PublicKeyOf(key);
  const std::string signature = SignText(key, "receipt 7");
  EXPECT_TRUE(VerifyText(publicKey, "receipt 7", signature));

  std::string flipped = signature;
  // The replacement always differs from the character there, so the signature is changed whatever
  // the random key gave.
  flipped[3] = flipped[3] == 'A' ? 'B' : 'A';
  const struct {
    const char* name;
    std::string key, text, signature;
  } refused[] = {
      {"other text", publicKey, "receipt 8", signature},
      {"other key", PublicKeyOf(MakeSigningKey()), "receipt 7", signature},
      {"changed signature", publicKey, "receipt 7", flipped},
      {"cut signature", publicKey, "receipt 7", signature.substr(0, signature.size() - 2)},
      {"not base64", publicKey, "receipt 7", std::string(signature.size(), '*')},
      {"no signature", publicKey, "receipt 7", ""},
      {"no key", "", "receipt 7", signature},
      {"a private key in place of the public one", key, "receipt 7", signature},
  };
  for (const auto& test : refused) EXPECT_FALSE(VerifyText(test.key, test.text, test.signature)) << test.name;
}

TEST(SignatureTest, Base64RoundTripsAndRefusesOtherText) {
  // Lengths 0 to 4 cover every remainder of division by three. The last string needs its explicit
  // length because it begins with a zero byte.
  for (const std::string& bytes :
       std::vector<std::string>{"", "a", "ab", "abc", "abcd", std::string("\0\xff\x10", 3)}) {
    std::string back;
    ASSERT_TRUE(DecodeBase64Url(EncodeBase64Url(bytes), back)) << bytes;
    EXPECT_EQ(back, bytes);
  }
  std::string out;
  EXPECT_EQ(EncodeBase64Url("\xfb\xff"), "-_8");
  // Refused are padding, a lone character, the "+" of the standard alphabet, and "YR", whose
  // unused low bits are not zero ("YQ" is the valid form of "a").
  for (const char* text : {"YW=", "Y", "YW+", "YR"}) EXPECT_FALSE(DecodeBase64Url(text, out)) << text;
}

}  // namespace
}  // namespace morvane

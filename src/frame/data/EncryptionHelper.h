// The cipher of the local files: Triple-DES in CBC mode with PKCS#7 padding, and nothing around it. The key and the
// vector are the first 24 and 8 characters of the pass phrase, padded with '0'. The padding is all the cipher checks,
// so bytes that another pass phrase encrypted pass it about once in 250 tries; what they decrypt to is then taken for
// text only when it is well-formed UTF-8 without control characters, and the check of a kept copy catches the rest.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class EncryptionHelper {
 public:
  explicit EncryptionHelper(std::string passPhrase);

  std::string Encrypt(std::string_view text) const;
  // Nothing for bytes that this pass phrase did not encrypt, or that do not decrypt to text. A byte-order mark is
  // dropped.
  std::optional<std::string> Decrypt(std::string_view bytes) const;
  // A keyed digest of encrypted bytes (HMAC-SHA-256 under the whole pass phrase, in hexadecimal): it tells bytes that
  // this pass phrase wrote, whole and unchanged, from any others.
  std::string Check(std::string_view bytes) const;

 private:
  std::optional<std::string> Transform(std::string_view input, bool encrypt) const;

  std::string passPhrase_;
  std::string key_;
};

}  // namespace morvane

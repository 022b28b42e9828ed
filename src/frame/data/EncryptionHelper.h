// The cipher of the local files: Triple-DES in CBC mode with PKCS#7 padding, and nothing around it. The key and the
// vector are the first 24 and 8 characters of the pass phrase, padded with '0'.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class EncryptionHelper {
 public:
  explicit EncryptionHelper(std::string passPhrase);

  std::string Encrypt(std::string_view text) const;
  // Nothing for bytes that this pass phrase did not encrypt. A byte-order mark is dropped.
  std::optional<std::string> Decrypt(std::string_view bytes) const;

 private:
  std::optional<std::string> Transform(std::string_view input, bool encrypt) const;

  std::string key_;
};

}  // namespace morvane

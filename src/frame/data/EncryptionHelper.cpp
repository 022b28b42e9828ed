/*
 * Encrypts text with Triple-DES in CBC mode, decrypts it, and computes a keyed check over bytes,
 * all through OpenSSL. Encrypt and Decrypt share Transform but answer its failure differently: one
 * throws, the other returns nothing. The check uses the pass phrase as given, the cipher a key of
 * fixed length made from it.
 */
#include "frame/data/EncryptionHelper.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/Utf8.h"

namespace morvane {
namespace {

constexpr size_t kKeyLength = 24, kBlockLength = 8;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// Well-formed UTF-8 without control characters other than tab and line ends: what every file's text is.
bool IsText(std::string_view text) {
  constexpr std::string_view kEncodedReplacement = "\xEF\xBF\xBD";
  for (size_t position = 0; position < text.size();) {
    const size_t start = position;
    const char32_t character = DecodeUtf8(text, position);
    // U+FFFD can stand for bad bytes or be that very character in the text; the bytes at `start`
    // tell the two apart.
    const bool malformed =
        character == kReplacementCharacter && text.substr(start, kEncodedReplacement.size()) != kEncodedReplacement;
    const bool control = (character < 0x20 && character != '\t' && character != '\n' && character != '\r') ||
                         (character >= 0x7F && character < 0xA0);
    if (malformed || control) return false;
  }
  return true;
}

}  // namespace

EncryptionHelper::EncryptionHelper(std::string passPhrase) : passPhrase_(std::move(passPhrase)), key_(passPhrase_) {
  // Cuts or pads to 24 characters: a phrase of 5 gets 19 '0' characters, one of 30 loses its last
  // 6.
  key_.resize(kKeyLength, '0');
}

std::string EncryptionHelper::Encrypt(std::string_view text) const {
  std::optional<std::string> bytes = Transform(text, true);
  if (!bytes) throw std::runtime_error("Triple-DES is not available");
  return std::move(*bytes);
}

std::optional<std::string> EncryptionHelper::Decrypt(std::string_view bytes) const {
  std::optional<std::string> text = Transform(bytes, false);
  if (!text) return std::nullopt;
  if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  // Another key can by chance leave valid padding, so the result must also read as text.
  if (!IsText(*text)) return std::nullopt;
  return text;
}

std::string EncryptionHelper::Check(std::string_view bytes) const {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!HMAC(EVP_sha256(), passPhrase_.data(), static_cast<int>(passPhrase_.size()), BytesOf(bytes), bytes.size(),
            digest, &length)) {
    throw std::runtime_error("HMAC-SHA-256 is not available");
  }
  std::string hex;
  // Two digits for each byte, zero-padded: 10 becomes "0a", and the 32 bytes of the digest give 64
  // characters.
  for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
  return hex;
}

std::optional<std::string> EncryptionHelper::Transform(std::string_view input, bool encrypt) const {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 8 bytes when encrypting: 16 bytes of text become 24.
  std::vector<unsigned char> output(input.size() + 2 * kBlockLength);
  int body = 0, tail = 0;
  // The vector is the start of the key.
  const bool done =
      cipher && EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, BytesOf(key_), BytesOf(key_), encrypt) &&
      EVP_CipherUpdate(cipher.get(), output.data(), &body, BytesOf(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail);
  // Decryption ends here for empty input, for a length that is not a multiple of 8, and for wrong
  // padding.
  if (!done) return std::nullopt;
  // The buffer is larger than the result, so only the written bytes count: 24 bytes holding a text
  // of 20 give a body of 16 and a tail of 4.
  return std::string(output.begin(), output.begin() + body + tail);
}

}  // namespace morvane

#include "frame/data/EncryptionHelper.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace morvane {
namespace {

constexpr size_t kKeyLength = 24, kBlockLength = 8;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

EncryptionHelper::EncryptionHelper(std::string passPhrase) : key_(std::move(passPhrase)) {
  key_.resize(kKeyLength, '0');
}

std::string EncryptionHelper::Encrypt(std::string_view text) const {
  std::optional<std::string> bytes = Transform(text, true);
  if (!bytes) throw std::runtime_error("Triple-DES is not available");
  return std::move(*bytes);
}

std::optional<std::string> EncryptionHelper::Decrypt(std::string_view bytes) const {
  std::optional<std::string> text = Transform(bytes, false);
  if (text && text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
  return text;
}

std::optional<std::string> EncryptionHelper::Transform(std::string_view input, bool encrypt) const {
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  std::vector<unsigned char> output(input.size() + 2 * kBlockLength);
  int body = 0, tail = 0;
  // The vector is the start of the key.
  const bool done =
      cipher && EVP_CipherInit_ex(cipher.get(), EVP_des_ede3_cbc(), nullptr, BytesOf(key_), BytesOf(key_), encrypt) &&
      EVP_CipherUpdate(cipher.get(), output.data(), &body, BytesOf(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(cipher.get(), output.data() + body, &tail);
  if (!done) return std::nullopt;
  return std::string(output.begin(), output.begin() + body + tail);
}

}  // namespace morvane

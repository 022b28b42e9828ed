/*
 * Signs text and checks signatures with Ed25519 through OpenSSL. Keys travel as PEM text and are
 * parsed again on each call; signatures travel as unpadded base64url. A private key from
 * LoadOrMakeSigningKey goes to SignText, and its public half from PublicKeyOf goes to VerifyText.
 * Signing and key making throw on failure, while VerifyText answers false for a malformed key or
 * signature.
 */
#include "engine/base/Signature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "engine/base/Files.h"

namespace morvane {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

// The fixed size of an Ed25519 signature, which becomes 86 characters of base64url.
constexpr size_t kSignatureBytes = 64;
// A character's position is its six-bit value, for encoding and decoding alike.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// The BIO reads the string's memory in place, so `pem` must outlive it.
Bio ReadBio(const std::string& pem) { return {BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free}; }

std::string TextOf(BIO* bio) {
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  return size > 0 ? std::string(data, static_cast<size_t>(size)) : std::string();
}

Key PrivateKey(const std::string& pem) {
  const Bio bio = ReadBio(pem);
  Key key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
  // PEM text can hold other kinds of key, such as RSA, and these are refused here.
  if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) throw std::runtime_error("not a signing key");
  return key;
}

// Only the kind of key this code signs with is believed, whatever else the PEM text holds.
Key PublicKey(const std::string& pem) {
  const Bio bio = ReadBio(pem);
  Key key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
  // An empty key, rather than an exception, lets VerifyText treat a bad public key as a failed
  // check.
  if (key && EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519) key.reset();
  return key;
}

}  // namespace

std::string MakeSigningKey() {
  const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
  const Bio bio(BIO_new(BIO_s_mem()), BIO_free);
  // No cipher is given, so the PEM text is unencrypted and PrivateKey can read it back without a
  // passphrase.
  if (!key || !bio || PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    throw std::runtime_error("cannot make a signing key");
  }
  return TextOf(bio.get());
}

std::string LoadOrMakeSigningKey(const std::string& path) {
  if (auto kept = ReadWholeFile(path); kept && !kept->empty()) {
    // Called only for its check: a kept file that holds no Ed25519 private key throws here and is
    // not overwritten.
    PrivateKey(*kept);
    return *kept;
  }
  std::string key = MakeSigningKey();
  WriteFileAtomically(path, key);
  return key;
}

std::string PublicKeyOf(const std::string& privateKeyPem) {
  const Key key = PrivateKey(privateKeyPem);
  const Bio bio(BIO_new(BIO_s_mem()), BIO_free);
  if (!bio || PEM_write_bio_PUBKEY(bio.get(), key.get()) != 1) throw std::runtime_error("cannot write a public key");
  return TextOf(bio.get());
}

std::string SignText(const std::string& privateKeyPem, std::string_view text) {
  const Key key = PrivateKey(privateKeyPem);
  const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  std::array<unsigned char, kSignatureBytes> signature{};
  size_t length = signature.size();
  // Ed25519 does its own hashing, so no digest is named, and the whole text must go through the
  // one-shot call.
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &length, reinterpret_cast<const unsigned char*>(text.data()),
                     text.size()) != 1) {
    throw std::runtime_error("cannot sign");
  }
  return EncodeBase64Url({reinterpret_cast<const char*>(signature.data()), length});
}

bool VerifyText(const std::string& publicKeyPem, std::string_view text, std::string_view signature) {
  std::string bytes;
  // The length is checked before any key is parsed.
  if (!DecodeBase64Url(signature, bytes) || bytes.size() != kSignatureBytes) return false;
  const Key key = PublicKey(publicKeyPem);
  const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                          reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
}

std::string EncodeBase64Url(std::string_view bytes) {
  std::string text;
  // The exact length without padding, rounded up: 2 bytes give (8 + 2) / 3 = 3 characters.
  text.reserve((bytes.size() * 4 + 2) / 3);
  uint32_t buffer = 0;
  int bits = 0;
  // At most four bits wait between bytes, so older bits shifted off the top of the buffer no
  // longer matter. "Hi" gives the values 18 and 6, then four leftover bits.
  for (const char c : bytes) {
    buffer = (buffer << 8) | static_cast<unsigned char>(c);
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      text.push_back(kAlphabet[(buffer >> bits) & 0x3F]);
    }
  }
  // The leftover bits are filled with zeros on the right: 1001 becomes 100100, or 36, so "Hi" ends
  // as "SGk".
  if (bits > 0) text.push_back(kAlphabet[(buffer << (6 - bits)) & 0x3F]);
  return text;
}

// Reverses EncodeBase64Url and accepts only what it would write: "SGk" gives "Hi", but "SGl" fails
// because its last two bits are 01. Padding with "=" is refused too. After a false result `bytes`
// may hold a partial decoding.
bool DecodeBase64Url(std::string_view text, std::string& bytes) {
  bytes.clear();
  // One leftover character carries fewer than eight bits: no encoder writes it.
  if (text.size() % 4 == 1) return false;
  uint32_t buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const size_t value = kAlphabet.find(c);
    if (value == std::string_view::npos) return false;
    buffer = (buffer << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
    }
  }
  // The bits left over must be zero, so that each byte string has one text.
  return (buffer & ((1U << bits) - 1)) == 0;
}

}  // namespace morvane

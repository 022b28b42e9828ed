/*
 * Makes random tokens, digests and password hashes with OpenSSL, and narrows the access to files
 * and folders. HashPassword packs the scheme, iteration count, salt and derived key into one text,
 * and VerifyPassword takes that text apart and derives again with the same values. Both go through
 * Derive, so a change there makes stored hashes stop matching. Failures of OpenSSL throw, while a
 * malformed stored hash simply does not match.
 */
#include "server/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace morvane::server {
namespace {

// Written into each new hash, so a change leaves older hashes verifiable with their own count.
constexpr int kHashIterations = 20000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
constexpr std::string_view kScheme = "pbkdf2-sha256";

std::string Hex(const unsigned char* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    text.push_back(kDigits[bytes[i] >> 4]);
    text.push_back(kDigits[bytes[i] & 0xF]);
  }
  return text;
}

// The salt is used as its hexadecimal text and is not decoded: 16 random bytes enter as 32
// characters.
std::string Derive(std::string_view password, std::string_view salt, int iterations) {
  std::array<unsigned char, kHashBytes> hash{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), iterations,
                        EVP_sha256(), kHashBytes, hash.data()) != 1) {
    throw std::runtime_error("cannot hash a password");
  }
  return Hex(hash.data(), hash.size());
}

}  // namespace

std::string RandomHex(int bytes) {
  std::vector<unsigned char> buffer(static_cast<size_t>(bytes));
  if (RAND_bytes(buffer.data(), bytes) != 1) throw std::runtime_error("no random bytes");
  return Hex(buffer.data(), buffer.size());
}

std::string Sha256Hex(std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("cannot hash");
  }
  return Hex(digest.data(), length);
}

std::string HashPassword(std::string_view password) {
  const std::string salt = RandomHex(kSaltBytes);
  return std::string(kScheme) + "$" + std::to_string(kHashIterations) + "$" + salt + "$" +
         Derive(password, salt, kHashIterations);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
  // scheme$iterations$salt$hash
  const size_t first = stored.find('$');
  // Without a first '$', npos + 1 wraps to 0 and the search starts over; the test below still
  // refuses, as it looks at each position.
  const size_t second = stored.find('$', first + 1);
  const size_t third = stored.find('$', second + 1);
  if (first == std::string_view::npos || second == std::string_view::npos || third == std::string_view::npos ||
      stored.substr(0, first) != kScheme) {
    return false;
  }
  int iterations = 0;
  for (const char digit : stored.substr(first + 1, second - first - 1)) {
    // The bound is tested before multiplying, so the count reaches at most 100,000,009 and fits a
    // 32-bit int.
    if (digit < '0' || digit > '9' || iterations > 10'000'000) return false;
    iterations = iterations * 10 + (digit - '0');
  }
  if (iterations <= 0) return false;
  const std::string expected(stored.substr(third + 1));
  const std::string actual = Derive(password, stored.substr(second + 1, third - second - 1), iterations);
  // Sizes are compared first because CRYPTO_memcmp reads the same length from both; its time does
  // not depend on where they differ.
  return expected.size() == actual.size() && CRYPTO_memcmp(expected.data(), actual.data(), actual.size()) == 0;
}

void MakePrivateFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  // create_directories returns false for an existing folder, whose permissions are then left
  // alone.
  if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
}

void MakePrivateFile(const std::string& path) {
  namespace fs = std::filesystem;
  constexpr fs::perms kOthers = fs::perms::group_all | fs::perms::others_all;
  std::error_code ignored;
  // Only a regular file with access for others is changed, so 0644 becomes 0600. Errors, such as a
  // missing file, are ignored.
  if (fs::is_regular_file(path, ignored) && (fs::status(path, ignored).permissions() & kOthers) != fs::perms::none) {
    fs::permissions(path, kOthers, fs::perm_options::remove, ignored);
  }
}

}  // namespace morvane::server

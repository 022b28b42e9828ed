// Random secrets and the one-way forms in which the server keeps them. Secrets come from the system's cryptographic
// source, never from the game's seeded dice.
#pragma once

#include <string>
#include <string_view>

namespace morvane::server {

// `bytes` random bytes as lower-case hexadecimal.
std::string RandomHex(int bytes);
std::string Sha256Hex(std::string_view text);
// A salted, slow hash of a password, with its parameters, in one text.
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view stored);

}  // namespace morvane::server

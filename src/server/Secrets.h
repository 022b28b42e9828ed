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

// The server's files are its owner's alone: makes a folder that is missing with no access for others, and takes the
// access of group and others away from a file that exists.
void MakePrivateFolder(const std::string& folder);
void MakePrivateFile(const std::string& path);

}  // namespace morvane::server

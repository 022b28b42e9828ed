// Ed25519 signatures over text, with keys in PEM form. What one party signs with its private key, anyone who holds
// the matching public key can check, so a server can believe a statement that travelled through a client.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The private key kept in `path`, made and written there, readable by its owner only, when the file is missing or
// empty. Throws std::system_error when a new key cannot be kept, std::runtime_error for a file that holds no key.
std::string LoadOrMakeSigningKey(const std::string& path);
// A new private key. Throws std::runtime_error.
std::string MakeSigningKey();
// The public key of a private key. Throws std::runtime_error.
std::string PublicKeyOf(const std::string& privateKeyPem);

// The signature of `text`, as base64 without padding in the URL-safe alphabet. Throws std::runtime_error.
std::string SignText(const std::string& privateKeyPem, std::string_view text);
// False for a key that does not parse, a signature that is not well formed, or one that `text` does not match.
bool VerifyText(const std::string& publicKeyPem, std::string_view text, std::string_view signature);

// Base64 in the URL-safe alphabet without padding; Decode gives nothing for text outside it.
std::string EncodeBase64Url(std::string_view bytes);
bool DecodeBase64Url(std::string_view text, std::string& bytes);

}  // namespace morvane

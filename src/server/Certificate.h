// The server's own TLS identity: a key and a self-signed certificate for the names that clients use. They are made
// on the first start and kept in the data folder; a certificate that does not cover the host is made again.
#pragma once

#include <string>

namespace morvane::server {

struct CertificateFiles {
  std::string Certificate;
  std::string Key;
};

// Throws std::runtime_error when the files can be neither read nor made.
CertificateFiles EnsureCertificate(const std::string& folder, const std::string& host);

}  // namespace morvane::server

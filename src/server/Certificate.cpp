/*
 * Gives the server a key and certificate on disk, reusing what is stored when it still fits.
 * EnsureCertificate first makes the folder and both files private, then keeps the pair if the key
 * file exists and Covers accepts the certificate for the host. Otherwise Make builds a new key and
 * certificate in memory, writes both to temporary files and renames them into place. Check turns a
 * failed step into an exception.
 */
#include "server/Certificate.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "server/Secrets.h"

namespace morvane::server {
namespace {

constexpr long kValidSeconds = 10L * 365 * 24 * 3600;
constexpr const char* kCommonName = "Morvane local game server";

// The freeing function is a template argument, so the deleter holds no state and one template
// serves the OpenSSL handles and FILE alike.
template <auto Free>
struct Deleter {
  template <class T>
  void operator()(T* pointer) const {
    Free(pointer);
  }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509_free>>;
using File = std::unique_ptr<FILE, Deleter<std::fclose>>;

void Check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("cannot make the server certificate: ") + what);
}

// Judges by spelling alone: "::1" is an address, while "cafe" is a name, since its letters are hex
// digits but it has no dot or colon.
bool IsAddress(const std::string& host) {
  return host.find_first_not_of("0123456789.:abcdefABCDEF") == std::string::npos &&
         host.find_first_of(".:") != std::string::npos;
}

// A file that only its owner may read and write, made empty.
File OpenPrivate(const std::string& path) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return nullptr;
  // The mode passed to open counts only when the file is created. A temporary left by an earlier
  // run keeps its old mode, so it is narrowed here before a key is written to it.
  if (fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) {
    close(descriptor);
    return nullptr;
  }
  File file(fdopen(descriptor, "w"));
  // fdopen takes over the descriptor only when it succeeds.
  if (!file) close(descriptor);
  return file;
}

// Whether the certificate is a server's own, for `host`, and not yet run out. One that could sign others is not.
bool Covers(const std::string& path, const std::string& host) {
  const File file(std::fopen(path.c_str(), "r"));
  if (!file) return false;
  const Certificate certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr));
  if (!certificate) return false;
  if (X509_check_ca(certificate.get()) != 0) return false;
  // The comparison gives 0 for a time it cannot read, so such a certificate is refused along with
  // an expired one.
  if (X509_cmp_current_time(X509_get0_notAfter(certificate.get())) <= 0) return false;
  // These checks return negative values for errors, so only exactly 1 is a match.
  return IsAddress(host) ? X509_check_ip_asc(certificate.get(), host.c_str(), 0) == 1
                         : X509_check_host(certificate.get(), host.c_str(), host.size(), 0, nullptr) == 1;
}

void Make(const CertificateFiles& files, const std::string& host) {
  const Key key(EVP_EC_gen("P-256"));
  Check(key != nullptr, "key");
  const Certificate certificate(X509_new());
  Check(certificate != nullptr, "certificate");
  // The field counts from zero: 2 means X.509 version 3, which extensions need.
  X509_set_version(certificate.get(), 2);
  // A random serial, so that a client never sees two different certificates under one serial.
  const int64_t serial = static_cast<int64_t>(std::stoull(RandomHex(7), nullptr, 16));
  Check(ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate.get()), serial) == 1, "serial");
  // Starting an hour back lets in clients whose clocks run a little slow.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kValidSeconds);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(kCommonName), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  Check(X509_set_pubkey(certificate.get(), key.get()) == 1, "public key");

  std::string names = "DNS:localhost,IP:127.0.0.1,IP:::1";
  // The three local names are listed already; a host "myhost" appends ",DNS:myhost".
  if (host != "localhost" && host != "127.0.0.1" && host != "::1") names += (IsAddress(host) ? ",IP:" : ",DNS:") + host;
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
  for (const auto& [extension, value] :
       {std::pair{NID_subject_alt_name, names}, std::pair{NID_basic_constraints, std::string("critical,CA:FALSE")},
        std::pair{NID_key_usage, std::string("critical,digitalSignature")},
        std::pair{NID_ext_key_usage, std::string("serverAuth")}}) {
    X509_EXTENSION* made = X509V3_EXT_conf_nid(nullptr, &context, extension, value.c_str());
    Check(made != nullptr, "extension");
    // The certificate takes a copy, so the extension made here is still ours to free.
    X509_add_ext(certificate.get(), made, -1);
    X509_EXTENSION_free(made);
  }
  // Signing comes last because the signature covers every field set above; success returns its
  // length, not 1.
  Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

  // Both files are their owner's alone, and appear whole or not at all.
  const std::string keyTemporary = files.Key + ".tmp";
  const std::string certificateTemporary = files.Certificate + ".tmp";
  {
    const File keyFile = OpenPrivate(keyTemporary);
    Check(keyFile && PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "key file");
    const File certificateFile = OpenPrivate(certificateTemporary);
    Check(certificateFile && PEM_write_X509(certificateFile.get(), certificate.get()) == 1, "certificate file");
  }
  // The block above has closed both files, so their buffered text is out before the names change.
  std::filesystem::rename(keyTemporary, files.Key);
  std::filesystem::rename(certificateTemporary, files.Certificate);
}

}  // namespace

CertificateFiles EnsureCertificate(const std::string& folder, const std::string& host) {
  MakePrivateFolder(folder);
  CertificateFiles files{folder + "/server-cert.pem", folder + "/server-key.pem"};
  MakePrivateFile(files.Certificate);
  MakePrivateFile(files.Key);
  if (!std::filesystem::exists(files.Key) || !Covers(files.Certificate, host)) Make(files, host);
  return files;
}

}  // namespace morvane::server

#include "server/LocalServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "net/wire/Api.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane::server {
namespace {

using Clock = std::chrono::steady_clock;

class LocalServerTest : public testing::Test {
 protected:
  // No test creates this subfolder, so the server has to, and the folder mode checked later is the
  // server's own doing.
  std::string DataDir() const { return (folder_.Path() / "data").string(); }

  // A client on one kept connection.
  std::unique_ptr<httplib::SSLClient> Client(const LocalServer& server) {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", server.Port());
    // The server's own certificate file serves as the trust anchor, so verification can stay on
    // without the system's store.
    client->set_ca_cert_path(server.CertificatePath().c_str());
    client->enable_server_certificate_verification(true);
    client->set_keep_alive(true);
    return client;
  }

  // Whether a TLS handshake with only this version and these suites is accepted.
  static bool Handshakes(int port, int version, const char* suites) {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    // Equal minimum and maximum leave the client a single version, so the library cannot settle on
    // another one.
    SSL_CTX_set_min_proto_version(context, version);
    SSL_CTX_set_max_proto_version(context, version);
    if (version == TLS1_3_VERSION) {
      // OpenSSL configures TLS 1.3 suites apart from the cipher list of the older versions.
      SSL_CTX_set_ciphersuites(context, suites);
    } else {
      // Level 0 lets the client itself offer old versions and suites. Otherwise it could fail
      // before the server had a say, and a refusal would prove nothing.
      SSL_CTX_set_security_level(context, 0);
      SSL_CTX_set_cipher_list(context, suites);
    }
    BIO* connection = BIO_new_ssl_connect(context);
    BIO_set_conn_hostname(connection, ("127.0.0.1:" + std::to_string(port)).c_str());
    const bool ok = BIO_do_handshake(connection) == 1;
    // Frees the whole chain, both the TLS layer and the socket beneath it.
    BIO_free_all(connection);
    SSL_CTX_free(context);
    return ok;
  }

  TemporaryFolder folder_;
};

TEST_F(LocalServerTest, SpeaksOnlyCurrentTlsWithAuthenticatedEncryption) {
  const LocalServer server(GameOptions{.DataDir = DataDir()});
  struct Case {
    int version;
    const char* suites;
    bool accepted;
  };
  // The refused TLS 1.2 suites use CBC with a separate MAC. They share the ECDSA key type with the
  // accepted GCM suite, so the key cannot be the cause of refusal. TLS 1.1 has no GCM suites,
  // hence the CBC one in its case.
  for (const Case& test :
       {Case{TLS1_3_VERSION, "TLS_AES_128_GCM_SHA256", true},
        Case{TLS1_3_VERSION, "TLS_CHACHA20_POLY1305_SHA256", true},
        Case{TLS1_2_VERSION, "ECDHE-ECDSA-AES128-GCM-SHA256", true},
        Case{TLS1_2_VERSION, "ECDHE-ECDSA-AES128-SHA", false}, Case{TLS1_2_VERSION, "ECDHE-ECDSA-AES256-SHA384", false},
        Case{TLS1_1_VERSION, "ECDHE-ECDSA-AES128-SHA", false}}) {
    EXPECT_EQ(Handshakes(server.Port(), test.version, test.suites), test.accepted) << test.suites;
  }
}

TEST_F(LocalServerTest, ItsCertificateIsALeafForTheNamesItServes) {
  const LocalServer server(GameOptions{.DataDir = DataDir()});
  FILE* file = std::fopen(server.CertificatePath().c_str(), "r");
  ASSERT_NE(file, nullptr);
  X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
  std::fclose(file);
  ASSERT_NE(certificate, nullptr);
  // Zero means that the certificate cannot act as a CA.
  EXPECT_EQ(X509_check_ca(certificate), 0);
  EXPECT_EQ(X509_check_host(certificate, "localhost", 0, 0, nullptr), 1);
  // IP addresses are matched against entries of their own, which the host name check does not
  // cover.
  EXPECT_EQ(X509_check_ip_asc(certificate, "127.0.0.1", 0), 1);
  EXPECT_NE(X509_check_host(certificate, "elsewhere.example", 0, 0, nullptr), 1);
  EXPECT_TRUE(X509_get_extended_key_usage(certificate) & XKU_SSL_SERVER);
  X509_free(certificate);
}

TEST_F(LocalServerTest, ItsFilesAreItsOwnersAlone) {
  {
    const LocalServer server(GameOptions{.DataDir = DataDir()});
    auto client = Client(server);
    ASSERT_TRUE(client->Post(std::string(Api::kRegisterUserAccount.Path), "{\"type\":1}", "application/json"));
  }
  // Files left open to others by an earlier version are closed to them as well.
  std::filesystem::permissions(DataDir() + "/server.sqlite", std::filesystem::perms::others_read,
                               std::filesystem::perm_options::add);
  // Stays open while the folder is listed, so files that exist only during a run are checked too.
  const LocalServer again(GameOptions{.DataDir = DataDir()});
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DataDir())) {
    struct stat status {};
    ASSERT_EQ(stat(entry.path().c_str(), &status), 0);
    // The mask 077 keeps the bits of group and others: mode 0604 leaves 04 and fails, 0600 leaves
    // 0.
    EXPECT_EQ(status.st_mode & 077, 0u) << entry.path();
    ++files;
  }
  // Keeps the loop from passing on a nearly empty folder.
  EXPECT_GE(files, 3u);
  struct stat folder {};
  ASSERT_EQ(stat(DataDir().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 077, 0u);
}

// A stop finishes the request under way and does not wait for an idle connection to time out.
TEST_F(LocalServerTest, StopsWithinASecondAfterTheRequestsUnderWay) {
  auto server = std::make_unique<LocalServer>(GameOptions{.DataDir = DataDir()});
  auto idle = Client(*server);
  // Sent before the interceptor is set, so it is not delayed and does not raise the flag; it
  // leaves an open connection behind.
  ASSERT_TRUE(idle->Post(std::string(Api::kServerInfo.Path), "{}", "application/json"));
  std::atomic<bool> entered = false;
  server->SetInterceptor([&](const Request& request, GameServer& game) {
    entered = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return game.Handle(request);
  });
  auto busy = Client(*server);
  int status = 0;
  std::jthread request([&] {
    const auto reply = busy->Post(std::string(Api::kServerInfo.Path), "{}", "application/json");
    // A failed request has no reply, so its error code is folded into the status: error 4 would
    // show as -104.
    status = reply ? reply->status : -100 - static_cast<int>(reply.error());
  });
  while (!entered) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Timing starts once the handler has been entered, so the stop really meets a request under way.
  const auto start = Clock::now();
  server.reset();
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
  // The status is a plain int written by the other thread, so it may be read only after the join.
  request.join();
  EXPECT_EQ(status, 200);
}

}  // namespace
}  // namespace morvane::server

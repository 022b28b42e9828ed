/*
 * Drives the developer operations over the API, on a server that opens them from the start and on
 * one where a tool must open them, then checks how certificate files are made and reused. The
 * server tests sign up, post with the player's token and read the wallet back to see what was
 * really changed. The certificate test needs no server: it works in a temporary folder, and its
 * calls build on each other, so their order matters.
 */
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "ServerFixture.h"
#include "server/Certificate.h"

namespace morvane::server {
namespace {

class DevelopmentServerTest : public ServerFixture {
 protected:
  // The true opens the developer operations from the start; the plain fixture answers 404 until
  // SetDeveloperOperations(true).
  DevelopmentServerTest() : ServerFixture(7, true) {}
};

constexpr std::string_view kSetCount = "/api/dev/set-count";

TEST_F(DevelopmentServerTest, SetsACountForTheDeveloperConsole) {
  SignUp();
  const Reply reply = Post(kSetCount, R"({"item":{"type":"1","defid":"0","count":"12345"}})", me.Token.Token);
  ASSERT_EQ(reply.Status, 200) << reply.Body;
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Gold), 12345);
  EXPECT_EQ(Post(kSetCount, R"({"item":{"type":"7","defid":"9999","count":"1"}})", me.Token.Token).Body,
            R"({"error":"0"})");
  EXPECT_EQ(Post(kSetCount, "{}", "").Status, 401);
}

using OrdinaryServerTest = ServerFixture;

TEST_F(OrdinaryServerTest, HasNoDeveloperOperationsUnlessAToolOpensThem) {
  SignUp();
  const std::string gold = R"({"item":{"type":"1","defid":"0","count":"12345"}})";
  EXPECT_EQ(Post(kSetCount, gold, me.Token.Token).Status, 404);
  Game().SetDeveloperOperations(true);
  EXPECT_EQ(Post(kSetCount, gold, me.Token.Token).Status, 200);
  Game().SetDeveloperOperations(false);
  EXPECT_EQ(Post(Api::kDevSetAllCounts.Path, R"({"count":"5"})", me.Token.Token).Status, 404);
  // The 12345 set while the operations were open is still there, so the refused call left the
  // wallet alone.
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Gold), 12345);
}

TEST_F(DevelopmentServerTest, KeepsItsDeveloperOperationsWhenAToolClosesThem) {
  SignUp();
  Game().SetDeveloperOperations(false);
  EXPECT_EQ(Post(Api::kDevSetAllCounts.Path, R"({"count":"5"})", me.Token.Token).Status, 200);
  EXPECT_EQ(Post(Api::kDevSetAllCounts.Path, R"({"count":"-1"})", me.Token.Token).Body, R"({"error":"0"})");
}

// A file that cannot be opened yields an empty string, which the test's first assertion catches.
std::string Contents(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(CertificateTest, IsMadeOnceForItsHostsAndItsKeyIsPrivate) {
  const TemporaryFolder temporary;
  const std::string folder = temporary.Path().string();
  const CertificateFiles first = EnsureCertificate(folder, "127.0.0.1");
  const std::string made = Contents(first.Certificate);
  ASSERT_FALSE(made.empty());
  struct stat key {};
  ASSERT_EQ(stat(first.Key.c_str(), &key), 0);
  // The mask drops the file type bits; 0600 leaves reading and writing to the owner alone.
  EXPECT_EQ(key.st_mode & 0777, 0600u);
  EXPECT_EQ(Contents(EnsureCertificate(folder, "localhost").Certificate), made);
  // A host that the certificate does not cover gets a new one that covers it too.
  EXPECT_NE(Contents(EnsureCertificate(folder, "10.20.30.40").Certificate), made);
  const std::string widened = Contents(first.Certificate);
  EXPECT_EQ(Contents(EnsureCertificate(folder, "127.0.0.1").Certificate), widened);
}

}  // namespace
}  // namespace morvane::server

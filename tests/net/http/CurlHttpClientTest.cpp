// When the HTTPS client hands out a reply: never in the Poll that first moved its transfer, in the Poll after it once
// it has ended, and in the first Poll after an AwaitReplies that saw it end. A request for a protocol the client
// refuses ends inside the first move of its transfer, which makes a reply that is ready at a known Poll on any machine.
#include <curl/curl.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/http/CurlHttpClient.h"
#include "server/LocalServer.h"
#include "tests/support/TemporaryFolder.h"

namespace morvane {
namespace {

constexpr int kAwaitMilliseconds = 60'000;
// Ends inside the first move because the client speaks HTTPS only and refuses it; the first test fails if it does not.
const HttpRequest kEndsAtOnce{.Method = "", .Url = "http://127.0.0.1:1/"};

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // Sends `request`, and `then` from the callback when it is given.
  void Send(const HttpRequest& request, std::function<void()> then = {}) {
    const size_t index = handedOutAt.size();
    handedOutAt.push_back(0);
    http.Send(request, [this, index, then = std::move(then)](const HttpReply& reply) {
      handedOutAt[index] = polls;
      replies.push_back(reply);
      if (then) then();
    });
  }
  void Poll(int count = 1) {
    for (int i = 0; i < count; ++i) {
      ++polls;
      http.Poll();
    }
  }

  CurlHttpClient http;
  int polls = 0;
  // The Poll, counted from 1, that handed out each reply; 0 for one not handed out yet.
  std::vector<int> handedOutAt;
  std::vector<HttpReply> replies;
};

TEST_F(CurlHttpClientTest, AReplyReadyInThePollThatMovedItsTransferComesOutInTheNext) {
  Send(kEndsAtOnce);
  Poll(3);
  EXPECT_EQ(handedOutAt, std::vector<int>{2});
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_TRUE(replies[0].IsNetworkError());
  EXPECT_EQ(replies[0].Error, curl_easy_strerror(CURLE_UNSUPPORTED_PROTOCOL));
  EXPECT_FALSE(http.IsBusy());
}

// One Poll hands out every reply that is due, not one a Poll.
TEST_F(CurlHttpClientTest, RepliesThatEndedTogetherComeOutInTheSamePoll) {
  Send(kEndsAtOnce);
  Send(kEndsAtOnce);
  Poll(3);
  EXPECT_EQ(handedOutAt, (std::vector<int>{2, 2}));
}

// A transfer that a callback sends has not been moved by the Poll running that callback, so that Poll does not count
// as its first.
TEST_F(CurlHttpClientTest, ATransferSentFromACallbackIsFirstMovedByTheNextPoll) {
  Send(kEndsAtOnce, [this] { Send(kEndsAtOnce); });
  Poll(5);
  EXPECT_EQ(handedOutAt, (std::vector<int>{2, 4}));
}

// AwaitReplies moves every transfer, including one a callback has just sent, and waits for each to end: the next Poll
// hands them all out, however long the server took.
TEST_F(CurlHttpClientTest, ThePollAfterAwaitRepliesHandsOutEveryReplyItSawEnd) {
  TemporaryFolder folder;
  server::LocalServer local{server::GameOptions{.DataDir = folder.Path().string()}};
  local.SetInterceptor([](const server::Request&, server::GameServer&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return server::Response{.Body = "{}"};
  });
  CurlHttpClient trusting(TrustedServer{local.Url(), local.CertificatePath()});
  int handedOut = 0;
  std::vector<int> statuses;
  const auto send = [&](auto&& then) {
    trusting.Send({.Method = "POST", .Url = local.Url() + "/slow"}, [&, then](const HttpReply& reply) {
      ++handedOut;
      statuses.push_back(reply.Status);
      then();
    });
  };
  send([&] { send([] {}); });
  trusting.AwaitReplies(kAwaitMilliseconds);
  EXPECT_EQ(handedOut, 0);
  trusting.Poll();
  EXPECT_EQ(handedOut, 1);
  trusting.AwaitReplies(kAwaitMilliseconds);
  trusting.Poll();
  EXPECT_EQ(handedOut, 2);
  EXPECT_EQ(statuses, (std::vector<int>{HttpReply::kOk, HttpReply::kOk}));
  EXPECT_FALSE(trusting.IsBusy());

  // The same holds for a reply ready at the first move.
  Send(kEndsAtOnce, [this] { Send(kEndsAtOnce); });
  http.AwaitReplies(kAwaitMilliseconds);
  Poll();
  http.AwaitReplies(kAwaitMilliseconds);
  Poll();
  EXPECT_EQ(handedOutAt, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace morvane

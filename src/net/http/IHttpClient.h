// An HTTPS client that never blocks: transfers advance, and their callbacks run, only inside Poll.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of the first header of that name, whatever its case; nullptr without one.
const std::string* FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  static constexpr int kDefaultTimeoutSeconds = 30;

  // Empty for a plain GET.
  std::string Method;
  std::string Url;
  HttpHeaders Headers = {};
  std::string Body = {};
  int TimeoutSeconds = kDefaultTimeoutSeconds;
};

struct HttpReply {
  static constexpr std::string_view kTimeoutError = "Request timeout";
  static constexpr int kOk = 200;
  static constexpr int kFirstErrorStatus = 400;
  static constexpr int kUnauthorized = 401;
  static constexpr int kTooManyRequests = 429;

  static HttpReply NetworkError(std::string_view text) { return {.Error = std::string(text)}; }

  // No complete reply arrived.
  bool IsNetworkError() const { return Status == 0; }
  bool IsHttpError() const { return Status >= kFirstErrorStatus; }

  int Status = 0;
  std::string Error = {};
  HttpHeaders Headers = {};
  std::string Body = {};
};

class IHttpClient {
 public:
  using TransferId = uint64_t;
  using Callback = std::function<void(HttpReply)>;

  virtual ~IHttpClient() = default;

  // `done` runs once, from a later Poll, unless the transfer is cancelled or the client destroyed first.
  virtual TransferId Send(const HttpRequest& request, Callback done) = 0;
  // Does nothing for a transfer that has ended.
  virtual void Cancel(TransferId id) = 0;
  // Moves the transfers on and hands out the replies of those that were under way already when the last Poll or
  // AwaitReplies ended: never one within the Poll that first moved its transfer, however fast the server answered.
  virtual void Poll() = 0;
  // For a host whose clock is not the wall clock, such as a test's: whether a transfer is under way, and a wait of at
  // most `milliseconds` for every transfer under way to end. A host that awaits the replies after each frame sees each
  // one in the frame after its request was sent, however long the server took.
  virtual bool IsBusy() const { return false; }
  virtual void AwaitReplies(int /*milliseconds*/) {}
};

}  // namespace morvane

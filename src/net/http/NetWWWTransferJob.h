// One HTTPS request that can be executed again after it ended. It knows nothing of JSON, tokens or retries: it sends
// the same bytes each time, counts its executions and tells its owner how each one ended.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/base/Tracked.h"
#include "net/http/IHttpClient.h"

namespace morvane {

enum class WWWRequestMethod { GET, HEAD, POST, PUT, DELETE, CONNECT, OPTIONS, TRACE, PATCH };

// Finished means that a reply arrived, whatever its status; Error that none did.
enum class WWWRequestStates { None, Ready, Processing, Finished, Aborted, Error };

struct TransferResult {
  // Null when the request was never sent.
  const HttpReply* Handler = nullptr;
};

using TransferSyncDelegate = std::function<void(const TransferResult&)>;

// What to send, and whom to tell once the owner of the job decides that the request is over.
struct NetTransferCashChunk {
  std::string HttpMethod() const { return Method == WWWRequestMethod::POST ? "POST" : ""; }

  WWWRequestMethod Method = WWWRequestMethod::POST;
  std::string Url;
  std::string Body;
  HttpHeaders Head;
  TransferSyncDelegate AsyncCallback;
};

class NetWWWTransferJob : public Tracked {
 public:
  // May destroy the job.
  using WWWTransferJobResult = std::function<void(NetWWWTransferJob&)>;

  // `http` must outlive the job.
  NetWWWTransferJob(NetTransferCashChunk chunk, IHttpClient& http, int retryCount, WWWTransferJobResult callback);
  NetWWWTransferJob(const NetWWWTransferJob&) = delete;
  NetWWWTransferJob& operator=(const NetWWWTransferJob&) = delete;
  ~NetWWWTransferJob();

  void Exec();
  // Sends `authorization` as the "Authorization" header from now on.
  void Exec(std::string authorization);
  void ReExec();
  // Takes the last execution off the count, for a send that the owner does not hold against the connection.
  void ForgiveConnection() { connectionCount_ = std::max(connectionCount_ - 1, 0); }
  // Hands the last reply to the description's callback, which is called at most once.
  void ExecAsyncCallback();

  WWWRequestStates Job() const { return state_; }
  const std::optional<HttpReply>& Request() const { return reply_; }
  const std::string& Authorization() const { return authorization_; }
  int RetryCount() const { return retryCount_; }
  int ConnectionCount() const { return connectionCount_; }
  bool IsAvailableConnectionRetry() const { return connectionCount_ < retryCount_; }

  int TimeOutPerSecond = HttpRequest::kDefaultTimeoutSeconds;

 private:
  void OnReply(HttpReply reply);

  NetTransferCashChunk chunk_;
  IHttpClient& http_;
  int retryCount_;
  WWWTransferJobResult callback_;
  int connectionCount_ = 0;
  std::string authorization_;
  WWWRequestStates state_ = WWWRequestStates::None;
  IHttpClient::TransferId transfer_ = 0;
  std::optional<HttpReply> reply_;
};

}  // namespace morvane

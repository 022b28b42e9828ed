/*
 * Runs one request over a borrowed client and holds its latest reply. Each Exec drops the previous
 * transfer and reply before it sends. OnReply then records the outcome and hands the job to its
 * owner, who can call ReExec or ExecAsyncCallback from there.
 */
#include "net/http/NetWWWTransferJob.h"

#include "engine/base/Log.h"
#include "engine/base/TextFormat.h"

namespace morvane {

NetWWWTransferJob::NetWWWTransferJob(NetTransferCashChunk chunk, IHttpClient& http, int retryCount,
                                     WWWTransferJobResult callback)
    : chunk_(std::move(chunk)), http_(http), retryCount_(retryCount), callback_(std::move(callback)) {}

// The reply lambda holds a bare `this`, so no reply may arrive after destruction.
NetWWWTransferJob::~NetWWWTransferJob() { http_.Cancel(transfer_); }

void NetWWWTransferJob::Exec() {
  // With a retryCount_ of 3, IsAvailableConnectionRetry holds after the first and second execution
  // and fails after the third.
  ++connectionCount_;
  state_ = WWWRequestStates::Processing;
  http_.Cancel(transfer_);
  reply_.reset();

  HttpRequest request{chunk_.HttpMethod(), chunk_.Url, chunk_.Head, chunk_.Body, TimeOutPerSecond};
  if (!authorization_.empty()) request.Headers.emplace(request.Headers.begin(), "Authorization", authorization_);
  transfer_ = http_.Send(request, [this](HttpReply reply) { OnReply(std::move(reply)); });
}

void NetWWWTransferJob::Exec(std::string authorization) {
  authorization_ = std::move(authorization);
  Exec();
}

void NetWWWTransferJob::ReExec() {
  LogInfo(FormatText("NetWWWTransferJob ReExec Count = {0} / {1}", connectionCount_ + 1, retryCount_));
  Exec();
}

void NetWWWTransferJob::ExecAsyncCallback() {
  // The callback is emptied before it runs, so a second or nested call finds nothing.
  if (const auto callback = std::exchange(chunk_.AsyncCallback, nullptr)) callback({reply_ ? &*reply_ : nullptr});
}

void NetWWWTransferJob::OnReply(HttpReply reply) {
  if (reply.IsNetworkError() || reply.IsHttpError()) {
    LogError(FormatText("Server Error{0}-{1}", reply.Error, reply.Status));
  }
  state_ = reply.IsNetworkError() ? WWWRequestStates::Error : WWWRequestStates::Finished;
  reply_ = std::move(reply);
  // A copy, as the callback may destroy the job.
  const WWWTransferJobResult callback = callback_;
  callback(*this);
}

}  // namespace morvane

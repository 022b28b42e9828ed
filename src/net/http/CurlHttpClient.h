// The HTTPS client on libcurl. It speaks nothing but HTTPS, always checks the certificate chain and the host name,
// follows no redirects, and keeps connections open for reuse.
#pragma once

#include <map>
#include <memory>

#include "net/http/IHttpClient.h"

namespace morvane {

// One server that has a certificate of its own making. Every other host and port is held to the system's authorities.
struct TrustedServer {
  std::string Url;
  std::string CertificateFile;
};

class CurlHttpClient : public IHttpClient {
 public:
  explicit CurlHttpClient(TrustedServer trusted = {});
  ~CurlHttpClient() override;

  TransferId Send(const HttpRequest& request, Callback done) override;
  void Cancel(TransferId id) override;
  void Poll() override;
  bool IsBusy() const override { return !transfers_.empty(); }
  void AwaitReplies(int milliseconds) override;

  // Polls until no transfer is left. For tools that have no frames to keep going.
  void Drain();

 private:
  struct Multi;
  struct Transfer;

  void Configure(Transfer& transfer, const HttpRequest& request) const;
  // Moves every transfer on and notes the outcome of those that ended, without running their callbacks. A transfer it
  // moves for the first time is stamped with the present round, so that only a later Poll hands out its reply.
  void Advance();
  bool AllEnded() const;

  TrustedServer trusted_;
  std::unique_ptr<Multi> multi_;
  std::map<TransferId, std::unique_ptr<Transfer>> transfers_;
  TransferId lastId_ = 0;
  // Counts the Polls that had a transfer to move. An AwaitReplies belongs to the round of the Poll before it.
  uint64_t round_ = 0;
};

}  // namespace morvane

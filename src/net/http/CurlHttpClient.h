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
  void AwaitActivity(int milliseconds) override;
  void AwaitReplies(int milliseconds) override;

  // Polls until no transfer is left. For tools that have no frames to keep going.
  void Drain();

 private:
  struct Multi;
  struct Transfer;

  void Configure(Transfer& transfer, const HttpRequest& request) const;
  // Moves every transfer on and notes the outcome of those that ended, without running their callbacks.
  void Advance();
  bool AllEnded() const;
  void MarkDeliverable();

  TrustedServer trusted_;
  std::unique_ptr<Multi> multi_;
  std::map<TransferId, std::unique_ptr<Transfer>> transfers_;
  TransferId lastId_ = 0;
};

}  // namespace morvane

/*
 * Runs HTTPS requests side by side on one libcurl multi handle, driven by the caller: transfers
 * move only inside Poll, AwaitReplies and Drain. Send sets up a transfer and files it under a new
 * id, Advance moves them all and records how each one ended, and Poll hands ended ones to their
 * callbacks. AwaitReplies waits but calls no callback, so a Poll must follow it. The round
 * counter, raised once per working Poll, decides when a reply may be handed out.
 */
#include "net/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <stdexcept>

namespace morvane {
namespace {

// 33,554,432 bytes, counted for each transfer's body; headers are not included.
constexpr size_t kMaxReplyBytes = size_t{32} << 20;
// The longest single wait in curl_multi_poll, which returns sooner when a transfer has something
// to do.
constexpr int kDrainWaitMilliseconds = 100;

// Leaves the scheme out of the comparison; Configure limits the transfers to https anyway.
struct Origin {
  std::string host;
  std::string port;

  bool operator==(const Origin&) const = default;
  bool IsLoopback() const { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }
};

// The default port is filled in, so an https URL without a port equals one that names 443. A URL
// that libcurl cannot parse, such as one without a scheme, has no origin.
std::optional<Origin> OriginOf(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
    std::string value = text ? text : "";
    curl_free(text);
    return value;
  };
  return Origin{part(CURLUPART_HOST), part(CURLUPART_PORT)};
}

// libcurl takes a return value other than count as a write error and ends the transfer, so a body
// over the limit becomes a network error and not a shortened reply. A body of exactly the limit
// passes.
size_t AppendToBody(char* bytes, size_t, size_t count, void* target) {
  auto& body = *static_cast<std::string*>(target);
  if (body.size() + count > kMaxReplyBytes) return 0;
  body.append(bytes, count);
  return count;
}

// Must run while the easy handle is alive, since status and headers are read from it. A transport
// failure yields an error without a status, whereas an HTTP error keeps its status, body and
// headers.
HttpReply ReadReply(CURL* easy, CURLcode outcome, std::string body) {
  if (outcome == CURLE_OPERATION_TIMEDOUT) return HttpReply::NetworkError(HttpReply::kTimeoutError);
  if (outcome != CURLE_OK) return HttpReply::NetworkError(curl_easy_strerror(outcome));

  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  HttpReply reply{.Status = static_cast<int>(status), .Body = std::move(body)};
  if (reply.IsHttpError()) reply.Error = "HTTP error";
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
    reply.Headers.emplace_back(header->name, header->value);
  }
  return reply;
}

}  // namespace

struct CurlHttpClient::Multi {
  Multi() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) handle = curl_multi_init();
    if (!handle) throw std::runtime_error("The HTTPS client could not be started");
  }
  ~Multi() {
    // The handle has to go before the global state that it relies on.
    curl_multi_cleanup(handle);
    curl_global_cleanup();
  }

  CURLM* handle = nullptr;
};

// libcurl holds plain pointers to this object, its buffer and its header list, so it must stay at
// one address; the map therefore holds it through a unique_ptr.
struct CurlHttpClient::Transfer {
  Transfer(CURLM* owner, Callback callback) : multi(owner), done(std::move(callback)) {}
  ~Transfer() {
    // The easy handle leaves the multi handle before it is destroyed, and the header list is freed
    // last because the easy handle refers to it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }

  CURLM* multi;
  Callback done;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  std::string received;
  std::optional<CURLcode> outcome;
  // The round in which the transfer was first moved. Its reply is handed out from the next round on: one that came
  // within the Poll that first moved it waits for the next, or how fast the server was would decide the frame it
  // lands on. Each Poll moves every transfer before it hands replies out, so no transfer it looks at is unmoved.
  static constexpr uint64_t kNotMovedYet = std::numeric_limits<uint64_t>::max();
  uint64_t firstMovedIn = kNotMovedYet;
};

CurlHttpClient::CurlHttpClient(TrustedServer trusted)
    : trusted_(std::move(trusted)), multi_(std::make_unique<Multi>()) {}

// Destroying a Transfer uses the multi handle, so the member order must let transfers_ go before
// multi_.
CurlHttpClient::~CurlHttpClient() = default;

IHttpClient::TransferId CurlHttpClient::Send(const HttpRequest& request, Callback done) {
  auto transfer = std::make_unique<Transfer>(multi_->handle, std::move(done));
  Configure(*transfer, request);
  // A failed start is recorded as an outcome, so it reaches the callback through Poll like any
  // other ending and never from inside Send.
  if (curl_multi_add_handle(multi_->handle, transfer->easy) != CURLM_OK) transfer->outcome = CURLE_FAILED_INIT;
  transfers_.emplace(++lastId_, std::move(transfer));
  return lastId_;
}

void CurlHttpClient::Configure(Transfer& transfer, const HttpRequest& request) const {
  CURL* easy = transfer.easy;
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.TimeoutSeconds));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.received);

  const std::optional<Origin> origin = OriginOf(request.Url);
  // An empty proxy string turns off even a proxy named in the environment.
  if (origin && origin->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  // Only the trusted server's own host and port are checked against this certificate file.
  // Clearing the path keeps the default certificate directory from being accepted beside it.
  if (origin && !trusted_.CertificateFile.empty() && origin == OriginOf(trusted_.Url)) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, trusted_.CertificateFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }

  // Without a method, libcurl's default GET is used and the body is not sent.
  if (!request.Method.empty()) {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
    // The size must be set before the copy: libcurl then copies that many bytes, where it would
    // otherwise stop at the first zero byte.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
  }

  // An empty "Expect" saves the round trip that libcurl would spend before a large body.
  transfer.headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request.Headers) {
    std::string line = name;
    line.append(": ").append(value);
    // The bearer token comes from outside; a line break in it must not start another header.
    if (line.find_first_of("\r\n") == std::string::npos) curl_slist_append(transfer.headers, line.c_str());
  }
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers);
}

// Destroying the transfer aborts it and its callback never runs. An unknown or already delivered
// id does nothing.
void CurlHttpClient::Cancel(TransferId id) { transfers_.erase(id); }

void CurlHttpClient::Advance() {
  int count = 0;
  curl_multi_perform(multi_->handle, &count);
  for (const auto& entry : transfers_) {
    if (entry.second->firstMovedIn == Transfer::kNotMovedYet) entry.second->firstMovedIn = round_;
  }
  while (const CURLMsg* message = curl_multi_info_read(multi_->handle, &count)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->outcome = message->data.result;
  }
}

bool CurlHttpClient::AllEnded() const {
  return std::ranges::all_of(transfers_, [](const auto& entry) { return entry.second->outcome.has_value(); });
}

void CurlHttpClient::Poll() {
  if (transfers_.empty()) return;
  ++round_;
  Advance();

  // A callback may send and cancel, so each transfer is looked up afresh.
  std::vector<TransferId> ended;
  for (const auto& [id, transfer] : transfers_) {
    // A transfer first moved in round 5 is held back in that round even if it has ended, since 5 <
    // 5 is false; round 6 delivers it.
    if (transfer->outcome && transfer->firstMovedIn < round_) ended.push_back(id);
  }
  for (const TransferId id : ended) {
    // Taking the entry out first keeps the transfer alive during its callback, even if that
    // callback cancels its own id. An id cancelled by an earlier callback yields an empty node and
    // is skipped.
    const auto entry = transfers_.extract(id);
    if (!entry) continue;
    Transfer& transfer = *entry.mapped();
    transfer.done(ReadReply(transfer.easy, *transfer.outcome, std::move(transfer.received)));
  }
}

// Leaves round_ alone, so transfers first moved here can be delivered by the very next Poll. With
// 0 milliseconds it moves the transfers once and returns.
void CurlHttpClient::AwaitReplies(int milliseconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  for (Advance(); !AllEnded(); Advance()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    curl_multi_poll(multi_->handle, nullptr, 0, static_cast<int>(std::min<int64_t>(left, kDrainWaitMilliseconds)),
                    nullptr);
  }
}

// Runs callbacks and has no deadline of its own; requests that the callbacks send are waited for
// too.
void CurlHttpClient::Drain() {
  for (Poll(); !transfers_.empty(); Poll()) {
    curl_multi_poll(multi_->handle, nullptr, 0, kDrainWaitMilliseconds, nullptr);
  }
}

}  // namespace morvane

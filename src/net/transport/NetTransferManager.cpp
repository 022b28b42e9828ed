/*
 * Carries a WireCall from the moment it is queued to its answer. JsWWWPost stores it as a Request
 * and builds its job, Dispatch adds the bearer string, and OnRecvWWWRequest decides at the end of
 * a send whether to answer, send again, renew the token, hold or prompt. Update drives this by
 * polling the HTTP client and letting held requests go. OnStartup has to learn of an open server
 * before SendServerMessage sends anything, and a renewal also needs SetAuthorizationRequestInfo.
 * Jobs and prompts refer to their Request directly, so it has to stay in requests_ until Finish
 * removes it.
 */
#include "net/transport/NetTransferManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/TextFormat.h"
#include "engine/base/UniqueId.h"
#include "engine/scene/Engine.h"
#include "frame/data/Translations.h"
#include "frame/scene/SceneLogic.h"
#include "frame/time/TimeManager.h"
#include "frame/views/UpdateJobScreenUI.h"
#include "net/http/CurlHttpClient.h"
#include "net/transport/NetScreens.h"
#include "net/transport/NetSettings.h"
#include "net/transport/PopupNetworkWait.h"
#include "net/transport/PopupTryNetworkConnect.h"

namespace morvane {
namespace {

constexpr std::string_view kJsonType = "application/json";
constexpr std::string_view kHttpsScheme = "https://";
constexpr std::string_view kFatalTitleKey = "error/type/network";
constexpr std::string_view kNetworkMessageKey = "error/msg/network";
constexpr std::string_view kTokenMessageKey = "error/msg/token";
// The client counts a token as expired this long before the server does.
constexpr int64_t kTokenMarginSeconds = 300;
// The busy screen shows its spinner only for requests that take longer.
constexpr float kBusyScreenDelaySeconds = 2.0f;

// Held as an engine service, so the instance belongs to the current engine and not to the process.
struct TransportSlot {
  Handle<NetTransferManager> instance;
};

// Searches within the header's value, so "application/json; charset=utf-8" passes too. An HTTP
// error fails even when its body is JSON.
bool IsJsonReply(const HttpReply* reply) {
  if (!reply || reply->IsNetworkError() || reply->IsHttpError()) return false;
  const std::string* type = FindHeader(reply->Headers, "Content-Type");
  return type && type->find(kJsonType) != std::string::npos;
}

HttpHeaders JsonHeaders() { return {{"Content-Type", std::string(kJsonType)}}; }

// The wait that a refusal asks for: whole seconds, as the server writes them; nullopt when it says nothing readable.
std::optional<int64_t> RetryAfterSeconds(const HttpReply& reply) {
  const std::string* value = FindHeader(reply.Headers, "Retry-After");
  // At most nine digits are read, which keeps the sum far from overflow. A date, a sign or a space
  // makes the whole value unreadable; "120" runs through 1 and 12 to 120.
  if (!value || value->empty() || value->size() > 9) return std::nullopt;
  int64_t seconds = 0;
  for (const char digit : *value) {
    if (digit < '0' || digit > '9') return std::nullopt;
    seconds = seconds * 10 + (digit - '0');
  }
  return seconds;
}

}  // namespace

NetTransferManager& NetTransferManager::Instance() {
  TransportSlot& slot = Engine::Current().Service<TransportSlot>();
  if (!slot.instance)
    slot.instance = Engine::Current().PersistentRoot().CreateChild("NetTransferManager").Add<NetTransferManager>();
  return *slot.instance;
}

void NetTransferManager::OnCreate() { Http(); }

IHttpClient& NetTransferManager::Http() {
  // The client is looked up once and then kept, so an IHttpClient has to be provided before this
  // component is created to be used in place of the curl one.
  if (!http_) {
    http_ = Engine::Current().FindService<IHttpClient>();
    if (!http_) {
      const NetSettings* settings = Engine::Current().FindService<NetSettings>();
      TrustedServer trusted =
          settings ? TrustedServer{settings->GatewayServerUrl, settings->GameServerCertificateFile} : TrustedServer{};
      http_ = &Engine::Current().Provide<IHttpClient>(std::make_unique<CurlHttpClient>(std::move(trusted)));
    }
  }
  return *http_;
}

void NetTransferManager::Update() {
  // Polling comes first, so a hold set by a reply that arrives in this poll is already seen by
  // ReleaseHeld in the same frame.
  Http().Poll();
  ReleaseHeld();
}

void NetTransferManager::OnStartup(std::function<void(const ServerInfo*)> action) {
  const NetSettings* settings = Engine::Current().FindService<NetSettings>();
  const std::string gateway = settings ? settings->GatewayServerUrl : "";
  const ReqTransferServerInfo query{.DeviceType = static_cast<int>(UserDeviceType::Android),
                                    .Version = std::string(kApplicationVersion)};
  WireCall call = MakeWireCall(Api::kServerInfo, query, Bind(this, [this, action](const ServerInfo* reply) {
                                 if (reply) {
                                   gameServerInfo_ = *reply;
                                   std::string& address = gameServerInfo_->ServerAddr;
                                   if (reply->CompareVersion() && reply->Operation() == EOperationStatus::Operation &&
                                       !address.starts_with(kHttpsScheme)) {
                                     address.insert(0, kHttpsScheme);
                                   }
                                 }
                                 // Gives the stored reply, not the one just received, so the
                                 // action gets null only while no gateway reply has ever been
                                 // read.
                                 action(GameServerInfo());
                               }));
  // The gateway's path is given relative to its host.
  std::string url = gateway + call.Path;
  JsWWWPost(std::move(url), std::move(call), false);
}

void NetTransferManager::SendServerMessage(WireCall call) {
  if (!gameServerInfo_ || gameServerInfo_->Operation() != EOperationStatus::Operation) return;
  // The token flag and the path are read before the call is moved from, as the order in which
  // arguments are evaluated is not fixed.
  const bool authorised = call.Token;
  std::string url = gameServerInfo_->ServerAddr + call.Path;
  JsWWWPost(std::move(url), std::move(call), authorised);
}

void NetTransferManager::JsWWWPost(std::string url, WireCall call, bool authorised) {
  // Counted even when the path turns out to be held, because Hold takes the count back: a
  // foreground request to a held path goes +1, -1, and +1 again on release.
  if (!call.Background) UpdateRequestCount(+1);
  // The callbacks below keep this reference. A std::list leaves its elements in place when others
  // come and go; a vector would move them and break it.
  Request& request = requests_.emplace_back();
  request.call = std::move(call);

  HttpHeaders headers = JsonHeaders();
  // Made once per request and stored in the job's headers, so a re-send by the same job repeats
  // the id. A new id for each send would make the server take a re-send for a new operation.
  headers.emplace_back(Api::kRequestIdHeader, MakeUniqueId());
  NetTransferCashChunk chunk{
      .Method = WWWRequestMethod::POST,
      .Url = std::move(url),
      .Body = request.call.Body,
      .Head = std::move(headers),
      .AsyncCallback = [this, &request](const TransferResult& result) { OnReply(request, result.Handler); }};
  // The job's own callback only decides what happens next. The caller's answer goes through
  // AsyncCallback, which runs when ExecAsyncCallback is called.
  request.job =
      std::make_unique<NetWWWTransferJob>(std::move(chunk), Http(), request.call.Retries,
                                          [this, &request](NetWWWTransferJob&) { OnRecvWWWRequest(request); });
  if (const NetSettings* settings = Engine::Current().FindService<NetSettings>()) {
    request.job->TimeOutPerSecond = settings->RequestTimeoutSeconds;
  }
  request.authorised = authorised;
  // A path that the server holds back gets nothing until the wait is over: sending early only makes it longer.
  if (const auto held = heldPaths_.find(request.call.Path);
      held != heldPaths_.end() && TimeManager::Now() < held->second) {
    return Hold(request, held->second);
  }
  Dispatch(request);
}

void NetTransferManager::Dispatch(Request& request) {
  if (!request.authorised) return request.job->Exec();
  // The bearer string is read at the time of sending, so a request that was held or waited for a
  // renewal leaves with the current token, not the one from when it was queued.
  if (IsVaildAccessToken()) return request.job->Exec(authorizationStr_);
  ExecuteTokenRetrieval(Bind(this, [this, &request](bool) {
    // A renewal that was refused ends through the 401 path, which the server gives an old token.
    request.job->Exec(authorizationStr_);
  }));
}

void NetTransferManager::OnReply(Request& request, const HttpReply* reply) {
  // Lowered before the answer is handed over, so a follow-up that the callback sends is counted
  // without this request.
  if (!request.call.Background) UpdateRequestCount(-1);
  const auto onReply = std::move(request.call.OnReply);
  if (!onReply) return;
  if (IsJsonReply(reply)) {
    onReply(&reply->Body);
  } else {
    onReply(nullptr);
  }
}

void NetTransferManager::OnRecvWWWRequest(Request& request) {
  NetWWWTransferJob& job = *request.job;
  if (job.Job() == WWWRequestStates::Aborted) return Finish(request);
  if (job.Job() == WWWRequestStates::Finished) {
    if (!job.Request()) return;
    // 401 and 429 are taken out before the answer is given, so the caller does not see a refusal
    // that a later send can still resolve.
    if (job.Request()->Status == HttpReply::kUnauthorized) return OnUnauthorized(request);
    if (job.Request()->Status == HttpReply::kTooManyRequests) return OnTooManyRequests(request, *job.Request());
    job.ExecAsyncCallback();
    return Finish(request);
  }
  const bool timedOut = job.Request() && job.Request()->Error == HttpReply::kTimeoutError;
  // A timeout skips the silent re-sends, each of which could take the full timeout again, and goes
  // to the prompt or the fatal screen.
  if (!timedOut && job.IsAvailableConnectionRetry()) return job.ReExec();
  ExecuteNetworkError(request);
}

// A refusal, for an old token or for coming too often, came over a working connection: sending again after it is no
// failed attempt, so it uses none of the request's retries.
void NetTransferManager::OnUnauthorized(Request& request) {
  request.job->ForgiveConnection();
  // The count lasts for the request's whole life. The first and second 401 each start a renewal,
  // and a third is fatal.
  if (++request.renewals > kMaxRenewalsPerRequest) return OnFireFatalNetworkError(&request, kNetworkMessageKey);
  ExecuteTokenRetrieval(Bind(this, [this, &request](bool renewed) {
    if (renewed) return request.job->Exec(authorizationStr_);
    OnFireFatalNetworkError(&request, kNetworkMessageKey);
  }));
}

DateTime NetTransferManager::HeldUntil(const HttpReply& reply) {
  // No readable wait gives 30 seconds, "0" is raised to 1 and "7200" is cut to 3600, so a hold
  // always ends in the future and within an hour.
  const int64_t seconds =
      std::clamp<int64_t>(RetryAfterSeconds(reply).value_or(kDefaultHoldSeconds), 1, kLongestHoldSeconds);
  return TimeManager::Now().AddSeconds(static_cast<double>(seconds));
}

void NetTransferManager::OnTooManyRequests(Request& request, const HttpReply& reply) {
  request.job->ForgiveConnection();
  const DateTime until = HeldUntil(reply);
  DateTime& pathHeldUntil = heldPaths_[request.call.Path];
  // The later end wins. If a path is held for 30 more seconds and another refusal asks for 5, it
  // stays held for the 30.
  pathHeldUntil = std::max(pathHeldUntil, until);
  Hold(request, pathHeldUntil);
}

// A held request gives its busy count back, as the notice takes the busy screen's place until it is sent again.
void NetTransferManager::Hold(Request& request, DateTime until) {
  // The check on heldUntil gives the count back only once, even if a request that is already held
  // were held again. ReleaseHeld clears it and counts the request anew.
  if (!request.heldUntil && !request.call.Background) UpdateRequestCount(-1);
  request.heldUntil = until;
}

int NetTransferManager::HeldRequestCount() const {
  // Background requests are included although they show no notice; a held token renewal is not, as
  // it is no entry of requests_.
  return static_cast<int>(
      std::count_if(requests_.begin(), requests_.end(), [](const Request& request) { return request.heldUntil; }));
}

void NetTransferManager::ReleaseHeld() {
  const DateTime now = TimeManager::Now();
  std::erase_if(heldPaths_, [now](const auto& held) { return held.second <= now; });
  std::vector<Request*> due;
  // The latest end among held foreground requests and the renewal, so one notice covers the
  // longest wait.
  std::optional<DateTime> last;
  for (Request& request : requests_) {
    if (!request.heldUntil) continue;
    if (*request.heldUntil <= now) {
      due.push_back(&request);
    } else if (!request.call.Background) {
      // A background request waits unseen: the notice blocks the screen, which a fight must keep.
      last = last ? std::max(*last, *request.heldUntil) : *request.heldUntil;
    }
  }
  // Sent only after the loop above, so that whatever a send does to requests_ cannot disturb the
  // iteration.
  for (Request* request : due) {
    request->heldUntil.reset();
    if (!request->call.Background) UpdateRequestCount(+1);
    Dispatch(*request);
  }
  if (renewalHeldUntil_ && *renewalHeldUntil_ <= now) {
    renewalHeldUntil_.reset();
    // The same job is sent again, and those who joined it meanwhile are still waiting in
    // renewalWaiters_.
    if (tokenRetrieval_) tokenRetrieval_->Exec();
  } else if (renewalHeldUntil_) {
    // A held renewal shows the notice whoever waits for it, even when that is only a background
    // request.
    last = last ? std::max(*last, *renewalHeldUntil_) : *renewalHeldUntil_;
  }
  if (!last) {
    if (waitNotice_) waitNotice_->Close();
    waitNotice_ = {};
    return;
  }
  // Rounded up, so 12.3 seconds show as 13 and the notice does not reach 0 while something is
  // still held.
  const int seconds = static_cast<int>(std::ceil(*last - now));
  // Once a fatal error has been shown no new notice is opened, since it could cover the fatal
  // screen.
  if (!waitNotice_ && fatalMessageKey_.empty()) {
    waitNotice_ = PopupNetworkWait::OnPopupUI(seconds);
    // The notice blocks touches, so a retry prompt that is already open goes back over it.
    for (Request& request : requests_) {
      if (request.prompt && request.prompt->IsOpen()) request.prompt->Object().MoveToFront();
    }
  }
  if (waitNotice_) waitNotice_->SetSeconds(seconds);
}

void NetTransferManager::ExecuteNetworkError(Request& request) {
  NetWWWTransferJob& job = *request.job;
  // The limit grows with the call's retries: with a RetryCount of 2 the fatal screen comes at a
  // connection count of 6, and with 0 it comes at once, without a prompt.
  if (job.ConnectionCount() >= kPromptsPerRetry * job.RetryCount()) {
    return OnFireFatalNetworkError(&request, kNetworkMessageKey);
  }
  request.prompt = PopupTryNetworkConnect::OnPopupUI(Bind(this, [&request](bool retry) {
    if (retry) request.job->ReExec();
  }));
}

void NetTransferManager::Finish(Request& request) {
  request.job.reset();
  // Found by address, as nothing else in a Request is sure to be unique. The reference is dead
  // afterwards, so callers must not touch the request again.
  requests_.remove_if([&request](const Request& entry) { return &entry == &request; });
}

void NetTransferManager::OnFireFatalNetworkError(Request* request, std::string_view messageKey) {
  if (request) {
    // The caller is answered and the busy count given back before the fatal screen opens. The
    // Request is gone by then, so only the message key is used further.
    request->job->ExecAsyncCallback();
    Finish(*request);
  }
  OpenFatalErrorScreen(kFatalTitleKey, messageKey);
}

void NetTransferManager::OpenFatalErrorScreen(std::string_view titleKey, std::string_view messageKey) {
  // Stored before any screen opens, because ReleaseHeld reads the message key to tell that a fatal
  // error was shown.
  fatalTitleKey_ = titleKey;
  fatalMessageKey_ = messageKey;
  const std::string title = Tr(titleKey);
  const std::string message = Tr(messageKey);
  LogError(FormatText("{0}: {1}", title, message));
  const NetScreens* screens = Engine::Current().FindService<NetScreens>();
  // The service's screen replaces the scene's. With neither at hand the error is only logged, but
  // its keys stay readable.
  if (screens && screens->OpenFatalErrorScreen) return screens->OpenFatalErrorScreen(title, message);
  if (SceneLogic* scene = SceneLogic::Current()) scene->OpenFatalErrorScreenUI(title, message);
}

void NetTransferManager::UpdateRequestCount(int count) {
  currentRequestCount_ += count;
  const bool busy = currentRequestCount_ >= 1;
  const NetScreens* screens = Engine::Current().FindService<NetScreens>();
  if (screens && screens->SetBusy) return screens->SetBusy(busy);
  const SceneLogic* scene = SceneLogic::Current();
  UpdateJobScreenUI* screen = scene ? scene->UpdateJobScreen() : nullptr;
  if (!screen) return;
  // Started only while it is inactive, so a second request neither restarts the spinner's delay
  // nor opens the screen twice; it ends when the count is back at 0.
  if (busy && !screen->IsActiveScreenUI()) screen->OnStartupJob(kBusyScreenDelaySeconds);
  if (!busy && screen->IsActiveScreenUI()) screen->OnEndJob();
}

void NetTransferManager::SetAccessToken(const NetUserAccessToken& token) {
  accessToken_ = token;
  authorizationStr_ = FormatText("bearer {0}", token.Token);
  // A token that lasts 3600 seconds counts as valid for 3300. One that lasts 300 or less is
  // expired at once, so each authorised send asks for a renewal first.
  accessTokenExpiredTime_ =
      TimeManager::Now().AddSeconds(static_cast<double>(token.ExpiresSeconds - kTokenMarginSeconds));
}

bool NetTransferManager::IsVaildAccessToken() const {
  return accessToken_.has_value() && TimeManager::Now() < accessTokenExpiredTime_;
}

void NetTransferManager::ExecuteTokenRetrieval(std::function<void(bool)> callback) {
  // Without a stored renewal request or a known server the answer is false at once, before the
  // function returns.
  if (!renewal_ || !gameServerInfo_) return callback(false);
  renewalWaiters_.push_back(std::move(callback));
  // The waiter is queued before this check, so five requests that find the token expired share one
  // renewal and are all answered by it.
  if (tokenRetrieval_) return;

  NetTransferCashChunk chunk{.Method = WWWRequestMethod::POST,
                             .Url = gameServerInfo_->ServerAddr + renewal_->Url,
                             .Body = renewal_->Body,
                             .Head = JsonHeaders(),
                             .AsyncCallback = nullptr};
  // Kept outside requests_ and sent without the bearer string, so it neither counts as busy nor
  // goes through the 401 path. Its retry count is 0.
  tokenRetrieval_ = std::make_unique<NetWWWTransferJob>(
      std::move(chunk), Http(), 0, Bind(&renewalLife_, [this](NetWWWTransferJob& job) {
        // An absent reply is treated as a network error and so takes the failure branch of
        // OnRenewalEnded.
        const HttpReply ended = job.Request().value_or(HttpReply::NetworkError("No reply"));
        OnRenewalEnded(ended);
      }));
  tokenRetrieval_->Exec();
}

void NetTransferManager::OnRenewalEnded(const HttpReply& reply) {
  // A renewal refused for coming too often keeps its job and its waiters, and goes again once the wait is over.
  if (reply.Status == HttpReply::kTooManyRequests) {
    // tokenRetrieval_ stays set during the wait, so later callers join the waiters and do not
    // start a second renewal.
    renewalHeldUntil_ = HeldUntil(reply);
    return;
  }
  // The job is dropped after its callback, which may replace the renewal request.
  const std::unique_ptr<NetWWWTransferJob> ended = std::move(tokenRetrieval_);
  // Taken out before any waiter runs, because a waiter may send a request that asks for another
  // renewal, and that one needs an empty list and no running job.
  std::vector<std::function<void(bool)>> waiters = std::exchange(renewalWaiters_, {});
  if (reply.IsNetworkError() || reply.IsHttpError() || reply.Status != HttpReply::kOk) {
    // Those who wait stay unanswered: the fatal screen ends the application.
    return OpenFatalErrorScreen(kFatalTitleKey, kTokenMessageKey);
  }

  bool installed = false;
  const std::optional<ResultTokenRevalidate> result =
      IsJsonReply(&reply) ? ReadWireReply<ResultTokenRevalidate>(&reply.Body, Api::kTokenRevalidate.Path)
                          : std::nullopt;
  // A 200 reply that cannot be read or carries an empty token is not fatal here: the waiters get
  // false and decide for themselves. Dispatch sends anyway, and OnUnauthorized opens the fatal
  // screen.
  if (result && result->IsVaild() && !result->Token->Token.empty() && renewal_) {
    // Copied, because installing the token may set a new renewal request, which would destroy the
    // function while it runs.
    const auto install = renewal_->CallBack;
    if (install) install(*result->Token);
    installed = true;
  }
  // Runs after the install, so a waiter that sends at once can already use the new token.
  for (const auto& waiter : waiters) waiter(installed);
}

}  // namespace morvane

// The transport of the whole client. It finds the game server through the gateway, keeps the access token fresh, holds
// the busy screen up while foreground requests run, and answers a failure with a silent re-send, the retry prompt or
// the fatal screen. Every send of one request carries the same request id, so the server applies it only once. A
// request that the server refuses for coming too often (429) is held, with every later one to its path, for as long as
// the server asks, while a notice counts the wait down; then it is sent again, so the caller sees only its answer.
#pragma once

#include <list>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "net/http/NetWWWTransferJob.h"
#include "net/transport/WireCall.h"
#include "net/wire/AccountMessages.h"

namespace morvane {

class PopupNetworkWait;
class PopupTryNetworkConnect;

// The request that renews the token.
struct QORAuthorizationRequestInfo {
  std::string Url;
  std::string Body;
  // Installs the new token.
  std::function<void(const NetUserAccessToken&)> CallBack;
};

class NetTransferManager : public Component {
 public:
  using ServerInfo = RecvTransferGameServerServerInfo;

  // Made on first use and kept across scenes and restarts. It sends through the engine's IHttpClient service.
  static NetTransferManager& Instance();

  // Asks the gateway; `action` gets GameServerInfo, which is the previous reply when this one failed.
  void OnStartup(std::function<void(const ServerInfo*)> action);
  const ServerInfo* GameServerInfo() const { return gameServerInfo_ ? &*gameServerInfo_ : nullptr; }

  // Sends to the game server, with the bearer token when the call needs it. While the gateway has not reported the
  // server open, the call is dropped without an answer.
  void SendServerMessage(WireCall call);
  // Foreground requests that have not been answered, less those that are held back.
  int CurrentRequestCount() const { return currentRequestCount_; }
  // Requests that wait to be sent again because the server asked them to.
  int HeldRequestCount() const;
  // Both are translation keys. The screen's only button ends the application.
  void OpenFatalErrorScreen(std::string_view titleKey, std::string_view messageKey);
  // The fatal error that was shown, as its message key; empty while there was none.
  const std::string& FatalMessageKey() const { return fatalMessageKey_; }
  const std::string& FatalTitleKey() const { return fatalTitleKey_; }

  void SetAccessToken(const NetUserAccessToken& token);
  bool IsVaildAccessToken() const;
  void SetAuthorizationRequestInfo(QORAuthorizationRequestInfo info) { renewal_ = std::move(info); }
  // Reports whether a new token was installed. Callers share the renewal that is running. One that fails in transit
  // opens the fatal screen and answers nobody.
  void ExecuteTokenRetrieval(std::function<void(bool)> callback);

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  // A 401 that is still refused after this many renewals ends in the fatal screen.
  static constexpr int kMaxRenewalsPerRequest = 2;
  static constexpr int kPromptsPerRetry = 3;
  // How long a refusal for trying too often holds requests back when it does not say, and the most it may.
  static constexpr int kDefaultHoldSeconds = 30;
  static constexpr int kLongestHoldSeconds = 3600;

  struct Request {
    std::unique_ptr<NetWWWTransferJob> job;
    WireCall call;
    int renewals = 0;
    bool authorised = false;
    // Set while the request waits out a wait that the server asked for.
    std::optional<DateTime> heldUntil;
    Handle<PopupTryNetworkConnect> prompt;
  };

  void JsWWWPost(std::string url, WireCall call, bool authorised);
  void Dispatch(Request& request);
  void Hold(Request& request, DateTime until);
  void OnTooManyRequests(Request& request, const HttpReply& reply);
  void ReleaseHeld();
  // When a refusal for coming too often lets the next send go.
  static DateTime HeldUntil(const HttpReply& reply);
  void OnReply(Request& request, const HttpReply* reply);
  void OnRecvWWWRequest(Request& request);
  void OnUnauthorized(Request& request);
  void ExecuteNetworkError(Request& request);
  void Finish(Request& request);
  void OnFireFatalNetworkError(Request* request, std::string_view messageKey);
  void OnRenewalEnded(const HttpReply& reply);
  void UpdateRequestCount(int count);
  IHttpClient& Http();

  IHttpClient* http_ = nullptr;
  std::optional<ServerInfo> gameServerInfo_;
  std::list<Request> requests_;
  // Until when each path is held back, as the server last asked.
  std::map<std::string, DateTime, std::less<>> heldPaths_;
  Handle<PopupNetworkWait> waitNotice_;
  int currentRequestCount_ = 0;
  std::string fatalTitleKey_;
  std::string fatalMessageKey_;

  std::string authorizationStr_;
  DateTime accessTokenExpiredTime_;
  std::optional<QORAuthorizationRequestInfo> renewal_;
  std::optional<NetUserAccessToken> accessToken_;
  std::unique_ptr<NetWWWTransferJob> tokenRetrieval_;
  // Set while the renewal waits out a wait that the server asked for.
  std::optional<DateTime> renewalHeldUntil_;
  std::vector<std::function<void(bool)>> renewalWaiters_;
  Lifetime renewalLife_;
};

}  // namespace morvane

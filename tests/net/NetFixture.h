// A running engine whose transport talks to a scripted server instead of the network.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "engine/scene/Engine.h"
#include "frame/ui/ButtonControl.h"
#include "net/http/IHttpClient.h"
#include "net/transport/NetScreens.h"
#include "net/transport/NetSettings.h"
#include "net/transport/NetTransferManager.h"
#include "net/transport/PopupNetworkWait.h"
#include "net/transport/PopupTryNetworkConnect.h"

namespace morvane {

// Answers every request from the responder at the next Poll. Without a responder requests stay pending.
class FakeHttp : public IHttpClient {
 public:
  using Responder = std::function<HttpReply(const HttpRequest&)>;

  // The reply never comes from inside this call: the request is logged and parked until Poll. Ids
  // begin at 1, because the counter is raised before it is used.
  TransferId Send(const HttpRequest& request, Callback done) override {
    sent.push_back(request);
    pending_[++lastId_] = {request, std::move(done)};
    return lastId_;
  }
  void Cancel(TransferId id) override { pending_.erase(id); }
  void Poll() override {
    // Returning here keeps the pending requests, so a test can send first and choose the replies
    // afterwards.
    if (!responder) return;
    // The map is emptied before a callback runs, since a callback may send again. Such a request
    // lands in the new map and waits for the next Poll instead of changing the map being walked.
    // Replies go out in the order of sending, as the ids rise.
    auto ready = std::exchange(pending_, {});
    for (auto& [id, entry] : ready) entry.second(responder(entry.first));
  }

  static HttpReply Json(std::string body, int status = HttpReply::kOk) {
    return {
        .Status = status, .Headers = {{"Content-Type", "application/json; charset=utf-8"}}, .Body = std::move(body)};
  }
  // The paths of the requests sent so far, in order.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const HttpRequest& request : sent) paths.push_back(request.Url.substr(request.Url.find("/api")));
    return paths;
  }

  Responder responder;
  std::vector<HttpRequest> sent;

 private:
  std::map<TransferId, std::pair<HttpRequest, Callback>> pending_;
  TransferId lastId_ = 0;
};

class NetFixture : public ::testing::Test {
 protected:
  static constexpr double kNoon = 1'767'009'600;  // 2025-12-29 12:00 UTC
  static constexpr std::string_view kGateway = "https://gate.test:7282";
  static constexpr std::string_view kServer = "game.test:7283";

  NetFixture() {
    engine.RegisterTemplate<PopupTryNetworkConnect>();
    engine.RegisterTemplate<PopupNetworkWait>();
    engine.Clock().utcSeconds = kNoon;
    auto fake = std::make_unique<FakeHttp>();
    // The engine takes the fake over below; this pointer is only for scripting it and must not
    // outlive the engine.
    http = fake.get();
    engine.Provide<IHttpClient>(std::move(fake));
    engine.Provide(std::make_unique<NetSettings>(NetSettings{.GatewayServerUrl = std::string(kGateway)}));
    NetScreens& screens = engine.Provide(std::make_unique<NetScreens>());
    screens.SetBusy = [this](bool busy) {
      // Only a change is logged, so two calls with true in a row leave one entry.
      if (busy != this->busy) busyChanges.push_back(busy);
      this->busy = busy;
    };
    screens.OpenFatalErrorScreen = [this](const std::string&, const std::string&) { ++fatalScreens; };
  }

  NetTransferManager& Net() { return NetTransferManager::Instance(); }

  void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) engine.Step(EngineClock::kFixedDelta);
  }

  // Opens the game server through a gateway reply in operation.
  void OpenServer(int operation = 2) {
    http->responder = [operation](const HttpRequest&) {
      return FakeHttp::Json(R"({"DeviceType":"2","OperationType":")" + std::to_string(operation) +
                            R"(","ServerAddr":"game.test:7283","CurrentVersion":")" + MORVANE_VERSION + R"("})");
    };
    Net().OnStartup([](const NetTransferManager::ServerInfo*) {});
    Frames();
    // From here requests stay pending until the test sets its own responder, and the logs no
    // longer show the gateway exchange.
    http->responder = nullptr;
    http->sent.clear();
    busyChanges.clear();
  }

  // The open retry prompt, or null.
  PopupTryNetworkConnect* Prompt() {
    PopupTryNetworkConnect* open = nullptr;
    engine.SceneRoot().ForEachInChildren<PopupTryNetworkConnect>([&open](PopupTryNetworkConnect& popup) {
      // When several prompts are open, the last one visited is returned.
      if (popup.IsOpen()) open = &popup;
    });
    return open;
  }

  // Answers the open prompt as its button would.
  void AnswerPrompt(bool retry) {
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_NE(Prompt(), nullptr);
    Prompt()
        ->Object()
        .Find(retry ? "Shade/MainView/Buttons/OKButton" : "Shade/MainView/Buttons/NoButton")
        ->Get<ButtonControl>()
        ->action();
  }

  Engine engine;
  FakeHttp* http;
  bool busy = false;
  std::vector<bool> busyChanges;
  int fatalScreens = 0;
};

}  // namespace morvane

/*
 * Builds a new platform web view for each opening and drops it at closing, while the frame around
 * it fades through its CanvasGroup. The buttons wired in OnCreate lead to closing, to the home
 * page and to the browser. webView_ is null before the first opening and after a closing, so the
 * handlers check it before use. Each load and each step back is followed by ShowAddress, which
 * brings the address, the stand and the browser button in line with the page.
 */
#include "lobby/notice/WebViewUI.h"

#include "engine/base/Log.h"
#include "engine/host/Device.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"
#include "platform/web/LocalWebView.h"

namespace morvane {
namespace {

constexpr float kOpenSeconds = 0.5f;
constexpr float kCloseSeconds = 0.3f;

std::unique_ptr<IWebView> MakeWebView() {
  if (IWebViewFactory* factory = Engine::Current().FindService<IWebViewFactory>()) return factory->Create();
  return std::make_unique<LocalWebView>();
}

// The authored margin scaled from the reference screen to this one.
int Scaled(int margin, float screen, float reference) {
  // A margin of 72 is a tenth of the 720-wide reference, so a 1080-wide screen gets 1080 / 10 =
  // 108. Fractions are cut off.
  return margin == 0 ? 0 : static_cast<int>(screen / (reference / static_cast<float>(margin)));
}

}  // namespace

WebViewUI::WebViewUI(View view, WebViewMargins margins, std::string homePageUrl, bool autoVisible)
    : view_(view), margins_(margins), homePageUrl_(std::move(homePageUrl)), autoVisible_(autoVisible) {}

void WebViewUI::OnCreate() {
  view_.exitButton.action = [this] { CloseWebView(); };
  view_.goHomeButton.action = [this] { OnGoHomePage(); };
  view_.browserButton.action = [this] {
    if (webView_) Engine::Current().Service<Device>().OpenUrl(webView_->Url());
  };
}

void WebViewUI::OnStart() {
  if (autoVisible_) OpenWebView();
}

void WebViewUI::OpenWebView(std::string_view /*url*/) {
  Object().SetActive(true);
  CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
  group.SetAlpha(0);
  fade_.Stop();
  fade_ = AniUtil::StartSmoothLerp(*this, kOpenSeconds, [&group](float t) { group.SetAlpha(t); });
  // If a web view is still open from an earlier call, this assignment destroys it.
  webView_ = MakeWebView();
  webView_->SetMessageHandler([](const std::string& message) { LogInfo(FormatText("CallFromJS[{0}]", message)); });
  const Vec2 screen = UiSystem::Current().ScreenSize();
  webView_->SetMargins(
      {Scaled(margins_.left, screen.x, kReferenceSize.x), Scaled(margins_.top, screen.y, kReferenceSize.y),
       Scaled(margins_.right, screen.x, kReferenceSize.x), Scaled(margins_.bottom, screen.y, kReferenceSize.y)});
  webView_->LoadUrl(homePageUrl_);
  webView_->SetVisible(true);
  ShowAddress();
}

void WebViewUI::CloseWebView() {
  // The page goes at once, ahead of the frame's fade, and also when the object is already
  // inactive.
  if (webView_) {
    webView_->SetVisible(false);
    webView_.reset();
  }
  // An inactive frame has nothing to fade. NoticeViewPopup calls this from its OnDisable too, so a
  // repeated close must be harmless here.
  if (!Object().IsActive()) return;
  // From where it stands, also when it is closed as it opens.
  CanvasGroup& group = Object().GetOrAdd<CanvasGroup>();
  const float from = group.Alpha();
  fade_.Stop();
  fade_ = AniUtil::StartSmoothLerp(
      *this, kCloseSeconds, [&group, from](float t) { group.SetAlpha(from * (1 - t)); },
      [this] { Object().SetActive(false); });
}

void WebViewUI::OnGoHomePage() {
  if (!webView_) return;
  webView_->LoadUrl(homePageUrl_);
  ShowAddress();
}

void WebViewUI::OnGoBack() {
  if (!webView_) return;
  webView_->GoBack();
  ShowAddress();
}

void WebViewUI::ShowAddress() {
  const bool drawn = webView_ && webView_->DrawsPage();
  // The stand also shows when there is no web view at all; the address is then empty and the
  // browser button is off.
  view_.stand.SetActive(!drawn);
  view_.address.SetText(webView_ ? webView_->Url() : std::string());
  view_.browserButton.SetInteractable(webView_ && IsWebAddress(webView_->Url()));
}

}  // namespace morvane

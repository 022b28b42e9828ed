// A framed web page over the game: it fades in, opens the platform's web view inside its margins and loads its home
// page. Where the platform has no web view, the frame shows the address and a button that opens it in the browser.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/anim/AniUtil.h"
#include "platform/web/IWebView.h"

namespace morvane {

class Label;

class WebViewUI : public Component {
 public:
  struct View {
    ButtonControl& exitButton;
    ButtonControl& goHomeButton;
    ButtonControl& browserButton;
    Label& address;
    // Shown in place of a page where the platform draws none.
    SceneObject& stand;
  };

  // The margins are in pixels of the 720 × 1280 reference screen.
  WebViewUI(View view, WebViewMargins margins, std::string homePageUrl, bool autoVisible = false);

  bool IsVisible() const { return Object().IsActive(); }
  // The address is not used: the view always opens its home page.
  void OpenWebView(std::string_view url = {});
  void CloseWebView();
  void OnGoHomePage();
  void OnGoBack();
  void SetHomePageUrl(std::string url) { homePageUrl_ = std::move(url); }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowAddress();

  View view_;
  WebViewMargins margins_;
  std::string homePageUrl_;
  bool autoVisible_;
  std::unique_ptr<IWebView> webView_;
  AniUtil::Animation fade_;
};

}  // namespace morvane

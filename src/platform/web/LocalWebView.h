// The web view of a computer without one: it keeps the address, the margins and the history it is given and draws
// nothing, so the game shows the address with a button that opens it in the browser.
#pragma once

#include <vector>

#include "platform/web/IWebView.h"

namespace morvane {

class LocalWebView : public IWebView {
 public:
  void SetMessageHandler(std::function<void(const std::string&)> handler) override { handler_ = std::move(handler); }
  void SetMargins(WebViewMargins margins) override { margins_ = margins; }
  bool LoadUrl(std::string_view url) override;
  void GoBack() override;
  void SetVisible(bool visible) override { visible_ = visible; }
  const std::string& Url() const override { return url_; }
  bool DrawsPage() const override { return false; }

  bool IsVisible() const { return visible_; }

 private:
  std::function<void(const std::string&)> handler_;
  WebViewMargins margins_;
  std::vector<std::string> history_;
  std::string url_;
  bool visible_ = false;
};

class LocalWebViewFactory : public IWebViewFactory {
 public:
  std::unique_ptr<IWebView> Create() override { return std::make_unique<LocalWebView>(); }
};

}  // namespace morvane

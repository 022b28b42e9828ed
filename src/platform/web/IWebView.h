// An in-app web page laid over the game, as the phone's system provides it. The game makes one view per showing and
// destroys it when the page is closed. Only http and https addresses are loaded.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace morvane {

struct WebViewMargins {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class IWebView {
 public:
  virtual ~IWebView() = default;

  // Messages that the page sends to the game.
  virtual void SetMessageHandler(std::function<void(const std::string&)> handler) = 0;
  // In screen pixels.
  virtual void SetMargins(WebViewMargins margins) = 0;
  // False, and nothing loads, for an address that is not http or https.
  virtual bool LoadUrl(std::string_view url) = 0;
  virtual void GoBack() = 0;
  virtual void SetVisible(bool visible) = 0;
  // What is shown now; empty before the first load.
  virtual const std::string& Url() const = 0;
  // False where the system has no web view: the game then shows the address and offers to open it in the browser.
  virtual bool DrawsPage() const = 0;
};

// Makes the views. A platform installs its own; the local one makes LocalWebView.
class IWebViewFactory {
 public:
  virtual ~IWebViewFactory() = default;
  virtual std::unique_ptr<IWebView> Create() = 0;
};

// Whether an address may be loaded or handed to the browser.
bool IsWebAddress(std::string_view url);

}  // namespace morvane

/*
 * Checks addresses and keeps the current one with those before it, so that GoBack can return to
 * them.
 */
#include "platform/web/LocalWebView.h"

#include <algorithm>
#include <cctype>

namespace morvane {

bool IsWebAddress(std::string_view url) {
  const auto startsWith = [url](std::string_view scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  // Control characters and blanks could end the address early in whatever receives it.
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
  return clean && (startsWith("https://") || startsWith("http://"));
}

bool LocalWebView::LoadUrl(std::string_view url) {
  // A refused address leaves the current one and the history untouched.
  if (!IsWebAddress(url)) return false;
  if (!url_.empty()) history_.push_back(url_);
  url_ = url;
  return true;
}

void LocalWebView::GoBack() {
  if (history_.empty()) return;
  url_ = std::move(history_.back());
  history_.pop_back();
}

}  // namespace morvane

#include "platform/web/LocalWebView.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(LocalWebViewTest, OnlyWebAddressesLoad) {
  const std::pair<std::string_view, bool> cases[] = {
      {"https://morvane.example/notice", true},
      {"HTTP://morvane.example", true},
      {"https://", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"https://a b", false},
      {"https://a\nb", false},
      {"", false},
  };
  for (const auto& [url, allowed] : cases) EXPECT_EQ(IsWebAddress(url), allowed) << url;
}

TEST(LocalWebViewTest, KeepsItsHistory) {
  LocalWebView view;
  EXPECT_TRUE(view.LoadUrl("https://one.example"));
  EXPECT_FALSE(view.LoadUrl("mailto:someone@example.com"));
  EXPECT_TRUE(view.LoadUrl("https://two.example"));
  view.GoBack();
  EXPECT_EQ(view.Url(), "https://one.example");
  view.GoBack();
  EXPECT_EQ(view.Url(), "https://one.example");
}

}  // namespace
}  // namespace morvane

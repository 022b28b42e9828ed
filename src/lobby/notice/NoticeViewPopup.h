// The notice page over the lobby, with a switch that keeps notices from opening by themselves for the rest of the
// day. The switch is kept in the preference "NoticeOpen": empty means notices may show, otherwise it holds the moment
// the player switched them off, as the decimal text of a 64-bit date value.
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Toggle.h"
#include "frame/ui/anim/AniUtil.h"
#include "frame/util/DateTime.h"
#include "lobby/notice/WebViewUI.h"

namespace morvane {

class GroundFirstFade;
class Preferences;

// The date value of the preference: ticks in the low 62 bits, the kind of time in the top two. A local time is
// stored as its UTC ticks with the top bit set.
int64_t EncodeNoticeMoment(DateTime localMoment);
std::optional<DateTime> DecodeNoticeMoment(std::string_view text);

class NoticeViewPopup : public Component {
 public:
  static constexpr std::string_view kPreferenceKey = "NoticeOpen";
  static constexpr float kFadeSeconds = 1;

  NoticeViewPopup(WebViewUI& webView, Toggle& todayNotOpen) : webView_(webView), toggle_(todayNotOpen) {}

  // Whether a notice may open by itself today. A value that is no number keeps them off until the switch is reset.
  static bool TryNoticeOpenAvailable();
  static void TryAutoOpenNoticeUI(NoticeViewPopup& ui);

  void OpenUI();
  void CloseUI();
  bool IsVisible() const { return Object().IsActive(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  GroundFirstFade& PopupFade();
  void TodayOpenNoticeDisable(bool disable);

  WebViewUI& webView_;
  Toggle& toggle_;
  bool todayOpenNotice_ = true;
  AniUtil::Animation fade_;
};

}  // namespace morvane

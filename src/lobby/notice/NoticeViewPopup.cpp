/*
 * Opens and closes the notice window with a fade and remembers in a preference when the player
 * switched notices off. OnCreate reads the preference to set the switch; after that the switch's
 * change events write it through TodayOpenNoticeDisable. TryAutoOpenNoticeUI reads the preference
 * again before it opens the window, while OpenUI does not ask it. Opening and closing share one
 * animation handle, fade_, and take the web view along with the window.
 */
#include "lobby/notice/NoticeViewPopup.h"

#include <charconv>

#include "config/ConfigInfo.h"
#include "config/GameData.h"
#include "engine/host/Preferences.h"
#include "engine/scene/Engine.h"
#include "frame/time/TimeManager.h"
#include "frame/ui/anim/GroundFirstFade.h"

namespace morvane {
namespace {

constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
// The top bit makes the stored number negative: 5 ticks are written as -9223372036854775803, and
// masking that with kTicksMask gives 5 again.
constexpr uint64_t kLocalKind = uint64_t{1} << 63;

Preferences& Prefs() { return Engine::Current().Service<Preferences>(); }

}  // namespace

int64_t EncodeNoticeMoment(DateTime localMoment) {
  return static_cast<int64_t>((static_cast<uint64_t>(localMoment.Ticks()) & kTicksMask) | kLocalKind);
}

std::optional<DateTime> DecodeNoticeMoment(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must take up the whole text: "12x" stops at the x and gives nothing, as do an empty
  // text and a value beyond 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return DateTime::FromTicks(static_cast<int64_t>(static_cast<uint64_t>(value) & kTicksMask));
}

bool NoticeViewPopup::TryNoticeOpenAvailable() {
  const std::string stored = Prefs().GetString(kPreferenceKey);
  if (stored.empty()) return true;
  const std::optional<DateTime> moment = DecodeNoticeMoment(stored);
  return moment && TimeManager::IsOneDayPasses(*moment);
}

void NoticeViewPopup::TryAutoOpenNoticeUI(NoticeViewPopup& ui) {
  if (TryNoticeOpenAvailable()) ui.OpenUI();
}

void NoticeViewPopup::OnCreate() {
  Object().GetOrAdd<CanvasGroup>();
  todayOpenNotice_ = TryNoticeOpenAvailable();
  if (const GameData* data = GameData::Current()) webView_.SetHomePageUrl(data->AppConfig().NoticeHomePageUrl);
  toggle_.SetOnSilently(!todayOpenNotice_);
}

void NoticeViewPopup::OnEnable() {
  toggle_.onValueChanged.Subscribe(this, [this](bool on) { TodayOpenNoticeDisable(on); });
}

void NoticeViewPopup::OnDisable() {
  // Needed for a popup that is deactivated without CloseUI; after CloseUI the web view has already
  // been dropped.
  webView_.CloseWebView();
  toggle_.onValueChanged.Unsubscribe(this);
}

void NoticeViewPopup::TodayOpenNoticeDisable(bool disable) {
  if (disable) {
    Prefs().SetString(kPreferenceKey, std::to_string(EncodeNoticeMoment(TimeManager::Now())));
  } else {
    Prefs().SetString(kPreferenceKey, "");
  }
  todayOpenNotice_ = !disable;
}

void NoticeViewPopup::OpenUI() {
  if (IsVisible()) return;
  Object().SetActive(true);
  webView_.OpenWebView();
  // It comes up as the dialogs' popups do, its window whole within a few frames.
  GroundFirstFade& fade = PopupFade();
  fade.SetComingIn(true);
  fade.SetAlpha(0);
  fade_.Stop();
  fade_ = AniUtil::StartSmoothLerp(*this, kFadeSeconds, [&fade](float t) { fade.SetAlpha(t); });
}

void NoticeViewPopup::CloseUI() {
  if (!IsVisible()) return;
  // From where it stands: closed as it comes up, it is not shown whole for a moment on the way out.
  GroundFirstFade& fade = PopupFade();
  fade.SetComingIn(false);
  const float from = fade.Alpha();
  webView_.CloseWebView();
  // The opening fade has to stop first, or both would set the alpha. Closed at 0.4, the window
  // passes 0.2 at t = 0.5 and ends at 0.
  fade_.Stop();
  fade_ = AniUtil::StartSmoothLerp(
      *this, kFadeSeconds, [&fade, from](float t) { fade.SetAlpha(from * (1 - t)); },
      [this] { Object().SetActive(false); });
}

// The fade is added on first use and found on the object after that, so opening and closing move
// the same one.
GroundFirstFade& NoticeViewPopup::PopupFade() {
  if (GroundFirstFade* fade = Object().Get<GroundFirstFade>()) return *fade;
  SceneObject* window = GroundFirstFade::PopupWindowOf(Object());
  return window ? Object().Add<GroundFirstFade>(*window) : Object().Add<GroundFirstFade>();
}

}  // namespace morvane

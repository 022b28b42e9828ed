#include "lobby/notice/NoticeTicker.h"

#include <algorithm>
#include <random>

#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/data/Translations.h"
#include "frame/time/QORTime.h"

namespace morvane {

void NoticeTickerMotion::Start(int count, std::function<float(int)> travel) {
  count_ = std::max(1, count);
  travelOf_ = std::move(travel);
  index_ = 0;
  time_ = 0;
  travel_ = travelOf_(0);
}

void NoticeTickerMotion::Advance(float seconds) {
  time_ += seconds;
  if (time_ < kScrollSeconds + kTrailSeconds) return;
  index_ = (index_ + 1) % count_;
  time_ = 0;
  travel_ = travelOf_(index_);
}

std::vector<std::string> NoticeTicker::MakeNotices(uint64_t seed) {
  std::vector<std::pair<uint32_t, std::string>> keyed;
  std::mt19937 random(static_cast<uint32_t>(seed));
  for (int n = 1; n <= kNoticeCount; ++n) {
    // A missing text shows its key, so there are always eight.
    const std::string key = FormatText("main/notice/{0}", n);
    keyed.emplace_back(random(), Translations::Instance().GetTextValue(key, key));
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> notices;
  notices.reserve(keyed.size());
  for (auto& [key, text] : keyed) notices.push_back(std::move(text));
  return notices;
}

void NoticeTicker::OnCreate() {
  notices_ =
      MakeNotices(static_cast<uint64_t>(Engine::Current().Clock().utcSeconds * 1000) ^ Random::Cosmetic().Next());
}

void NoticeTicker::OnEnable() { StartRoutine(Run()); }

Routine NoticeTicker::Run() {
  // The first text stands at its start for the wait, so the strip is never an empty bar when the lobby comes up.
  motion_.Start(static_cast<int>(notices_.size()), [this](int index) { return TravelOf(index); });
  PlaceText();
  co_await Seconds{kStartDelay};
  for (int shown = motion_.Index();;) {
    PlaceText();
    co_await NextFrame{};
    // Shows the next text itself when it moves on.
    motion_.Advance(QORTime::DeltaTime());
    if (motion_.Index() != shown) {
      shown = motion_.Index();
      arrived_ = 0;
    }
    arrived_ += QORTime::DeltaTime();
  }
}

void NoticeTicker::PlaceText() {
  // Each text starts with its first words just inside the strip's right end and its travel takes it past the left one;
  // a later text fades in where it starts rather than appearing at once.
  text_.Object().position.x = StripWidth() - kLeadIn - motion_.Offset();
  text_.Object().GetOrAdd<CanvasGroup>().SetAlpha(Clamp01(arrived_ / kArriveSeconds));
}

void NoticeTicker::ShowText(int index) { text_.SetText(notices_[static_cast<size_t>(index)]); }

float NoticeTicker::TravelOf(int index) {
  ShowText(index);
  const float width = text_.PreferredWidth();
  text_.Ui().SetSize({width, text_.Ui().Style().size.y});
  // From its start, just inside the strip's right end, to fully past the left edge.
  return StripWidth() - kLeadIn + width;
}

float NoticeTicker::StripWidth() const { return Object().Ui() ? Object().Ui()->Size().x : 0; }

}  // namespace morvane

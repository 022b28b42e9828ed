#include "lobby/notice/NoticeTicker.h"

#include <algorithm>
#include <random>

#include "engine/base/Random.h"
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
  text_.SetText("");
  co_await Seconds{kStartDelay};
  motion_.Start(static_cast<int>(notices_.size()), [this](int index) { return TravelOf(index); });
  for (;;) {
    // Each text starts just past the strip's right edge and its travel takes it just past the left one.
    text_.Object().position.x = StripWidth() - motion_.Offset();
    co_await NextFrame{};
    // Shows the next text itself when it moves on.
    motion_.Advance(QORTime::DeltaTime());
  }
}

void NoticeTicker::ShowText(int index) { text_.SetText(notices_[static_cast<size_t>(index)]); }

float NoticeTicker::TravelOf(int index) {
  ShowText(index);
  const float width = text_.PreferredWidth();
  text_.Ui().SetSize({width, text_.Ui().Style().size.y});
  return StripWidth() + width;
}

float NoticeTicker::StripWidth() const { return Object().Ui() ? Object().Ui()->Size().x : 0; }

}  // namespace morvane

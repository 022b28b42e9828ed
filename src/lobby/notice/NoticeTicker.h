// The line of news that scrolls along the top of the lobby. Each text crosses its strip from its start, its first words
// just inside the strip's right end, to fully past the left edge in 15 s of game time and keeps going for one more
// second before the next text fades in at its start; the texts come round in a shuffled order for as long as the lobby
// stands. The first text stands at its start from the lobby's first frame for a second before it moves. A stopped game
// clock stops it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class Label;

// The motion alone, without the engine.
class NoticeTickerMotion {
 public:
  static constexpr float kScrollSeconds = 15;
  static constexpr float kTrailSeconds = 1;

  // Starts on text 0 of `count`; `travel` gives the distance that text i must go to leave the strip.
  void Start(int count, std::function<float(int)> travel);
  void Advance(float seconds);
  int Index() const { return index_; }
  // How far the current text has moved to the left.
  float Offset() const { return time_ / kScrollSeconds * travel_; }

 private:
  int count_ = 0;
  std::function<float(int)> travelOf_;
  int index_ = 0;
  float time_ = 0;
  float travel_ = 0;
};

class NoticeTicker : public Component {
 public:
  static constexpr float kStartDelay = 1;
  static constexpr int kNoticeCount = 8;
  // How much of the strip's right end a text starts in, and how long a later text takes to fade in there.
  static constexpr float kLeadIn = 150;
  static constexpr float kArriveSeconds = 0.4f;

  // `text` is a child of the strip that this component is put on, anchored at its left edge.
  explicit NoticeTicker(Label& text) : text_(text) {}

  // The translations of main/notice/1 to 8, in an order shuffled by a generator seeded from the clock.
  static std::vector<std::string> MakeNotices(uint64_t seed);

 protected:
  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine Run();
  void PlaceText();
  void ShowText(int index);
  float TravelOf(int index);
  float StripWidth() const;

  Label& text_;
  std::vector<std::string> notices_;
  NoticeTickerMotion motion_;
  // Game seconds since the current text started; the first is shown whole at once.
  float arrived_ = kArriveSeconds;
};

}  // namespace morvane

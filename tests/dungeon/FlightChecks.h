// Follows the icons of a fly-in layer frame by frame, from the frame each is fired to the frame it ends: whether it
// shows in every frame of its flight, whether it ends when its time runs out (neither held past it nor gone before
// it), and whether its last frame meets the icon of its counter.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "dungeon/fight/FluidFx.h"
#include "engine/base/TextFormat.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace morvane {

class FlightWatch {
 public:
  // Whether an icon last seen at `coin` has met its counter: `icon` is the counter's icon and `pill` the box around it.
  using Meets = std::function<bool(const Rect& coin, const Rect& icon, const Rect& pill)>;

  int flights = 0;   // fired and seen to end
  int frames = 0;    // frames of the flights, each icon counted apart
  int unseen = 0;    // of them, frames in which the icon did not show
  int held = 0;      // frames in which an icon still flew after its time had run out
  int cutShort = 0;  // flights that ended with more than a frame of their time left
  int missed = 0;    // flights whose last frame did not meet their counter's icon
  // When each of them first came, for the messages.
  std::string firstUnseen, firstHeld, firstCutShort, firstMissed;

  // After each frame; `dt` is the frame's time on the clock that the icons fly on.
  void Look(const FluidFx& fx, float dt, const Meets& meets, std::string_view when) {
    std::map<const Image*, Flight> now;
    for (const FluidFx::Entry& entry : fx.Entries()) {
      const Image* image = entry.image.Get();
      const UiRect* icon = entry.lands.Get();
      if (!image || !icon) continue;
      const SceneObject* pill = icon->Object().Parent();
      const Flight flight{.length = entry.timeLength,
                          .height = entry.jumpHeight,
                          .left = Left(entry),
                          .at = image->Ui().CanvasBounds(),
                          .icon = icon->CanvasBounds(),
                          .pill = pill && pill->Ui() ? pill->Ui()->CanvasBounds() : icon->CanvasBounds()};
      // An arc's icon is hidden while it waits to set off; a jumping one flies from the frame it is fired.
      if (entry.jumps || entry.state == FluidFx::EntryState::Move) {
        ++frames;
        if (!image->Object().IsActiveInHierarchy() || image->GetColor().a <= 0) Note(unseen, firstUnseen, when);
      }
      if (flight.left <= 0) Note(held, firstHeld, when);
      now[image] = flight;
    }
    for (const auto& [image, flight] : last_) {
      const auto still = now.find(image);
      // The same icon may be fired again in the frame it ended: a new flight of its own length and height.
      if (still != now.end() && still->second.length == flight.length && still->second.height == flight.height) {
        continue;
      }
      ++flights;
      if (flight.left > dt + 1e-4f) Note(cutShort, firstCutShort, when);
      if (!meets(flight.at, flight.icon, flight.pill)) {
        Note(
            missed, firstMissed,
            FormatText("{0}: ended at {1:F0},{2:F0} to {3:F0},{4:F0}, its icon at {5:F0},{6:F0} in {7:F0},{8:F0} to "
                       "{9:F0},{10:F0}",
                       when, flight.at.x, flight.at.y, flight.at.Max().x, flight.at.Max().y, flight.icon.Center().x,
                       flight.icon.Center().y, flight.pill.x, flight.pill.y, flight.pill.Max().x, flight.pill.Max().y));
      }
    }
    last_ = std::move(now);
  }

 private:
  struct Flight {
    float length = 0, height = 0, left = 0;
    Rect at, icon, pill;
  };

  // The time left of an icon's flight, by its own clock: a jump and a fall of its delay each, or its wait, and then
  // the flight itself.
  static float Left(const FluidFx::Entry& entry) {
    const float flying = entry.timeLength - (entry.state == FluidFx::EntryState::Move ? entry.time : 0);
    if (!entry.jumps) return flying + (entry.state == FluidFx::EntryState::Wait ? std::max(0.0f, entry.delay) : 0);
    if (entry.state == FluidFx::EntryState::Jump) return 2 * entry.delay - entry.time + flying;
    if (entry.state == FluidFx::EntryState::Wait) return entry.delay - entry.time + flying;
    return flying;
  }
  static void Note(int& count, std::string& first, std::string_view when) {
    if (count++ == 0) first = when;
  }

  std::map<const Image*, Flight> last_;
};

}  // namespace morvane

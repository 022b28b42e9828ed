// The strip of buff icons over the field: every buff that shows an icon, bright while the player holds it and faint
// otherwise, with what it has left: its count, or its time in hours and minutes, minutes, or seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class ConfigLookups;
class IFightPlayer;
class Image;
class Label;
class UiRect;
struct BuffItemConfig;

class FightBuffItemUI final : public Component {
 public:
  static constexpr float kFaintAlpha = 0.35f;

  explicit FightBuffItemUI(UiRect& row) : row_(row) {}

  // Draws the strip for this player and follows its buffs from now on.
  void Init(const ConfigLookups& config, IFightPlayer& player);
  void Refresh();

  // What a time-limited buff shows with `seconds` left, or nothing when it has run out.
  static std::string TimeLeftText(double seconds);

 protected:
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  struct Slot {
    Image* icon = nullptr;
    Label* value = nullptr;
    const BuffItemConfig* config = nullptr;
    bool held = false;
    // The last count, or the last whole minute or second shown; -1 for none.
    long long shown = -1;
  };

  void Tick(Slot& slot);
  Slot& SlotAt(size_t index);

  UiRect& row_;
  const ConfigLookups* config_ = nullptr;
  IFightPlayer* player_ = nullptr;
  std::vector<Slot> slots_;
};

}  // namespace morvane

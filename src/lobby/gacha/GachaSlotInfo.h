// One entry on a gacha reel: a kind of item, its number and a count.
#pragma once

namespace morvane {

enum class GachaSlotType { None, Relic, NineStone, NumValue };

struct GachaSlotInfo {
  GachaSlotType TypeId = GachaSlotType::None;
  int Identity = 0;
  int Count = 0;

  static constexpr GachaSlotInfo Cleared() { return {GachaSlotType::None, -1, -1}; }
  void Clear() { *this = Cleared(); }
  bool operator==(const GachaSlotInfo&) const = default;
};

}  // namespace morvane

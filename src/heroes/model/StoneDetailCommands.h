// Which commands the stone detail dialog offers, and at what price. Only the lobby's own view of the player's stones
// has commands; a stone the player does not own offers nothing to level up.
#pragma once

#include <optional>

#include "config/enums/Enums.h"

namespace morvane {

class ConfigLookups;
struct NineStoneItemConfig;
struct UserNineStoneItem;

enum class StoneDisplayType { MainLobby, ShopGacha, OtherUser, NumVaule };

struct StonePrice {
  PossessionType unit = PossessionType::None;
  int price = 0;
};

struct StoneDetailCommands {
  static constexpr int kStoneActiveLevel = 1;

  bool area = false;
  bool equip = false;
  bool gradeUp = false;
  bool levelUp = false;
  std::optional<StonePrice> gradeUpPrice;
  std::optional<StonePrice> levelUpPrice;
  // The copies cover the next level; the price button adds whether the player can pay.
  bool levelUpHasCopies = false;
};

StoneDetailCommands GetStoneDetailCommands(StoneDisplayType display, const NineStoneItemConfig& config,
                                           const UserNineStoneItem* stone, const ConfigLookups& data);

}  // namespace morvane

// Owned crafting materials and the items that are used in fights.
#pragma once

#include "frame/util/DateTime.h"
#include "net/player/RecordsFwd.h"

namespace morvane {

struct BuffItemConfig;

struct UserConsumableItem {
  int ItemNumber = 0;
  int Count = 0;

  int _key() const { return ItemNumber; }
};

struct UserFightUsingItem {
  int ItemNumber = 0;
  int Count = 0;
  bool Using = false;

  int _key() const { return ItemNumber; }
  bool IsValid() const { return Count > 0; }
};

struct UserFightBuffItem {
  int ItemNumber = 0;
  int Count = 0;
  DateTime PurchaseTime{};
  bool Using = false;

  int _key() const { return ItemNumber; }
  const BuffItemConfig* ItemConfig() const;
  bool IsTimeLimitItem() const;
  // Seconds left: one period for each item of the stack, counted from the purchase.
  double ExpirationTime() const;
  bool IsValid() const;
};

}  // namespace morvane

// Checks of the shop that a fight opens on its field, whatever its dungeon.
#pragma once

#include <gtest/gtest.h>

#include "config/lobby/ShopConfigs.h"
#include "dungeon/pages/FightShopPageUI.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {

// The field shop offers every product of the fight's own shop category, and `ads` of the fight ads.
inline void ExpectTheFieldShopOffers(SceneObject& root, ShopItemCategory category, int ads) {
  FightShopPageUI* shop = nullptr;
  root.ForEachInChildren<FightShopPageUI>([&shop](FightShopPageUI& page) { shop = &page; });
  ASSERT_NE(shop, nullptr);
  shop->Rebuild();
  int goods = 0;
  ShippedConfig().ForEachShopItemConfig(
      [&](const ShopItemConfig& product) { goods += product.EnableCatagory(category); });
  EXPECT_EQ(shop->BoxCount(), goods);
  EXPECT_EQ(shop->AdBoxCount(), ads);
}

}  // namespace morvane

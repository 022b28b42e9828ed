/*
 * Looks up the picture of a dropped reward and passes it with the drop's count to the inherited
 * Fire, aimed at the target given at construction.
 */
#include "dungeon/fight/FightDropItemFluidFx.h"

#include "fight/record/FightData.h"
#include "frame/context/AppContext.h"
#include "frame/resources/GameResources.h"

namespace morvane {

const Sprite* FightDropItemFluidFx::ImageOf(const FightDropItemInfo& info) {
  GameResources* resources = AppContext::Resources();
  // Without app resources there is no picture either.
  return resources ? resources->GetRewardItemImage(info.TypeId, info.TypeDefID) : nullptr;
}

void FightDropItemFluidFx::FireDropItem(Vec2 position, const FightDropItemInfo& info, float scale) {
  Fire(position, ImageOf(info), info.Count, scale, targetPoint_);
}

}  // namespace morvane

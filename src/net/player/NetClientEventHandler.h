// The change events of the player's state. One can fire at once, or be marked and fire later together with the others,
// once however often it was marked.
#pragma once

#include <array>

#include "engine/base/Event.h"

namespace morvane {

enum class NetClientEventType {
  UpdatePossessions,
  UpdatePartsConumItem,
  UpdateHeroPartsItem,
  UpdateRelicItemLevelUp,
  UpdateRelicItemEquip,
  UpdateNineStoneItemEquip,
  UpdateFightBuffItem,
  UpdateFightUsingItem,
  UpdateMainSelectedHero,
  UpdateBossDungeonEnterCount,
  UpdateChestInfo,
  UpdateMailBoxInfo,
  UpdateBossDungeonHasStageCount,
  UpdateDailyReward,
  UpdateTodayGachaInfo,
  UpdateMultiPoint,
  NumValues
};

class NetClientEventHandler {
 public:
  Event<>& Handler() { return event_; }
  int DirtyCount() const { return dirtyCount_; }
  void OnNeedUpdate() { ++dirtyCount_; }
  void OnFire() {
    dirtyCount_ = 0;
    event_.Fire();
  }

 private:
  Event<> event_;
  int dirtyCount_ = 0;
};

// One handler for each value of an enumeration that ends in NumValues.
template <class Key>
class NetClientEventHandlerList {
 public:
  NetClientEventHandler& GetHandler(Key key) { return handlers_.at(static_cast<size_t>(key)); }

  NetClientEventHandler& OnNeedUpdate(Key key) {
    GetHandler(key).OnNeedUpdate();
    return GetHandler(key);
  }

  // Fires the marked events in the order of their keys.
  void OnFireNotify() {
    for (NetClientEventHandler& handler : handlers_) {
      if (handler.DirtyCount() > 0) handler.OnFire();
    }
  }

 private:
  std::array<NetClientEventHandler, static_cast<size_t>(Key::NumValues)> handlers_;
};

using NetClientEvents = NetClientEventHandlerList<NetClientEventType>;

}  // namespace morvane

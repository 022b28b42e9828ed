/*
 * Hands out life tokens from one table of slots and ends them by raising the slot's generation,
 * which leaves older tokens unequal to it. An object takes a slot only when Token is first called,
 * and an expired slot goes to later objects.
 */
#include "engine/base/Tracked.h"

#include <vector>

namespace morvane {
namespace {

// A token is alive while its slot still holds its generation. Slot 0 stands for "none".
struct LifeTable {
  std::vector<uint32_t> generations{1};
  std::vector<uint32_t> freeSlots;
};

LifeTable& Lives() {
  static LifeTable table;
  return table;
}

}  // namespace

bool LifeToken::IsAlive() const { return slot_ != 0 && Lives().generations[slot_] == generation_; }

LifeToken Tracked::Token() const {
  if (token_.slot_ != 0) return token_;
  LifeTable& table = Lives();
  if (table.freeSlots.empty()) {
    table.freeSlots.push_back(static_cast<uint32_t>(table.generations.size()));
    table.generations.push_back(1);
  }
  token_.slot_ = table.freeSlots.back();
  token_.generation_ = table.generations[token_.slot_];
  table.freeSlots.pop_back();
  return token_;
}

void Tracked::ExpireHandles() {
  if (token_.slot_ == 0) return;
  // Raised before the slot is freed, so its next owner starts with a number no earlier token
  // carries.
  ++Lives().generations[token_.slot_];
  Lives().freeSlots.push_back(token_.slot_);
  token_ = {};
}

}  // namespace morvane

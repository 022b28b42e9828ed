// Gains and drops flying from the field to their counters, as pooled icons on a layer of the fight screen. One icon
// flies for every started ten of the count it is given, each from where the one before started plus a small random
// step. Two motions:
// - a currency of the normal and boss dungeons waits up to 0.2 s, then flies in an upward arc on the engine's clock, so
//   it keeps flying through a slow motion;
// - a drop of the normal dungeon, and a currency of the gold dungeon's slots, jumps up, falls, and flies in a downward
//   arc on the game clock; it never rises nor falls beyond 22.5 units inside the layer's edges.
// Finished icons wait in a pool for the next, so that firing allocates only while the pool is empty.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace morvane {

class Image;
class UiRect;

// The icons for a count: none for nothing, then one for each started ten.
constexpr int FlyInIconCount(int count) { return count <= 0 ? 0 : (count + 9) / 10; }

class FlyInRewards final : public Component {
 public:
  // How the currencies of this layer fly: the gold dungeon's jump and fall first.
  enum class CoinMotion { Arc, JumpFall };
  enum class EntryState { Jump, Wait, Move, End };

  static constexpr float kIconSize = 40;
  // Canvas units to one unit of the field.
  static constexpr float kFieldUnit = 120;
  static constexpr float kEdgeInset = 22.5f;
  static constexpr int kEntryCapacity = 64;

  explicit FlyInRewards(UiRect& layer, CoinMotion coins = CoinMotion::Arc) : layer_(layer), coins_(coins) {}

  // `from` and the target are canvas points; nothing flies without a target or a sprite, or for a count below 1.
  void FireCoins(Vec2 from, std::string_view sprite, int count, float scale, const UiRect* target);
  void FireDropItem(Vec2 from, std::string_view sprite, int count, float scale, const UiRect* target);
  int Flying() const { return static_cast<int>(entries_.size()); }
  int Pooled() const { return static_cast<int>(objCache_.size()); }

  // One flying icon, in canvas points.
  struct Entry {
    EntryState state = EntryState::Wait;
    bool jumps = false;
    Vec2 startPos{0, 0}, targetPos{0, 0};
    Vec2 position{0, 0};
    Handle<Image> image;
    float delay = 0, time = 0, timeLength = 0, jumpHeight = 0;
  };
  const std::vector<Entry>& Entries() const { return entries_; }
  // The canvas heights that a jumping icon keeps between: the top limit and the bottom limit (y down).
  float MaxPosY() const;
  float MinPosY() const;

 protected:
  void OnCreate() override;
  void Update() override;

 private:
  void Fire(Vec2 from, std::string_view sprite, int count, float scale, const UiRect& target, bool jumps,
            Vec2 spread);
  Entry& CreateEntry(std::string_view sprite, float scale, Vec2 at, Vec2 target, bool jumps);
  void Advance(Entry& entry, float dt) const;
  void Show(Entry& entry) const;

  UiRect& layer_;
  CoinMotion coins_;
  std::vector<Entry> entries_;
  std::vector<Entry> objCache_;
};

}  // namespace morvane

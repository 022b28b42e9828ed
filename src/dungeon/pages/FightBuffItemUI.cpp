/*
 * Draws the buff strip from two sources: the config decides which icons exist and in what order,
 * the player decides which are bright and what they have left. Refresh goes through the whole
 * strip, on Init, on enabling and on a buff change while visible. Between refreshes FixedUpdate
 * calls Tick for held buffs only, and Tick rewrites a text only when what it shows has to change.
 */
#include "dungeon/pages/FightBuffItemUI.h"

#include <cmath>

#include "config/ConfigLookups.h"
#include "config/items/ItemConfigs.h"
#include "engine/base/TextFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/FightServices.h"
#include "frame/layout/Box.h"
#include "net/player/ItemRecords.h"

namespace morvane {
namespace {

constexpr float kIconSize = 56;
// Beside a buff's icon, for its count.
constexpr float kSlotRoom = 8;

// Returns null when the player does not hold the buff. The visit cannot be cut short, so with
// several matches the last one counts.
const UserFightBuffItem* HeldBuff(const IFightPlayer& player, int itemNumber) {
  const UserFightBuffItem* held = nullptr;
  player.ForEachFightBuffItem([&](const UserFightBuffItem& item) {
    if (item.ItemNumber == itemNumber) held = &item;
  });
  return held;
}

}  // namespace

std::string FightBuffItemUI::TimeLeftText(double seconds) {
  if (seconds <= 0) return {};
  const auto whole = static_cast<long long>(std::floor(seconds));
  // Minutes within the hour: 3725 s is 62 whole minutes, which leaves 2, and the text reads "1H
  // 2M".
  const long long minutes = whole / 60 % 60;
  if (seconds > 3600) return FormatText("{0:N0}H {1:N0}M", whole / 3600, minutes);
  if (seconds > 60) return FormatText("{0:N0}M", minutes);
  return FormatText("{0:N0}Se", seconds);
}

void FightBuffItemUI::Init(const ConfigLookups& config, IFightPlayer& player) {
  config_ = &config;
  player_ = &player;
  // Hidden, the strip lets the changes pass; it catches up when it is shown again.
  player.OnUpdateFightBuffItem().Subscribe(this, [this] {
    if (IsActiveAndEnabled()) Refresh();
  });
  Refresh();
}

void FightBuffItemUI::OnEnable() { Refresh(); }

// Creates slots on demand and reuses them at later refreshes. Growing the vector moves its
// elements, so a returned reference holds only until the next call with a higher index.
FightBuffItemUI::Slot& FightBuffItemUI::SlotAt(size_t index) {
  while (slots_.size() <= index) {
    const Box box = Box(row_).Column("Buff").Gap(0).Width(kIconSize + kSlotRoom);
    Slot slot;
    slot.icon = &*box.Icon("Icon", "", kIconSize);
    slot.value = &*box.Text("Value", "", TextRole::Small).Verbatim();
    slots_.push_back(slot);
  }
  return slots_[index];
}

void FightBuffItemUI::Refresh() {
  // OnEnable can run before Init has supplied the config and the player; there is nothing to draw
  // then.
  if (!config_ || !player_) return;
  size_t next = 0;
  config_->ForEachFightBuffItem([&](const BuffItemConfig& config) {
    if (!config.VisibleIcon) return;
    Slot& slot = SlotAt(next++);
    slot.config = &config;
    slot.icon->SetSprite(FormatText("sprites/fight_buffitem/{0:00000}", config.ItemNumber));
    slot.held = HeldBuff(*player_, config.ItemNumber) != nullptr;
    Color color = theme::kUntinted;
    if (!slot.held) color.a = kFaintAlpha;
    slot.icon->SetColor(color);
    slot.value->SetText("");
    // Forgets what was shown, as the text has just been cleared. Without this, Tick could find an
    // unchanged count or minute and leave the slot blank.
    slot.shown = -1;
    slot.icon->Object().Parent()->SetActive(true);
    Tick(slot);
  });
}

void FightBuffItemUI::FixedUpdate() {
  for (Slot& slot : slots_) {
    if (slot.held) Tick(slot);
  }
}

void FightBuffItemUI::Tick(Slot& slot) {
  const UserFightBuffItem* item = slot.held && player_ ? HeldBuff(*player_, slot.config->ItemNumber) : nullptr;
  if (!item) return;
  if (!item->IsTimeLimitItem()) {
    if (item->Count != slot.shown) slot.value->SetText(FormatText("x{0:N0}", item->Count));
    slot.shown = item->Count;
    return;
  }
  const double left = item->ExpirationTime();
  // With no time left the last text stays until a refresh finds the buff no longer held and clears
  // it.
  if (left <= 0) return;
  // Hours and minutes, or minutes, are drawn again only when the minute changes; seconds at every step.
  const long long shown = left > 60 ? static_cast<long long>(std::floor(left)) / 60 : -2;
  if (shown == -2 || shown != slot.shown) slot.value->SetText(TimeLeftText(left));
  slot.shown = shown;
}

}  // namespace morvane

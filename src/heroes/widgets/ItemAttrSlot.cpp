/*
 * Formats a name and an amount as rich text: two colours and a wider gap when applied, one theme
 * colour throughout when withheld.
 */
#include "heroes/widgets/ItemAttrSlot.h"

#include "engine/base/TextFormat.h"
#include "frame/layout/Theme.h"

namespace morvane {

std::string AppliedAttrText(std::string_view name, std::string_view amount) {
  return FormatText("<color=#ffffffff>{0}  </color><color=#12c90e>+ {1}</color>", name, amount);
}

std::string WithheldAttrText(std::string_view name, std::string_view amount) {
  return FormatText("<color={0}>{1} + {2}</color>", theme::ColorTag(theme::kAttrOff), name, amount);
}

}  // namespace morvane

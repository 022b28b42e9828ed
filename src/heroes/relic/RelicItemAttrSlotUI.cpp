/*
 * Builds a relic's attribute row from the shared row parts and words its text: name and amount go
 * through one formatter while the attribute is active and through another while it is not.
 */
#include "heroes/relic/RelicItemAttrSlotUI.h"

#include "heroes/model/AttrText.h"

namespace morvane {

RelicItemAttrSlotUI& RelicItemAttrSlotUI::Build(const BoxParent& parent) {
  const ItemAttrRowParts parts = BuildItemAttrRow(parent, false);
  return parts.row.Add<RelicItemAttrSlotUI>(parts.view);
}

std::string RelicItemAttrSlotUI::ValueText(const RelicItemAttributeInfo& info) const {
  const std::string name = AttrName(info.Attribute.Id);
  const std::string amount = AttrValueText(info.Attribute.Id, info.Attribute.Value);
  return info.IsActive ? AppliedAttrText(name, amount) : WithheldAttrText(name, amount);
}

}  // namespace morvane

/*
 * Writes attribute texts by turning the id into a lower-case translation key, one for the name and
 * one for the format.
 */
#include "heroes/model/AttrText.h"

#include "frame/data/Translations.h"
#include "heroes/model/GradeText.h"

namespace morvane {

std::string AttrName(ItemAttrIDs id) { return Tr("attr/name/" + LowerName(id)); }

// The format is itself a translation, so the way a value is written can differ by language.
std::string AttrValueText(ItemAttrIDs id, float value) { return FormatText(Tr("attr/fmt/" + LowerName(id)), value); }

std::string AttrRowText(const ItemAttributeInfo& attribute, bool greyed) {
  const std::string name = AttrName(attribute.Id);
  const std::string value = AttrValueText(attribute.Id, attribute.Value);
  return FormatText(greyed ? "<color=#555555FF>{0} {1}</color>" : "{0}<color=#12c90e> {1}</color>", name, value);
}

}  // namespace morvane

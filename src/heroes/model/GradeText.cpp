/*
 * Turns grades and attribute ids into colour tags and translation keys.
 */
#include "heroes/model/GradeText.h"

#include "engine/base/TextFormat.h"
#include "frame/data/Translations.h"
#include "frame/json/JsonMembers.h"
#include "frame/layout/Theme.h"
#include "frame/util/Util.h"

namespace morvane {

// The range is checked before the colour lookup: a grade of -1 becomes index 0.
std::string GradeColorTag(ItemGradePosition grade) {
  const int index = static_cast<int>(grade);
  return theme::ColorTag(theme::GradeColor(index >= 0 && index <= kEnumCount<ItemGradePosition> - 1 ? index : 0));
}

std::string InGradeColor(ItemGradePosition grade, std::string_view text) {
  return FormatText("<color={0}>{1}</color>", GradeColorTag(grade), text);
}

// Keys follow the enumerator names, so renaming an enumerator changes the texts that are looked
// up.
std::string LowerName(ItemGradePosition grade) { return Util::ToLower(EnumName(grade)); }
std::string LowerName(ItemAttrIDs id) { return Util::ToLower(EnumName(id)); }

std::string RelicGradeName(ItemGradePosition grade) { return Tr("relic/grade/" + LowerName(grade)); }

}  // namespace morvane

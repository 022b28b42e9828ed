// The grade colours and names as the item screens write them into their texts.
#pragma once

#include <string>

#include "config/enums/Enums.h"

namespace morvane {

// "#RRGGBB" in upper case, for a "<color=...>" tag; a grade outside None to Legend takes the colour of None.
std::string GradeColorTag(ItemGradePosition grade);
// The text in the grade's colour.
std::string InGradeColor(ItemGradePosition grade, std::string_view text);
// The lower-case name that texts are keyed by: "legend" for Legend.
std::string LowerName(ItemGradePosition grade);
std::string LowerName(ItemAttrIDs id);
// The name of a relic's grade: "Magic Relic".
std::string RelicGradeName(ItemGradePosition grade);

}  // namespace morvane

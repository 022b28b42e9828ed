// The texts of one attribute: its translated name and its value in the attribute's own format.
#pragma once

#include <string>

#include "config/characters/ItemAttribute.h"

namespace morvane {

std::string AttrName(ItemAttrIDs id);
std::string AttrValueText(ItemAttrIDs id, float value);
// "Name value", grey when greyed, else with the value in green.
std::string AttrRowText(const ItemAttributeInfo& attribute, bool greyed);

}  // namespace morvane

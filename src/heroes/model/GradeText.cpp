#include "heroes/model/GradeText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/TextFormat.h"
#include "frame/data/Translations.h"
#include "frame/json/JsonMembers.h"
#include "frame/layout/Theme.h"
#include "frame/util/Util.h"

namespace morvane {
namespace {

int Channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

}  // namespace

std::string GradeColorTag(ItemGradePosition grade) {
  const int index = static_cast<int>(grade);
  const Color color = theme::GradeColor(index >= 0 && index <= kEnumCount<ItemGradePosition> - 1 ? index : 0);
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
  return text;
}

std::string InGradeColor(ItemGradePosition grade, std::string_view text) {
  return FormatText("<color={0}>{1}</color>", GradeColorTag(grade), text);
}

std::string LowerName(ItemGradePosition grade) { return Util::ToLower(EnumName(grade)); }
std::string LowerName(ItemAttrIDs id) { return Util::ToLower(EnumName(id)); }

std::string RelicGradeName(ItemGradePosition grade) { return Tr("relic/grade/" + LowerName(grade)); }

}  // namespace morvane

#include "heroes/model/ItemSprites.h"

#include <algorithm>

#include "engine/base/TextFormat.h"
#include "frame/json/JsonMembers.h"

namespace morvane::ItemSprites {
namespace {

int GradeIndex(ItemGradePosition grade) {
  return std::clamp(static_cast<int>(grade), 0, static_cast<int>(ItemGradePosition::Legend));
}

}  // namespace

std::string HeroPortrait(int hero) { return FormatText("sprites/heroes/portrait/{0}", hero); }
std::string UnknownHero() { return "sprites/heroes/portrait/unknown"; }
std::string HeroSoul(int hero, bool full) {
  return FormatText(full ? "sprites/heroes/soul/{0}_on" : "sprites/heroes/soul/{0}", hero);
}
std::string HeroRing(int hero) { return FormatText("sprites/heroes/ring/{0}", hero); }
std::string Skill(int skill) { return FormatText("sprites/skills/{0}", skill); }
std::string Relic(int itemNumber) { return FormatText("sprites/items/relic/{0}", itemNumber); }
std::string NineStone(int itemNumber) { return FormatText("sprites/items/stone/{0}", itemNumber); }
std::string NineStoneKind(NineStoneIds id) { return FormatText("sprites/items/stone/kind/{0}", static_cast<int>(id)); }
std::string HeroPart(int itemNumber) { return FormatText("sprites/items/part/{0}", itemNumber); }
std::string PartsMaterial(int itemNumber) { return FormatText("sprites/items/material/{0}", itemNumber); }
std::string PartsBuildBuff(int itemNumber) { return FormatText("sprites/items/buff/{0}", itemNumber); }
std::string Attribute(ItemAttrIDs id) { return "sprites/attr/" + EnumName(id); }
std::string GradeFrame(ItemGradePosition grade) { return FormatText("sprites/items/frame/{0}", GradeIndex(grade)); }
std::string StoneGradeFrame(ItemGradePosition grade) {
  return FormatText("sprites/items/frame/stone{0}", GradeIndex(grade));
}
std::string GradeMark() { return "sprites/items/grade_mark"; }
std::string Burst() { return "sprites/items/burst"; }

}  // namespace morvane::ItemSprites

/*
 * Composes the sprite paths of heroes, skills and items from their numbers, grades or enum names.
 * The functions only build strings and don't check that a sprite exists, so the picture files have
 * to follow these patterns exactly.
 */
#include "heroes/model/ItemSprites.h"

#include <algorithm>

#include "engine/base/TextFormat.h"
#include "frame/json/JsonMembers.h"

namespace morvane::ItemSprites {
namespace {

// Keeps frame paths within the existing grades: -1 gives 0 and a value above Legend gives Legend.
// GradeColorTag differs here, as it falls back to None at both ends.
int GradeIndex(ItemGradePosition grade) {
  return std::clamp(static_cast<int>(grade), 0, static_cast<int>(ItemGradePosition::Legend));
}

}  // namespace

// The zeros in the format pad the number, so hero 7 gives "sprites/hero/hero007". The width
// differs between the kinds of item and is part of the file name.
std::string HeroPortrait(int hero) { return FormatText("sprites/hero/hero{0:000}", hero); }
std::string UnknownHero() { return "sprites/hero/unknown"; }
std::string HeroSoul(int hero, bool full) {
  return FormatText(full ? "sprites/hero/hero{0:000}on" : "sprites/hero/hero{0:000}s", hero);
}
std::string HeroRing(int hero) { return FormatText("sprites/icon/ring_hero/ring{0:00}", hero); }
std::string Skill(int skill) { return FormatText("sprites/skill/{0:000}", skill); }
std::string Relic(int itemNumber) { return FormatText("sprites/relic/{0:0000}", itemNumber); }
std::string NineStone(int itemNumber) { return FormatText("sprites/ninestone/item/{0:00}", itemNumber); }
// The three sword stones share one title picture. An id without a case gives an empty path.
std::string NineStoneTitle(NineStoneIds id) {
  switch (id) {
    case NineStoneIds::King: return "sprites/ninestone/title/king";
    case NineStoneIds::Sword1:
    case NineStoneIds::Sword2:
    case NineStoneIds::Sword3: return "sprites/ninestone/title/sword";
    case NineStoneIds::Dark: return "sprites/ninestone/title/dark";
    case NineStoneIds::Ground: return "sprites/ninestone/title/ground";
    case NineStoneIds::Water: return "sprites/ninestone/title/water";
    case NineStoneIds::Fire: return "sprites/ninestone/title/fire";
    case NineStoneIds::Potion: return "sprites/ninestone/title/potion";
    default: return "";
  }
}
std::string HeroPart(int itemNumber) { return FormatText("sprites/hero_part/{0:0000}", itemNumber); }
std::string PartsMaterial(int itemNumber) { return FormatText("sprites/consum_items/{0:00000}", itemNumber); }
std::string PartsBuildBuff(int itemNumber) {
  return FormatText("sprites/hero_part_probabilityUp/{0:00000}", itemNumber);
}
// Uses the enumerator's name in its own case, unlike the translation keys, which go through
// LowerName; MaxHP gives "sprites/attr/MaxHP".
std::string Attribute(ItemAttrIDs id) { return "sprites/attr/" + EnumName(id); }
std::string GradeFrame(ItemGradePosition grade) { return FormatText("sprites/grade/frame{0}", GradeIndex(grade)); }
std::string StoneGradeFrame(ItemGradePosition grade) { return FormatText("sprites/grade/stone{0}", GradeIndex(grade)); }
std::string StoneSocket() { return "sprites/grade/stone_socket"; }
std::string GradeMark() { return "sprites/items/grade_mark"; }
std::string Burst() { return "sprites/items/burst"; }

}  // namespace morvane::ItemSprites

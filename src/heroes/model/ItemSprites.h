// The resource paths of the item screens' pictures: portraits, item and skill icons, grade frames and marks, the same
// paths that GameResources uses, as text for the layout functions. All of them are drawn by tools/art/items.py.
#pragma once

#include <string>

#include "config/enums/Enums.h"

namespace morvane::ItemSprites {

std::string HeroPortrait(int hero);
// The silhouette of a hero box without a hero.
std::string UnknownHero();
std::string HeroSoul(int hero, bool full = false);
// The templar emblem, in the colours of the main hero.
std::string HeroRing(int hero);
std::string Skill(int skill);
std::string Relic(int itemNumber);
std::string NineStone(int itemNumber);
// The emblem of a stone kind; the three swords share one.
std::string NineStoneTitle(NineStoneIds id);
std::string HeroPart(int itemNumber);
std::string PartsMaterial(int itemNumber);
std::string PartsBuildBuff(int itemNumber);
std::string Attribute(ItemAttrIDs id);
std::string GradeFrame(ItemGradePosition grade);
std::string StoneGradeFrame(ItemGradePosition grade);
// The empty setting shown where a stone the player does not own yet would go.
std::string StoneSocket();
std::string GradeMark();
// What a level-up, a grade-up and a crafting play behind the item.
std::string Burst();

}  // namespace morvane::ItemSprites

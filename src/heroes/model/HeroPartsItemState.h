// Where each item of a hero's chain of parts for one slot stands for the player, and what its row writes. The player
// holds at most one part per slot; the first of the chain is made from materials, each later one only once the part
// just below it is held at its highest level, and making it replaces that part.
#pragma once

#include <optional>
#include <string>

namespace morvane {

struct HeroPartsItemConfig;

enum class HeroPartsItemState {
  PreKeep,   // Below the held part: passed.
  KeepItem,  // The held part.
  Make,      // Can be made now.
  Preview,   // Not within reach yet.
};

// `held` is the part in the slot and `heldLevel` its level; `next` is the part that the slot would make next.
HeroPartsItemState GetHeroPartsItemState(const HeroPartsItemConfig& item, bool heroActive,
                                         const HeroPartsItemConfig* held, int heldLevel,
                                         const HeroPartsItemConfig* next);

// The level that a row shows: the player's level of the part when it holds one, else the highest level for a passed
// part and 0 for the rest.
int ShownHeroPartsLevel(const HeroPartsItemConfig& item, HeroPartsItemState state, std::optional<int> ownedLevel);

// The row's name line: the name in its grade colour with the level for passed and held parts, the name in its grade
// colour for one that can be made, and greyed for one that cannot be reached yet.
std::string HeroPartsRowName(const HeroPartsItemConfig& item, HeroPartsItemState state, int level);

// Whether the row offers a level-up: the held part below its highest level.
bool IsEnablePartsLevelUp(const HeroPartsItemConfig& item, HeroPartsItemState state, int level);

}  // namespace morvane

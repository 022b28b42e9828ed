/*
 * Maps JSON names to the fields of hero parts and their recipes, then turns the parallel lists
 * that JSON delivers into one struct per entry. Members has to fill the private lists before
 * OnPostdataBuild pairs them up. BuildChains then files pointers to the finished part records by
 * hero and slot, and GetPartsList looks them up through the same ChainOf.
 */
#include "config/items/HeroPartsConfigs.h"

#include "config/base/ConfigError.h"
#include "config/base/TableRows.h"
#include "frame/json/JsonMembers.h"

namespace morvane {

namespace {

template <class Grid>
auto* ChainOf(Grid& grid, HeroIDs heroId, HeroPartsIDs part) {
  // The grid has one row fewer than HeroIDs has values, so the hero goes through NthRow while the
  // slot indexes its row directly.
  auto* chains = NthRow(grid, static_cast<int>(heroId));
  return chains ? RowAt(*chains, static_cast<int>(part)) : nullptr;
}

}  // namespace

void HeroPartsItemAttributes::Members(JsonMembers& m) {
  m("AttrIDs", attrIDs_);
  m("AttrValues", values_);
  m("AttrLvAdds", levelAdd_);
}

bool HeroPartsItemAttributes::OnPostdataBuild() {
  // Without values there is nothing to pair, which counts as success and leaves Configs as it was.
  if (!values_) return true;
  // Longer lists pass and their surplus is ignored: 2 ids with 3 values give 2 entries.
  if (values_->size() < attrIDs_.size() || levelAdd_.size() < attrIDs_.size()) return false;

  // Replacing the whole object also drops the raw lists, so a second call returns early and keeps
  // Configs.
  HeroPartsItemAttributes built;
  for (size_t i = 0; i < attrIDs_.size(); ++i) built.Configs.push_back({attrIDs_[i], (*values_)[i], levelAdd_[i]});
  *this = std::move(built);
  return true;
}

void ConsumableItemGroupConfig::Members(JsonMembers& m) {
  m("ConsumItem", itemNum_);
  m("Cost", cost_);
}

void ConsumableItemGroupConfig::OnPostdataBuild() {
  // Lists of different length yield no consumables at all.
  if (itemNum_.size() != cost_.size()) return;
  for (size_t i = 0; i < itemNum_.size(); ++i) Consumable.push_back({itemNum_[i], cost_[i]});
  // Emptied lists keep a repeated call from appending the same items again.
  itemNum_.clear();
  cost_.clear();
}

void HeroPartsItemRecipeConfig::Members(JsonMembers& m) {
  m("ItemUniqNum", ItemUniqNum);
  m("Probability", Probability);
  m("MedalCost", MedalCost);
  m("", ConsumableGroup);
}

void HeroPartsItemConfig::Members(JsonMembers& m) {
  m("ItemUniqNum", ItemUniqNum);
  m("HeroID", HeroID);
  m("PartID", PartID);
  m("MakeIndex", MakeIndex);
  m("Grade", Grade);
  m("MaxLevel", MaxLevel);
  m("Cost", LvCost);
  m("CostAdd", LvCostAdd);
  m("", Attributes);
}

int HeroPartsItemConfig::GetLvUpCost(int toLevel) const {
  // Level 1 costs LvCost itself; with LvCost 100 and LvCostAdd 20, level 3 costs 100 + 20 * 2 =
  // 140. The 64-bit product cannot overflow before Saturate narrows it.
  return Saturate<int>(LvCost + LvCostAdd * (int64_t{toLevel} - 1));
}

void HeroPartsItemAcesser::Members(JsonMembers& m) { m("HeroPartsItemConfigs", HeroPartItemConfigs); }

void HeroPartsItemAcesser::BuildChains() {
  for (const HeroPartsItemConfig& part : HeroPartItemConfigs) {
    // A part whose hero or slot has no chain is left out.
    if (HeroPartsChain* chain = ChainOf(parts_, part.HeroID, part.PartID)) {
      // Inserting after equal MakeIndex values keeps ties in table order. The chain stores
      // addresses of vector elements, so HeroPartItemConfigs must not grow or be reordered
      // afterwards.
      chain->insert(std::ranges::upper_bound(*chain, part.MakeIndex, {}, &HeroPartsItemConfig::MakeIndex), &part);
    }
  }
}

const HeroPartsChain* HeroPartsItemAcesser::GetPartsList(HeroIDs heroId, HeroPartsIDs part) const {
  return ChainOf(parts_, heroId, part);
}

}  // namespace morvane

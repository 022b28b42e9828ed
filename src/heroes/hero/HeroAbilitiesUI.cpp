#include "heroes/hero/HeroAbilitiesUI.h"

#include <array>

#include "frame/data/Translations.h"
#include "heroes/widgets/ItemAttrGroupUI.h"

namespace morvane {
namespace {

using enum ItemAttrIDs;
constexpr std::array kShort{MaxHP, SlotDamage, MagicDefense, WeaponDamage, Defense, MagicDamage};
constexpr std::array kMore{Strength,     SlotBetting, Dexterity,   SlotMaxSpin, Energy,    CriticalDamagePer, Vitality,
                           CriticalProb, MoveSpeed,   DodgeDamage, AttackSpeed, DodgeProb, HpRechargePerSec};

}  // namespace

HeroAbilitiesUI& HeroAbilitiesUI::Build(const BoxParent& parent) {
  const Widget<Image> panel = parent.Panel("Abilities", PanelStyle::Card);
  panel.Text("Title", Tr("main/page/hero/stats"), TextRole::Heading).Left();
  ItemAttrGroupUI& attributes = ItemAttrGroupUI::Build(panel);
  const Widget<ButtonControl> expand = panel.Button("Expand", "", ButtonStyle::Secondary).Width(300).AnchorX(0.5f);
  return panel.Add<HeroAbilitiesUI>(View{*expand, LabelOf(*expand), attributes});
}

void HeroAbilitiesUI::OnCreate() {
  view_.expandButton.action = [this] { OnClickUILayoutExpand(); };
}

void HeroAbilitiesUI::UpdateAttributes(const std::vector<ItemAttributeInfo>& attributes) {
  attributes_.clear();
  for (const ItemAttributeInfo& attribute : attributes) attributes_[attribute.Id] = attribute;
}

ItemAttributeInfo HeroAbilitiesUI::GetItem(ItemAttrIDs id) const {
  const auto found = attributes_.find(id);
  return found != attributes_.end() ? found->second : ItemAttributeInfo{id, 0};
}

void HeroAbilitiesUI::OnUpdateView() {
  if (attributes_.empty()) return;
  shown_.clear();
  for (const ItemAttrIDs id : kShort) shown_.push_back(GetItem(id));
  if (expanded_) {
    for (const ItemAttrIDs id : kMore) shown_.push_back(GetItem(id));
  }
  view_.expandText.SetText(Tr(expanded_ ? "main/page/hero/fight detail close" : "main/page/hero/fight detail open"));
  view_.attributes.OnUpdateEntry(shown_);
}

void HeroAbilitiesUI::OnClickUILayoutExpand() {
  expanded_ = !expanded_;
  OnUpdateView();
}

void HeroAbilitiesUI::DoCleanup() {
  attributes_.clear();
  shown_.clear();
  expanded_ = false;
}

}  // namespace morvane

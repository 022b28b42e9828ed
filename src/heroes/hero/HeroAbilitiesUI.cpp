/*
 * Keeps a hero's attributes in a map by id and shows a short or a long choice of them as rows.
 * UpdateAttributes replaces the map without drawing; OnUpdateView then builds the rows, and Resize
 * takes the panel from its old height to the new one. The expand button flips expanded_ and draws
 * again from the same map, so no fresh attributes are needed. Disabling the panel clears all of
 * this, and the attributes have to be supplied again before it draws.
 */
#include "heroes/hero/HeroAbilitiesUI.h"

#include <array>

#include "engine/scene/Tween.h"
#include "engine/ui/UiRect.h"
#include "frame/data/Translations.h"
#include "heroes/widgets/ItemAttrGroupUI.h"

namespace morvane {
namespace {

using enum ItemAttrIDs;
constexpr float kResizeSeconds = 0.5f;
constexpr std::array kShort{MaxHP, SlotDamage, MagicDefense, WeaponDamage, Defense, MagicDamage};
constexpr std::array kMore{Strength,     SlotBetting, Dexterity,   SlotMaxSpin, Energy,    CriticalDamagePer, Vitality,
                           CriticalProb, MoveSpeed,   DodgeDamage, AttackSpeed, DodgeProb, HpRechargePerSec};

}  // namespace

HeroAbilitiesUI& HeroAbilitiesUI::Build(const BoxParent& parent) {
  const Widget<Image> panel = parent.Panel("Abilities", PanelStyle::Card);
  panel.Text("Title", Tr("main/page/hero/stats"), TextRole::Heading).Left();
  ItemAttrGroupUI& attributes = ItemAttrGroupUI::Build(panel);
  const Widget<ButtonControl> expand =
      panel.Button("Expand", "", ButtonStyle::Secondary).Width(theme::kWideButtonWidth).AnchorX(0.5f);
  return panel.Add<HeroAbilitiesUI>(View{*expand, LabelOf(*expand), attributes});
}

void HeroAbilitiesUI::OnCreate() {
  view_.expandButton.action = [this] { OnClickUILayoutExpand(); };
}

void HeroAbilitiesUI::UpdateAttributes(const std::vector<ItemAttributeInfo>& attributes) {
  attributes_.clear();
  for (const ItemAttributeInfo& attribute : attributes) attributes_[attribute.Id] = attribute;
}

// An attribute the hero lacks comes back with the value 0, so its row keeps its place instead of
// dropping out.
ItemAttributeInfo HeroAbilitiesUI::GetItem(ItemAttrIDs id) const {
  const auto found = attributes_.find(id);
  return found != attributes_.end() ? found->second : ItemAttributeInfo{id, 0};
}

void HeroAbilitiesUI::OnUpdateView() {
  if (attributes_.empty()) return;
  // Read before the rows change, which lays the panel out anew.
  const float from = Object().Ui()->Size().y;
  shown_.clear();
  for (const ItemAttrIDs id : kShort) shown_.push_back(GetItem(id));
  if (expanded_) {
    for (const ItemAttrIDs id : kMore) shown_.push_back(GetItem(id));
  }
  view_.expandText.SetText(Tr(expanded_ ? "main/page/hero/fight detail close" : "main/page/hero/fight detail open"));
  view_.attributes.OnUpdateEntry(shown_);
  Resize(from);
}

void HeroAbilitiesUI::Resize(float from) {
  UiRect& rect = *Object().Ui();
  // A resize still running would go on writing the height, so it ends before the natural height is
  // measured with kAuto.
  resize_.Stop();
  rect.EditStyle().size.y = LayoutStyle::kAuto;
  const float to = rect.Size().y;
  // The first drawing, a hidden panel or an unchanged height needs no movement. Otherwise, going
  // from 300 to 700, the tween sets 500 at t = 0.5.
  const bool grows = firstUpdate_ && Object().IsActiveInHierarchy() && from != to;
  firstUpdate_ = true;
  if (!grows) {
    rect.clipsChildren = false;
    onContentSizeChanged.Fire();
    return;
  }
  // The rows beyond the height reached so far stay hidden until the panel opens over them.
  rect.clipsChildren = true;
  rect.EditStyle().size.y = from;
  resize_ = StartRoutine(
      Tween::Then(Tween::Run(kResizeSeconds, Ease::OutQuad,
                             [this, from, to](float t) { Object().Ui()->EditStyle().size.y = from + (to - from) * t; }),
                  [this] {
                    // Back to automatic height, so that the panel follows its rows again instead
                    // of staying fixed at `to`.
                    Object().Ui()->EditStyle().size.y = LayoutStyle::kAuto;
                    Object().Ui()->clipsChildren = false;
                    onContentSizeChanged.Fire();
                  }));
}

void HeroAbilitiesUI::OnClickUILayoutExpand() {
  expanded_ = !expanded_;
  OnUpdateView();
}

void HeroAbilitiesUI::DoCleanup() {
  attributes_.clear();
  shown_.clear();
  expanded_ = false;
  // With this cleared, the next showing takes its height at once, like the very first.
  firstUpdate_ = false;
  resize_.Stop();
  Object().Ui()->EditStyle().size.y = LayoutStyle::kAuto;
  Object().Ui()->clipsChildren = false;
}

}  // namespace morvane

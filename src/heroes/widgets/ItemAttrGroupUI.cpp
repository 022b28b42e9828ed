/*
 * Shows a list of attributes in rows that are kept and reused. The group decides how many rows are
 * visible and passes its grey state down, while each row compares the request with what it holds
 * and skips the redraw if nothing differs. A disabled row forgets its attribute, so a returning
 * row does not mistake old content for current.
 */
#include "heroes/widgets/ItemAttrGroupUI.h"

#include "heroes/model/AttrText.h"
#include "heroes/model/ItemSprites.h"

namespace morvane {
namespace {

constexpr float kIconSize = 40;
// The knob behind the attribute's picture.
constexpr float kKnobSize = kIconSize + 8;

}  // namespace

void ItemAttrSlotUI::UpdateValue(const ItemAttributeInfo& info, bool disableEffect) {
  if (info == attribute_ && disableEffect == greyed_) return;
  attribute_ = info;
  greyed_ = disableEffect;
  // The picture is set here alone; OnUpdateView changes only its grey state and the text.
  view_.icon.SetSprite(ItemSprites::Attribute(info.Id));
  OnUpdateView();
}

void ItemAttrSlotUI::SetDisableDisplayEffect(bool greyed) {
  if (greyed == greyed_) return;
  greyed_ = greyed;
  OnUpdateView();
}

void ItemAttrSlotUI::OnUpdateView() {
  // Counts real redraws, so requests that were skipped as unchanged do not show up in it.
  ++redraws_;
  view_.icon.SetGrey(greyed_);
  view_.frame.SetGrey(greyed_);
  // The text depends on the grey state too, which is why a change of grey alone still rebuilds it.
  view_.value.SetText(attribute_.IsValid() ? AttrRowText(attribute_, greyed_) : "");
}

void ItemAttrSlotUI::OnDisable() {
  attribute_ = {};
  greyed_ = false;
}

ItemAttrGroupUI& ItemAttrGroupUI::Build(const BoxParent& parent, std::string name) {
  return parent.Column(std::move(name)).Gap(theme::kTextGap).Add<ItemAttrGroupUI>();
}

// Makes every row up to the index, which must not be negative: with two rows, asking for index 4
// makes three more. The row asked for is also switched on.
ItemAttrSlotUI& ItemAttrGroupUI::GetAtSlotUIComp(int index) {
  const Box group(Object());
  while (static_cast<int>(slots_.size()) < index + 1) {
    const Box row = group.Row("Attr").Gap(theme::kGap);
    const Widget<Image> frame = row.Icon("Bg", "sprites/ui/knob", kKnobSize);
    Image& icon = *frame.Icon("Icon", "", kIconSize).Anchor(0.5f, 0.5f);
    Label& value = *row.Text("Value", "", TextRole::Caption).Left().Grow();
    slots_.emplace_back(&row.Add<ItemAttrSlotUI>(ItemAttrSlotUI::View{icon, value, *frame}));
  }
  ItemAttrSlotUI& slot = *slots_[index];
  slot.Object().SetActive(true);
  return slot;
}

// Uses the grey state that the group already has, whereas the levelled overload replaces it. An
// empty list hides all rows.
void ItemAttrGroupUI::OnUpdateEntry(const std::vector<ItemAttributeInfo>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) GetAtSlotUIComp(static_cast<int>(i)).UpdateValue(entries[i], greyed_);
  HideFrom(entries.size());
}

void ItemAttrGroupUI::OnUpdateEntry(const std::vector<LevelledAttribute>& entries, int level, bool disableEffect) {
  // An empty list changes neither the rows nor the grey state here.
  if (entries.empty()) return;
  greyed_ = disableEffect;
  for (size_t i = 0; i < entries.size(); ++i) {
    GetAtSlotUIComp(static_cast<int>(i)).UpdateValue(entries[i].Id, entries[i].GetValueFromLevel(level), greyed_);
  }
  HideFrom(entries.size());
}

void ItemAttrGroupUI::SetDisableDisplayEffect(bool greyed) {
  if (greyed == greyed_) return;
  greyed_ = greyed;
  for (const Handle<ItemAttrSlotUI>& slot : slots_) {
    // Hidden rows are passed over; they receive the group's state with their next UpdateValue.
    if (slot && slot->Object().IsActive() && slot->DisableDisplayEffect() != greyed_) {
      slot->SetDisableDisplayEffect(greyed_);
    }
  }
}

void ItemAttrGroupUI::DoCleanup() { HideFrom(0); }

// The index is the first row to hide: with seven rows and four entries, rows 4 to 6 go. They stay
// in the vector for a longer list.
void ItemAttrGroupUI::HideFrom(size_t index) {
  for (size_t i = index; i < slots_.size(); ++i) {
    if (slots_[i]) slots_[i]->Object().SetActive(false);
  }
}

int ItemAttrGroupUI::ActiveRows() const {
  int active = 0;
  for (const Handle<ItemAttrSlotUI>& slot : slots_) active += slot && slot->Object().IsActive() ? 1 : 0;
  return active;
}

}  // namespace morvane

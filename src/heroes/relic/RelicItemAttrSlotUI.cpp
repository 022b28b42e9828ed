#include "heroes/relic/RelicItemAttrSlotUI.h"

#include "engine/base/TextFormat.h"
#include "frame/layout/Theme.h"
#include "heroes/model/AttrText.h"
#include "heroes/model/ItemSprites.h"

namespace morvane {

RelicItemAttrSlotUI& RelicItemAttrSlotUI::Build(const BoxParent& parent) {
  const ItemAttrRowParts parts = BuildItemAttrRow(parent, false);
  return parts.row.Add<RelicItemAttrSlotUI>(parts.view);
}

void RelicItemAttrSlotUI::OnUpdateViewInfo(const RelicItemAttributeInfo& info) {
  if (shown_ && *shown_ == info) return;
  shown_ = info;
  view_.icon.SetSprite(ItemSprites::Attribute(info.Attribute.Id));
  Redraw();
}

void RelicItemAttrSlotUI::Redraw() {
  const bool valid = shown_ && shown_->IsValid();
  view_.active.SetAlpha(valid ? 1 : 0);
  if (!valid) return;
  const RelicItemAttributeInfo& info = *shown_;
  ShowItemAttrGrade(view_, info.GradePosition, info.IsActive);
  const std::string name = AttrName(info.Attribute.Id);
  const std::string amount = AttrValueText(info.Attribute.Id, info.Attribute.Value);
  view_.value.SetText(info.IsActive
                          ? FormatText("<color=#ffffffff>{0}  </color><color=#12c90e>+ {1}</color>", name, amount)
                          : FormatText("<color={0}>{1} + {2}</color>", theme::ColorTag(theme::kAttrOff), name, amount));
}

}  // namespace morvane

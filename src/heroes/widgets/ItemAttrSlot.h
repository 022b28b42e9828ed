// An attribute row of an item's details that shows one record of type `Info` (an attribute, the grade that brings
// it, and whether it applies yet). The row redraws only when it is given a record other than the one it shows; how
// the record reads is the item's own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/ItemAttrRow.h"

namespace morvane {

// The value of an attribute that applies, and of one that does not apply yet.
std::string AppliedAttrText(std::string_view name, std::string_view amount);
std::string WithheldAttrText(std::string_view name, std::string_view amount);

template <class Info>
class ItemAttrSlot : public Component {
 public:
  using View = ItemAttrRowView;
  explicit ItemAttrSlot(View view) : view_(view) {}

  void OnUpdateViewInfo(const Info& info) {
    if (shown_ && *shown_ == info) return;
    shown_ = info;
    view_.icon.SetSprite(ItemSprites::Attribute(info.Attribute.Id));
    Redraw();
  }
  const Label& ValueLabel() const { return view_.value; }

 protected:
  // The text of the row's value for a valid record.
  virtual std::string ValueText(const Info& info) const = 0;

  View view_;

 private:
  void Redraw() {
    const bool valid = shown_ && shown_->IsValid();
    view_.active.SetAlpha(valid ? 1 : 0);
    if (!valid) return;
    ShowItemAttrGrade(view_, shown_->GradePosition, shown_->IsActive);
    view_.value.SetText(ValueText(*shown_));
  }

  std::optional<Info> shown_;
};

}  // namespace morvane

// A vertical list of attributes, one row each with the attribute's icon, name and value, normal or greyed. Rows are
// made on demand and kept; a shorter list hides the rows left over. A row given what it already shows is not redrawn.
#pragma once

#include <vector>

#include "config/characters/ItemAttribute.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"

namespace morvane {

class ItemAttrSlotUI : public Component {
 public:
  struct View {
    Image& icon;
    Label& value;
    Image& frame;
  };
  explicit ItemAttrSlotUI(View view) : view_(view) {}

  void UpdateValue(const ItemAttributeInfo& info, bool disableEffect);
  void UpdateValue(ItemAttrIDs id, float value, bool disableEffect) { UpdateValue({id, value}, disableEffect); }
  bool DisableDisplayEffect() const { return greyed_; }
  void SetDisableDisplayEffect(bool greyed);
  void OnUpdateView();

  const ItemAttributeInfo& Attribute() const { return attribute_; }
  const Label& ValueLabel() const { return view_.value; }
  int Redraws() const { return redraws_; }

 protected:
  void OnDisable() override;

 private:
  View view_;
  ItemAttributeInfo attribute_;
  bool greyed_ = false;
  int redraws_ = 0;
};

class ItemAttrGroupUI : public Component {
 public:
  static ItemAttrGroupUI& Build(const BoxParent& parent, std::string name = "Attributes");

  void OnUpdateEntry(const std::vector<ItemAttributeInfo>& entries);
  // A part's attributes at the part's level; greyed as given.
  void OnUpdateEntry(const std::vector<LevelledAttribute>& entries, int level, bool disableEffect);
  bool DisableDisplayEffect() const { return greyed_; }
  void SetDisableDisplayEffect(bool greyed);
  ItemAttrSlotUI& GetAtSlotUIComp(int index);
  void DoCleanup();

  int ActiveRows() const;
  int MadeRows() const { return static_cast<int>(slots_.size()); }

 private:
  void HideFrom(size_t index);

  std::vector<Handle<ItemAttrSlotUI>> slots_;
  bool greyed_ = false;
};

}  // namespace morvane

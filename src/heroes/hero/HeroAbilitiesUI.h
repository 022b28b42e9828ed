// The hero overlay's stat panel: six attributes, or all nineteen when expanded.
#pragma once

#include <map>
#include <vector>

#include "config/characters/ItemAttribute.h"
#include "frame/layout/Box.h"

namespace morvane {

class ItemAttrGroupUI;

class HeroAbilitiesUI : public Component {
 public:
  struct View {
    ButtonControl& expandButton;
    Label& expandText;
    ItemAttrGroupUI& attributes;
  };
  explicit HeroAbilitiesUI(View view) : view_(view) {}

  static HeroAbilitiesUI& Build(const BoxParent& parent);

  void UpdateAttributes(const std::vector<ItemAttributeInfo>& attributes);
  // Nothing while no attribute is known.
  void OnUpdateView();
  void OnClickUILayoutExpand();
  void DoCleanup();
  ItemAttributeInfo GetItem(ItemAttrIDs id) const;
  const std::vector<ItemAttributeInfo>& Shown() const { return shown_; }

 protected:
  void OnCreate() override;
  void OnDisable() override { DoCleanup(); }

 private:
  View view_;
  std::map<ItemAttrIDs, ItemAttributeInfo> attributes_;
  std::vector<ItemAttributeInfo> shown_;
  bool expanded_ = false;
};

}  // namespace morvane

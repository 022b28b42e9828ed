// The hero overlay's stat panel: six attributes, or all nineteen when expanded.
#pragma once

#include <map>
#include <vector>

#include "config/characters/ItemAttribute.h"
#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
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

  // Once the panel has reached its new height, over half a second after a change of its rows.
  Event<> onContentSizeChanged;
  ItemAttributeInfo GetItem(ItemAttrIDs id) const;
  const std::vector<ItemAttributeInfo>& Shown() const { return shown_; }

 protected:
  void OnCreate() override;
  void OnDisable() override { DoCleanup(); }

 private:
  void Resize(float from);

  View view_;
  std::map<ItemAttrIDs, ItemAttributeInfo> attributes_;
  std::vector<ItemAttributeInfo> shown_;
  bool expanded_ = false;
  // The first height is taken at once; later ones are grown or shrunk to.
  bool firstUpdate_ = false;
  RoutineHandle resize_;
};

}  // namespace morvane

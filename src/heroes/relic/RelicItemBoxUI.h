// A relic in its grade frame with its grade marks and copies, or an empty place; the deck's boxes add the lock of a
// slot that is not open yet and the monster kills that open it.
#pragma once

#include <functional>
#include <optional>

#include "frame/layout/Box.h"
#include "net/player/RelicRecords.h"

namespace morvane {

class ItemGradeMarkUI;
struct RelicItemConfig;

class RelicItemBoxUI : public Component {
 public:
  struct View {
    ButtonControl& button;
    Image& frame;
    Image& icon;
    Label& count;
    ItemGradeMarkUI& gradeMark;
    Image* lock = nullptr;
  };
  explicit RelicItemBoxUI(View view) : view_(view) {}

  static RelicItemBoxUI& Build(const BoxParent& parent, std::string name, bool deck = false);

  void InitItem(int itemNumber);
  // A deck slot: the slot's record and the relic in it.
  void InitSlot(int slotIndex);
  virtual void OnUpdateView();
  void DoCleanup();

  std::function<void(RelicItemBoxUI&)> OnSelectAction;
  int ItemNumber = -1;
  int SlotIndex = -1;
  const RelicItemConfig* ItemConfig = nullptr;
  std::optional<RelicSlotInfo> SlotInfo;
  bool IsDeck() const { return view_.lock != nullptr; }

 protected:
  void OnCreate() override;

 private:
  void UpdateItemView();

  View view_;
};

}  // namespace morvane

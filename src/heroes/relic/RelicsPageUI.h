// The lobby's relic page: the relic deck above the owned relics that are not equipped, at least twenty places. In
// equip mode the list gives way to a panel with the chosen relic, and a tap on a deck slot puts the relic there:
// straight into an open, empty slot, or after a jewel payment in place of the relic that a slot holds.
#pragma once

#include <vector>

#include "frame/layout/Box.h"
#include "heroes/relic/RelicDetailInfoDialog.h"
#include "lobby/pages/LobbyPageUI.h"

namespace morvane {

class RelicItemBoxUI;
class ScrollView;

class RelicEquipUI : public Component {
 public:
  struct View {
    RelicShortInfoUI& shortInfo;
    ButtonControl& exit;
  };
  explicit RelicEquipUI(View view) : view_(view) {}

  void OnShowUI(const RelicItemConfig& config, IRelicItemEquipContext& context);
  void OnSlotSelected(int slotIndex);
  void OnCloseUI();
  bool IsActiveUI() const { return active_; }

 protected:
  void OnCreate() override;

 private:
  View view_;
  const RelicItemConfig* config_ = nullptr;
  IRelicItemEquipContext* context_ = nullptr;
  bool active_ = false;
};

class RelicsPageUI : public LobbyPageUI, public IRelicItemEquipContext {
 public:
  static constexpr int kMinRelicItemDisplayCount = 20;
  struct View {
    Box deck;
    Box list;
    CanvasGroup& listGroup;
    ScrollView& scroll;
    RelicEquipUI& equip;
  };
  explicit RelicsPageUI(View view) : view_(std::move(view)) {}

  static void Build(Box page);

  void OnShowPage(bool isCurrent) override;
  bool OnBackBtn() override;
  void OnEquipRelicItem(const RelicItemConfig& config) override;
  void OnActionCloseEquipUI() override;
  bool IsEquipItemState() const { return equipMode_; }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UpdateDeck();
  void UpdateList();
  void OnItemTap(RelicItemBoxUI& box);
  void OnSlotTap(RelicItemBoxUI& box);

  View view_;
  std::vector<RelicItemBoxUI*> deckBoxes_;
  std::vector<RelicItemBoxUI*> listBoxes_;
  bool equipMode_ = false;
};

}  // namespace morvane

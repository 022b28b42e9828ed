// Everything about one relic: icon, grade, name, story and the copies for its next grade; the attributes that its
// grades give by themselves and those it gives while equipped; and, on the relic page only, grade-up, equip and
// unequip. Go-take leads to where the relic can be won. Opened from elsewhere it shows the relic without commands.
#pragma once

#include <functional>
#include <vector>

#include "config/enums/Enums.h"
#include "config/items/RelicConfigs.h"
#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"
#include "heroes/relic/RelicItemAttrSlotUI.h"
#include "heroes/relic/RelicShortInfoUI.h"

namespace morvane {

class Engine;
struct UserRelicItem;

// What the relic page offers the detail dialog.
class IRelicItemEquipContext {
 public:
  virtual void OnEquipRelicItem(const RelicItemConfig& config) = 0;
  virtual void OnActionCloseEquipUI() = 0;

 protected:
  ~IRelicItemEquipContext() = default;
};

class RelicDetailInfoDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/RelicDetailInfoDialog";
  static constexpr const char* kName = "RelicDetailInfoDialog";
  enum class DisplayType { MainLobby, FightScene, ShopGacha, OtherUser };

  struct View {
    RelicShortInfoUI& shortInfo;
    Box autoRows;
    Box equipRows;
    Label& equipGuide;
    ButtonControl& levelUp;
    ButtonControl& equip;
    ButtonControl& unequip;
    ButtonControl& goTake;
    ButtonControl& close;
    CanvasGroup& main;
  };
  explicit RelicDetailInfoDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void Open(std::function<void(RelicDetailInfoDialog&)> fillIn);

  // `config` may be missing, for an open slot of another player without a relic.
  void InitItem(const RelicItemConfig* config, IRelicItemEquipContext* context, DisplayType display);
  void InitItem(const RelicItemConfig* config, ItemGradePosition grade, DisplayType display);
  void Redraw();

  const RelicItemConfig* ItemConfig() const { return config_; }
  bool CommandsEnabled() const;
  void OnGoTake();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnWillOpen() override;

 private:
  void OnGradeUp();
  void OnEquip();
  void OnUnequip();
  void FillRows(Box rows, std::vector<RelicItemAttrSlotUI*>& slots, const std::vector<RelicItemAttributeInfo>& infos);
  const UserRelicItem* UserItem() const;

  View view_;
  std::vector<RelicItemAttrSlotUI*> autoSlots_, equipSlots_;
  const RelicItemConfig* config_ = nullptr;
  IRelicItemEquipContext* context_ = nullptr;
  DisplayType display_ = DisplayType::MainLobby;
  ItemGradePosition grade_ = ItemGradePosition::None;
  bool usingItem_ = false;
};

}  // namespace morvane

// The hero's information screen over the lobby: the hero's rig, level and soul stones, the level-up, the choice of the
// main hero, the skills with their level-ups, the five part slots and the stats that the fight would use. Nothing
// changes here without the server: each command checks what it can, asks, and redraws on success.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "frame/layout/Box.h"
#include "frame/ui/dialogs/OverlayDialogUI.h"

namespace morvane {

class Engine;
class HeroAbilitiesUI;
class HeroCharView;
class HeroCostChangeProgessUI;
class HeroPartsItemGroupUI;
class HeroPartsItemListUI;
class HeroSkillInfoSlotUI;
class HeroStats;
class PriceUnitButton;
class ScrollView;
struct UserGameHeroInfo;

class HeroOverlayDialog : public OverlayDialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/HeroInfoDialog";
  static constexpr const char* kName = "HeroInfoDialog";

  struct View {
    HeroCharView& heroView;
    Image& levelUpEffect;
    Label& level;
    Label& name;
    Label& nickName;
    HeroCostChangeProgessUI& progress;
    PriceUnitButton& levelUp;
    ButtonControl& selectHero;
    HeroPartsItemGroupUI& parts;
    HeroPartsItemListUI& partsList;
    std::vector<HeroSkillInfoSlotUI*> skills;
    HeroAbilitiesUI& abilities;
    ScrollView& scroll;
    ButtonControl& back;
  };
  explicit HeroOverlayDialog(View view);
  ~HeroOverlayDialog() override;

  static SceneObject& Build(SceneObject& parent);
  // `fillIn` runs before the overlay opens, `onClose` when it starts to close.
  static void Open(int hero, std::function<void()> fillIn, std::function<void()> onClose);

  void InitHeroOverlayUi(int hero);
  const HeroStats& Stats() const { return *stats_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnWillOpen() override;
  void OnWillClose() override;

 private:
  const UserGameHeroInfo* Record() const;
  void Redraw();
  void UpdateShortInfo();
  void RebuildSkillEntries();
  void UpdateStats();
  void UpdateParts();
  void OnHeroLevelUp();
  void OnClickSelectedMainHero();
  void OnSkillLevelUp(HeroSkillInfoSlotUI& slot);
  void PlayLevelUpEffect();
  bool CanLevelUp() const;

  View view_;
  std::unique_ptr<HeroStats> stats_;
  int hero_ = -1;
  RoutineHandle effect_;
};

}  // namespace morvane

// The lobby's hero page: the main hero large with its level, name and title, and a row of six hero boxes. A box of a
// known hero opens the hero overlay; the boxes beyond the configured heroes are placeholders that take no taps.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "lobby/pages/LobbyPageUI.h"

namespace morvane {

class HeroCharView;
class HeroCostProgessUI;

class HeroBoxUI : public Component {
 public:
  struct View {
    ButtonControl& button;
    Image& portrait;
    Image& focusMark;
    Label& level;
    HeroCostProgessUI& progress;
    SceneObject& badge;
  };
  explicit HeroBoxUI(View view) : view_(view) {}

  void Init(int hero);
  void OnUpdateView();
  void DoCleanup();

  std::function<void(HeroBoxUI&)> onClick;
  int HeroUniqNumber() const { return hero_; }
  bool UnknownHeroChar() const { return unknown_; }

 protected:
  void OnCreate() override;

 private:
  View view_;
  int hero_ = -1;
  bool unknown_ = true;
  RoutineHandle focusPulse_;
};

class HeroPageUi : public LobbyPageUI {
 public:
  static constexpr int kHeroBoxCount = 6;
  struct View {
    HeroCharView& heroView;
    Label& level;
    Label& name;
    Label& nickName;
    std::vector<HeroBoxUI*> boxes;
  };
  explicit HeroPageUi(View view) : view_(std::move(view)) {}

  static void Build(Box page);

  void OnShowPage(bool isCurrent) override;
  void OnSelectHeroBoxUi(HeroBoxUI& box);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void ShowMainHero();
  void ActivatePageView();
  void DeactivatePageView();

  View view_;
  int mainHeroShown_ = -1;
  bool needUpdate_ = false;
  bool initialized_ = false;
};

}  // namespace morvane

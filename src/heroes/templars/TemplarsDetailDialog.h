// The templar rank: a small button with the main hero's emblem and the templar level, and the dialog it opens with
// the points towards the next level and one box for each unlocked ability with its value and its next step.
#pragma once

#include <vector>

#include "config/characters/ItemAttribute.h"
#include "engine/ui/Slider.h"
#include "frame/layout/Box.h"
#include "frame/ui/dialogs/DialogUI.h"

namespace morvane {

class Engine;

class TemplarsStatusControl : public Component {
 public:
  struct View {
    ButtonControl& button;
    Image& heroIcon;
    Label& level;
  };
  explicit TemplarsStatusControl(View view) : view_(view) {}
  static TemplarsStatusControl& Build(const BoxParent& parent);

  void OnUpdateView();
  void OnUpdateActiveHero();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  View view_;
};

class TemplarsDetailDialog : public DialogUI {
 public:
  static constexpr const char* kTemplate = "prefabs/dialogs/TemplarsDetailDialog";
  static constexpr const char* kName = "TemplarsDetailDialog";
  static constexpr float kBarSeconds = 0.6f;

  struct AttrBox {
    SceneObject& object;
    Label& name;
    Label& value;
    Label& nextLevel;
  };
  struct View {
    Image& heroIcon;
    Label& level;
    Label& points;
    Slider& progress;
    Box abilities;
    ButtonControl& close;
    SceneObject& mainView;
  };
  explicit TemplarsDetailDialog(View view) : view_(std::move(view)) {}

  static SceneObject& Build(SceneObject& parent);
  static void OnOpenDialog();

  void OnUpdateView();

 protected:
  void OnCreate() override;
  void OnWillOpen() override;
  void OnClose() override;

 private:
  void OnUpdateAbilitiesView();

  View view_;
  std::vector<AttrBox> boxes_;
  RoutineHandle bar_;
};

}  // namespace morvane

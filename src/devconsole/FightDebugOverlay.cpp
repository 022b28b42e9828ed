/*
 * Wraps a scene builder so that the built scene also gets a debug layer with an open button and a
 * hidden panel. AddOverlay creates both, FightDebugButton shows the button while there is a fight,
 * and a tap hands that fight's simulation and nine stone logic to the panel's DebugFightHeroInfo.
 */
#include "devconsole/FightDebugOverlay.h"

#include "devconsole/DebugFightHeroInfo.h"
#include "dungeon/DungeonScene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "fight/run/SlotFight.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {
namespace {

// Above the fight's own screens, below its dialogs.
constexpr int kOverlayOrder = 5;
constexpr float kOverlayWidth = 420;
constexpr float kButtonWidth = 150;
// Below the fight's counters and tabs.
constexpr float kCornerTop = 300;

// Shows the button that opens the overlay only while the scene has a fight to look at.
class FightDebugButton : public Component {
 public:
  FightDebugButton(SlotFightScene& scene, SceneObject& button) : scene_(scene), button_(button) {}

 protected:
  // Asks the scene on every update, so the button follows a fight's start and end without any
  // event.
  void Update() override { button_.SetActive(scene_.Fight() != nullptr); }

 private:
  SlotFightScene& scene_;
  SceneObject& button_;
};

void AddOverlay(SceneObject& root) {
  auto* scene = root.Get<SlotFightScene>();
  // A root without a SlotFightScene is left unchanged.
  if (!scene) return;
  const Box layer = Canvas::Create(root, "FightDebug", kOverlayOrder).Object();
  const Box corner = layer.Column("Corner").Floating().Padding(theme::kMargin, kCornerTop, theme::kMargin, 0);
  ButtonControl& open =
      corner.Button("DebugViewBtn", Tr("dev/fight/open"), ButtonStyle::Secondary).Width(kButtonWidth).AnchorX(1);
  open.Object().SetActive(false);
  // Sits on the layer and not on the button, so hiding the button does not deactivate the
  // component that has to show it again.
  layer.Add<FightDebugButton>(*scene, open.Object());

  const Box panel = layer.Panel("DebugFightHeroInfo", PanelStyle::Card)
                        .Floating()
                        .Width(kOverlayWidth)
                        .Anchor(0, 0.5f)
                        .Margin(theme::kMargin, 0, 0, 0)
                        .Gap(theme::kTextGap)
                        .BlockTouches();
  ButtonControl& exit = panel.Button("ExitButton", Tr("dev/fight/close"), ButtonStyle::Danger);
  const Box lines = ContentOf(panel.List("Lines")).Gap(theme::kLineGap);
  // The overlay gets a function that adds one more text line to the list per call. It holds lines
  // by value, because that local ends with AddOverlay.
  DebugFightHeroInfo& overlay = panel.Add<DebugFightHeroInfo>(DebugFightHeroInfo::View{
      exit, [lines]() -> Label& { return lines.Text("Line", "", TextRole::Caption).Left().Verbatim(); }});
  panel.Object().SetActive(false);
  // scene is copied as a pointer, while overlay refers to the component on the panel, so neither
  // depends on this function's locals.
  open.action = [scene, &overlay] {
    // The fight is fetched again on the tap, since it may have ended after the button was last
    // shown.
    if (SlotFight* fight = scene->Fight()) overlay.ShowFightDebugView(fight->Simulation(), fight->NineStoneLogic());
  };
}

}  // namespace

SceneBuilder WithFightDebugOverlay(SceneBuilder build) {
  return [build = std::move(build)](SceneObject& root) {
    // The wrapped builder must run first: AddOverlay looks on the root for the scene component
    // that it puts there.
    build(root);
    AddOverlay(root);
  };
}

}  // namespace morvane

#include "lobby/services/PowerSavingModeLogic.h"

#include "config/GameData.h"
#include "engine/audio/Audio.h"
#include "engine/host/Device.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/data/Translations.h"
#include "frame/layout/Box.h"
#include "frame/views/FrontScreenView.h"

namespace morvane {
namespace {

// The glow and the rays are the most that a dimmed frame draws: kept small, so that the overlay costs a small part of
// a fight's frame.
constexpr float kGlowSize = 360;
constexpr float kSpinnerSize = 160;
constexpr float kFullTurn = 2 * kPi;
// Where the emblem and its words stand, as a share of the screen's height, and the gap between them.
constexpr float kEmblemHeight = 0.4f;
constexpr float kMessageGap = 8;

float OptionVolume() {
  const GameData* gameData = GameData::Current();
  return !gameData || gameData->GameOption().EnableSound ? 1.0f : 0.0f;
}

void SetWhiteAlpha(Image& image, float alpha) {
  Color color = theme::kUntinted;
  color.a = alpha;
  image.SetColor(color);
}

}  // namespace

void PowerSavingModeLogic::SetTurnOff(std::vector<Component*> components) {
  turnOff_.clear();
  for (Component* component : components) turnOff_.emplace_back(component);
}

void PowerSavingModeLogic::OnEnable() {
  view_.mainCanvasGroup.SetBlocksTouches(false);
  view_.mainCanvasGroup.SetAlpha(0);
  if (view_.emblem) view_.emblem->SetAlpha(0);
}

void PowerSavingModeLogic::Update() {
  if (FrontScreenView* frame = frame_.Get()) frame->SetShade(view_.mainCanvasGroup.Alpha());
}

void PowerSavingModeLogic::OnFireEnterPowerSavingMode() {
  if (!Object().IsActiveInHierarchy()) return;
  if (!frame_) {
    // The frame lies on a canvas of the scene beside the overlay's own.
    const SceneObject* canvas = Object().Parent();
    if (const SceneObject* scene = canvas ? canvas->Parent() : nullptr)
      frame_ = scene->GetInChildren<FrontScreenView>();
  }
  Engine::Current().Service<Audio>().SetMasterVolume(0);
  Object().MoveToFront();
  CanvasGroup& group = view_.mainCanvasGroup;
  group.SetBlocksTouches(true);
  fade_.Stop();
  group.SetAlpha(0);
  // The emblem and its words come in with the shade, its glow lit from the start; they stand above the middle, over
  // the field rather than a dungeon's controls.
  if (view_.emblem) view_.emblem->SetAlpha(1);
  fade_ = StartRoutine(Tween::Then(Tween::Fade(&group, 1, kFadeSeconds, Ease::Linear), [this] { SwitchOffViews(); }));
  active_ = true;

  StopAnimations();
  Image* glow = &view_.animImage01;
  Image* rays = &view_.animImage02;
  SetWhiteAlpha(*glow, 1);
  SetWhiteAlpha(*rays, 0);
  const Handle<Image> glowHandle = glow, raysHandle = rays;
  const Handle<SceneObject> spinner = &view_.animImage03;
  animations_.push_back(StartRoutine(Tween::PingPong(kBlinkSeconds, Ease::Linear, [glowHandle](float t) {
    if (glowHandle) SetWhiteAlpha(*glowHandle, 1 - t);
  })));
  animations_.push_back(StartRoutine(Tween::PingPong(kBlinkSeconds, Ease::Linear, [raysHandle](float t) {
    if (raysHandle) SetWhiteAlpha(*raysHandle, t);
  })));
  animations_.push_back(StartRoutine([](Handle<SceneObject> target) -> Routine {
    for (;;) {
      co_await Tween::Run(kTurnSeconds, Ease::Linear, [target](float t) {
        if (target) target->rotation = kFullTurn * t;
      });
    }
  }(spinner)));
}

void PowerSavingModeLogic::OnFireExitPowerSavingMode() {
  if (!Object().IsActiveInHierarchy()) return;
  Engine::Current().Service<Audio>().SetMasterVolume(OptionVolume());
  for (const Handle<Component>& component : switchedOff_) {
    if (component && !component->IsActiveAndEnabled()) component->SetEnabled(true);
  }
  switchedOff_.clear();
  if (view_.shade) view_.shade->SetEnabled(true);

  CanvasGroup& group = view_.mainCanvasGroup;
  group.SetBlocksTouches(false);
  // The emblem and its words go at once; only the shade lifts, so that nothing of them is left over the screen.
  if (view_.emblem) view_.emblem->SetAlpha(0);
  fade_.Stop();  // An entry still fading in switches nothing off.
  fade_ = StartRoutine(Tween::Fade(&group, 0, kFadeSeconds, Ease::Linear));
  active_ = false;
  StopAnimations();
}

void PowerSavingModeLogic::OnFireInputTrigger() {
  if (active_) OnFireExitPowerSavingMode();
}

void PowerSavingModeLogic::SwitchOffViews() {
  for (const Handle<Component>& component : turnOff_) {
    if (!component || !component->IsActiveAndEnabled()) continue;
    component->SetEnabled(false);
    switchedOff_.push_back(component);
  }
  if (view_.shade) view_.shade->SetEnabled(false);
  // The frame's bars, shaded, repeat that colour too.
  if (FrontScreenView* frame = frame_.Get()) {
    if (Canvas* canvas = frame->Object().Get<Canvas>(); canvas && canvas->IsActiveAndEnabled()) {
      canvas->SetEnabled(false);
      switchedOff_.emplace_back(canvas);
    }
  }
}

void PowerSavingModeLogic::StopAnimations() {
  for (const RoutineHandle& animation : animations_) animation.Stop();
  animations_.clear();
}

void PowerSavingModeButton::OnClick() {
  ButtonControl::OnClick();
  if (logic_) logic_->OnFireEnterPowerSavingMode();
}

PowerSavingModeLogic& BuildPowerSavingOverlay(SceneObject& root) {
  Canvas& canvas = Canvas::Create(root, "PowerSavingCanvas", PowerSavingModeLogic::kCanvasOrder);
  canvas.SetCoversScreen(true);
  const Box overlay = Box(canvas.Object()).Stack("PowerSaving").Floating().BlockTouches();
  Image& shade = overlay.Solid("Shade", theme::kInk);
  // The words stand right above the emblem, both above the middle, over the field rather than a dungeon's controls.
  const Box emblem = overlay.Column("Emblem").Floating().Anchor(0.5f, kEmblemHeight).Gap(kMessageGap);
  emblem.Text("Message", Tr("powersaving/message"), TextRole::Heading);
  const Box ring = emblem.Stack("Ring").Size(kGlowSize, kGlowSize);
  Image& glow = ring.Picture("Glow", "sprites/ui/glow", Image::Fit::Contain).Size(kGlowSize, kGlowSize);
  Image& rays = ring.Picture("Rays", "sprites/ui/rays", Image::Fit::Contain).Size(kGlowSize, kGlowSize);
  Image& spinner = ring.Picture("Spinner", "sprites/ui/spinner", Image::Fit::Contain).Size(kSpinnerSize, kSpinnerSize);
  return overlay.Add<PowerSavingModeLogic>(
      PowerSavingModeLogic::View{overlay.Group(), glow, rays, spinner.Object(), &shade, &emblem.Group()});
}

}  // namespace morvane

#include "heroes/widgets/RelicLevelUpView.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/UiRect.h"
#include "frame/ui/anim/AniUtil.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "lobby/widgets/RevealBurst.h"

namespace morvane {
namespace {

constexpr float kRelicSize = 220;
constexpr float kFrameSize = kRelicSize + 40;
constexpr float kBurstSize = 640;
constexpr float kLightSize = 560;
// The gathering light starts this small and this faint, and grows to its full size as the screen dims.
constexpr float kGatherFrom = 0.25f;
constexpr float kGatherAlpha = 0.85f;
// As long as a window takes to grow back.
constexpr float kHandOverSeconds = 0.3f;

SceneObject& BuildRelicLevelUpView(SceneObject& parent) {
  const Box screen = Box(parent).Stack(RelicLevelUpView::kName).BlockTouches();
  screen.Solid("Shade", theme::kShade);
  // The light stands where the frame's middle does: above the column's middle by half the grade mark below it.
  const Box stage = screen.Stack("Stage")
                        .Floating()
                        .Size(kBurstSize, kBurstSize)
                        .Anchor(0.5f, 0.45f)
                        .Offset(0, -(theme::kPortraitGap + theme::kLevelUpGradeMark) / 2);
  Image& gather = *stage.Picture("Gather", "sprites/ui/glow").Floating().Size(kBurstSize, kBurstSize);
  gather.SetAdditive(true);
  const Box burst =
      stage.Picture("Burst", ItemSprites::Burst(), Image::Fit::Contain).Floating().Size(kBurstSize, kBurstSize);
  RevealBurst& light = BuildRevealBurst(stage, "Light", kLightSize);
  const Box item = screen.Column("Item").Anchor(0.5f, 0.45f).Gap(theme::kPortraitGap);
  const Widget<Image> frame = item.Icon("Frame", "", kFrameSize);
  Image& icon = *frame.Icon("Icon", "", kRelicSize).Anchor(0.5f, 0.5f);
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(item, theme::kLevelUpGradeMark);
  screen.Add<RelicLevelUpView>(
      RelicLevelUpView::View{icon, *frame, *burst.Object().Get<Image>(), mark, item.Group(), gather, light});
  return screen.Object();
}

}  // namespace

SceneObject& RelicLevelUpView::Build(SceneObject& parent) { return BuildRelicLevelUpView(parent); }

void RelicLevelUpView::OnFireLevelUp(SceneObject& popupLayer, int itemNumber, ItemGradePosition grade,
                                     std::function<void()> end, SceneObject* landing) {
  SceneObject* object = popupLayer.Find(kName);
  if (!object && Engine::Current().HasTemplate(kTemplate)) {
    if (RelicLevelUpView* made = Engine::Current().Instantiate<RelicLevelUpView>(popupLayer)) {
      object = &made->Object();
      object->SetName(kName);
    }
  }
  RelicLevelUpView* view = object ? object->Get<RelicLevelUpView>() : nullptr;
  if (!view) {
    if (object) object->Destroy();
    if (end) end();
    return;
  }
  object->SetActive(true);
  object->MoveToFront();
  view->AnimationEndAction = std::move(end);
  view->StopAllRoutines();
  view->StartRoutine(view->ShowLevelUpAnimationView(itemNumber, grade, Handle<SceneObject>(landing)));
}

Routine RelicLevelUpView::ShowLevelUpAnimationView(int itemNumber, ItemGradePosition grade,
                                                   Handle<SceneObject> landing) {
  CanvasGroup& own = Object().GetOrAdd<CanvasGroup>();
  own.SetAlpha(0);
  view_.item.SetAlpha(0);
  SceneObject& item = view_.item.Object();
  item.position = {0, 0};
  item.scale = {1, 1};
  view_.icon.SetSprite(ItemSprites::Relic(itemNumber));
  view_.frame.SetSprite(ItemSprites::GradeFrame(grade));
  view_.gradeMark.SetPosition(grade);
  view_.burst.Object().SetActive(false);
  view_.light.Hide();
  const Color colour = theme::GradeColor(grade);
  Image& burst = view_.burst;
  burst.SetColor(colour);
  // While the screen dims, the light of the new grade gathers where the relic will stand.
  Image& gather = view_.gather;
  gather.Object().SetActive(true);
  gather.SetColor(colour);
  gather.SetAlpha(kGatherAlpha);
  co_await AniUtil::RunTime(kFadeSeconds, [&own, &gather](float t) {
    const float eased = SmoothStep(t);
    own.SetAlpha(eased);
    gather.Object().scale = Vec2{1, 1} * Lerp(kGatherFrom, 1, eased);
  });

  // The relic springs out of the light in its new frame.
  view_.burst.Object().SetActive(true);
  view_.item.SetAlpha(1);
  view_.light.Play(grade);
  PlayRevealSound(grade);
  SceneObject& frame = view_.frame.Object();
  const float open = kBurstSeconds - kSettleSeconds;
  co_await AniUtil::RunTime(open, [&burst, &frame, open](float t) {
    const float seconds = t * open;
    burst.SetAlpha(std::sin(kPi * seconds / kBurstSeconds));
    const float grown = std::min(1.0f, seconds / kFrameOpenSeconds);
    frame.scale = {grown, grown};
  });
  frame.scale = {1, 1};

  // It settles onto the window's own picture of it, and the light dies away, so that the window comes back under it.
  const Vec2 from = item.position;
  Vec2 to = from;
  float size = 1;
  const UiRect* rect = item.Ui();
  const UiRect* target = landing ? landing->Ui() : nullptr;
  if (rect && target && frame.Ui()) {
    const Rect goal = target->CanvasBounds();
    const Rect now = frame.Ui()->CanvasBounds();
    const Vec2 middle = rect->CanvasBounds().Center();
    size = now.width > 0 ? goal.width / now.width : 1;
    const Vec2 shift = goal.Center() - middle - (now.Center() - middle) * size;
    const Vec2 inParent = item.Parent()->Ui()->ToCanvas().Inverse().Apply(middle + shift);
    const Vec2 there = item.Parent()->Ui()->ToCanvas().Inverse().Apply(middle);
    to = from + (inParent - there);
  }
  const float gatherAlpha = gather.Alpha();
  co_await AniUtil::RunTime(kSettleSeconds, [&, from, to, size, gatherAlpha](float t) {
    const float eased = SmoothStep(t);
    item.position = Lerp(from, to, eased);
    item.scale = Vec2{1, 1} * Lerp(1, size, eased);
    burst.SetAlpha(std::sin(kPi * (open + t * kSettleSeconds) / kBurstSeconds));
    gather.SetAlpha(gatherAlpha * (1 - eased));
  });

  view_.burst.Object().SetActive(false);
  gather.Object().SetActive(false);
  view_.light.Hide();
  if (std::function<void()> end = std::exchange(AnimationEndAction, nullptr)) end();
  // The window grows back under the relic meanwhile: the relic hands over to the window's own picture of it as the
  // window reaches its size, and does not stand beside it while it is still a little short of it.
  CanvasGroup& shown = view_.item;
  co_await AniUtil::RunTime(kFadeSeconds, [&own, &shown](float t) {
    own.SetAlpha(1 - t);
    shown.SetAlpha(1 - SmoothStep(std::min(1.0f, t * kFadeSeconds / kHandOverSeconds)));
  });
  Object().SetActive(false);
}

}  // namespace morvane

#include "heroes/widgets/RelicLevelUpView.h"

#include <cmath>
#include <optional>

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
// As long as a window takes to grow back. The relic reaches the window's picture of it a little before the window
// has grown, and rides with it from there; its grade's marks, which have no place to go, are gone by half its flight.
constexpr float kHandOverSeconds = 0.3f;
constexpr float kCatchShare = 0.75f;
constexpr float kMarksShare = 0.5f;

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
  view_.gradeMark.Object().GetOrAdd<CanvasGroup>().SetAlpha(1);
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

  // The relic springs out of the light in its new frame, and the light dies away over the burst's last part.
  view_.burst.Object().SetActive(true);
  view_.item.SetAlpha(1);
  view_.light.Play(grade);
  PlayRevealSound(grade);
  SceneObject& frame = view_.frame.Object();
  const float gatherAlpha = gather.Alpha();
  co_await AniUtil::RunTime(kBurstSeconds, [&burst, &frame, &gather, gatherAlpha](float t) {
    const float seconds = t * kBurstSeconds;
    burst.SetAlpha(std::sin(kPi * t));
    const float grown = std::min(1.0f, seconds / kFrameOpenSeconds);
    frame.scale = {grown, grown};
    const float dying = std::max(0.0f, (seconds - (kBurstSeconds - kSettleSeconds)) / kSettleSeconds);
    gather.SetAlpha(gatherAlpha * (1 - SmoothStep(dying)));
  });
  frame.scale = {1, 1};
  view_.burst.Object().SetActive(false);
  gather.Object().SetActive(false);
  view_.light.Hide();

  // The window's picture comes up only as the relic reaches it, so that the two are not seen as two.
  if (landing) landing->GetOrAdd<CanvasGroup>().SetAlpha(0);
  if (std::function<void()> end = std::exchange(AnimationEndAction, nullptr)) end();
  StartRoutine(HandOver(landing));
}

Routine RelicLevelUpView::HandOver(Handle<SceneObject> landing) {
  // The picture is whole again at the end, also when the show is cut short.
  struct PictureShownAgain {
    Handle<SceneObject> picture;
    ~PictureShownAgain() {
      if (CanvasGroup* group = picture ? picture->Get<CanvasGroup>() : nullptr) group->SetAlpha(1);
    }
  };
  const PictureShownAgain shownAgain{landing};
  CanvasGroup* picture = landing ? &landing->GetOrAdd<CanvasGroup>() : nullptr;

  // Where the relic stands at rest, to measure its flight from.
  SceneObject& item = view_.item.Object();
  const Vec2 from = item.position;
  const UiRect* rect = item.Ui();
  const UiRect* parent = item.Parent() ? item.Parent()->Ui() : nullptr;
  const UiRect* frame = view_.frame.Object().Ui();
  const Rect rest = frame ? frame->CanvasBounds() : Rect{};
  const Vec2 middle = rect ? rect->CanvasBounds().Center() : Vec2{};
  // The relic at `eased` of its way into the window's picture of it, wherever the window has that picture now: carried
  // with the picture as the window grows, from where it stood over the window's middle to the picture itself.
  std::optional<Vec2> start;
  const auto flyTowards = [&item, &start, landing, parent, rest, middle, from](float eased) {
    const UiRect* target = landing ? landing->Ui() : nullptr;
    if (!target || !parent || rest.width <= 0) return;
    const Rect goal = target->CanvasBounds();
    if (!start) start = rest.Center() - goal.Center();
    const Vec2 centre = goal.Center() + *start * (1 - eased);
    const float size = Lerp(1, goal.width / rest.width, eased);
    const Vec2 shift = centre - middle - (rest.Center() - middle) * size;
    const Affine fromCanvas = parent->ToCanvas().Inverse();
    item.position = from + (fromCanvas.Apply(middle + shift) - fromCanvas.Apply(middle));
    item.scale = Vec2{1, 1} * size;
  };

  // The window grows back from its middle meanwhile, and the relic flies into the window's own picture of it as it
  // goes, arriving as the window reaches its size: one motion, the two never seen apart. The screen's shade and the
  // relic then fade over the picture, which is the same.
  CanvasGroup& own = Object().GetOrAdd<CanvasGroup>();
  CanvasGroup& marks = view_.gradeMark.Object().GetOrAdd<CanvasGroup>();
  // Each step at the end of its frame, once the window has grown for that frame.
  for (float elapsed = 0;; elapsed += FrameDelta()) {
    const float t = std::min(1.0f, elapsed / kFadeSeconds);
    own.SetAlpha(1 - t);
    const float flight = elapsed / kHandOverSeconds;
    const float caught = SmoothStep(std::min(1.0f, flight / kCatchShare));
    flyTowards(caught);
    if (picture) picture->SetAlpha(caught * caught);
    marks.SetAlpha(1 - SmoothStep(std::min(1.0f, flight / kMarksShare)));
    if (t >= 1) break;
    co_await NextFrame{};
    co_await EndOfFrame{};
  }
  Object().SetActive(false);
}

}  // namespace morvane

#include "heroes/widgets/RelicLevelUpView.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "frame/ui/anim/AniUtil.h"
#include "heroes/model/ItemSprites.h"
#include "heroes/widgets/ItemGradeMarkUI.h"

namespace morvane {
namespace {

constexpr float kRelicSize = 220;
constexpr float kFrameSize = kRelicSize + 40;
constexpr float kBurstSize = 640;

SceneObject& BuildRelicLevelUpView(SceneObject& parent) {
  const Box screen = Box(parent).Stack(RelicLevelUpView::kName).BlockTouches();
  screen.Solid("Shade", theme::kShade);
  const Box burst = screen.Picture("Burst", ItemSprites::Burst(), Image::Fit::Contain)
                        .Size(kBurstSize, kBurstSize)
                        .Anchor(0.5f, 0.45f);
  const Box item = screen.Column("Item").Anchor(0.5f, 0.45f).Gap(theme::kPortraitGap);
  const Widget<Image> frame = item.Icon("Frame", "", kFrameSize);
  Image& icon = *frame.Icon("Icon", "", kRelicSize).Anchor(0.5f, 0.5f);
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(item, theme::kLevelUpGradeMark);
  screen.Add<RelicLevelUpView>(RelicLevelUpView::View{icon, *frame, *burst.Object().Get<Image>(), mark, item.Group()});
  return screen.Object();
}

}  // namespace

SceneObject& RelicLevelUpView::Build(SceneObject& parent) { return BuildRelicLevelUpView(parent); }

void RelicLevelUpView::OnFireLevelUp(SceneObject& popupLayer, int itemNumber, ItemGradePosition grade,
                                     std::function<void()> end) {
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
  view->StartRoutine(view->ShowLevelUpAnimationView(itemNumber, grade));
}

Routine RelicLevelUpView::ShowLevelUpAnimationView(int itemNumber, ItemGradePosition grade) {
  CanvasGroup& own = Object().GetOrAdd<CanvasGroup>();
  own.SetAlpha(0);
  view_.item.SetAlpha(0);
  view_.icon.SetSprite(ItemSprites::Relic(itemNumber));
  view_.frame.SetSprite(ItemSprites::GradeFrame(grade));
  view_.gradeMark.SetPosition(grade);
  view_.burst.Object().SetActive(false);
  co_await AniUtil::RunTime(kFadeSeconds, [&own](float t) { own.SetAlpha(SmoothStep(t)); });

  view_.burst.Object().SetActive(true);
  view_.item.SetAlpha(1);
  Image& burst = view_.burst;
  co_await AniUtil::RunTime(kBurstSeconds, [&burst](float t) { burst.SetAlpha(std::sin(kPi * t)); });

  view_.burst.Object().SetActive(false);
  if (std::function<void()> end = std::exchange(AnimationEndAction, nullptr)) end();
  co_await AniUtil::RunTime(kFadeSeconds, [&own](float t) { own.SetAlpha(1 - t); });
  Object().SetActive(false);
}

}  // namespace morvane

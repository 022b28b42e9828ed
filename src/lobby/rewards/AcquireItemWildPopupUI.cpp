/*
 * Shows won rewards in a popup that is looked up by name under the current scene's popup canvas
 * and made there if absent. OpenUI fetches it, and Open fills it, scales it in and starts the
 * timed close. The timer and the back key both end in FadeOut; close_ holds whichever of the two
 * is running, and closing_ tells whether the fade has begun.
 */
#include "lobby/rewards/AcquireItemWildPopupUI.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "frame/layout/Box.h"
#include "frame/scene/SceneLogic.h"
#include "frame/ui/popups/AcquireItemBoxUI.h"

namespace morvane {
namespace {

constexpr float kOpenScale = 1.5f;
constexpr float kOpenSeconds = 0.5f;
constexpr float kWindowWidth = 560;

// Gives null when there is no current scene or the popup cannot be made, and OpenUI passes that
// null on to its caller.
AcquireItemWildPopupUI* Load() {
  SceneLogic* scene = SceneLogic::Current();
  if (!scene) return nullptr;
  SceneObject* popup = scene->PopupView().Find(AcquireItemWildPopupUI::kName);
  if (!popup) {
    AcquireItemWildPopupUI* made = Engine::Current().Instantiate<AcquireItemWildPopupUI>(scene->PopupView());
    if (!made) return nullptr;
    popup = &made->Object();
    popup->SetName(AcquireItemWildPopupUI::kName);
    // Open takes an active popup for one that is already showing and returns at once, so a new one
    // must start inactive.
    popup->SetActive(false);
  }
  popup->MoveToFront();
  return popup->Get<AcquireItemWildPopupUI>();
}

}  // namespace

SceneObject& AcquireItemWildPopupUI::Build(SceneObject& parent) {
  const Box popup = Box(parent).Stack(kName).Floating().BlockTouches();
  // Solid, as behind every reward shown: the page's own buttons and counts would read beside what was won, even
  // through a deep shade.
  popup.Solid("Shade", theme::kInk);
  const Box main =
      popup.Panel("MainView", PanelStyle::Window).Width(kWindowWidth).AnchorY(0.45f).Gap(theme::kDetailGap);
  Label& title = TitleOf(main.TitleBar("Ribbon", ""));
  const Box items = main.Column("ItemView").Gap(theme::kRowGap);
  popup.Add<AcquireItemWildPopupUI>(View{title, main.Object(), items.Object(), AcquireItemBoxUI::Build(items)});
  popup.Object().SetActive(false);
  return popup.Object();
}

AcquireItemWildPopupUI::AcquireItemWildPopupUI(View view) : view_(view) {
  boxes_.TryInit(view_.boxTemplate,
                 [](SceneObject& parent) -> AcquireItemBoxUI& { return AcquireItemBoxUI::Build(parent); });
}

AcquireItemWildPopupUI* AcquireItemWildPopupUI::OpenUI(const std::string& title, float seconds,
                                                       const QORRewardInfo& reward) {
  return OpenUI(title, seconds, std::vector{reward});
}

AcquireItemWildPopupUI* AcquireItemWildPopupUI::OpenUI(const std::string& title, float seconds,
                                                       const std::vector<QORRewardInfo>& rewards) {
  AcquireItemWildPopupUI* popup = Load();
  if (popup) popup->Open(title, seconds, rewards);
  // The popup is returned even if it was already up and this opening was dropped, so a non-null
  // result does not prove that these rewards are shown.
  return popup;
}

void AcquireItemWildPopupUI::Open(const std::string& title, float seconds, const std::vector<QORRewardInfo>& rewards) {
  if (IsShown()) return;
  Object().SetActive(true);
  view_.title.SetText(title);
  boxes_.Disable(0);
  for (size_t i = 0; i < rewards.size(); ++i) boxes_.GetAtEntry(i).InitBoxUI(rewards[i]);
  // The last fade left the alpha at 0; without this a reused popup would stay invisible.
  Object().GetOrAdd<CanvasGroup>().SetAlpha(1);
  view_.mainView.scale = {kOpenScale, kOpenScale};
  StartRoutine(Tween::Scale(Handle<SceneObject>(view_.mainView), 1, kOpenSeconds, Ease::OutSine));
  // A fade cut off before its end leaves the flag set, and OnBackKey would then let the key pass
  // by an open popup.
  closing_ = false;
  close_.Stop();
  close_ = StartRoutine(CloseAfter(seconds));
}

bool AcquireItemWildPopupUI::OnBackKey() {
  // Once it is fading out it is on its way: the key goes on to what lies beneath.
  if (!Object().IsActiveInHierarchy() || closing_) return false;
  // The waiting timer is stopped first, or it would start a second fade of its own later.
  close_.Stop();
  close_ = StartRoutine(FadeOut());
  return true;
}

Routine AcquireItemWildPopupUI::CloseAfter(float seconds) {
  co_await Seconds{seconds};
  co_await FadeOut();
}

Routine AcquireItemWildPopupUI::FadeOut() {
  closing_ = true;
  co_await Tween::Fade(&Object().GetOrAdd<CanvasGroup>(), 0, kFadeSeconds);
  closing_ = false;
  Object().SetActive(false);
}

}  // namespace morvane

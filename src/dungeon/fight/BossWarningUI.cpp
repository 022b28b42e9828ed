#include "dungeon/fight/BossWarningUI.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace morvane {

void BossWarningUI::OnEnable() { view_.group.SetAlpha(0); }

void BossWarningUI::OnDisable() {
  // A disabled component's routines would go on; the warning would scroll on, drawn, while it says it is not showing.
  running_.Stop();
  view_.group.SetAlpha(0);
  showing_ = false;
}

void BossWarningUI::OnFireWarningUI(float seconds) {
  Object().SetActive(true);
  running_.Stop();
  running_ = StartRoutine(StartWarningUI(seconds));
}

Routine BossWarningUI::StartWarningUI(float seconds) {
  showing_ = true;
  CanvasGroup* group = &view_.group;
  co_await Tween::Fade(group, 1.0f, kFadeSeconds);
  float scroll = 0;
  for (float left = seconds; left > 0; left -= FrameDelta()) {
    scroll += kScrollPerFrame;
    const float u = scroll - std::floor(scroll);
    view_.topBand.position.x = -u * view_.tileWidth;
    view_.bottomBand.position.x = (u - 1) * view_.tileWidth;
    co_await NextFrame{};
  }
  co_await Tween::Fade(group, 0.0f, kFadeSeconds);
  // Faded out, it stays active and transparent until the next boss; what waits for it asks IsShowing().
  showing_ = false;
}

}  // namespace morvane

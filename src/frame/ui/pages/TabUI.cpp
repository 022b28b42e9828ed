/*
 * Connects a row of tab buttons to one selection event and lights them in two ways: on or off from
 * the current page, and blended from the strip's position. A tab's index counts only active
 * children with a button, so those must stand in page order. MainTabButton turns both ways into
 * one blend that sets its height and alphas.
 */
#include "frame/ui/pages/TabUI.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace morvane {

void TabUI::Init() {
  openButtons_.clear();
  for (SceneObject* child : Object().Children()) {
    ButtonControl* button = child->Get<ButtonControl>();
    if (!child->IsActiveInHierarchy() || !button) continue;
    const int index = static_cast<int>(openButtons_.size());
    button->action = [this, index] { onSelectTab.Fire(index); };
    openButtons_.push_back(button);
  }
}

void TabUI::UpdateView(bool showFlag, int currentPage) {
  for (size_t i = 0; i < openButtons_.size(); ++i) {
    openButtons_[i]->SetHighlighted(showFlag && static_cast<int>(i) == currentPage);
  }
}

void TabUI::OnPagePositionChanged(Vec2 position) {
  if (!IsPagePositionChange) return;
  for (size_t i = 0; i < openButtons_.size(); ++i) {
    const Vec2 away = position - Vec2{static_cast<float>(i), 0};
    // Full on the tab's own page and none from one page away: halfway between two tabs each gets 1
    // - 0.25 = 0.75. A hidden strip, at y = 1, leaves every tab at 0.
    openButtons_[i]->SetBlendedHighlight(Clamp01(1 - (away.x * away.x + away.y * away.y)));
  }
}

void MainTabButton::Init() {
  // The flag is set before the work because SetBlendedHighlight calls Init again. Later calls must
  // not run the rest, or a raised position would be taken for the resting one.
  if (std::exchange(inited_, true)) return;
  originPos_ = Object().position;
  if (const Image* image = Object().Get<Image>()) spriteBtnDefault_ = image->GetSprite();
  SetBlendedHighlight(0);
}

void MainTabButton::SetHighlighted(bool highlighted) {
  Init();
  if (highlighted == isSelected_) return;
  isSelected_ = highlighted;
  SetBlendedHighlight(highlighted ? 1 : 0);
  if (spriteBtnSelected_.empty()) return;
  if (Image* image = Object().Get<Image>()) {
    if (highlighted) {
      image->SetSprite(spriteBtnSelected_);
    } else {
      image->SetSprite(spriteBtnDefault_);
    }
  }
}

void MainTabButton::SetBlendedHighlight(float blend) {
  Init();
  // Up the screen, which is negative in the UI.
  Object().position = {originPos_.x, originPos_.y - Lerp(0, kRaise, blend)};
  if (textLink_) textLink_->SetAlpha(blend);
  if (highlightMark_) highlightMark_->SetAlpha(blend);
}

}  // namespace morvane

/*
 * Keeps three things in step: the scroll offset, the index of the page in view and the lit button.
 * OnStart collects and numbers the cards, then selects page 0. After that the offset leads: a
 * press only starts a glide, and OnScrolled turns the offset back into an index and calls
 * OnSelectionPageChanged when it differs. FitCards runs at every update because the snap step
 * depends on the laid-out height.
 */
#include "dungeon/page/DungeonListUI.h"

#include <algorithm>
#include <cmath>

#include "dungeon/page/DungeonPageUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "frame/ui/ButtonControl.h"

namespace morvane {

void DungeonListUI::OnStart() {
  cards_.clear();
  for (SceneObject* child : scrollSnap_.Content().Object().Children()) {
    if (DungeonInfoUI* card = child->Get<DungeonInfoUI>()) {
      // PageIndex is the card's place in cards_, counted without children that carry no
      // DungeonInfoUI, so it matches the scroll position and the button index.
      card->PageIndex = static_cast<int>(cards_.size());
      cards_.push_back(card);
      card->UpdateView();
    }
  }
  for (size_t i = 0; i < pagination_.size(); ++i) {
    ButtonControl& button = pagination_[i].button;
    button.action = [this, i] { OnFireGotScreen(static_cast<int>(i)); };
    // The button of the screen in view is lit rather than greyed.
    if (Button* control = button.Object().Get<Button>()) control->SetGreysWhenDisabled(false);
  }
  scrollSnap_.onScrolled.Subscribe(this, [this] { OnScrolled(); });
  FitCards();
  OnSelectionPageChanged(0);
}

void DungeonListUI::Update() { FitCards(); }

void DungeonListUI::FitCards() {
  const UiRect* view = scrollSnap_.Object().Ui();
  const float height = view ? view->Size().y : 0;
  // A height of 0 means that the list has no layout yet, so the fit waits for a later update. An
  // unchanged height ends here too, which keeps the call in every update cheap and leaves a
  // running scroll alone.
  if (height <= 0 || height == fittedHeight_) return;
  fittedHeight_ = height;
  for (DungeonInfoUI* card : cards_) card->Object().GetOrAdd<UiRect>().EditStyle().size.y = height;
  const float gap = scrollSnap_.Content().Style().gap.y;
  scrollSnap_.SetSnapStep(height + gap);
  // The screen in view stays in view.
  scrollSnap_.SetOffset(static_cast<float>(std::max(0, currentPageIndex_)) * (height + gap));
}

void DungeonListUI::OnScrolled() {
  const float step = scrollSnap_.SnapStep();
  if (step <= 0 || cards_.empty()) return;
  // Rounds to the nearest card: with a step of 500, an offset of 760 gives 1.52 and so page 2. The
  // clamp keeps an overscroll at either end on a real card.
  const int page =
      std::clamp(static_cast<int>(std::lround(scrollSnap_.Offset() / step)), 0, static_cast<int>(cards_.size()) - 1);
  if (page != currentPageIndex_) OnSelectionPageChanged(page);
}

void DungeonListUI::OnFireGotScreen(int index) {
  if (index == currentPageIndex_) return;
  scrollSnap_.GlideTo(static_cast<float>(index) * scrollSnap_.SnapStep());
}

void DungeonListUI::OnSelectionPageChanged(int index) {
  for (DungeonInfoUI* card : cards_) {
    card->IsActivePage = card->PageIndex == index;
    if (card->IsActivePage) card->UpdateView();
  }
  for (size_t i = 0; i < pagination_.size(); ++i) {
    pagination_[i].light.SetAlpha(static_cast<int>(i) == index ? 1 : 0);
    pagination_[i].button.SetInteractable(static_cast<int>(i) != index);
  }
  currentPageIndex_ = index;
}

}  // namespace morvane

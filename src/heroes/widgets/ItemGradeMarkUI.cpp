/*
 * Draws a grade by switching on that many copies of a hidden template image, adding copies to the
 * row only when a higher grade first needs them. SetPosition also shows or hides the whole object,
 * while SetGradePosition only redraws the marks. Visibility is separate from being active: it is
 * the alpha of the object's CanvasGroup, which enabling sets to 1 and disabling to 0.
 */
#include "heroes/widgets/ItemGradeMarkUI.h"

#include "heroes/model/ItemSprites.h"

namespace morvane {
namespace {

bool IsGrade(int position) { return position >= 1 && position <= static_cast<int>(ItemGradePosition::Legend); }

}  // namespace

ItemGradeMarkUI& ItemGradeMarkUI::Build(const BoxParent& parent, float markSize, std::string name) {
  const Box row = parent.Row(std::move(name)).Gap(0).AnchorX(0.5f);
  row.Icon("Mark", ItemSprites::GradeMark(), markSize).Hidden();
  ItemGradeMarkUI& mark = row.Add<ItemGradeMarkUI>();
  mark.markSize_ = markSize;
  return mark;
}

void ItemGradeMarkUI::OnCreate() {
  Object().GetOrAdd<CanvasGroup>();
  if (SceneObject* first = Object().Find("Mark")) {
    first->SetActive(false);
    marks_.emplace_back(first->Get<Image>());
  }
}

void ItemGradeMarkUI::OnEnable() { Object().GetOrAdd<CanvasGroup>().SetAlpha(1); }

void ItemGradeMarkUI::OnDisable() {
  Object().GetOrAdd<CanvasGroup>().SetAlpha(0);
  // Without this reset, SetPosition would return early for the same grade and leave the marks
  // switched off.
  position_ = kNoGrade;
  for (const Handle<Image>& mark : marks_) {
    if (mark) mark->Object().SetActive(false);
  }
}

void ItemGradeMarkUI::SetPosition(int position) {
  if (position == position_) return;
  if (!IsGrade(position)) {
    Object().SetActive(false);
    position_ = kNoGrade;
    return;
  }
  if (!Object().IsActive()) Object().SetActive(true);
  SetGradePosition(position);
}

bool ItemGradeMarkUI::Visibility() const { return Object().GetOrAdd<CanvasGroup>().Alpha() > 0; }

void ItemGradeMarkUI::SetVisibility(bool visible) { SetAlpha(visible ? 1 : 0); }

void ItemGradeMarkUI::SetAlpha(float alpha) { Object().GetOrAdd<CanvasGroup>().SetAlpha(alpha); }

void ItemGradeMarkUI::SetDissalbeImageEf(bool greyed) {
  if (greyed == greyed_) return;
  // The flag is stored even while the widget is invisible, since SetGradePosition applies it to
  // the marks it shows.
  greyed_ = greyed;
  if (!Visibility()) return;
  for (const Handle<Image>& mark : marks_) {
    if (mark && mark->Object().IsActive()) mark->SetGrey(greyed_);
  }
}

void ItemGradeMarkUI::SetGradePosition(int position) {
  if (!IsGrade(position) || marks_.empty() || !marks_.front()) return;
  position_ = position;
  const Box row(Object());
  // Grade 3 on a fresh row grows the list from 1 entry to 4: the template at index 0 and copies at
  // 1 to 3.
  while (static_cast<int>(marks_.size()) <= position) {
    marks_.emplace_back(&*row.Icon("Mark", ItemSprites::GradeMark(), markSize_));
  }
  for (size_t i = 1; i < marks_.size(); ++i) {
    if (!marks_[i]) continue;
    const bool shown = static_cast<int>(i) <= position;
    marks_[i]->Object().SetActive(shown);
    if (shown) marks_[i]->SetGrey(greyed_);
  }
}

int ItemGradeMarkUI::ShownMarks() const {
  int shown = 0;
  for (const Handle<Image>& mark : marks_) shown += mark && mark->Object().IsActive() ? 1 : 0;
  return shown;
}

}  // namespace morvane

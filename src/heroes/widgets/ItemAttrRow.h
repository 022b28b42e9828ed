// One attribute row of the relic and stone details: the attribute's icon, or a lock while it does not apply; a pill
// with the grade that brings it; and the value. Each detail writes its own value texts; the row keeps the look of the
// grade pill and of the icon the same in both.
#pragma once

#include <cstddef>
#include <vector>

#include "config/enums/Enums.h"
#include "frame/layout/Box.h"

namespace morvane {

struct ItemAttrRowView {
  CanvasGroup& active;
  Image& icon;
  Image& lock;
  Image& gradeMark;
  Label& gradeText;
  Label& value;
};

struct ItemAttrRowParts {
  Box row;
  ItemAttrRowView view;
};

// `wrapValue` lets a long value take a second line.
ItemAttrRowParts BuildItemAttrRow(const BoxParent& parent, bool wrapValue);

// The grade's pill in the grade's colour while the attribute applies, greyed with the lock in place of the icon while
// it does not.
void ShowItemAttrGrade(const ItemAttrRowView& view, ItemGradePosition grade, bool applies);

// Shows `count` rows under `rows`, making those that `slots` lacks with Slot::Build and hiding the rest;
// `fill(slot, index)` fills each shown row.
template <class Slot, class Fill>
void ShowItemAttrRows(const Box& rows, std::vector<Slot*>& slots, size_t count, Fill fill) {
  for (size_t i = 0; i < count; ++i) {
    if (i == slots.size()) slots.push_back(&Slot::Build(rows));
    slots[i]->Object().SetActive(true);
    fill(*slots[i], i);
  }
  for (size_t i = count; i < slots.size(); ++i) slots[i]->Object().SetActive(false);
}

}  // namespace morvane

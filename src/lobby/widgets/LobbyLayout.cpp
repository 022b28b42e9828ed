#include "lobby/widgets/LobbyLayout.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "lobby/widgets/PriceUnitButton.h"

namespace morvane {
namespace {

// The picture inside an item box's frame, as a share of its size.
constexpr float kIconInset = 0.12f;

}  // namespace

PriceUnitButton& PriceButton(Box parent, std::string name, float width, Label** caption) {
  const Widget<Image> face = parent.ButtonFace(std::move(name)).Width(width).Height(theme::kButtonHeight);
  const Box column = face.Column("Content").Justify(0.5f).Gap(0);
  if (caption) *caption = &*column.Text("Message", "", TextRole::Small).Wrap();
  const Box row = column.Row("Price").Justify(0.5f).Gap(theme::kIconGap);
  Image& icon = row.Icon("Icon", "", theme::kButtonIcon);
  Label& price = row.Text("Value", "", TextRole::Button);
  return face.Add<PriceUnitButton>(&icon, &price);
}

Box ItemBox(Box parent, std::string name, float size, bool counted) {
  // The count has a line of its own under the frame, so that no number lies on the picture or its rim.
  const float line = counted ? kItemCountHeight : 0;
  const Box box = parent.Stack(std::move(name)).Size(size, size + line);
  box.Picture("Frame", "sprites/grade/frame1").Margin(0, 0, 0, line);
  const float inset = size * kIconInset;
  box.Picture("Icon", "", Image::Fit::Contain).Margin(inset, inset, inset, inset + line);
  if (counted) box.Text("Count", "", TextRole::Small).Anchor(0.5f, 1).Height(line);
  return box;
}

Box ResultWell(Box parent, std::string name, float height) {
  const Box well = parent.Stack(std::move(name)).Height(height);
  // The sunken panel is a little transparent, as it should be over a card; over a page it needs a solid ground.
  well.Picture("Ground", "sprites/ui/rounded").Tint(theme::kInk);
  return well.Panel("Well", PanelStyle::Inset);
}

float ResultWellHeight(const ResultGrid& grid, int rows) {
  return static_cast<float>(rows) * grid.box + static_cast<float>(rows - 1) * grid.gap + 2 * grid.swell +
         theme::PaddingOf(PanelStyle::Inset).Total().y;
}

void FitResultWell(SceneObject& well, const ResultGrid& grid, size_t items) {
  const size_t columns = static_cast<size_t>(std::max(1, grid.columns));
  const int filled =
      static_cast<int>(std::min<size_t>((items + columns - 1) / columns, static_cast<size_t>(grid.rows)));
  // Snug around its rows: the well keeps no more room below its last row than its frame keeps above the first.
  float height = ResultWellHeight(grid, std::max(1, filled));
  // A grid with more rows scrolls: its window shows the start of the next row under the shade that says so, and the
  // chevron has a room of its own below, so that neither hides the counts of the last whole row.
  if (items > columns * static_cast<size_t>(std::max(1, grid.rows)))
    height += theme::kScrollShadeHeight + theme::kScrollSignRoom;
  Box(well).Height(height);
  // At its end the grid shows the lower part of the row before its first whole one, the chevron's room given up to it
  // besides: the shade above lies over all of that part, down into the gap under it, and the row fades all but out at
  // the edge, so that it reads as scrolled and not as cut off.
  const ScrollView* list = well.GetInChildren<ScrollView>();
  if (SceneObject* above = list ? list->Object().Find("Viewport/MoreAbove") : nullptr) {
    Box(*above).Height(grid.swell + theme::kScrollShadeHeight + theme::kScrollSignRoom - grid.gap / 2);
    if (Image* shade = above->Get<Image>()) shade->SetSprite(theme::kFadeTop);
  }
}

}  // namespace morvane

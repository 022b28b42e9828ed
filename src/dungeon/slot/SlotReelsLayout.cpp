// The layout of the framed slot machine that the normal and the boss fight share.
#include <cmath>

#include "dungeon/slot/NumberFx.h"
#include "dungeon/slot/SlotReels.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "frame/layout/Box.h"

namespace morvane {
namespace {

constexpr float kCell = SlotReels::kCellSize;
constexpr float kGrid = 3 * kCell;
constexpr float kLineThickness = 18;
constexpr float kGlowThickness = 48;
constexpr float kLineInset = 0.14f;  // Of a cell, at either end of a line.
constexpr float kSparkSize = 84;
constexpr Vec2 kBetSize{44, 30};
constexpr float kBetGap = 6;
// The reels' frame on the sides where no bet mark stands.
constexpr float kFrameInset = 8;
constexpr float kScoreHeight = 72;

// The first and the last point of each line, in the grid's space, in the order of SlotReels::Line.
struct LineEnds {
  const char* name;
  Vec2 from, to;
};

std::array<LineEnds, SlotReels::kLines> Lines() {
  const float in = kLineInset * kCell, out = kGrid - in;
  const auto middle = [](int k) { return (static_cast<float>(k) + 0.5f) * kCell; };
  return {{{"h1", {in, middle(0)}, {out, middle(0)}},
           {"h2", {in, middle(1)}, {out, middle(1)}},
           {"h3", {in, middle(2)}, {out, middle(2)}},
           {"v1", {middle(0), in}, {middle(0), out}},
           {"v2", {middle(1), in}, {middle(1), out}},
           {"v3", {middle(2), in}, {middle(2), out}},
           {"d1", {in, in}, {out, out}},
           {"d2", {in, out}, {out, in}}}};
}

// Where each line's betting label sits: the rows' on the right, the columns' below, the diagonals' in the right-hand
// corners where they end.
Vec2 BetPlace(int line) {
  const float right = kGrid + kBetGap, below = kGrid + kBetGap;
  const auto middle = [](int k, float size) { return (static_cast<float>(k) + 0.5f) * kCell - size / 2; };
  if (line < 3) return {right, middle(line, kBetSize.y)};
  if (line < 6) return {middle(line - 3, kBetSize.x), below};
  return line == 6 ? Vec2{right, below} : Vec2{right, 2};
}

// A picture stretched from one point to another and turned to run along them.
Image& Beam(const Box& parent, std::string name, std::string_view sprite, Vec2 from, Vec2 to, float thickness) {
  const Vec2 along = to - from;
  const float length = Length(along) + thickness;
  const Widget<Image> beam = parent.Picture(std::move(name), sprite).Floating().Anchor(0, 0).Size(length, thickness);
  beam.Object().rotation = std::atan2(along.y, along.x) / kRadiansPerDegree;
  beam.Object().position = (from + to) / 2.0f - Vec2{length, thickness} / 2.0f;
  return *beam;
}

}  // namespace

SlotReels& BuildSlotReels(const Box& parent) {
  const Box frame = parent.Panel("Reels", PanelStyle::Inset)
                        .Padding(kFrameInset, kFrameInset, 2 * kBetGap + kBetSize.x, 2 * kBetGap + kBetSize.y)
                        .AsStack();
  const Box grid = frame.Stack("Grid").Size(kGrid, kGrid);
  SlotReels::View view{};
  // Each cell is a window of its own onto its reel, with its flash and its frame.
  for (int i = 0; i < 9; ++i) {
    const Box window = grid.Stack("Slot" + std::to_string(i + 1)).Floating().Anchor(0, 0).Size(kCell, kCell).Clip();
    const int column = i % 3, row = i / 3;
    window.Object().position = {static_cast<float>(column) * kCell, static_cast<float>(row) * kCell};
    SlotReels::Cell& cell = view.cells[i];
    cell.shown = &*window.Icon("Shown", "", kCell).Floating().Anchor(0, 0);
    cell.next = &*window.Icon("Next", "", kCell).Floating().Anchor(0, 0);
    cell.highlight = &*window.Picture("Flash", "fight/reel/flash").Floating().Anchor(0, 0).Size(kCell, kCell);
    cell.highlight->SetAdditive(true);
    cell.frame = &*window.Picture("Frame", "fight/cell_light").Floating().Anchor(0, 0).Size(kCell, kCell);
  }

  const std::array<LineEnds, SlotReels::kLines> ends = Lines();
  const Box lines = grid.Stack("Lines").Floating().Anchor(0, 0).Size(kGrid, kGrid);
  for (int i = 0; i < SlotReels::kLines; ++i) {
    const Box group = lines.Stack(ends[i].name).Floating().Anchor(0, 0).Size(kGrid, kGrid);
    SlotReels::Line& line = view.lines[i];
    line.group = &group.Group();
    line.glow = &Beam(group, "fx", "fight/reel/line_glow", ends[i].from, ends[i].to, kGlowThickness);
    line.glow->SetAdditive(true);
    line.line = &Beam(group, "line", "fight/reel/line", ends[i].from, ends[i].to, kLineThickness);
  }
  const Box sparks = grid.Stack("LineFx").Floating().Anchor(0, 0).Size(kGrid, kGrid);
  for (int i = 0; i < SlotReels::kLines; ++i) {
    SlotReels::Line& line = view.lines[i];
    line.spark =
        &*sparks.Picture(ends[i].name, "fight/reel/spark").Floating().Anchor(0, 0).Size(kSparkSize, kSparkSize);
    line.spark->SetAdditive(true);
    line.from = ends[i].from - Vec2{kSparkSize, kSparkSize} / 2.0f;
    line.to = ends[i].to - Vec2{kSparkSize, kSparkSize} / 2.0f;
  }

  const Box bets = grid.Stack("Bettings").Floating().Anchor(0, 0).Size(kGrid, kGrid);
  for (int i = 0; i < SlotReels::kLines; ++i) {
    const Box chip = bets.Stack(ends[i].name).Floating().Anchor(0, 0).Size(kBetSize.x, kBetSize.y);
    chip.Object().position = BetPlace(i);
    SlotReels::Bet& bet = view.bets[i];
    bet.off = &*chip.Picture("BgOff", "fight/reel/bet_off");
    bet.on = &*chip.Picture("BgOn", "fight/reel/bet_on");
    bet.text = &*chip.Text("Text", "x1", TextRole::Small);
  }

  view.wildCard =
      &*grid.Stack("WildCard").Floating().Anchor(0, 0).Size(kGrid, kGrid).Icon("Image", "fight/fx/burst", kCell);
  const Widget<Label> score = grid.Text("Score", "", TextRole::Large)
                                  .Tint(theme::kGold)
                                  .Floating()
                                  .Anchor(0.5f, 0.5f)
                                  .Size(kGrid, kScoreHeight);
  view.score = &score.Add<NumberFx>();
  return frame.Add<SlotReels>(view);
}

}  // namespace morvane

#include "dungeon/slot/SlotReels.h"

#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "fight/slot/FightNineStoneLogic.h"
#include "frame/layout/Box.h"
#include "frame/resources/GameResources.h"

namespace morvane {
namespace {

constexpr std::string_view kSymbols[] = {
    "fight/stones/king",   "fight/stones/sword1", "fight/stones/sword2", "fight/stones/sword3", "fight/stones/dark",
    "fight/stones/ground", "fight/stones/water",  "fight/stones/fire",   "fight/stones/potion",
};
constexpr float kLineThickness = 12;

}  // namespace

SlotReels::SlotReels(View view) : view_(view) {
  for (int value = 1; value <= 9; ++value) symbolPool_.push_back(value);
}

std::string_view SlotReels::SymbolSprite(int value) {
  if (value == SlotmachineLogic::kWildCard) return "fight/fx/burst";
  return value >= 1 && value <= 9 ? kSymbols[value - 1] : kSymbols[0];
}

std::string SlotReels::SkillSprite(int skillId) { return GameResources::SkillIconPath(skillId); }

void SlotReels::SetStones(const FightNineStoneLogic* stones) {
  SpriteLibrary& sprites = Engine::Current().Service<SpriteLibrary>();
  for (int value = 1; value <= 9; ++value) {
    const FightNineStoneSlotInfo* slot = stones ? stones->FindSlot(static_cast<NineStoneIds>(value)) : nullptr;
    const std::string path = slot ? FormatText("sprites/ninestone/slot/{0:0000}", slot->ItemNumber) : std::string();
    stoneSprites_[value] = !path.empty() && sprites.Exists(path) ? path : std::string();
  }
  // The reels at rest show the same stones.
  for (int reel = 0; reel < 3; ++reel) {
    for (int row = 0; row < 4; ++row) {
      view_.reels[reel].symbols[row]->SetSprite(SpriteOf(1 + (reel * 3 + row) % 9));
    }
  }
}

std::string SlotReels::SpriteOf(int value) const {
  // A skill spin draws its skill's icon and blanks.
  if (value == kSkillValue) return SkillSprite(skillId_);
  if (value >= 1 && value <= 9 && !stoneSprites_[value].empty()) return stoneSprites_[value];
  if (value == SlotmachineLogic::kWildCard || (value >= 1 && value <= 9)) return std::string(SymbolSprite(value));
  return {};
}

bool SlotReels::IsStopped() const {
  return std::ranges::all_of(state_, [](const ReelState& reel) { return reel.phase == Phase::Resting; });
}

void SlotReels::StartSpin(const SlotMachineSpinInfo& spinInfo, const SlotmachineLogic::Grid& inputData,
                          float stopTime) {
  ClearShown();
  grid_ = inputData;
  result_ = spinInfo.result;
  skillId_ = spinInfo.skillId;
  symbolPool_.assign(spinInfo.valueList.begin(), spinInfo.valueList.end());
  if (symbolPool_.empty()) symbolPool_ = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (ReelState& reel : state_) reel = {.phase = Phase::Spinning};
  stopping_ = false;
  autoStopAt_ = time_ + stopTime;
}

void SlotReels::StopSpin() {
  if (stopping_) return;
  stopping_ = true;
  for (int i = 0; i < 3; ++i) state_[i].stopAt = time_ + kStopInterval * static_cast<float>(i);
}

void SlotReels::CloseRow(int /*index*/) { ClearShown(); }

void SlotReels::AnimationShowLine(int index, Direction direction) {
  if (index < 0 || index >= SlotmachineLogic::N) return;
  marked_[index] = true;
  // The lines themselves are read from the spin's result when they are shown.
  (void)direction;
}

void SlotReels::AnimationShowFrame(int index) {
  if (index >= 0 && index < SlotmachineLogic::N) marked_[index] = true;
}

void SlotReels::OnFireAnimationShowLine() {
  if (result_) {
    for (const SlotLine& line : result_->Lines()) DrawLine(line);
  }
  bool any = false;
  for (int cell = 0; cell < SlotmachineLogic::N; ++cell) {
    view_.frames[cell]->Object().SetActive(marked_[cell]);
    any = any || marked_[cell];
  }
  if (any) showLeft_ = std::max(showLeft_, kShowSeconds);
}

void SlotReels::DrawLine(const SlotLine& line) {
  const std::array<int, 3> cells = line.Cells();
  // A partial line of potions is drawn over its potions only.
  const int last = line.isPartial ? std::clamp(line.partialCount, 1, 3) - 1 : 2;
  const auto centre = [](int cell) {
    return Vec2{static_cast<float>(cell % 3) + 0.5f, static_cast<float>(cell / 3) + 0.5f} * kCellSize;
  };
  const Vec2 from = centre(cells[0]), to = centre(cells[last]);
  const Vec2 along = to - from;
  const float length = Length(along) + kCellSize * (last == 0 ? 0.6f : 0.9f);
  const Color color = line.isPartial ? theme::kGood : line.isCategoryLine ? theme::kInfo : theme::kGold;
  const Box drawn = Box(view_.lines)
                        .Picture("Line", theme::kRounded)
                        .Tint(color)
                        .Floating()
                        .Anchor(0, 0)
                        .Size(length, kLineThickness);
  drawn.Object().rotation = std::atan2(along.y, along.x) / kRadiansPerDegree;
  drawn.Object().position = (from + to) / 2.0f - Vec2{length, kLineThickness} / 2.0f;
}

void SlotReels::ClearShown() {
  marked_.fill(false);
  for (Image* frame : view_.frames) frame->Object().SetActive(false);
  view_.lines.Object().DestroyChildren();
  showLeft_ = 0;
}

void SlotReels::ShowGrid(int reel) {
  Reel& view = view_.reels[reel];
  for (int row = 0; row < 3; ++row) view.symbols[row]->SetSprite(SpriteOf(grid_[reel + 3 * row]));
  view.symbols[3]->SetSprite(SpriteOf(symbolPool_[Random::Cosmetic().Range(0, static_cast<int>(symbolPool_.size()))]));
}

void SlotReels::Place(int reel) {
  Reel& view = view_.reels[reel];
  const float offset = state_[reel].offset;
  for (int row = 0; row < 3; ++row) view.symbols[row]->Object().position = {0, row * kCellSize + offset};
  view.symbols[3]->Object().position = {0, -kCellSize + offset};
}

void SlotReels::Update() {
  const float dt = FrameDelta();
  time_ += dt;
  showLeft_ -= dt;
  if (!stopping_ && !IsStopped() && time_ >= autoStopAt_) StopSpin();
  for (int reel = 0; reel < 3; ++reel) {
    ReelState& state = state_[reel];
    Reel& view = view_.reels[reel];
    if (state.phase == Phase::Spinning) {
      state.offset += kSpinSpeed * dt;
      while (state.offset >= kCellSize) {
        state.offset -= kCellSize;
        // Everything moves down a cell, and a new symbol comes in at the top.
        view.symbols[2]->SetSprite(view.symbols[1]->GetSprite());
        view.symbols[1]->SetSprite(view.symbols[0]->GetSprite());
        view.symbols[0]->SetSprite(view.symbols[3]->GetSprite());
        view.symbols[3]->SetSprite(
            SpriteOf(symbolPool_[Random::Cosmetic().Range(0, static_cast<int>(symbolPool_.size()))]));
      }
      if (stopping_ && time_ >= state.stopAt) {
        state.phase = Phase::Landing;
        state.landTime = 0;
        ShowGrid(reel);
      }
    } else if (state.phase == Phase::Landing) {
      state.landTime += dt;
      const float t = std::min(1.0f, state.landTime / kLandSeconds);
      // Drops in from above and settles with a small overshoot.
      state.offset = -kCellSize * 0.55f * (1 - Eased(Ease::OutBack, t));
      if (t >= 1) {
        state.phase = Phase::Resting;
        state.offset = 0;
      }
    }
    Place(reel);
  }
}

}  // namespace morvane

#include "dungeon/slot/SlotReels.h"

#include <climits>
#include <cmath>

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
// What the cells show before the first spin.
constexpr std::array<int, 9> kRestingValues = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr float kLineThickness = 12;
constexpr int kNotDrawn = INT_MIN;

}  // namespace

void ReelCell::StartSpin(std::span<const int> values) {
  if (state_ == State::Fixed || state_ == State::Closed) return;
  values_ = values;
  time_ = 0;
  state_ = State::Spinning;
  speed_ = kMaxSpeed;
}

void ReelCell::StopSpin(int value, float stopTime) {
  if (state_ == State::Fixed || state_ == State::Closed) return;
  time_ = 0;
  state_ = State::Running;
  startPosition_ = position_;
  stopTime_ = stopTime - kSettleSeconds;
  stopPosition_ = std::floor(position_ + std::max(3.0f, stopTime_ * kMaxSpeed + 2));
  finalValue_ = value;
}

void ReelCell::Open() {
  if (state_ != State::Closed) return;
  state_ = State::Stopped;
  time_ = position_ = 0;
  finalValue_ = 0;
}

void ReelCell::Close() {
  if (state_ == State::Closed) return;
  time_ = position_ = 0;
  finalValue_ = 0;
  state_ = State::Closed;
}

void ReelCell::Update(float dt) {
  if (IsStopped()) return;
  time_ += dt;
  switch (state_) {
    case State::Spinning:
      position_ = std::fmod(position_ + dt * speed_, static_cast<float>(kLoop));
      break;
    case State::Running:
      if (position_ < stopPosition_) {
        // Aims to arrive when the stop time is up, never crawling nor racing.
        const float target = std::clamp((stopPosition_ - position_) / std::max(stopTime_ - time_, 0.01f),
                                        0.9f * kMinSpeed, 1.1f * kMaxSpeed);
        const float step = 8 * kMaxSpeed * dt;
        speed_ += std::clamp(target - speed_, -step, step);
      } else {
        if (position_ > stopPosition_ + 0.5f) speed_ = 0;
        speed_ -= kMaxSpeed * dt;
        if (speed_ < 0) {
          speed_ = 0;
          time_ = 0;
          startPosition_ = position_;
          state_ = State::Settling;
        }
      }
      position_ += dt * speed_;
      break;
    case State::Settling:
      if (time_ < kSettleSeconds) {
        position_ = std::lerp(startPosition_, stopPosition_, SmoothStep(time_ / kSettleSeconds));
      } else {
        position_ = stopPosition_;
        state_ = State::Stopped;
        time_ = 0;
      }
      break;
    default:
      break;
  }
}

void ReelCell::ShowAtRest(int value) {
  if (state_ != State::Stopped) return;
  stopPosition_ = std::floor(position_);
  finalValue_ = value;
}

int ReelCell::ValueAt(int cell) const {
  if (cell % kLoop == static_cast<int>(stopPosition_) % kLoop) return finalValue_;
  if (values_.empty()) return 0;
  return values_[static_cast<size_t>(cell + seed_) % values_.size()];
}

SlotReels::SlotReels(View view)
    : view_(view),
      cells_{ReelCell(Random::Cosmetic().Range(0, 10000)), ReelCell(Random::Cosmetic().Range(0, 10000)),
             ReelCell(Random::Cosmetic().Range(0, 10000)), ReelCell(Random::Cosmetic().Range(0, 10000)),
             ReelCell(Random::Cosmetic().Range(0, 10000)), ReelCell(Random::Cosmetic().Range(0, 10000)),
             ReelCell(Random::Cosmetic().Range(0, 10000)), ReelCell(Random::Cosmetic().Range(0, 10000)),
             ReelCell(Random::Cosmetic().Range(0, 10000))},
      values_(kRestingValues) {
  for (size_t i = 0; i < cells_.size(); ++i) cells_[i].ShowAtRest(kRestingValues[i]);
  for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
  if (view_.wildCard) {
    view_.wildCard->SetSprite(SymbolSprite(SlotmachineLogic::kWildCard));
    view_.wildCard->Object().SetActive(false);
  }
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
  for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
}

std::string SlotReels::SpriteOf(int value) const {
  // A skill spin draws its skill's icon and blanks; the icon of the last one scrolls away as a blank.
  if (value == kSkillValue) return skillId_ != 0 ? SkillSprite(skillId_) : std::string();
  if (value >= 1 && value <= 9) return stoneSprites_[value].empty() ? std::string(SymbolSprite(value)) : stoneSprites_[value];
  return {};
}

void SlotReels::Open() {
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (!cells_[i].IsClosed()) continue;
    cells_[i].Open();
    // Until the first spin each cell rests on a symbol of its own.
    cells_[i].ShowAtRest(kRestingValues[i]);
  }
  for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
}

void SlotReels::Close() {
  for (ReelCell& cell : cells_) cell.Close();
  for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
  if (view_.wildCard) view_.wildCard->Object().SetActive(false);
  ClearShown();
}

bool SlotReels::IsStopped() const {
  return std::ranges::all_of(cells_, [](const ReelCell& cell) { return cell.IsStopped(); });
}

int SlotReels::StoppedCells() const {
  return static_cast<int>(std::ranges::count_if(cells_, [](const ReelCell& cell) { return cell.IsStopped(); }));
}

bool SlotReels::IsWildCardShown() const { return view_.wildCard && view_.wildCard->Object().IsActive(); }

void SlotReels::StartSpin(const SlotMachineSpinInfo& spinInfo, const SlotmachineLogic::Grid& inputData,
                          float stopTime) {
  ClearShown();
  grid_ = inputData;
  result_ = spinInfo.result;
  if (skillId_ != spinInfo.skillId) {
    for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
  }
  skillId_ = spinInfo.skillId;
  values_ = spinInfo.valueList.empty() ? std::span<const int>(kRestingValues) : spinInfo.valueList;
  if (view_.wildCard) view_.wildCard->Object().SetActive(spinInfo.wildCardAtCenter);
  for (ReelCell& cell : cells_) cell.StartSpin(values_);
  stopping_ = false;
  autoStopAt_ = time_ + stopTime;
}

void SlotReels::StopSpin() {
  if (stopping_) return;
  stopping_ = true;
  // The open cells stop in reading order, each a little after the one before; a closed one is passed over.
  int k = 0;
  for (int i = 0; i < SlotmachineLogic::N; ++i) {
    if (cells_[i].IsClosed()) continue;
    cells_[i].StopSpin(grid_[i], kFirstStop + kStopInterval * static_cast<float>(k));
    ++k;
  }
}

void SlotReels::CloseRow(int index) {
  ClearShown();
  if (index < 0 || index >= SlotmachineLogic::H) return;
  for (int x = 0; x < SlotmachineLogic::W; ++x) {
    cells_[index * SlotmachineLogic::W + x].Close();
    drawn_[index * SlotmachineLogic::W + x].fill(kNotDrawn);
  }
}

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

void SlotReels::Draw(int index) {
  const ReelCell& cell = cells_[index];
  Cell& view = view_.cells[index];
  if (!view.shown || !view.next) return;
  // The value at the cell scrolls down out of the window while the next one comes in above it.
  const float position = cell.Position();
  const float whole = std::floor(position);
  const int at = static_cast<int>(whole) % ReelCell::kLoop;
  const float f = position - whole;
  const std::array<int, 2> values = {cell.ValueAt(at), cell.ValueAt((at + 1) % ReelCell::kLoop)};
  const std::array<Image*, 2> images = {view.shown, view.next};
  for (size_t k = 0; k < 2; ++k) {
    if (drawn_[index][k] == values[k]) continue;
    drawn_[index][k] = values[k];
    const std::string sprite = cell.IsClosed() ? std::string() : SpriteOf(values[k]);
    images[k]->SetSprite(sprite);
    images[k]->Object().SetActive(!sprite.empty());
  }
  view.shown->Object().position = {0, f * kCellSize};
  view.next->Object().position = {0, (f - 1) * kCellSize};
}

void SlotReels::Update() {
  const float dt = FrameDelta();
  time_ += dt;
  showLeft_ -= dt;
  if (!stopping_ && !IsStopped() && time_ >= autoStopAt_) StopSpin();
  for (int i = 0; i < SlotmachineLogic::N; ++i) {
    cells_[i].Update(dt);
    Draw(i);
  }
}

}  // namespace morvane

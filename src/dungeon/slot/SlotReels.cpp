/*
 * Moves nine reels as small state machines and plays the lights of a result over them. StartSpin
 * stores the drawn grid and sets the cells spinning; StopSpin, called from outside or by Update
 * when the time is up, gives each open cell its value from that grid. Update then moves the cells,
 * and Draw turns each position into two scrolling pictures. Marks for a result are only gathered
 * by AnimationShowLine and start to play with OnFireAnimationShowLine. drawn_ remembers the value
 * each picture shows, so code that changes the picture behind an unchanged value has to reset it.
 */
#include "dungeon/slot/SlotReels.h"

#include <climits>
#include <cmath>

#include "dungeon/slot/NumberFx.h"
#include "engine/base/Numeric.h"
#include "engine/base/Random.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fight/slot/FightNineStoneLogic.h"
#include "fight/slot/InputLogic.h"
#include "frame/layout/Theme.h"
#include "frame/resources/GameResources.h"
#include "frame/time/QORTime.h"

namespace morvane {
namespace {

constexpr std::string_view kSymbols[] = {
    "fight/stones/king",   "fight/stones/sword1", "fight/stones/sword2", "fight/stones/sword3", "fight/stones/dark",
    "fight/stones/ground", "fight/stones/water",  "fight/stones/fire",   "fight/stones/potion",
};
// What the cells show before the first spin.
constexpr std::array<int, 9> kRestingValues = {1, 2, 3, 4, 5, 6, 7, 8, 9};
// Marks a picture whose value is forgotten, so that the next Draw takes it for changed and sets it
// again.
constexpr int kNotDrawn = INT_MIN;
constexpr int kCenter = 4;
// These line numbers follow the order of SlotReels::Line, in which the layout fills the view.
constexpr int kFirstColumnLine = 3;
constexpr int kDownRightLine = 6;
constexpr int kUpRightLine = 7;

void Show(Image* image, bool shown) {
  if (image) image->Object().SetActive(shown);
}

}  // namespace

void ReelCell::StartSpin(std::span<const int> values) {
  if (state_ == State::Fixed || state_ == State::Closed) return;
  // Only a view of the list is kept, and ValueAt reads it at rest too, so the list has to outlive
  // the spin. The position is left alone: the reel goes on from where it stands.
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
  // The settling takes its half second out of the stop time, so the run has to arrive that much
  // earlier.
  stopTime_ = stopTime - kSettleSeconds;
  // A cell at 12.4 told to stop in 1 s has 0.5 s to run: 12.4 + 0.5 * 10 + 2 = 19.4, so it stops
  // at 19. From 99.5 the stop is 106, past the loop's end; a running cell does not wrap its
  // position, so the two stay comparable, and the next spin wraps it.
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

void ReelCell::SetFixed(bool fixed) {
  // A closed cell stays closed, and letting go acts only on a held cell, so it cannot halt one
  // that is spinning.
  if (state_ == State::Closed || (!fixed && state_ != State::Fixed)) return;
  state_ = fixed ? State::Fixed : State::Stopped;
  time_ = position_ = speed_ = 0;
}

void ReelCell::Update(float dt) {
  if (IsStopped()) return;
  time_ += dt;
  switch (state_) {
    // Wrapped to one loop, so the position stays small however long the spin lasts.
    case State::Spinning: position_ = std::fmod(position_ + dt * speed_, static_cast<float>(kLoop)); break;
    case State::Running:
      if (position_ < stopPosition_) {
        // Aims to arrive when the stop time is up, never crawling nor racing.
        const float target = std::clamp((stopPosition_ - position_) / std::max(stopTime_ - time_, 0.01f),
                                        0.9f * kMinSpeed, 1.1f * kMaxSpeed);
        // The speed may change by 80 cells a second per second at most, so over a frame of 0.02 s
        // by 1.6, which keeps a new target from showing as a jerk.
        const float step = 8 * kMaxSpeed * dt;
        speed_ += std::clamp(target - speed_, -step, step);
      } else {
        // Past the stop cell it brakes hard, and more than half a cell past it stops dead.
        if (position_ > stopPosition_ + 0.5f) speed_ = 0;
        // Braking from full speed at this rate alone would take five cells, hence the dead stop
        // above.
        speed_ -= kMaxSpeed * dt;
        if (speed_ < 0) {
          speed_ = 0;
          time_ = 0;
          startPosition_ = position_;
          state_ = State::Settling;
        }
      }
      // The speed is 0 on the frame that turns to Settling, so the cell stays at the start
      // position just stored and eases back from there.
      position_ += dt * speed_;
      break;
    case State::Settling:
      if (time_ < kSettleSeconds) {
        position_ = std::lerp(startPosition_, stopPosition_, SmoothStep(time_ / kSettleSeconds));
      } else {
        // Set exactly, so that a resting cell has no fraction left and its picture fills the
        // window.
        position_ = stopPosition_;
        state_ = State::Stopped;
        time_ = 0;
      }
      break;
    default: break;
  }
}

void ReelCell::ShowAtRest(int value) {
  if (state_ != State::Stopped) return;
  // The stop cell is where ValueAt gives the final value, so it has to be the one the reel now
  // stands on.
  stopPosition_ = std::floor(position_);
  finalValue_ = value;
}

int ReelCell::ValueAt(int cell) const {
  // Compared within the loop, since a stop may lie past its end: a stop at 106 is cell 6.
  if (cell % kLoop == static_cast<int>(stopPosition_) % kLoop) return finalValue_;
  if (values_.empty()) return 0;
  // The seed shifts the shared list, so the reels do not all show the same run of symbols. With
  // seed 7 and the list 1 to 9, cell 4 takes index 11 % 9 = 2 and shows 3.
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
  // The array starts as zeros, and 0 is also what a reel without a list gives for the picture
  // coming in; without this, Draw would skip that picture and not hide it.
  for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
  if (view_.wildCard) {
    view_.wildCard->SetSprite(SymbolSprite(SlotmachineLogic::kWildCard));
    view_.wildCard->Object().SetActive(false);
  }
  HideAllFx();
}

std::string_view SlotReels::SymbolSprite(int value) {
  if (value == SlotmachineLogic::kWildCard) return "fight/fx/burst";
  // Values count from 1 and the table from 0; one out of range shows the king's picture.
  return value >= 1 && value <= 9 ? kSymbols[value - 1] : kSymbols[0];
}

std::string SlotReels::SkillSprite(int skillId) { return GameResources::SkillIconPath(skillId); }

int SlotReels::LineOf(int cell, Direction direction) {
  switch (direction) {
    case Direction::Right: return cell / SlotmachineLogic::W;
    case Direction::Down: return kFirstColumnLine + cell % SlotmachineLogic::W;
    case Direction::RightDown: return kDownRightLine;
    case Direction::RightUp: return kUpRightLine;
  }
  return kDownRightLine;
}

void SlotReels::SetStones(const FightNineStoneLogic* stones) {
  SpriteLibrary& sprites = Engine::Current().Service<SpriteLibrary>();
  for (int value = 1; value <= 9; ++value) {
    const FightNineStoneSlotInfo* slot = stones ? stones->FindSlot(static_cast<NineStoneIds>(value)) : nullptr;
    const std::string path = slot ? FormatText("sprites/ninestone/slot/{0:0000}", slot->ItemNumber) : std::string();
    stoneSprites_[value] = !path.empty() && sprites.Exists(path) ? path : std::string();
  }
  // The values in the cells have not changed, only their pictures, so Draw would otherwise keep
  // the old ones.
  for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
}

// An empty result tells Draw to hide the picture.
std::string SlotReels::SpriteOf(int value) const {
  // A skill spin draws its skill's icon and blanks; the icon of the last one scrolls away as a blank.
  if (value == kSkillValue) return skillId_ != 0 ? SkillSprite(skillId_) : std::string();
  if (value >= 1 && value <= 9)
    return stoneSprites_[value].empty() ? std::string(SymbolSprite(value)) : stoneSprites_[value];
  return {};
}

void SlotReels::Open() {
  // A new fight starts clear of the last one's result.
  HideAllFx();
  for (size_t i = 0; i < cells_.size(); ++i) {
    if (!cells_[i].IsClosed()) continue;
    cells_[i].Open();
    // Until the first spin each cell rests on a symbol of its own.
    cells_[i].ShowAtRest(kRestingValues[i]);
  }
  // Draw notes a closed cell's value although it hides the picture; if the opened cell came up
  // with the same value, it would stay hidden without this.
  for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
}

void SlotReels::Close() {
  for (ReelCell& cell : cells_) cell.Close();
  // Makes the next Draw pass over each cell again, where a closed one loses its pictures.
  for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
  if (view_.wildCard) view_.wildCard->Object().SetActive(false);
  HideAllFx();
}

// DrawLine and DrawHighlight skip whatever is not playing, so resetting the times alone would
// leave the pictures on the screen; they are hidden here as well.
void SlotReels::HideAllFx() {
  ClearTransient();
  animationEnded_ = true;
  animationLeft_ = kShowSeconds;
  for (int i = 0; i < kLines; ++i) {
    lines_[i] = {};
    const Line& line = view_.lines[i];
    Show(line.line, false);
    Show(line.glow, false);
    Show(line.spark, false);
    if (line.group) line.group->SetAlpha(0);
    SetBetLit(i, false);
  }
}

void SlotReels::ClearTransient() {
  for (int i = 0; i < SlotmachineLogic::N; ++i) {
    highlights_[i] = {};
    Show(view_.cells[i].frame, false);
    Show(view_.cells[i].highlight, false);
  }
  if (view_.score) view_.score->Clear();
}

void SlotReels::SetBetLit(int line, bool lit) {
  const Bet& bet = view_.bets[line];
  Show(bet.on, lit);
  Show(bet.off, !lit);
}

// Held and closed cells count as stopped, so a machine with closed rows still comes to rest.
bool SlotReels::IsStopped() const {
  return std::ranges::all_of(cells_, [](const ReelCell& cell) { return cell.IsStopped(); });
}

int SlotReels::StoppedCells() const {
  return static_cast<int>(std::ranges::count_if(cells_, [](const ReelCell& cell) { return cell.IsStopped(); }));
}

bool SlotReels::IsWildCardShown() const { return view_.wildCard && view_.wildCard->Object().IsActive(); }

bool SlotReels::IsLineShown(int line) const { return lines_.at(line).time >= 0; }

bool SlotReels::IsBetLit(int line) const {
  const Image* on = view_.bets.at(line).on;
  return on && on->Object().IsActive();
}

void SlotReels::StartSpin(const SlotMachineSpinInfo& spinInfo, const SlotmachineLogic::Grid& inputData,
                          float stopTime) {
  HideAllFx();
  grid_ = inputData;
  spin_ = spinInfo;
  stopTime_ = stopTime;
  spinTime_ = 0;
  // The skill value stands for another icon once the skill changes, which Draw cannot tell from
  // the value.
  if (skillId_ != spinInfo.skillId) {
    for (auto& drawn : drawn_) drawn.fill(kNotDrawn);
  }
  skillId_ = spinInfo.skillId;
  values_ = spinInfo.valueList.empty() ? std::span<const int>(kRestingValues) : spinInfo.valueList;
  if (view_.wildCard) view_.wildCard->Object().SetActive(spinInfo.wildCardAtCenter);
  // The held wild card turns with the others, as a blank under its picture.
  if (spinInfo.wildCardAtCenter) cells_[kCenter].SetFixed(false);
  // Comes after the release of the centre, because a held cell ignores StartSpin.
  for (ReelCell& cell : cells_) cell.StartSpin(values_);
  stopping_ = false;
}

void SlotReels::StopSpin() {
  // A second call would start each cell's run anew and delay the result.
  if (stopping_) return;
  stopping_ = true;
  // The open cells stop in reading order, each a little after the one before; a closed one is passed over.
  int k = 0;
  for (int i = 0; i < SlotmachineLogic::N; ++i) {
    if (cells_[i].IsClosed()) continue;
    // With nine open cells the first rests after about 1 s and the last after 1 + 8 * 0.25 = 3 s;
    // with one row closed the sixth and last rests after 2.25 s.
    cells_[i].StopSpin(grid_[i], kFirstStop + kStopInterval * static_cast<float>(k));
    ++k;
  }
}

void SlotReels::UpdateStates(const InputControlStatesInfo& info) {
  if (info.betting == betting_) return;
  betting_ = info.betting;
  // A bet below 1 still reads x1.
  const std::string text = FormatText("x{0}", std::max(1, info.betting));
  for (const Bet& bet : view_.bets) {
    if (bet.text) bet.text->SetText(text);
  }
}

void SlotReels::CloseRow(int index) {
  if (index < 0 || index >= SlotmachineLogic::H) return;
  for (int x = 0; x < SlotmachineLogic::W; ++x) {
    const int cell = index * SlotmachineLogic::W + x;
    cells_[cell].Close();
    drawn_[cell].fill(kNotDrawn);
    highlights_[cell] = {};
    Show(view_.cells[cell].frame, false);
    Show(view_.cells[cell].highlight, false);
  }
}

void SlotReels::AnimationShowLine(int index, Direction direction) {
  if (index < 0 || index >= SlotmachineLogic::N) return;
  LinePlay& line = lines_[LineOf(index, direction)];
  // The cells of a line light up one after the other, in the order they were marked.
  Highlight& highlight = highlights_[index];
  // A cell on several lines keeps its earliest place. Marking 0, 3, 6 down the first column gives
  // cell 6 step 2; marking 6, 4, 2 up the diagonal then lowers it to 0.
  highlight.asked = highlight.asked < 0 ? line.calls : std::min(highlight.asked, line.calls);
  ++line.calls;
  // Update counts the show time down from the first mark on, not from the firing.
  animationEnded_ = false;
}

void SlotReels::AnimationShowFrame(int index) {
  if (index < 0 || index >= SlotmachineLogic::N || cells_[index].IsClosed()) return;
  if (Image* frame = view_.cells[index].frame) {
    frame->SetColor(theme::kSlotFrame);
    frame->Object().SetActive(true);
  }
  animationEnded_ = false;
}

void SlotReels::OnFireAnimationShowLine() {
  for (int i = 0; i < SlotmachineLogic::N; ++i) {
    Highlight& highlight = highlights_[i];
    // A flash that is playing already plays on as it was.
    if (highlight.asked >= 0 && highlight.time < 0) {
      highlight.step = highlight.asked;
      highlight.time = 0;
    }
    // Marks and calls are used up by the firing, so the next result counts its steps from 0 again.
    highlight.asked = -1;
  }
  for (int i = 0; i < kLines; ++i) {
    LinePlay& line = lines_[i];
    if (line.calls <= 0) continue;
    line.calls = 0;
    line.time = 0;
    const Line& view = view_.lines[i];
    Show(view.line, true);
    Show(view.glow, true);
    Show(view.spark, true);
    // The line is active but unseen until DrawLine fades it in. The spark lies outside this group
    // in the layout, so it shows meanwhile.
    if (view.group) view.group->SetAlpha(0);
    SetBetLit(i, false);
  }
  // The spin's score, as the fight takes it: with the bet.
  if (view_.score && spin_.IsValid() && spin_.result->Score() > 0) {
    // The validity check comes first because it guards the access to the result; a product too
    // large for an int is capped rather than wrapped.
    view_.score->Show(Saturate<int>(ApplyBetting(spin_.result->Score(), spin_.bettingLevel, spin_.bettingWeightPer)));
  }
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
  // At position 12.25 the picture of cell 12 stands 26.5 down and that of cell 13 at -79.5, just
  // above it. When the position reaches 13, the second value moves to the first picture without a
  // visible jump.
  view.shown->Object().position = {0, f * kCellSize};
  view.next->Object().position = {0, (f - 1) * kCellSize};
}

void SlotReels::DrawHighlight(int index, float dt) {
  Highlight& highlight = highlights_[index];
  Image* image = view_.cells[index].highlight;
  if (highlight.time < 0) return;
  highlight.time += dt;
  // Step 0 starts at 0.1 s, is brightest at 0.3 s and gone at 0.4 s; step 2 runs 0.2 s later.
  const float t = highlight.time - kHighlightStep * static_cast<float>(highlight.step + 1);
  float alpha = 0;
  if (t >= 0 && t < kHighlightRise) {
    alpha = kHighlightAlpha * t / kHighlightRise;
  } else if (t >= kHighlightRise) {
    alpha = kHighlightAlpha * (1 - Clamp01((t - kHighlightRise) / kHighlightFall));
  }
  // The fade has reached 0 on this frame, so the picture is switched off below before later frames
  // return early.
  if (t >= kHighlightRise + kHighlightFall) highlight = {};
  if (!image) return;
  image->Object().SetActive(alpha > 0);
  image->SetAlpha(alpha);
}

void SlotReels::DrawLine(int index, float dt) {
  LinePlay& play = lines_[index];
  if (play.time < 0) return;
  // Taken before the time moves on, so the frame that crosses the spark's end is seen exactly once
  // and lights the label there.
  const bool sparking = play.time < kSparkSeconds;
  play.time += dt;
  const Line& line = view_.lines[index];
  if (line.spark && sparking) {
    const float t = Clamp01(play.time / kSparkSeconds);
    line.spark->Object().position = Lerp(line.from, line.to, Eased(Ease::InOutSine, t));
    line.spark->SetAlpha(std::sin(t * kPi));
  }
  if (sparking && play.time >= kSparkSeconds) {
    // The spark has arrived: the line's label lights up.
    Show(line.spark, false);
    SetBetLit(index, true);
  }
  // Unseen up to 0.5 s, half in at 0.75 s and full from 1 s on.
  if (line.group) line.group->SetAlpha(Clamp01((play.time - kLineDelay) / kLineFade));
  if (line.glow) {
    // A triangle wave over two periods: at 1.2 s the phase is 1.5, the swing 0.5 and the alpha
    // 0.6.
    const float phase = std::fmod(play.time / kGlowPeriod, 2.0f);
    const float swing = phase < 1 ? phase : 2 - phase;
    line.glow->SetAlpha(Lerp(1.0f, kGlowLow, Eased(Ease::InOutSine, swing)));
  }
}

void SlotReels::Update() {
  // The cells and the result's length follow the fight's clock; the lights are the frame's own.
  const float dt = QORTime::DeltaTime();
  const float frame = FrameDelta();
  if (!animationEnded_) {
    animationLeft_ -= dt;
    if (animationLeft_ <= 0) {
      animationEnded_ = true;
      animationLeft_ = kShowSeconds;
    }
  }
  // A spin that nobody stops stops by itself once its time is up.
  if (!stopping_ && !IsStopped()) {
    spinTime_ += dt;
    // Runs before the cells move, so they begin their stop on this same frame.
    if (spinTime_ >= stopTime_) StopSpin();
  }
  for (int i = 0; i < SlotmachineLogic::N; ++i) {
    // Each cell moves before it is drawn, so its pictures show this frame's position.
    cells_[i].Update(dt);
    Draw(i);
    DrawHighlight(i, frame);
  }
  for (int i = 0; i < kLines; ++i) DrawLine(i, frame);
}

}  // namespace morvane

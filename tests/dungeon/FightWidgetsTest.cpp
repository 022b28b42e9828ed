/*
 * Builds the fight screen's widgets one at a time on an empty canvas, feeds them state by hand and
 * checks what they show as time is stepped. Most tests follow one path: make the images and
 * labels, hand them to the widget, change its input, run for a stretch chosen just before or just
 * after an expected moment, then read the labels, colours and positions back. The reel tests also
 * need their calls in order: StartSpin, StopSpin, a wait until the cells rest, and only then the
 * line animations. Time scaling is shared through QORTime, so a test that slows it also puts it
 * back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/characters/FightSkillEntry.h"
#include "dungeon/fight/CharStatusUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FightPossessionBoxUI.h"
#include "dungeon/pages/FightBuffItemUI.h"
#include "dungeon/pages/FightGuidePageUI.h"
#include "dungeon/slot/FightInputControlUI.h"
#include "dungeon/slot/NumberFx.h"
#include "dungeon/slot/SlotMachineScoreUI.h"
#include "dungeon/slot/SlotReels.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/SpriteLibrary.h"
#include "engine/rig/RigGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "fight/record/FightData.h"
#include "frame/layout/Box.h"
#include "frame/time/QORTime.h"
#include "frame/ui/ButtonControl.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

// The length of one engine step, and so the finest moment these tests can tell apart; the waits
// below leave at least about a frame of slack around a deadline.
constexpr float kFrame = 1.0f / 30;

class FightWidgetsTest : public EngineTest {
 protected:
  FightWidgetsTest() : EngineTest(kFrame), screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()) {}

  Box screen;
};

TEST_F(FightWidgetsTest, AFadeInStartsTheFightAtOnceUnderACurtainThatClearsInItsTime) {
  Image& curtain = screen.Solid("Curtain", Color::Black());
  Fader& fader = screen.Add<Fader>(curtain);
  bool started = false;
  fader.StartFadein(3, [&] { started = true; });
  // No frame has run yet, so the callback must come from inside StartFadein and not from the end
  // of the fade.
  EXPECT_TRUE(started);
  EXPECT_FLOAT_EQ(fader.CurrentColor().a, 1);
  Run(3.1f);
  EXPECT_FLOAT_EQ(fader.CurrentColor().a, 0);
}

TEST_F(FightWidgetsTest, AStageFadeIsBlackWhenItCallsBackAndClearAfterIt) {
  Image& curtain = screen.Solid("Curtain", Color::Black());
  Fader& fader = screen.Add<Fader>(curtain);
  curtain.SetEnabled(false);
  float alphaAtBlack = -1;
  // The timings fit a wait of 2 s and then a fade of 3 s, half to black and half back: black at
  // 3.5 s, clear at 5 s. The checks fall at 2, 3.6 and 5.2 s.
  fader.StartFade(2, 3, [&] { alphaAtBlack = fader.CurrentColor().a; });
  Run(2);
  EXPECT_LT(fader.CurrentColor().a, 0.05f);
  Run(1.6f);
  EXPECT_FLOAT_EQ(alphaAtBlack, 1);
  Run(1.6f);
  EXPECT_FALSE(curtain.IsEnabled());
}

TEST_F(FightWidgetsTest, CoveringAtOnceDropsTheRunningFadeAndItsCallback) {
  Image& curtain = screen.Solid("Curtain", Color::Black());
  Fader& fader = screen.Add<Fader>(curtain);
  int calls = 0;
  fader.StartFade(2, 3, [&] { ++calls; });
  // 2.5 s lies inside the darkening half, before the callback is due at 3.5 s. The 5 s that follow
  // would reach both the callback and the clearing if the old fade were still alive.
  Run(2.5f);
  fader.SetFadeOut();
  Run(5);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(curtain.IsEnabled());
  EXPECT_FLOAT_EQ(fader.CurrentColor().a, 1);
}

TEST_F(FightWidgetsTest, ASkillSwitchedOnAgainWhileItsIconFadesKeepsTheIcon) {
  const Box status = screen.Column("Status");
  const Widget<Slider> hp = status.Bar("Hp", BarStyle::Red);
  CharStatusUI& widget = status.Add<CharStatusUI>(CharStatusUI::View{*hp, status.Row("Skills").Ui()});
  FightSkillEntry skill;
  skill.UniqNumber = 11;

  widget.ActiveSkill(skill);
  widget.InActiveSkill(skill);
  Run(0.2f);
  // The icon is 0.2 s into its fade here. The full second that follows outlasts the fade, so a
  // removal that was left pending would take the icon away before the count is read.
  widget.ActiveSkill(skill);
  Run(1);
  EXPECT_EQ(widget.SkillIconCount(), 1);

  // Icons are looked up by the skill's UniqNumber. The pointer is kept to show later that the same
  // object serves another skill.
  const SceneObject* icon = widget.SkillIcon(11);
  ASSERT_NE(icon, nullptr);
  EXPECT_FLOAT_EQ(icon->scale.x, 1);
  widget.InActiveSkill(skill);
  Run(CharStatusUI::kIconFadeSeconds + 0.1f);
  EXPECT_EQ(widget.SkillIconCount(), 0);

  // The next skill drops in from three times its size and fades in, on the icon that was put away.
  skill.UniqNumber = 13;
  widget.ActiveSkill(skill);
  EXPECT_EQ(widget.SkillIcon(13), icon);
  Run(0.1f);
  // A tenth of a second into the drop the icon is still more than twice its size and less than
  // half opaque, so a reused icon must have its scale and alpha set anew and not keep those of its
  // last use.
  EXPECT_GT(icon->scale.x, 2);
  EXPECT_LT(icon->Get<CanvasGroup>()->Alpha(), 0.5f);
  Run(CharStatusUI::kIconFadeSeconds);
  EXPECT_FLOAT_EQ(icon->scale.x, 1);
  EXPECT_FLOAT_EQ(icon->Get<CanvasGroup>()->Alpha(), 1);

  // A buff that holds for the whole fight shows none.
  FightSkillEntry buff;
  buff.UniqNumber = 12;
  buff.Type = SkillType::Passive;
  // Type and switch-on condition together mark the lasting buff; the skills above keep their
  // default values and do get an icon.
  buff.SwitchOn = SkillSwitchOnCondition::PassiveBuff;
  widget.ActiveSkill(buff);
  EXPECT_EQ(widget.SkillIcon(12), nullptr);
}

SlotReels& BuildReels(const Box& screen) { return BuildSlotReels(screen); }

// Cells count from 0 and the window names from 1: cell 4, the centre, is Slot5. Neither lookup is
// checked for null, so a misspelt part crashes the test instead of failing it.
const Image& CellImage(const Box& parent, int cell, std::string_view part) {
  const SceneObject* window = parent.Object().Find("Reels/Grid/Slot" + std::to_string(cell + 1));
  return *window->Find(part)->Get<Image>();
}

TEST_F(FightWidgetsTest, ASkillSpinShowsTheSkillsOwnIconAndBlanks) {
  SlotReels& reels = BuildReels(screen);
  SkillSlotmachineLogic grid;
  reels.StartSpin({.valueList = SkillSlotmachineLogic::kValues, .result = &grid, .skillId = 11}, {}, 3);
  // The icon follows the skillId of this spin, 11, padded to three digits, so the sprite of
  // kSkillValue changes from spin to spin.
  EXPECT_EQ(reels.SpriteOf(SlotReels::kSkillValue), "sprites/skill/011");
  EXPECT_EQ(reels.SpriteOf(0), "");
}

TEST_F(FightWidgetsTest, TheCellsComeToRestOneAfterTheOtherOnTheDrawnGridPassingOverClosedOnes) {
  static constexpr std::array kValues{1, 2, 3, 4, 5, 6, 7, 8, 9};
  const SlotmachineLogic::Grid drawn = {9, 8, 7, 6, 5, 4, 3, 2, 1};
  // The first round, -1, leaves every row open; the second closes row 0, so cell 3 becomes the
  // first to stop.
  for (const int closedRow : {-1, 0}) {
    const Box parent = screen.Stack("Machine");
    SlotReels& reels = BuildReels(parent);
    Run(0.1f);
    if (closedRow >= 0) reels.CloseRow(closedRow);
    SkillSlotmachineLogic grid;
    reels.StartSpin({.valueList = kValues, .result = &grid}, drawn, 3);
    Run(0.5f);
    // Spinning has no end of its own: the cells turn until StopSpin is called, and the times below
    // are counted from that call.
    EXPECT_FALSE(reels.IsStopped());
    reels.StopSpin();
    std::array<float, 9> restedAt{};
    restedAt.fill(-1);
    // Stepping frame by frame records the first moment each cell is at rest. The limit of 4 s
    // keeps a reel that never stops from hanging the test, and the assertion after the loop
    // reports it.
    for (float t = kFrame; t < 4 && !reels.IsStopped(); t += kFrame) {
      engine.Step(kFrame);
      for (int i = 0; i < 9; ++i) {
        if (restedAt[i] < 0 && reels.CellAt(i).IsStopped()) restedAt[i] = t;
      }
    }
    ASSERT_TRUE(reels.IsStopped()) << closedRow;
    // Each open cell runs to its stop cell in 0.5 s plus a quarter second for each open cell before it, then settles
    // for 0.5 s; the first, seven cells off at its top speed, comes a little late.
    int k = 0;
    for (int i = 0; i < 9; ++i) {
      if (i / 3 == closedRow) continue;
      // With all rows open the cells rest at about 1, 1.25 and so on up to 3 s; with row 0 closed
      // the six others end at about 2.25 s. A closed cell adds no delay because k counts only the
      // open ones.
      EXPECT_NEAR(restedAt[i], 1.0f + 0.25f * static_cast<float>(k), 0.25f) << closedRow << " cell " << i;
      EXPECT_EQ(CellImage(parent, i, "Shown").GetSprite(),
                Engine::Current().Service<SpriteLibrary>().Find(reels.SpriteOf(drawn[i])))
          << closedRow << " cell " << i;
      ++k;
    }
    parent.Object().Destroy();
    Run(kFrame);
  }
}

TEST(ReelCellTest, ACellToldToStopAtRestStillRunsThreeCellsAndNeverRacesPastItsTopSpeed) {
  static constexpr std::array kValues{1, 2, 3};
  ReelCell cell(7);
  cell.StartSpin(kValues);
  EXPECT_EQ(cell.GetState(), ReelCell::State::Spinning);
  for (const float stopTime : {0.5f, 0.6f, 1.0f, 3.0f}) {
    ReelCell resting(3);
    const float from = resting.Position();
    // This cell was never spun, so the whole way to its stop has to come from StopSpin.
    resting.StopSpin(4, stopTime);
    float fastest = 0;
    for (int frame = 0; frame < 300 && !resting.IsStopped(); ++frame) {
      resting.Update(kFrame);
      fastest = std::max(fastest, resting.Speed());
    }
    EXPECT_TRUE(resting.IsStopped()) << stopTime;
    EXPECT_GE(resting.Position() - from, 3) << stopTime;
    // Even the shortest stop time may not push a cell above 11 cells a second; such a cell arrives
    // later instead. The margin only absorbs rounding.
    EXPECT_LE(fastest, 11.0f + 1e-3f) << stopTime;
    // The position may run on past the end of the loop, so it is wrapped before the lookup. The 4
    // was never among the spinning values, which shows that StopSpin itself puts the final value
    // in the stop cell.
    EXPECT_EQ(resting.ValueAt(static_cast<int>(resting.Position()) % ReelCell::kLoop), 4) << stopTime;
  }
  // A closed cell neither spins nor stops until it opens.
  ReelCell closed(1);
  closed.Close();
  closed.StartSpin(kValues);
  // Both calls must be ignored: a stop kept for later would set the cell turning on opening, while
  // Open is expected to leave it at rest.
  closed.StopSpin(2, 1);
  EXPECT_EQ(closed.GetState(), ReelCell::State::Closed);
  closed.Open();
  EXPECT_EQ(closed.GetState(), ReelCell::State::Stopped);
}

TEST_F(FightWidgetsTest, TheWildCardCoversTheBlankCentreUntilASpinWithoutIt) {
  static constexpr std::array kValues{1, 2, 3};
  SlotReels& reels = BuildReels(screen);
  SkillSlotmachineLogic grid;
  SlotmachineLogic::Grid drawn = {1, 2, 3, 1, SlotmachineLogic::kWildCard, 3, 1, 2, 3};
  reels.StartSpin({.valueList = kValues, .wildCardAtCenter = true, .result = &grid}, drawn, 3);
  EXPECT_TRUE(reels.IsWildCardShown());
  reels.StopSpin();
  // The last of nine open cells rests about 3 s after StopSpin, so 3.5 s covers the whole grid.
  Run(3.5f);
  EXPECT_TRUE(reels.IsStopped());
  // The wild card's cell has no picture of its own; the cover shown over it is what the player
  // sees, and it has to outlast the spin.
  EXPECT_EQ(reels.SpriteOf(SlotmachineLogic::kWildCard), "");
  EXPECT_TRUE(reels.IsWildCardShown());
  // The drawn grid still holds the wild card at its centre, so it is the missing wildCardAtCenter
  // flag that takes the cover away.
  reels.StartSpin({.valueList = kValues, .result = &grid}, drawn, 3);
  EXPECT_FALSE(reels.IsWildCardShown());
}

TEST_F(FightWidgetsTest, AScoringLineLightsItsCellsInTurnThenItsLabelThenFadesInAndTheNextSpinHidesIt) {
  static constexpr std::array kValues{1, 2, 3};
  SlotReels& reels = BuildReels(screen);
  SkillSlotmachineLogic grid;
  reels.StartSpin({.valueList = kValues, .result = &grid}, {}, 3);
  reels.StopSpin();
  Run(3.5f);
  ASSERT_TRUE(reels.IsStopped());
  reels.UpdateStates({.betting = 3});
  // The middle column, and a king's frame on the centre.
  for (const int cell : {1, 4, 7}) reels.AnimationShowLine(cell, Direction::Down);
  reels.AnimationShowFrame(4);
  EXPECT_FALSE(reels.IsAnimationEnded());
  reels.OnFireAnimationShowLine();
  // An inactive image may keep an old alpha, so it is read as 0 here.
  const auto flash = [this](int cell) {
    const Image& image = CellImage(screen, cell, "Flash");
    return image.Object().IsActive() ? image.Alpha() : 0.0f;
  };
  const int column = SlotReels::LineOf(4, Direction::Down);
  const CanvasGroup& line = *screen.Object().Find("Reels/Grid/Lines/v2")->Get<CanvasGroup>();
  // The checks fall 0.2, 0.4, 0.8 and 1.1 s after the start: first cell lit, last cell lit, result
  // over, line fully faded in.
  Run(0.2f);
  EXPECT_GT(flash(1), 0);
  EXPECT_EQ(flash(7), 0);
  EXPECT_FALSE(reels.IsBetLit(column));
  EXPECT_EQ(line.Alpha(), 0);
  Run(0.2f);
  EXPECT_GT(flash(7), 0);
  EXPECT_TRUE(reels.IsLineShown(column));
  EXPECT_FALSE(reels.IsLineShown(column + 1));
  // The spark has reached the column's end; the result is over after 0.7 s, and the line has faded in by 1 s.
  Run(0.4f);
  EXPECT_TRUE(reels.IsBetLit(column));
  EXPECT_FALSE(reels.IsBetLit(0));
  EXPECT_TRUE(reels.IsAnimationEnded());
  // Alphas are not negative, so a sum of 0 means that all three flashes are out.
  EXPECT_EQ(flash(1) + flash(4) + flash(7), 0);
  Run(0.3f);
  EXPECT_FLOAT_EQ(line.Alpha(), 1);
  const Image& frame = CellImage(screen, 4, "Frame");
  EXPECT_TRUE(frame.Object().IsActive());
  EXPECT_EQ(frame.GetColor(), theme::kSlotFrame);
  EXPECT_EQ(screen.Object().Find("Reels/Grid/Bettings/h1/Text")->Get<Label>()->Text(), "x3");

  // Nothing is stepped after this call, so the line, the label and the frame must vanish within
  // StartSpin itself and not fade away.
  reels.StartSpin({.valueList = kValues, .result = &grid}, {}, 3);
  EXPECT_FALSE(reels.IsLineShown(column));
  EXPECT_FALSE(reels.IsBetLit(column));
  EXPECT_FALSE(frame.Object().IsActive());
  EXPECT_EQ(line.Alpha(), 0);
}

TEST_F(FightWidgetsTest, TheReelsAndTheResultRunOnTheFightsClockAndTheScoreCountsWithTheBet) {
  static constexpr std::array kTens{SlotReels::kSkillValue, SlotReels::kSkillValue};
  SlotReels& reels = BuildReels(screen);
  SkillSlotmachineLogic grid;
  // Nine skill icons: every line counts, 48 in all, doubled by the third betting level at half a level's weight.
  grid.GenValues(kTens);
  grid.FindResults();
  ASSERT_EQ(grid.Score(), 48);
  QORTime::SetTimeScale(0.3f);
  reels.StartSpin({.bettingLevel = 3, .bettingWeightPer = 0.5f, .valueList = kTens, .result = &grid}, grid.Data(), 3);
  reels.StopSpin();
  // Slowed to 0.3, the last cell that would rest after 3 s is still turning after 9.
  Run(9);
  EXPECT_FALSE(reels.IsStopped());
  // 10.5 s at 0.3 make 3.15 s of fight time, past the 3 s of the last cell; the 9 s before made
  // only 2.7.
  Run(1.5f);
  EXPECT_TRUE(reels.IsStopped());
  reels.AnimationShowLine(0, Direction::Right);
  reels.OnFireAnimationShowLine();
  // At 0.3 these 2 s are 0.6 s of the 0.7 s the result takes; the half second after them brings it
  // to 0.75.
  Run(2);
  EXPECT_FALSE(reels.IsAnimationEnded());
  Run(0.5f);
  EXPECT_TRUE(reels.IsAnimationEnded());
  // The score is the frame's own: it has counted up at full speed meanwhile.
  const Label& score = *screen.Object().Find("Reels/Grid/Score")->Get<Label>();
  EXPECT_TRUE(score.Object().IsActive());
  EXPECT_EQ(score.Text(), "96");
  // The scale is global and not the reels' own, so it is put back to normal before anything else
  // spins.
  QORTime::SetTimeScale(1);
  reels.StartSpin({.valueList = kTens, .result = &grid}, grid.Data(), 3);
  EXPECT_FALSE(score.Object().IsActive());
}

TEST_F(FightWidgetsTest, ANumberCountsShortStepsQuicklyLongOnesSlowerBouncesAndSettles) {
  const Widget<Label> text = screen.Text("Number", "");
  NumberFx& number = text.Add<NumberFx>();
  number.Clear();
  // Settles on 5 first, since the length of a count depends on the distance from the number shown.
  number.Show(5);
  Run(1);
  ASSERT_EQ(text->Text(), "5");
  struct Case {
    int to;
    float seconds;
  };
  // Each case starts where the last one ended: 5 to 7 is a step of 2 and takes 0.1 s, 7 to 20 and
  // 20 down to 2 are longer and take 0.5 s.
  for (const auto& [to, seconds] : {Case{7, 0.1f}, Case{20, 0.5f}, Case{2, 0.5f}}) {
    const int from = number.Shown();
    number.Show(to);
    EXPECT_TRUE(number.IsCounting()) << to;
    // Stops two frames short of the end, where the count must still run but have left its starting
    // number. For the short step that is a single frame of 0.033 s. The three frames below then
    // end one frame past the deadline.
    Run(seconds - 2 * kFrame);
    EXPECT_TRUE(number.IsCounting()) << to;
    EXPECT_NE(number.Shown(), from) << to;
    Run(3 * kFrame);
    EXPECT_FALSE(number.IsCounting()) << to;
    EXPECT_EQ(text->Text(), std::to_string(to));
    // It has bounced up to its top and falls back onto its place.
    EXPECT_NEAR(number.Lift(), NumberFx::kLift, 4) << to;
    Run(0.3f);
    EXPECT_EQ(number.Lift(), 0) << to;
    EXPECT_EQ(text.Object().position, Vec2{}) << to;
  }
  // The same number again starts nothing.
  number.Show(2);
  EXPECT_FALSE(number.IsCounting());
  number.Clear();
  EXPECT_FALSE(text.Object().IsActive());
  EXPECT_EQ(number.Shown(), 0);
}

TEST_F(FightWidgetsTest, TheScorePanelSlidesInWithItsSoundPulsesWhileInAndLeavesHalfASecondAfterThePoolRunsDry) {
  std::vector<std::string> sounds;
  // Listens to the audio service and keeps the path of every effect played, so that a sound played
  // twice would be noticed.
  Engine::Current().Service<Audio>().OnEffect.Add(
      [&sounds](std::string_view path, float) { sounds.emplace_back(path); });
  const Box card = screen.Stack("Score");
  const Widget<Image> glow = card.Picture("Fx", "");
  const Widget<Label> value = card.Text("Value", "0");
  SlotMachineScoreUI& panel = card.Add<SlotMachineScoreUI>(*value, &*glow);
  Run(0.5f);
  // Hidden, it lies its parent's width right of its place.
  const float hidden = screen.Object().Ui()->Size().x;
  EXPECT_EQ(card.Object().position.x, hidden);
  panel.SetValue(12345);
  // A tenth of a second in, the number and the sound are already there while the card is still
  // sliding; the pulse waits until the card is in place.
  Run(0.1f);
  EXPECT_EQ(value->Text(), "12,345");
  EXPECT_EQ(sounds, std::vector<std::string>{"fx/slot_success"});
  EXPECT_GT(card.Object().position.x, 0);
  EXPECT_FALSE(panel.IsPulsing());
  Run(0.2f);
  EXPECT_EQ(card.Object().position.x, 0);
  EXPECT_TRUE(panel.IsPulsing());
  // Down to its low and up again in a second.
  float low = 1, high = 0;
  // Thirty frames are one second, a whole pulse, so both the lowest and the highest alpha fall
  // within the loop.
  for (int frame = 0; frame < 30; ++frame) {
    engine.Step(kFrame);
    low = std::min(low, glow->Alpha());
    high = std::max(high, glow->Alpha());
  }
  EXPECT_NEAR(low, SlotMachineScoreUI::kPulseLow, 0.05f);
  EXPECT_NEAR(high, 1, 0.05f);
  // Zero does not replace the number: the card stays for 0.5 s with the old value and then slides
  // out, so it is still in place at 0.4 s and gone at 0.8 s. Leaving plays no second sound.
  panel.SetValue(0);
  Run(0.4f);
  EXPECT_EQ(card.Object().position.x, 0);
  EXPECT_EQ(value->Text(), "12,345");
  Run(0.4f);
  EXPECT_EQ(card.Object().position.x, hidden);
  EXPECT_FALSE(glow.Object().IsActive());
  EXPECT_EQ(sounds.size(), 1U);
}

TEST_F(FightWidgetsTest, SwitchingTheGuideFadesBothViewsAtOnceAndEndsOnTheViewChosenLast) {
  const Box page = screen.Column("Guide");
  const Widget<ButtonControl> scores = page.Button("Scores", "Scores");
  const Widget<ButtonControl> lines = page.Button("Lines", "Lines");
  const Box scoreView = page.Column("ScoreView");
  const Widget<ScrollView> detailList = page.List("DetailView");
  // Forty rules of height 80 make 3200, far more than the list can show, so the offset of 300 set
  // further down is not cut back to 0.
  for (int i = 0; i < 40; ++i) ContentOf(detailList).Text("Rule", "A rule of the guide").Height(80);
  const Box detailView(detailList.Object());
  FightGuidePageUI::Rows rows{};
  std::array<Label*, 18> labels{};
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = &*scoreView.Text("Text", "");
  // The first nine labels are the names and the last nine the scores, so row 0 pairs labels 0 and
  // 9.
  for (size_t i = 0; i < 9; ++i) rows.names[i] = labels[i], rows.scores[i] = labels[i + 9];
  FightGuidePageUI& guide =
      page.Add<FightGuidePageUI>(FightGuidePageUI::Views{scores, lines, scoreView.Group(), detailView.Group(), rows});
  Run(0.1f);

  // The hidden view has to be inactive and not merely transparent, and the shown one fully opaque,
  // so a fade cut off halfway fails on either side.
  const auto shownAlone = [](const Box& shown, const Box& hidden) {
    return shown.Object().IsActive() && shown.Group().Alpha() == 1 && !hidden.Object().IsActive();
  };
  // Each switch comes 0.2 s after the last, within the 0.5 s fade; the view chosen last ends up shown alone.
  using enum FightGuidePageUI::View;
  const std::vector<std::vector<FightGuidePageUI::View>> cases = {
      {Detail, Score}, {Detail, Score, Detail}, {Score, Detail, Score, Detail}, {Detail, Score, Detail, Score}};
  // The guide is not reset between cases, so each one starts from the last view of the one before.
  // The fourth therefore opens Detail while Detail is already shown.
  for (const std::vector<FightGuidePageUI::View>& switches : cases) {
    for (const FightGuidePageUI::View view : switches) {
      guide.Open(view);
      Run(0.2f);
    }
    Run(2);
    const bool detail = switches.back() == Detail;
    EXPECT_TRUE(detail ? shownAlone(detailView, scoreView) : shownAlone(scoreView, detailView)) << switches.size();
    EXPECT_EQ(guide.Shown(), switches.back());
  }

  // The rules open at their top, however far they were read before.
  guide.Open(Detail);
  Run(1);
  detailList->SetOffset(300);
  ASSERT_GT(detailList->Offset(), 0);
  guide.Open(Score);
  Run(1);
  guide.Open(Detail);
  // Read without a step in between: the list has to be at its top as soon as Open returns, not
  // after the fade.
  EXPECT_FLOAT_EQ(detailList->Offset(), 0);

  // One view fades out while the other fades in, both within the half second.
  guide.Open(Score);
  Run(1);
  guide.Open(Detail);
  Run(FightGuidePageUI::kFadeSeconds / 2);
  EXPECT_TRUE(scoreView.Object().IsActive() && detailView.Object().IsActive());
  EXPECT_GT(scoreView.Group().Alpha(), 0.1f);
  EXPECT_GT(detailView.Group().Alpha(), 0.1f);
  // The two fades mirror each other, so the alphas add up to about 1 halfway; if one fade waited
  // for the other, the sum would be off or one view would still be inactive.
  EXPECT_NEAR(scoreView.Group().Alpha() + detailView.Group().Alpha(), 1, 0.05f);
  Run(FightGuidePageUI::kFadeSeconds / 2 + 0.05f);
  EXPECT_TRUE(shownAlone(detailView, scoreView));
}

TEST_F(FightWidgetsTest, TheChargeButtonIsGreyWhereSpinsCannotBeBoughtAndTheGaugeFillsTowardsTheNextSpin) {
  const Widget<ButtonControl> spin = screen.Button("Spin", "Spin");
  const Widget<Toggle> autoSpin = screen.Toggle("Auto", "Auto");
  Label& spins = screen.Text("Spins", "");
  const Box gauge = screen.Stack("Gauge");
  Image& fill = gauge.Icon("Fill", "sprites/ui/icon/clock", 34);
  const Widget<ButtonControl> charge = screen.IconButton("SpinCharge", "sprites/ui/icon/plus", 52);
  Label& betting = screen.Text("Bet", "");
  const Widget<ButtonControl> item = screen.Button("Item", "");
  Image& itemIcon = screen.Icon("ItemIcon", "", 40);
  Label& itemCount = screen.Text("ItemCount", "");
  // The spins label is passed for two of the view's places, as these checks only need the
  // counter's text.
  FightInputControlUI& input = screen.Add<FightInputControlUI>(
      FightInputControlUI::View{*spin, spins, *autoSpin, spins, fill, *charge, betting, *item, itemIcon, itemCount});
  Run(kFrame);

  // A boss fight: no buying, and the counter without a gauge.
  InputControlStatesInfo boss{
      .canSpinBtn = true, .SpinCount = 3, .SpinMaxCount = 20, .SpinRechargeTime = 10, .SpinRechargeTimeLeft = 4};
  input.UpdateStates(boss);
  EXPECT_FALSE(charge->IsInteractable());
  EXPECT_EQ(fill.FillAmount(), 0);
  EXPECT_EQ(spins.Text(), "3 / 20");

  // A normal fight out of spins: the spin button rests, the charge button asks for more, the gauge fills.
  InputControlStatesInfo normal = boss;
  normal.canSpinBtn = false;
  normal.EnableChargSpinCount = true;
  normal.SpinCount = 0;
  // The fill is 0.9 minus the share of time left divided by 1.2: about 0.067 with all 10 s left,
  // 0.483 with 5 s and 0.9 with none. The gauge thus never reaches 0 or 1 while it is charging.
  for (const auto& [left, filled] : {std::pair{10.0f, 0.9f - 1 / 1.2f}, {5.0f, 0.9f - 0.5f / 1.2f}, {0.0f, 0.9f}}) {
    normal.SpinRechargeTimeLeft = left;
    input.UpdateStates(normal);
    EXPECT_NEAR(fill.FillAmount(), filled, 1e-4f) << left;
  }
  EXPECT_TRUE(charge->IsInteractable());
  EXPECT_FALSE(spin->IsInteractable());

  // Unlimited spins: no gauge at all; a full counter: an empty one.
  normal.IsUnlimitedSpin = true;
  input.UpdateStates(normal);
  // Unlimited spins switch off the gauge's whole box; a full counter of 20 out of 20 must bring
  // the box back and only empty the fill.
  EXPECT_FALSE(gauge.Object().IsActive());
  normal.IsUnlimitedSpin = false;
  normal.SpinCount = 20;
  input.UpdateStates(normal);
  EXPECT_TRUE(gauge.Object().IsActive());
  EXPECT_EQ(fill.FillAmount(), 0);
}

TEST_F(FightWidgetsTest, TheMiniMapShowsTheFacesOfTheBossLastMetAndOfTheNextOne) {
  const auto face = [this](std::string name) -> RigGraphic& {
    return screen.Stack(std::move(name)).Stack("Face").Add<RigGraphic>();
  };
  RigGraphic& pre = face("PreBoss");
  RigGraphic& next = face("NextBoss");
  const Widget<Slider> bar = screen.Bar("Progress", BarStyle::Gold);
  Label& kills = screen.Text("Kills", "");
  FightMiniMapUI& map = screen.Add<FightMiniMapUI>(FightMiniMapUI::View{bar->FillImage(), kills, pre, next});
  SimulatedPlayer player(ShippedConfig());
  FightData record(player);
  map.Init(record);
  // The map hides the box around a face and not the face itself, so the parent is what has to be
  // looked at.
  const auto shown = [](RigGraphic& rig) { return rig.Object().Parent()->IsActive(); };
  EXPECT_FALSE(shown(pre));
  EXPECT_FALSE(shown(next));

  // A stage without monsters fills by kills over one.
  map.OnUpdateMinimapInfo({.MonsterCount = 0, .BossMonsterResID = 1, .PreBossMonsterResID = -1});
  EXPECT_FALSE(shown(pre));
  EXPECT_TRUE(shown(next));
  record.NumMonstersKilled = 1;
  Run(kFrame);
  EXPECT_FLOAT_EQ(map.Fill(), 1);

  // The boss met becomes the previous one; a stage without a boss shows none ahead.
  map.OnUpdateMinimapInfo({.MonsterCount = 4, .BossMonsterResID = 0, .PreBossMonsterResID = 1, .StageIndex = 1});
  EXPECT_TRUE(shown(pre));
  EXPECT_FALSE(shown(next));
  EXPECT_EQ(map.PreBossResId(), 1);
  EXPECT_FLOAT_EQ(map.Fill(), 0);
  record.NumMonstersKilled = 4;
  Run(kFrame);
  // The record counts kills over the whole fight. One was made before this stage was announced, so
  // 4 kills are 3 of its 4 monsters.
  EXPECT_FLOAT_EQ(map.Fill(), 0.75f);

  // The kill that ends a stage belongs to it, also when the next stage is announced before the map has seen it.
  record.NumMonstersKilled = 5;
  map.OnUpdateMinimapInfo({.MonsterCount = 4, .BossMonsterResID = 1, .PreBossMonsterResID = 0, .StageIndex = 2});
  Run(kFrame);
  EXPECT_FLOAT_EQ(map.Fill(), 0);
  EXPECT_EQ(map.Kills(), 5);
}

// A boss level fought again starts past the monsters beaten in earlier tries, and its bar shows them.
TEST_F(FightWidgetsTest, TheMiniMapOfAResumedBossLevelCountsTheMonstersBeatenBefore) {
  const Widget<Slider> bar = screen.Bar("Progress", BarStyle::Gold);
  Label& kills = screen.Text("Kills", "");
  RigGraphic& pre = screen.Stack("PreBoss").Stack("Face").Add<RigGraphic>();
  RigGraphic& next = screen.Stack("NextBoss").Stack("Face").Add<RigGraphic>();
  FightMiniMapUI& map = screen.Add<FightMiniMapUI>(FightMiniMapUI::View{bar->FillImage(), kills, pre, next});
  SimulatedPlayer player(ShippedConfig());
  FightData record(player);
  // Must be set before Init and the announcement below, so that the skipped monsters are known
  // when the stage's starting point is taken. They count towards the bar although no kill is made
  // in this try.
  record.NumSkipMonster = 10;
  map.Init(record);
  map.OnUpdateMinimapInfo({.MonsterCount = 17, .BossMonsterResID = 1, .StageIndex = 1});
  Run(kFrame);
  EXPECT_FLOAT_EQ(map.Fill(), 10.0f / 17);
  EXPECT_EQ(map.Kills(), 10);
}

// On the dark pill a tint of the background could only darken it: a gain has to read green and a loss red.
TEST_F(FightWidgetsTest, ACounterReadsGreenOnAGainAndRedOnALossThenReturnsToItsColours) {
  const Box pill = screen.Panel("Gold", PanelStyle::Pill).AsRow();
  Image& glow = *pill.Picture("Glow", "sprites/ui/rounded").Floating();
  Label& value = pill.Text("Value", "0", TextRole::Small);
  FightPossessionBoxUI& counter = pill.Add<FightPossessionBoxUI>(PossessionType::Gold, value, glow);
  SimulatedPlayer player(ShippedConfig());
  FightData record(player);
  record.Init(false, 0);
  counter.Init(record);
  Run(0.5f);
  const Color rest = value.GetColor();
  // How far one channel stands above the other two.
  const auto lead = [](Color c, float Color::*channel) {
    float others = 0;
    for (float Color::*each : {&Color::r, &Color::g, &Color::b}) {
      if (each != channel) others = std::max(others, c.*each);
    }
    return c.*channel - others;
  };
  // The number and the glow at the pulse's height.
  const auto peak = [&] {
    // Starts from a clear glow, so the first visible frame replaces it. Number and glow are taken
    // from the same frame, and 0.8 s of sampling spares the test from knowing exactly when the
    // pulse peaks.
    std::pair<Color, Color> strongest{rest, Color::Clear()};
    for (float t = 0; t < 0.8f; t += kFrame) {
      engine.Step(kFrame);
      if (glow.GetColor().a > strongest.second.a) strongest = {value.GetColor(), glow.GetColor()};
    }
    return strongest;
  };
  record.AddPossessionOf(PossessionType::Gold, 500, FightData::TakePossessionsGroup::Enemy);
  const auto [gainNumber, gainGlow] = peak();
  EXPECT_GT(lead(gainNumber, &Color::g), 0.3f);
  EXPECT_GT(lead(gainGlow, &Color::g), 0.3f);
  EXPECT_GT(gainGlow.a, 0.3f);
  // Lets the green pulse die away first, or its rest could mix into the red one or be taken for
  // its peak.
  Run(1);
  record.AddPossessionOf(PossessionType::Gold, -200, FightData::TakePossessionsGroup::Enemy);
  const auto [lossNumber, lossGlow] = peak();
  EXPECT_GT(lead(lossNumber, &Color::r), 0.3f);
  EXPECT_GT(lead(lossGlow, &Color::r), 0.3f);
  Run(1);
  EXPECT_EQ(value.GetColor().g, rest.g);
  EXPECT_LT(glow.GetColor().a, 0.01f);
}

TEST(FightBuffItemTest, ATimedBuffShowsHoursAndMinutesThenMinutesThenSeconds) {
  // Parts are cut off and not rounded: 59 minutes 30 seconds show 59M, and 61 seconds show 1M
  // without the odd second. Nothing left gives an empty text.
  for (const auto& [seconds, text] : {std::pair<double, std::string>{2 * 3600 + 5 * 60, "2H 5M"},
                                      {59 * 60 + 30, "59M"},
                                      {61, "1M"},
                                      {30, "30Se"},
                                      {0, ""}}) {
    EXPECT_EQ(FightBuffItemUI::TimeLeftText(seconds), text) << seconds;
  }
}

TEST_F(FightWidgetsTest, TheBuffStripLightsTheBuffsHeldAndFollowsTheirCount) {
  SimulatedPlayer player(ShippedConfig());
  // Only one kind of buff is held, so of the four icons in the strip one must be bright and three
  // faint.
  player.BuffItems.push_back({.ItemNumber = 50002, .Count = 10});
  const Box row = screen.Row("Buffs");
  FightBuffItemUI& strip = row.Add<FightBuffItemUI>(row.Ui());
  strip.Init(ShippedConfig(), player);
  Run(0.1f);
  int bright = 0;
  int faint = 0;
  std::string texts;
  row.Object().ForEachInChildren<Image>([&](Image& icon) { (icon.GetColor().a > 0.99f ? bright : faint) += 1; });
  // The bar closes each text, so a search for x9 followed by it cannot match the start of a longer
  // number such as x90.
  row.Object().ForEachInChildren<Label>([&](Label& label) { texts += label.Text() + "|"; });
  EXPECT_EQ(bright, 1);
  EXPECT_EQ(faint, 3);
  EXPECT_NE(texts.find("x10|"), std::string::npos) << texts;

  player.BuffItems.front().Count = 9;
  // The count was changed directly in the player's list, which tells nobody, so the event has to
  // be fired by hand for the strip to follow.
  player.OnUpdateFightBuffItem().Fire();
  Run(0.1f);
  texts.clear();
  row.Object().ForEachInChildren<Label>([&](Label& label) { texts += label.Text() + "|"; });
  EXPECT_NE(texts.find("x9|"), std::string::npos) << texts;
}

}  // namespace
}  // namespace morvane

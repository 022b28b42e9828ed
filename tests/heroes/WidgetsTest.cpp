/*
 * Builds the widgets of the item screens on the fixture's canvas and checks what they show and
 * when they change it. The tests set a state, let Run move the engine's time on where a change is
 * animated, and then read back texts, colours, sizes and counters. Several keep one widget through
 * a series of updates, because reuse, redraws and stopped effects only show in the order of those
 * calls. Expected texts and heroes rest on the shipped configuration and translations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Label.h"
#include "frame/layout/Theme.h"
#include "heroes/hero/HeroAbilitiesUI.h"
#include "heroes/widgets/HeroCharView.h"
#include "heroes/widgets/ItemAttrGroupUI.h"
#include "heroes/widgets/ItemAttrRow.h"
#include "heroes/widgets/ItemGradeMarkUI.h"
#include "heroes/widgets/RelicLevelUpView.h"
#include "heroes/widgets/SoulStoneBarUI.h"
#include "tests/heroes/HeroesFixture.h"

namespace morvane {
namespace {

using WidgetsTest = HeroesFixture;

// Relative luminance as WCAG defines it: each sRGB channel, from 0 to 1, is made linear before
// weighting, so black gives 0 and white 1.
float Luminance(Color c) {
  const auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
// Contrast ratio from 1 for equal colours to 21 for black and white, (1 + 0.05) / (0 + 0.05).
// Taking the larger luminance first makes the order of the arguments irrelevant.
float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A grade that is not reached yet reads as locked, greyer than a reached one, yet its number still reads against the
// switched-off pill it sits on, whatever the grade.
TEST_F(WidgetsTest, ALockedGradeNumberIsGreyedButLegible) {
  const ItemAttrRowParts row = BuildItemAttrRow(screen, false);
  // The WCAG AA minimum for text of normal size.
  constexpr float kLegible = 4.5f;
  for (int grade = 1; grade <= 6; ++grade) {
    ShowItemAttrGrade(row.view, static_cast<ItemGradePosition>(grade), false);
    const Color text = row.view.gradeText.GetColor();
    EXPECT_GE(Contrast(text, row.view.gradeMark.GetColor()), kLegible) << grade;
    EXPECT_LT(Luminance(text), Luminance(theme::kText)) << grade;
    EXPECT_TRUE(row.view.lock.Object().IsActive());
  }
}

TEST_F(WidgetsTest, GradeMarkShowsOneMarkPerGradeAndForgetsTheGradeWhenHidden) {
  ItemGradeMarkUI& mark = ItemGradeMarkUI::Build(screen);
  mark.SetPosition(ItemGradePosition::Legend);
  EXPECT_EQ(mark.ShownMarks(), 6);
  EXPECT_EQ(mark.MadeMarks(), 6);
  mark.SetPosition(ItemGradePosition::Magic);
  EXPECT_EQ(mark.ShownMarks(), 2);
  // The four marks no longer shown are kept for reuse, so the number made stays at 6.
  EXPECT_EQ(mark.MadeMarks(), 6);

  // 0 and 7 are the nearest values outside the grades 1 to 6. Grade 2 is set first each time, so
  // that there is something to hide and to forget.
  for (const int outside : {0, 7}) {
    mark.SetPosition(2);
    mark.SetPosition(outside);
    EXPECT_FALSE(mark.Object().IsActive()) << outside;
    EXPECT_EQ(mark.Position(), ItemGradeMarkUI::kNoGrade) << outside;
  }
  // This is the grade shown before the mark was hidden. If it were still remembered, setting it
  // again could pass for no change and leave the mark hidden.
  mark.SetPosition(2);
  EXPECT_TRUE(mark.Object().IsActive());
  EXPECT_EQ(mark.ShownMarks(), 2);
}

TEST_F(WidgetsTest, AttributeRowsAreReusedAndRedrawnOnlyOnChange) {
  ItemAttrGroupUI& group = ItemAttrGroupUI::Build(screen);
  group.OnUpdateEntry({{ItemAttrIDs::MaxHP, 1200}, {ItemAttrIDs::Defense, 8}, {ItemAttrIDs::CriticalProb, 2.5f}});
  EXPECT_EQ(group.ActiveRows(), 3);
  // This reference is used through all the updates below, which works because the group reuses its
  // rows.
  ItemAttrSlotUI& first = group.GetAtSlotUIComp(0);
  EXPECT_EQ(first.ValueLabel().Text(), "Health<color=#12c90e> 1,200</color>");

  const int redraws = first.Redraws();
  // Row 0 gets the same attribute and value, so it is not drawn again; the other two are switched
  // off but stay made.
  group.OnUpdateEntry({{ItemAttrIDs::MaxHP, 1200}});
  EXPECT_EQ(first.Redraws(), redraws);
  EXPECT_EQ(group.ActiveRows(), 1);
  EXPECT_EQ(group.MadeRows(), 3);

  // The data is unchanged but the look is not, which costs exactly one redraw: the grey now wraps
  // the whole text instead of green wrapping the value.
  group.SetDisableDisplayEffect(true);
  EXPECT_EQ(first.Redraws(), redraws + 1);
  EXPECT_EQ(first.ValueLabel().Text(), "<color=#555555FF>Health 1,200</color>");
}

// Part attributes count level 0 as level 1.
TEST_F(WidgetsTest, PartAttributesAtLevelZeroAndOneAgree) {
  ItemAttrGroupUI& group = ItemAttrGroupUI::Build(screen);
  const std::vector<LevelledAttribute> part{{ItemAttrIDs::WeaponDamage, 5, 2.25f}};
  group.OnUpdateEntry(part, 0, false);
  const std::string atZero = group.GetAtSlotUIComp(0).ValueLabel().Text();
  group.OnUpdateEntry(part, 1, false);
  EXPECT_EQ(group.GetAtSlotUIComp(0).ValueLabel().Text(), atZero);
  group.OnUpdateEntry(part, 3, true);
  // Each level above the first adds 2.25 to the base of 5, so level 3 gives 5 + 2 * 2.25 = 9.5,
  // which a float holds exactly.
  EXPECT_EQ(group.GetAtSlotUIComp(0).Attribute().Value, 9.5f);
}

TEST_F(WidgetsTest, TheStatPanelGrowsToItsNewHeightOverHalfASecondAndSaysWhenItIsDone) {
  HeroAbilitiesUI& panel = HeroAbilitiesUI::Build(screen.Column("Page"));
  int reports = 0;
  panel.onContentSizeChanged.Add(&panel, [&reports] { ++reports; });
  panel.UpdateAttributes({{ItemAttrIDs::MaxHP, 100}, {ItemAttrIDs::Strength, 5}});
  panel.OnUpdateView();
  // Longer than the half-second animation, so the height read next is the settled one. The reports
  // made so far are then cleared to count only those of the click.
  Run(0.6f);
  const float shortHeight = panel.Object().Ui()->Size().y;
  reports = 0;

  panel.OnClickUILayoutExpand();
  // 0.25 s falls in the middle of the growth; 0.35 s more makes 0.6 s, past its end.
  Run(0.25f);
  const float halfway = panel.Object().Ui()->Size().y;
  Run(0.35f);
  const float tallHeight = panel.Object().Ui()->Size().y;
  EXPECT_GT(halfway, shortHeight);
  EXPECT_LT(halfway, tallHeight);
  // One report for the whole growth, not one for each frame.
  EXPECT_EQ(reports, 1);

  // Folding back shrinks it the same way, to where it began.
  panel.OnClickUILayoutExpand();
  Run(0.6f);
  EXPECT_FLOAT_EQ(panel.Object().Ui()->Size().y, shortHeight);
  EXPECT_EQ(reports, 2);
}

TEST_F(WidgetsTest, OverlayBarPulsesWhileFullAndStopsWhenTheLastLevelIsReached) {
  HeroCostChangeProgessUI& bar = HeroCostChangeProgessUI::Build(screen);
  bar.InitHeroNumber(1);
  // More stones than the cost, 25 against 20, also count as full.
  bar.SetProgress(25, 20);
  Run(0.1f);
  EXPECT_TRUE(bar.IsFullProgess());
  EXPECT_TRUE(bar.IsEffectOn());
  EXPECT_TRUE(bar.IsPulsing());

  // The last level-up: no next cost row.
  bar.SetProgress(5, 0);
  Run(0.1f);
  EXPECT_FALSE(bar.IsFullProgess());
  EXPECT_FALSE(bar.IsEffectOn());
  EXPECT_FALSE(bar.IsPulsing());
  EXPECT_EQ(bar.ValueLabel().Text(), "0005");

  bar.SetProgress(25, 20);
  // No frame runs between the two calls, so a pulse asked for by the first must be called off by
  // the second.
  bar.SetProgress(3, 40);
  Run(0.1f);
  EXPECT_FALSE(bar.IsPulsing());
  EXPECT_EQ(bar.ValueLabel().Text(), "0003 / 0040");

  // The hero box's bar stops signalling a level-up after the last one too.
  HeroCostProgessUI& box = HeroCostProgessUI::Build(screen, "Box");
  // The glow depends on the hero number, so it is set before the progress; -1 below stands for no
  // hero and keeps the same full bar dark.
  box.HeroNum = 1;
  box.SetProgress(25, 20);
  EXPECT_TRUE(box.IsFullProgess());
  EXPECT_TRUE(box.IsEffectOn()) << "a full bar glows";
  Run(0.5f);
  box.SetProgress(25, 0);
  EXPECT_FALSE(box.IsFullProgess());
  EXPECT_FALSE(box.IsEffectOn());
  box.HeroNum = -1;
  box.SetProgress(25, 20);
  EXPECT_FALSE(box.IsEffectOn()) << "no hero, no glow";
}

TEST_F(WidgetsTest, RelicLevelUpEndsEvenWithoutItsView) {
  int ended = 0;
  // No template is registered yet, so no view can be made; the callback then runs at once, and the
  // caller is not left waiting.
  RelicLevelUpView::OnFireLevelUp(screen, 101, ItemGradePosition::Rare, [&ended] { ++ended; });
  EXPECT_EQ(ended, 1);

  engine.RegisterTemplate<RelicLevelUpView>();
  RelicLevelUpView::OnFireLevelUp(screen, 101, ItemGradePosition::Rare, [&ended] { ++ended; });
  // With a view the callback waits: still 1 right after the call, and 2 once the fade and the
  // burst are over.
  EXPECT_EQ(ended, 1);
  Run(RelicLevelUpView::kFadeSeconds + RelicLevelUpView::kBurstSeconds + 0.2f);
  EXPECT_EQ(ended, 2);
  Run(RelicLevelUpView::kFadeSeconds + 0.2f);
  // After the second fade the view is switched off but stays below the screen, where Find still
  // reaches it.
  EXPECT_FALSE(screen.Object().Find(RelicLevelUpView::kName)->IsActive());
}

// Every configured hero stands in its own rig; asking again for the hero shown keeps its pose running.
TEST_F(WidgetsTest, HeroViewShowsTheHerosRig) {
  HeroCharView& view = HeroCharView::Build(screen, "HeroView");
  Run(0.1f);
  EXPECT_FALSE(view.Graphic().IsEnabled());
  for (const int hero : {1, 2, 3, 4}) {
    view.UpdateCharAnim(hero, "idle", true);
    ASSERT_TRUE(view.HasInstance()) << hero;
    EXPECT_EQ(view.Shown(), hero);
    EXPECT_TRUE(view.Graphic().IsEnabled());
    EXPECT_EQ(view.Graphic().Player().Playing(), "idle");
  }
  Run(0.5f);
  const float time = view.Graphic().Player().Track()->time;
  view.UpdateCharAnim(4, "idle", true);
  // No time passes between the two reads, so they are equal only if asking for hero 4 again does
  // not restart the track.
  EXPECT_EQ(view.Graphic().Player().Track()->time, time);
  view.SetAnimainFreeze(true);
  Run(0.5f);
  EXPECT_EQ(view.Graphic().Player().Track()->time, time);

  view.DoCleanup();
  view.UpdateCharAnim(99, "idle", true);
  // No rig is shown for 99: the graphic goes off, while Shown still names the last hero that had
  // one.
  EXPECT_EQ(view.Shown(), 4);
  EXPECT_FALSE(view.Graphic().IsEnabled());
}

}  // namespace
}  // namespace morvane

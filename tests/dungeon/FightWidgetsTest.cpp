#include <gtest/gtest.h>

#include <vector>

#include "config/characters/FightSkillEntry.h"
#include "dungeon/fight/CharStatusUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FlyInRewards.h"
#include "dungeon/pages/FightBuffItemUI.h"
#include "dungeon/pages/FightGuidePageUI.h"
#include "dungeon/slot/FightInputControlUI.h"
#include "dungeon/slot/SlotReels.h"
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
#include "frame/ui/ButtonControl.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr float kFrame = 1.0f / 30;

class FightWidgetsTest : public testing::Test {
 protected:
  FightWidgetsTest() : screen(Canvas::Create(engine.SceneRoot(), "Canvas").Object()) {}

  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine.Step(kFrame);
  }

  Engine engine;
  Box screen;
};

TEST(FlyInTest, OneIconFliesForEveryStartedTenOfTheIconCount) {
  // The scenes pass the gain over five, at least one.
  for (const auto& [gold, icons] : {std::pair{7, 1}, {12, 1}, {50, 1}, {55, 2}, {250, 5}, {1000, 20}}) {
    EXPECT_EQ(FlyInIconCount(std::max(1, gold / 5)), icons) << gold;
  }
  EXPECT_EQ(FlyInIconCount(0), 0);
}

TEST_F(FightWidgetsTest, AFadeInStartsTheFightAtOnceUnderACurtainThatClearsInItsTime) {
  Image& curtain = screen.Solid("Curtain", Color::Black());
  Fader& fader = screen.Add<Fader>(curtain);
  bool started = false;
  fader.StartFadein(3, [&] { started = true; });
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
  widget.ActiveSkill(skill);
  Run(1);
  EXPECT_EQ(widget.SkillIconCount(), 1);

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
  EXPECT_GT(icon->scale.x, 2);
  EXPECT_LT(icon->Get<CanvasGroup>()->Alpha(), 0.5f);
  Run(CharStatusUI::kIconFadeSeconds);
  EXPECT_FLOAT_EQ(icon->scale.x, 1);
  EXPECT_FLOAT_EQ(icon->Get<CanvasGroup>()->Alpha(), 1);

  // A buff that holds for the whole fight shows none.
  FightSkillEntry buff;
  buff.UniqNumber = 12;
  buff.Type = SkillType::Passive;
  buff.SwitchOn = SkillSwitchOnCondition::PassiveBuff;
  widget.ActiveSkill(buff);
  EXPECT_EQ(widget.SkillIcon(12), nullptr);
}

TEST_F(FightWidgetsTest, ASkillSpinShowsTheSkillsOwnIconAndBlanks) {
  SlotReels::View view{.reels = {}, .frames = {}, .lines = screen.Stack("Lines").Ui()};
  for (SlotReels::Reel& reel : view.reels) {
    for (Image*& symbol : reel.symbols) symbol = &*screen.Icon("Symbol", "", SlotReels::kCellSize);
  }
  for (Image*& frame : view.frames) frame = &*screen.Icon("Light", "", SlotReels::kCellSize);
  SlotReels& reels = screen.Add<SlotReels>(view);
  SkillSlotmachineLogic grid;
  reels.StartSpin({.valueList = SkillSlotmachineLogic::kValues, .result = &grid, .skillId = 11}, {}, 3);
  EXPECT_EQ(reels.SpriteOf(SlotReels::kSkillValue), "sprites/skill/011");
  EXPECT_EQ(reels.SpriteOf(0), "");
}

TEST_F(FightWidgetsTest, SwitchingTheGuideTwiceQuicklyEndsOnTheViewChosenLast) {
  const Box page = screen.Column("Guide");
  const Widget<ButtonControl> scores = page.Button("Scores", "Scores");
  const Widget<ButtonControl> lines = page.Button("Lines", "Lines");
  const Box scoreView = page.Column("ScoreView");
  const Widget<ScrollView> detailList = page.List("DetailView");
  for (int i = 0; i < 40; ++i) ContentOf(detailList).Text("Rule", "A rule of the guide").Height(80);
  const Box detailView(detailList.Object());
  FightGuidePageUI::Rows rows{};
  std::array<Label*, 18> labels{};
  for (size_t i = 0; i < labels.size(); ++i) labels[i] = &*scoreView.Text("Text", "");
  for (size_t i = 0; i < 9; ++i) rows.names[i] = labels[i], rows.scores[i] = labels[i + 9];
  FightGuidePageUI& guide =
      page.Add<FightGuidePageUI>(FightGuidePageUI::Views{scores, lines, scoreView.Group(), detailView.Group(), rows});
  Run(0.1f);

  const auto shownAlone = [](const Box& shown, const Box& hidden) {
    return shown.Object().IsActive() && shown.Group().Alpha() == 1 && !hidden.Object().IsActive();
  };
  // Each switch comes 0.2 s after the last, within the 0.5 s fade; the view chosen last ends up shown alone.
  using enum FightGuidePageUI::View;
  const std::vector<std::vector<FightGuidePageUI::View>> cases = {
      {Detail, Score}, {Detail, Score, Detail}, {Score, Detail, Score, Detail}, {Detail, Score, Detail, Score}};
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
  EXPECT_FLOAT_EQ(detailList->Offset(), 0);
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
  map.OnUpdateMinimapInfo({.MonsterCount = 4, .BossMonsterResID = 0, .PreBossMonsterResID = 1});
  EXPECT_TRUE(shown(pre));
  EXPECT_FALSE(shown(next));
  EXPECT_EQ(map.PreBossResId(), 1);
  EXPECT_FLOAT_EQ(map.Fill(), 0);
}

TEST(FightBuffItemTest, ATimedBuffShowsHoursAndMinutesThenMinutesThenSeconds) {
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
  player.BuffItems.push_back({.ItemNumber = 50002, .Count = 10});
  const Box row = screen.Row("Buffs");
  FightBuffItemUI& strip = row.Add<FightBuffItemUI>(row.Ui());
  strip.Init(ShippedConfig(), player);
  Run(0.1f);
  int bright = 0;
  int faint = 0;
  std::string texts;
  row.Object().ForEachInChildren<Image>([&](Image& icon) { (icon.GetColor().a > 0.99f ? bright : faint) += 1; });
  row.Object().ForEachInChildren<Label>([&](Label& label) { texts += label.Text() + "|"; });
  EXPECT_EQ(bright, 1);
  EXPECT_EQ(faint, 3);
  EXPECT_NE(texts.find("x10|"), std::string::npos) << texts;

  player.BuffItems.front().Count = 9;
  player.OnUpdateFightBuffItem().Fire();
  Run(0.1f);
  texts.clear();
  row.Object().ForEachInChildren<Label>([&](Label& label) { texts += label.Text() + "|"; });
  EXPECT_NE(texts.find("x9|"), std::string::npos) << texts;
}

}  // namespace
}  // namespace morvane

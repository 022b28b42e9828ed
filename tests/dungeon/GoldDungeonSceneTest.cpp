#include "dungeon/gold/GoldDungeonScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/boss/BossDungeonScene.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/fight/GoldDungeonCoinFluidFx.h"
#include "dungeon/gold/GoldDungeonFightSlotInfoUI.h"
#include "dungeon/gold/GoldDungeonHost.h"
#include "dungeon/gold/GoldFightSceneLogic.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Painter.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "frame/data/Translations.h"
#include "frame/scene/FrameWiring.h"
#include "frame/time/QORTime.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/services/Notification.h"
#include "net/player/DungeonRecords.h"
#include "tests/drive/Inspect.h"
#include "tests/dungeon/FieldChecks.h"
#include "tests/dungeon/FlightChecks.h"
#include "tests/dungeon/SceneStartChecks.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessCanvas.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr float kGoldSceneFrame = 1.0f / 30;

// Three slots that share heroes 1 and 2, and a server whose replies come when the test says so.
class TestGoldHost final : public IGoldDungeonHost {
 public:
  TestGoldHost() : player_(ShippedConfig()) {
    player_.OwnHero(1, 5);
    player_.OwnHero(2, 5);
    for (int i = 0; i < 3; ++i) slots.push_back({.DungeonId = 1, .FightHeroIDs = {1, 2}, .NumCurrentTicket = 2});
  }

  std::optional<FightServices> StartGoldDungeon() override { return player_.Services(); }
  const GoldDungeonPlayerSlot* Slot(int index) const override {
    return index >= 0 && index < static_cast<int>(slots.size()) ? &slots[static_cast<size_t>(index)] : nullptr;
  }
  int64_t BestNormalKills() const override { return best; }
  bool CanBuyTicket(int index) const override { return Slot(index) && Slot(index)->NumCurrentTicket <= 0; }
  std::optional<DungeonCoinPaymentConfig> TicketPrice(int) const override {
    return DungeonCoinPaymentConfig{.TryCount = 1, .priceUnit = PossessionType::Jewel, .Price = 20};
  }
  void EnterSlot(int index, std::function<void(bool)> done) override {
    enters.push_back(index);
    pendingEnter = [this, index, done = std::move(done)](bool ok) {
      if (ok) --slots[static_cast<size_t>(index)].NumCurrentTicket;
      done(ok);
    };
  }
  void SendResult(int index, const FightData& record, std::function<void(bool)> done) override {
    results.push_back(index);
    sentKills.push_back(record.NumMonstersKilled);
    pendingResult = std::move(done);
  }
  void BuyTicket(int, std::function<void(bool)> done) override { done(false); }
  // The new day's slots: full tickets in other dungeons.
  void RenewDay(std::function<void(bool)> done) override {
    ++renewals;
    for (GoldDungeonPlayerSlot& slot : slots) slot = {.DungeonId = 2, .FightHeroIDs = {1, 2}, .NumCurrentTicket = 3};
    done(true);
  }
  void OnExitFightScene() override { ++exits; }

  std::vector<GoldDungeonPlayerSlot> slots;
  int64_t best = 1000;
  std::vector<int> enters;
  std::vector<int> results;
  std::vector<int64_t> sentKills;
  std::function<void(bool)> pendingEnter;
  std::function<void(bool)> pendingResult;
  int exits = 0;
  int renewals = 0;

 private:
  SimulatedPlayer player_;
};

class GoldDungeonSceneTest : public EngineTest {
 protected:
  GoldDungeonSceneTest() : EngineTest(kGoldSceneFrame) {
    auto made = std::make_unique<TestGoldHost>();
    host = made.get();
    engine.Provide<IGoldDungeonHost>(std::move(made));
    RegisterFrame(engine);
    engine.RegisterScene(std::string(GoldDungeonScene::SceneName), GoldDungeonScene::Build);
    engine.LoadScene(GoldDungeonScene::SceneName);
    Run(0.5f);
  }

  GoldDungeonScene& Scene() { return *engine.SceneRoot().Get<GoldDungeonScene>(); }
  GoldFightSceneLogic& Slot(int index) { return *Scene().GetFightLogic(index); }
  SceneObject* Find(const std::string& path) { return engine.SceneRoot().Find("MainCanvas/MainView/" + path); }
  bool IsOpen(const std::string& path) {
    const SceneObject* found = Find(path);
    return found && found->IsActiveInHierarchy();
  }
  ButtonControl& Button(const std::string& path) {
    SceneObject* found = Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->Get<ButtonControl>();
  }
  static std::string Card(int slot) { return "Page/Slot" + std::to_string(slot + 1) + "/Card/Frame/"; }
  static std::string Hero(int slot, int hero) { return Card(slot) + "ActiveView/HeroView/Hero" + std::to_string(hero); }
  // Runs slot 0's fight to its end, its result panel counted.
  void FightToTheEnd(int slot) {
    Scene().OnEnterFight(slot, 1);
    host->pendingEnter(true);
    Run(GoldFightSceneLogic::kBoxFadeSeconds);
    Slot(slot).OnGameOver();
    Run(3);
  }

  TestGoldHost* host = nullptr;
};

TEST_F(GoldDungeonSceneTest, ASlotAndItsHeroAreHeldFromTheEnterRequestAndFreedByARefusal) {
  Button(Hero(0, 1)).action();
  Button(Hero(0, 1)).action();  // A second tap before the reply.
  Scene().OnEnterFight(1, 1);   // The same hero in another slot.
  EXPECT_EQ(host->enters, std::vector<int>{0});
  EXPECT_TRUE(Scene().IsHeroFighting(1));
  EXPECT_FALSE(Button(Hero(1, 1)).IsInteractable());
  EXPECT_TRUE(Button(Hero(1, 2)).IsInteractable());

  host->pendingEnter(false);
  EXPECT_FALSE(Scene().IsHeroFighting(1));
  EXPECT_FALSE(Slot(0).IsActiveLogic());
  EXPECT_TRUE(Button(Hero(1, 1)).IsInteractable());
  EXPECT_EQ(host->slots[0].NumCurrentTicket, 2);

  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  EXPECT_TRUE(Slot(0).IsActiveLogic());
  EXPECT_EQ(host->slots[0].NumCurrentTicket, 1);
}

TEST_F(GoldDungeonSceneTest, AHeroWhoHasNotJoinedIsShownLockedAndEntersNoSlot) {
  host->slots[0].FightHeroIDs = {1, 3};
  Scene().UpdateDungeonData();
  EXPECT_EQ(Find(Hero(0, 2) + "/Level/Text")->Get<Label>()->Text(), Tr("fight/gold/hero not joined"));
  EXPECT_FALSE(Button(Hero(0, 2)).IsInteractable());
  EXPECT_TRUE(Button(Hero(0, 1)).IsInteractable());
  Scene().OnEnterFight(0, 3);
  EXPECT_TRUE(host->enters.empty());
}

TEST_F(GoldDungeonSceneTest, AResultTheServerDidNotTakeIsShownAgainAndOkSendsItOnceMore) {
  FightToTheEnd(0);
  const std::string ok = "Page/Slot1/Result/Window/OK";
  ASSERT_TRUE(IsOpen("Page/Slot1/Result"));
  Button(ok).action();
  Button(ok).action();  // Pressed again while the request is out.
  EXPECT_EQ(host->results, std::vector<int>{0});

  host->pendingResult(false);
  EXPECT_TRUE(IsOpen("Page/Slot1/Result"));
  EXPECT_TRUE(IsOpen("Page/Slot1/Result/Window/Status"));
  EXPECT_TRUE(Slot(0).IsActiveLogic());
  EXPECT_TRUE(Scene().IsHeroFighting(1));

  Button(ok).action();
  EXPECT_EQ(host->results, (std::vector<int>{0, 0}));
  EXPECT_EQ(host->sentKills[0], host->sentKills[1]);
  host->pendingResult(true);
  EXPECT_FALSE(IsOpen("Page/Slot1/Result"));
  EXPECT_FALSE(Slot(0).IsActiveLogic());
  EXPECT_FALSE(Scene().IsHeroFighting(1));
  EXPECT_TRUE(Button(Hero(1, 1)).IsInteractable());
}

// Toasts have a band of their own below the vaults: one shows while every vault is fought, clear of the title and of
// each vault's fighters, time, counters and result, and one that began over the cards stays where it is as a fight
// begins.
TEST_F(GoldDungeonSceneTest, AToastShowsBelowTheVaultsBetweenAndDuringTheFights) {
  Notification& toasts = engine.SceneRoot().CreateChild("Toasts").Add<Notification>();
  toasts.OnBeginScene(Scene());
  const auto expectClear = [&](const char* when) {
    ASSERT_NE(toasts.Widget(), nullptr) << when;
    ASSERT_TRUE(toasts.Widget()->Object().IsActiveInHierarchy()) << when;
    const Rect toast = toasts.Widget()->Object().Get<UiRect>()->CanvasBounds();
    EXPECT_GT(toast.height, 0) << when;
    for (const char* path : {"Page/TitleBar", "Page/Slot1", "Page/Slot2", "Page/Slot3"}) {
      const Rect other = Find(path)->Get<UiRect>()->CanvasBounds();
      EXPECT_TRUE(toast.Intersect(other).IsEmpty()) << when << ": over " << path;
    }
    const Rect screen = Find("Page")->Get<UiRect>()->CanvasBounds();
    EXPECT_LE(toast.Max().y, screen.Max().y) << when;
  };
  toasts.AddEntry({.title = "Achievement reached", .message = "Defeat fifteen monsters in one run."});
  Run(1);
  expectClear("over the cards");
  const Rect before = toasts.Widget()->Object().Get<UiRect>()->CanvasBounds();
  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  Run(0.1f);
  expectClear("as a fight begins");
  EXPECT_EQ(toasts.Widget()->Object().Get<UiRect>()->CanvasBounds().y, before.y);
  Run(4);
  EXPECT_EQ(toasts.NumEntries(), 0) << "shown once, in full";

  Scene().OnEnterFight(1, 2);
  host->pendingEnter(true);
  toasts.AddEntry({.title = "Achievement reached", .message = "Earn 500 hero medals in fights."});
  Run(1);
  expectClear("while two vaults are fought");
  Slot(0).OnGameOver();
  Run(1);
  expectClear("beside a result");
  toasts.OnEndScene(Scene());
}

TEST_F(GoldDungeonSceneTest, TheTimeRunsOnRealTimeFromTheFirstStageAndNotWhilePaused) {
  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  Run(2);
  const float running = Slot(0).TimeLimit();
  EXPECT_LT(running, 60);
  Scene().SetGamePaused(true);
  Run(2);
  EXPECT_FLOAT_EQ(Slot(0).TimeLimit(), running);
  Scene().SetGamePaused(false);
  QORTime::SetTimeScale(0.25f);
  Run(2);
  EXPECT_NEAR(Slot(0).TimeLimit(), running - 2, 0.1f);
  QORTime::SetTimeScale(1);
  Run(running);
  EXPECT_TRUE(Slot(0).IsGameOver());
  EXPECT_TRUE(IsOpen("Page/Slot1/Result"));
}

TEST_F(GoldDungeonSceneTest, AKillsGoldFliesToItsSlotsCounterWhichAppearsWithIt) {
  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  const GoldDungeonCoinFluidFx& fly = *Find("Page/Slot1/FlyLayer")->Get<GoldDungeonCoinFluidFx>();
  int flying = 0;
  for (int frame = 0; frame < 30 * 30 && flying == 0; ++frame) {
    Run(kGoldSceneFrame);
    flying = fly.Flying();
  }
  EXPECT_GT(flying, 0);
  EXPECT_TRUE(IsOpen("Page/Slot1/Hud/Counters/Gold"));
  EXPECT_EQ(Find("Page/Slot2/FlyLayer")->Get<GoldDungeonCoinFluidFx>()->Flying(), 0);
}

// Where a label's ink lies on the screen, as drawn: the pixels near its box that change when it is drawn and when
// it is not.
Rect DrawnInk(HeadlessCanvas& canvas, SceneObject& label) {
  const auto draw = [&canvas] {
    canvas.Draw();
    Screenshot shot = canvas.window.Capture();
    canvas.window.Present();
    return shot;
  };
  const Rect box = label.Get<UiRect>()->CanvasBounds();
  const Screenshot with = draw();
  label.SetActive(false);
  const Screenshot without = draw();
  label.SetActive(true);
  const float near = std::max(box.width, box.height) / 2;
  const int fromX = std::max(0, static_cast<int>(box.x - near)),
            toX = std::min(with.width, static_cast<int>(box.Max().x + near));
  const int fromY = std::max(0, static_cast<int>(box.y - near)),
            toY = std::min(with.height, static_cast<int>(box.Max().y + near));
  int left = toX, top = toY, right = -1, bottom = -1;
  for (int y = fromY; y < toY; ++y) {
    for (int x = fromX; x < toX; ++x) {
      if (with.At(x, y) == without.At(x, y)) continue;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
          static_cast<float>(bottom - top + 1)};
}

// How far the ink of a number or word reaches beyond its box, on each side, for each unit of its scale: measured on
// the first of each kind drawn, then held to every other of its kind.
class InkReach {
 public:
  explicit InkReach(HeadlessCanvas& canvas) : canvas_(canvas) {}

  Rect Of(Label& label) {
    const std::string kind = label.Object().Name().substr(0, 4);
    const float scale = std::abs(label.Object().scale.x);
    const Rect box = label.Ui().CanvasBounds();
    auto found = reach_.find(kind);
    if (found == reach_.end()) {
      const Rect ink = DrawnInk(canvas_, label.Object());
      EXPECT_FALSE(ink.IsEmpty()) << label.Object().Path();
      const Insets reach{std::max(0.0f, box.x - ink.x) / scale, std::max(0.0f, box.y - ink.y) / scale,
                         std::max(0.0f, ink.Max().x - box.Max().x) / scale,
                         std::max(0.0f, ink.Max().y - box.Max().y) / scale};
      found = reach_.emplace(kind, reach).first;
    }
    const Insets& reach = found->second;
    return Rect::FromCorners({box.x - reach.left * scale, box.y - reach.top * scale},
                             {box.Max().x + reach.right * scale, box.Max().y + reach.bottom * scale});
  }

 private:
  HeadlessCanvas& canvas_;
  std::map<std::string, Insets> reach_;
};

// A vault's field is low: blow after blow on each fighter, some critical and some dodged, finds no room above its
// level and bar, and the numbers and words that can still be read keep off one another by the ink they are drawn
// with, outlines and all, off every fighter's head all the same, and off the time and counters along the foot.
TEST_F(GoldDungeonSceneTest, NumbersKeepOffTheFightersHeadsAndTheCountersInALowVault) {
  HeadlessCanvas canvas(720, 1280);
  InkReach inks(canvas);
  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  Run(4);
  SceneObject& slot = *Find("Page/Slot1");
  FightView& view = Slot(0).Field();
  const Rect counters = Find("Page/Slot1/Hud")->Get<UiRect>()->CanvasBounds();
  int onHead = 0, onCounters = 0, shown = 0, words = 0, piled = 0;
  for (int frame = 0; frame < 90; ++frame) {
    std::vector<const FightCharControl*> fighters;
    engine.SceneRoot().ForEachInChildren<FightCharControl>([&](FightCharControl& fighter) {
      if (!fighter.Object().IsActiveInHierarchy()) return;
      fighters.push_back(&fighter);
      if (frame % 6 == 0) view.ShowDamage(fighter, 100 + frame, frame % 18 == 0);
      if (frame % 6 == 3) view.ShowDodge(fighter);
    });
    Run(kGoldSceneFrame);
    std::vector<Rect> readable;
    slot.ForEachInChildren<Label>([&](Label& label) {
      const SceneObject& object = label.Object();
      const CanvasGroup* group = object.Get<CanvasGroup>();
      const bool word = object.Name() == "Number";
      if (!word && !object.Name().starts_with("Hurt") && !object.Name().starts_with("Damage")) return;
      if (!object.IsActiveInHierarchy() || !group || group->Alpha() <= 0.3f) return;
      ++shown;
      words += word;
      const Rect number = inks.Of(label);
      for (const Rect& other : readable) piled += !number.Intersect(other).IsEmpty();
      readable.push_back(number);
      for (const FightCharControl* fighter : fighters) onHead += !number.Intersect(view.HeadBounds(*fighter)).IsEmpty();
      onCounters += !number.Intersect(counters).IsEmpty();
    });
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(words, 0);
  EXPECT_EQ(piled, 0) << "A number or word lay over another";
  EXPECT_EQ(onHead, 0);
  EXPECT_EQ(onCounters, 0);
}

// The vaults of the eight realms, each in a window of each shape.
class GoldVaultCoinTest : public GoldDungeonSceneTest, public testing::WithParamInterface<std::tuple<int, Vec2>> {};

// Kill after kill, each coin stays inside its own vault, neither below the counters nor under their pills, off the face
// of every fighter standing (the low monsters' too, whose faces come down to the ground the coins run along), never
// crosses a counter's digits, shows in every frame of its flight, and ends when its time runs out, right on top of its
// counter's icon.
TEST_P(GoldVaultCoinTest, CoinsStayInTheirVaultOffFacesAndMeetTheirCountersIcon) {
  const auto [dungeon, size] = GetParam();
  UiSystem::Current().SetScreenSize(size);
  // The realms take turns in the three slots.
  const int index = dungeon % GoldDungeonScene::SlotMaxCount;
  host->slots[static_cast<size_t>(index)].DungeonId = dungeon;
  Scene().UpdateDungeonData();
  Scene().OnEnterFight(index, 1);
  host->pendingEnter(true);
  const std::string path = "Page/Slot" + std::to_string(index + 1);
  SceneObject& slot = *Find(path);
  FightView& view = Slot(index).Field();
  const GoldDungeonCoinFluidFx& fly = *Find(path + "/FlyLayer")->Get<GoldDungeonCoinFluidFx>();
  FlightWatch watch;
  int frames = 0, outside = 0, onFace = 0, crowded = 0, onDigits = 0;
  std::string faces;
  for (int frame = 0; frame < 30 * 40; ++frame) {
    Run(kGoldSceneFrame);
    const Rect vault = slot.Get<UiRect>()->CanvasBounds();
    const Rect hud = Find(path + "/Hud")->Get<UiRect>()->CanvasBounds();
    // Each counter shown, its pill and digits: they take their places as the gains come in.
    std::vector<std::array<Rect, 2>> counters;
    for (const char* name : {"Gold", "Medal", "TimePiece"}) {
      SceneObject& box = *Find(path + "/Hud/Counters/" + name);
      if (!box.IsActiveInHierarchy()) continue;
      counters.push_back({box.Get<UiRect>()->CanvasBounds(), box.Find("Value")->Get<UiRect>()->CanvasBounds()});
    }
    std::vector<const FightCharControl*> fighters;
    // Those standing: a fallen monster is where its coins spring from.
    view.Object().ForEachInChildren<FightCharControl>([&](FightCharControl& fighter) {
      if (fighter.Object().IsActiveInHierarchy() && !fighter.IsFallen()) fighters.push_back(&fighter);
    });
    watch.Look(
        fly, kGoldSceneFrame,
        [](const Rect& coin, const Rect& icon, const Rect& pill) {
          return coin.Center().x > icon.x && coin.Center().x < icon.Max().x && std::abs(coin.Max().y - pill.y) < 4;
        },
        FormatText("at frame {0}", frame));
    for (const FluidFx::Entry& entry : fly.Entries()) {
      const Image* image = entry.image.Get();
      if (!image || !image->Object().IsActiveInHierarchy() || image->GetColor().a <= 0) continue;
      const Rect at = image->Ui().CanvasBounds();
      ++frames;
      outside += at.x < vault.x - 0.5f || at.Max().x > vault.Max().x + 0.5f || at.y < vault.y - 0.5f ||
                 at.Max().y > hud.Max().y;
      // A face that stands on the spot where the coin lands, on the pill's top over its icon, lets it land there in
      // its time: over the spot, the coin comes down in front of it. So does a face right under another, over the
      // coin, which leaves no room to pass between them. Both are counted apart.
      const UiRect& icon = *entry.lands.Get();
      const float half = at.width / 2, reach = half + FluidFx::kFaceGap;
      const Rect spot{icon.CanvasCenter().x - reach, icon.Object().Parent()->Ui()->CanvasBounds().y - half - reach,
                      2 * reach, 2 * reach};
      const auto over = [&](const FightCharControl* fighter) {
        const Rect face = view.HeadBounds(*fighter);
        return at.x - FluidFx::kFaceGap < face.Max().x && at.Max().x + FluidFx::kFaceGap > face.x &&
               at.y >= face.Max().y;
      };
      for (const FightCharControl* fighter : fighters) {
        const Rect face = view.HeadBounds(*fighter);
        if (at.Intersect(face).IsEmpty()) continue;
        if ((std::abs(at.Center().x - spot.Center().x) < reach && !spot.Intersect(face).IsEmpty()) ||
            std::ranges::any_of(fighters,
                                [&](const FightCharControl* other) { return other != fighter && over(other); })) {
          ++crowded;
          continue;
        }
        if (onFace++ == 0)
          faces = FormatText("{0} ({1}) at y {2} to {3}, a coin at {4} to {5}", fighter->Object().Name(),
                             fighter->IsPlayer() ? "hero" : "monster", face.y, face.Max().y, at.y, at.Max().y);
      }
      for (const auto& counter : counters) {
        const Rect under = at.Intersect(counter[0]);
        outside += !under.IsEmpty() && under.height > 0.5f;
        onDigits += !at.Intersect(counter[1]).IsEmpty();
      }
    }
  }
  EXPECT_GT(watch.flights, 3);
  EXPECT_EQ(watch.unseen, 0) << "of " << watch.frames << " coin frames; the first " << watch.firstUnseen;
  EXPECT_EQ(watch.held, 0) << "of " << watch.frames << " coin frames; the first " << watch.firstHeld;
  EXPECT_EQ(watch.cutShort, 0) << "of " << watch.flights << " coins; the first " << watch.firstCutShort;
  EXPECT_EQ(watch.missed, 0) << "of " << watch.flights << " coins; the first " << watch.firstMissed;
  EXPECT_EQ(outside, 0) << "of " << frames << " coin frames";
  EXPECT_EQ(onFace, 0) << "of " << frames << " coin frames; the first: " << faces;
  EXPECT_LT(crowded, frames / 50) << "of " << frames << " coin frames";
  EXPECT_EQ(onDigits, 0) << "of " << frames << " coin frames";
}

INSTANTIATE_TEST_SUITE_P(Realms, GoldVaultCoinTest,
                         testing::Combine(testing::Values(1, 2, 3, 4, 6, 8, 9, 10),
                                          testing::Values(kReferenceSize, Vec2{1280, 960})),
                         [](const testing::TestParamInfo<GoldVaultCoinTest::ParamType>& info) {
                           const Vec2 size = std::get<1>(info.param);
                           return FormatText("Realm{0}W{1}x{2}", std::get<0>(info.param), static_cast<int>(size.x),
                                             static_cast<int>(size.y));
                         });

// A vault's levels, bars and numbers go under its result and are back, whole, from the first frame of its next fight:
// over the new monsters and the blows they take.
TEST_F(GoldDungeonSceneTest, AVaultsLevelsBarsAndNumbersComeBackWithItsNextFight) {
  const CanvasGroup& fieldUi = *Find("Page/Slot1/FieldUI")->Get<CanvasGroup>();
  const auto run = [this](float seconds) { Run(seconds); };
  for (const char* fight : {"the first fight", "the next fight"}) {
    Scene().OnEnterFight(0, 1);
    host->pendingEnter(true);
    // The blows of its first seconds, each number seen as it flies.
    float least = 1;
    int numbers = 0;
    for (float t = 0; t < 6; t += kGoldSceneFrame) {
      least = std::min(least, fieldUi.Alpha());
      Run(kGoldSceneFrame);
      Find("Page/Slot1/FieldUI")->ForEachInChildren<Label>([&](const Label& label) {
        const std::string& name = label.Object().Name();
        numbers += label.Object().IsActiveInHierarchy() && (name.starts_with("Damage") || name.starts_with("Hurt"));
      });
    }
    EXPECT_EQ(least, 1) << fight;
    EXPECT_GT(numbers, 0) << fight;
    CharLogic* monster = FirstMonsterStanding(*Slot(0).Fight(), run, kGoldSceneFrame);
    ASSERT_NE(monster, nullptr) << fight;
    EXPECT_FALSE(Slot(0).Field().CharacterOf(monster->CharId())->Status()->BarBounds().IsEmpty()) << fight;
    EXPECT_EQ(fieldUi.Alpha(), 1) << fight;
    Slot(0).OnGameOver();
    Run(3);
    EXPECT_EQ(fieldUi.Alpha(), 0) << fight << ", under its result";
    Button("Page/Slot1/Result/Window/OK").action();
    host->pendingResult(true);
    Run(1.5f);
  }
}

// The vaults in windows of each shape.
class GoldVaultWindowTest : public GoldDungeonSceneTest, public testing::WithParamInterface<Vec2> {
 protected:
  // The first vault's fight in this window, paused with its first monster standing (null when none came).
  CharLogic* FirstVaultMonsterPaused() {
    UiSystem::Current().SetScreenSize(GetParam());
    Scene().OnEnterFight(0, 1);
    host->pendingEnter(true);
    Run(4);
    CharLogic* monster = FirstMonsterStanding(*Slot(0).Fight(), Stepper(), kGoldSceneFrame);
    Scene().SetGamePaused(true);
    return monster;
  }
  std::function<void(float)> Stepper() {
    return [this](float seconds) { Run(seconds); };
  }
};

// A monster's level and bar come into a vault's view with it.
TEST_P(GoldVaultWindowTest, AFightersLevelAndBarShowOnlyOnceItIsInView) {
  CharLogic* monster = FirstVaultMonsterPaused();
  ASSERT_NE(monster, nullptr);
  GoldFight& fight = *Slot(0).Fight();
  const auto run = Stepper();
  ExpectALevelAndBarShowOnlyOnceInView(fight, Slot(0).Field(), *monster, run, kGoldSceneFrame, "the first vault");
}

// However big a monster, its level and bar hang over it as it walks in and is driven back, not over the ground beside.
TEST_P(GoldVaultWindowTest, AFightersLevelAndBarStayOverItWhereverItStands) {
  CharLogic* monster = FirstVaultMonsterPaused();
  ASSERT_NE(monster, nullptr);
  GoldFight& fight = *Slot(0).Fight();
  const auto run = Stepper();
  ExpectALevelAndBarStayOverTheirFighter(fight, Slot(0).Field(), *monster, MonsterRigs(ShippedConfig()), run,
                                         kGoldSceneFrame, "the first vault");
}

INSTANTIATE_TEST_SUITE_P(Windows, GoldVaultWindowTest, testing::Values(kReferenceSize, Vec2{1280, 960}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           return FormatText("W{0}x{1}", static_cast<int>(info.param.x),
                                             static_cast<int>(info.param.y));
                         });

TEST_F(GoldDungeonSceneTest, CardsShowTheLockTheTicketsAndAskForATicketWhenNoneIsLeft) {
  host->best = 0;
  host->slots[2].NumCurrentTicket = 0;
  Scene().UpdateDungeonData();
  // Unlock counts 10, 60 and 150 in the shipped game: every slot locked at 0, only the last below 100.
  EXPECT_TRUE(IsOpen(Card(0) + "LockView"));
  EXPECT_FALSE(IsOpen(Card(0) + "ActiveView"));
  host->best = 100;
  Scene().UpdateDungeonData();
  EXPECT_FALSE(IsOpen(Card(1) + "LockView"));
  EXPECT_TRUE(IsOpen(Card(2) + "LockView"));
  host->best = 1000;
  Scene().UpdateDungeonData();
  EXPECT_TRUE(IsOpen(Card(2) + "ActiveView/Tickets/BuyTicket"));
  EXPECT_FALSE(IsOpen(Card(1) + "ActiveView/Tickets/BuyTicket"));
  Button(Hero(2, 1)).action();
  EXPECT_TRUE(Scene().IsTicketDialogOpen());
  EXPECT_TRUE(host->enters.empty());
}

TEST_F(GoldDungeonSceneTest, TheBackKeyPausesBehindThePopupWhileAnySlotFightsAndLeavesOtherwise) {
  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  EXPECT_TRUE(IsOpen("ExitPopupDialog"));
  EXPECT_TRUE(Slot(0).Fight()->IsGamePaused());
  Button("ExitPopupDialog/Window/Buttons/Stay").action();
  EXPECT_FALSE(Slot(0).Fight()->IsGamePaused());
  EXPECT_EQ(host->exits, 0);
  Button("ExitPopupDialog/Window/Buttons/Leave").action();
  EXPECT_EQ(host->exits, 1);
}

// Midnight passes with the scene open and a slot fighting: the new day comes once that fight's result is in.
TEST_F(GoldDungeonSceneTest, ASceneOpenOverMidnightTakesTheNewDayOnceNoSlotIsBusy) {
  const auto tickets = [&](int slot) { return Find(Card(slot) + "ActiveView/Tickets/Count")->Get<Label>()->Text(); };
  Run(3);
  EXPECT_EQ(host->renewals, 0);
  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  engine.Clock().utcSeconds += 86400;
  Run(3);
  EXPECT_EQ(host->renewals, 0);
  Slot(0).OnGameOver();
  Run(3);
  Button("Page/Slot1/Result/Window/OK").action();
  host->pendingResult(true);
  Run(1.5f);
  EXPECT_EQ(host->renewals, 1);
  EXPECT_EQ(tickets(1), "3 / 3");
  Run(3);
  EXPECT_EQ(host->renewals, 1);
}

// The scene makes its words and numbers ready once, when everything that it shows is wired: its first frame has no
// glyph left to rasterise.
// A hero who has not joined is shown so on its card only once the cards are filled, in words whose glyphs nothing
// else on the screen holds.
TEST_F(GoldDungeonSceneTest, ItsStartMakesTheTextsReadyOnceWithEverythingWired) {
  constexpr std::string_view kNotJoined = "fight/gold/hero not joined";
  const std::string shipped = Tr(kNotJoined);
  Translations::Instance().AddData(kNotJoined, "아직 합류하지 않음");
  host->slots[0].FightHeroIDs = {1, 3};
  ExpectItsStartMakesTheTextsReadyOnce(
      engine, GoldDungeonScene::SceneName, [this](float seconds) { Run(seconds); }, kGoldSceneFrame);
  Translations::Instance().AddData(kNotJoined, shipped);
}

// The vaults' counters and time, and the fighters' levels, show words and numbers that none of them holds before the
// fight: what the scene has made ready (its fields' pictures and its texts) already holds their glyphs.
TEST_F(GoldDungeonSceneTest, AVaultsFightRasterisesNoGlyphThatTheSceneDidNotMakeReady) {
  HeadlessCanvas canvas(720, 1280);
  Painter& painter = canvas.painter;
  canvas.Draw();
  for (const auto& step : GoldDungeonScene::Rehearsal(ShippedConfig(), *host)) painter.Rehearse(step);
  painter.Rehearse([](Painter& rehearsing) { UiSystem::Current().RehearseTexts(rehearsing); });
  canvas.Draw();
  const int64_t settled = painter.Atlases().glyphsRasterised;

  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  for (float t = 0; t < GoldFightSceneLogic::kStartFadeSeconds + 20; t += kGoldSceneFrame) {
    Run(kGoldSceneFrame);
    canvas.Draw();
  }
  EXPECT_NE(Find("Page/Slot1/Hud/Counters/Gold/Value")->Get<Label>()->Text(), "0");
  // However much a vault gives and however long its time, the counters shrink their numbers to fit.
  for (const auto& [path, text] : {std::pair{"Counters/Gold", "1,234,567"},
                                   {"Counters/Medal", "98,765"},
                                   {"Counters/TimePiece", "4,321"},
                                   {"Time", "01  :  59  :  08"}}) {
    SceneObject* counter = Find(std::string("Page/Slot1/Hud/") + path + "/Value");
    ASSERT_NE(counter, nullptr) << path;
    counter->Get<Label>()->SetText(text);
    canvas.Draw();
  }
  EXPECT_EQ(painter.Atlases().glyphsRasterised, settled);
}

// Each slot's fight starts under its own curtain, which clears in three seconds, and its hero falls when it ends.
TEST_F(GoldDungeonSceneTest, ASlotsFightFadesInUnderItsOwnCurtainAndEndsWithItsHeroFallen) {
  const Fader& curtain = *Find("Page/Slot1/Curtain")->Get<Fader>();
  Scene().OnEnterFight(0, 1);
  host->pendingEnter(true);
  EXPECT_EQ(curtain.CurrentColor().a, 1);
  EXPECT_EQ(Find("Page/Slot2/Curtain")->Get<Fader>()->CurrentColor().a, 1);
  Run(1.5f);
  EXPECT_GT(curtain.CurrentColor().a, 0);
  EXPECT_LT(curtain.CurrentColor().a, 1);
  Run(1.6f);
  EXPECT_EQ(curtain.CurrentColor().a, 0);
  Slot(0).OnGameOver();
  EXPECT_EQ(Slot(0).Fight()->Hero()->CurState(), CharState::Dead);
}

// With no dungeon host there is nothing to fight: each dungeon lobby tells the player so, and its back button and
// the back key both lead to the lobby.
class DungeonWithoutHostTest : public EngineTest, public testing::WithParamInterface<std::tuple<std::string, bool>> {
 protected:
  DungeonWithoutHostTest() : EngineTest(kGoldSceneFrame) {
    RegisterFrame(engine);
    engine.RegisterScene(std::string(GoldDungeonScene::SceneName), GoldDungeonScene::Build);
    engine.RegisterScene(std::string(BossDungeonScene::SceneName), BossDungeonScene::Build);
    engine.RegisterScene("MainScene", [](SceneObject&) {});
    engine.LoadScene(std::get<0>(GetParam()));
    Run(0.5f);
  }
};

TEST_P(DungeonWithoutHostTest, TheSceneTellsWhyAndLetsThePlayerLeave) {
  const MessageBox* message = MessageBox::Find(MessageBox::Kind::ShortTime);
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->IsShown());
  EXPECT_EQ(message->Text(), Tr("fight/msg/cannot start"));
  // What the screen still shows either works or is hidden.
  std::vector<std::string> dead;
  for (const SceneObject* button : DeadButtons()) dead.push_back(button->Path());
  EXPECT_THAT(dead, testing::IsEmpty());
  SceneLogic* scene = SceneLogic::Current();
  ASSERT_NE(scene, nullptr);
  if (std::get<1>(GetParam())) {
    scene->OnBackBtn();
  } else {
    ButtonControl* back = nullptr;
    engine.SceneRoot().ForEachInChildren<ButtonControl>([&](ButtonControl& button) {
      if (button.Object().Name() == "Back" && !back) back = &button;
    });
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->action);
    back->action();
  }
  Run(2);
  EXPECT_EQ(engine.SceneRoot().Get<GoldDungeonScene>(), nullptr);
  EXPECT_EQ(engine.SceneRoot().Get<BossDungeonScene>(), nullptr);
}

std::string WithoutHostName(const testing::TestParamInfo<DungeonWithoutHostTest::ParamType>& info) {
  std::string name;
  for (const char letter : std::get<0>(info.param)) {
    if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
  }
  return name + (std::get<1>(info.param) ? "BackKey" : "BackButton");
}

INSTANTIATE_TEST_SUITE_P(Scenes, DungeonWithoutHostTest,
                         testing::Combine(testing::Values(std::string(GoldDungeonScene::SceneName),
                                                          std::string(BossDungeonScene::SceneName)),
                                          testing::Bool()),
                         WithoutHostName);

}  // namespace
}  // namespace morvane

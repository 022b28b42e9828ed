#include "dungeon/normal/NormalDungeonScene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "config/ConfigLookups.h"
#include "config/characters/CharacterConfigs.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/lobby/AchievementsConfig.h"
#include "config/lobby/ShopConfigs.h"
#include "dungeon/fight/BossWarningUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightCharControl.h"
#include "dungeon/fight/FightDropItemFluidFx.h"
#include "dungeon/fight/FightMiniMapUI.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/fight/PossessionFluidAnimFx.h"
#include "dungeon/fight/UIFx.h"
#include "dungeon/host/DungeonHost.h"
#include "dungeon/pages/FightSceneTabs.h"
#include "dungeon/pages/FightShopPageUI.h"
#include "dungeon/slot/FightSkillButtonControl.h"
#include "dungeon/slot/SlotMachineScoreUI.h"
#include "dungeon/slot/SlotMissionRewardPopup.h"
#include "dungeon/slot/SlotReels.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/Atlas.h"
#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Painter.h"
#include "engine/gfx/Sprite.h"
#include "engine/host/Device.h"
#include "engine/host/Window.h"
#include "engine/rig/Rig.h"
#include "engine/rig/RigGraphic.h"
#include "engine/rig/RigLibrary.h"
#include "engine/rig/RigPlayer.h"
#include "engine/rig/WorldRig.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/world/CameraView.h"
#include "engine/world/WorldSprite.h"
#include "fight/character/AttackInfo.h"
#include "fight/character/CharLogic.h"
#include "fight/slot/FightDataRunner.h"
#include "fight/stats/FightMonsterCharacterInfo.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/layout/Widgets.h"
#include "frame/resources/GameResources.h"
#include "frame/scene/FrameWiring.h"
#include "frame/time/QORTime.h"
#include "frame/ui/ButtonControl.h"
#include "frame/ui/anim/GroundFirstFade.h"
#include "frame/ui/anim/UiHighlightFx.h"
#include "frame/ui/pages/PagesUI.h"
#include "frame/ui/popups/MessageBox.h"
#include "lobby/services/Notification.h"
#include "lobby/services/PowerSavingModeLogic.h"
#include "tests/drive/Inspect.h"
#include "tests/dungeon/FieldChecks.h"
#include "tests/dungeon/FieldShopChecks.h"
#include "tests/dungeon/FlightChecks.h"
#include "tests/dungeon/SceneStartChecks.h"
#include "tests/dungeon/SlotFightChecks.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HeadlessCanvas.h"
#include "tests/support/fight/IdleCharListener.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr float kSceneFrame = 1.0f / 30;

// Counts the ends of runs that the achievements are told of.
class CountingAchievements final : public IFightAchievements {
 public:
  void OnFightGameOver() override { ++gameOvers; }
  int gameOvers = 0;
};

// A player with one hero, and a server whose reply comes when the test says so.
class TestHost final : public IDungeonHost {
 public:
  TestHost() : player_(ShippedConfig()) { player_.OwnHero(1, 5); }

  std::optional<FightServices> StartNormalDungeon() override {
    if (noServices) return std::nullopt;
    return FightServices{ShippedConfig(), player_, achievements};
  }
  int MainHeroId() const override { return mainHero; }
  void SendNormalDungeonResult(const FightData&, std::function<void(bool)> done) override {
    ++sends;
    pending = std::move(done);
  }
  int TemplarCoins() const override { return coins; }
  int TemplarsMultiplePrice() const override { return 50; }
  void MultiplyTemplarsPoint(int, bool useCoin, std::function<void(bool)> done) override {
    multiplies.push_back(useCoin);
    pendingMultiply = std::move(done);
  }
  void BuyFightShopItem(FightData&, const ShopItemConfig&, std::function<void(bool)> done) override {
    ++purchases;
    done(false);
  }
  void SwitchFightUsingItem(int, bool, std::function<void(bool)> done) override { done(false); }
  void OnExitFightScene() override { ++exits; }

  int purchases = 0;

  bool noServices = false;
  int mainHero = 1;
  int sends = 0;
  int coins = 0;
  std::vector<bool> multiplies;
  std::function<void(bool)> pendingMultiply;
  int exits = 0;
  std::function<void(bool)> pending;
  CountingAchievements achievements;

 private:
  SimulatedPlayer player_;
};

// The motions a fighter plays where it stands on the lane, a hero's skills among them, and the run it walks in with.
constexpr std::array<std::string_view, 8> kStandingMotions{"idle", "attack", "damage", "win",
                                                           "run",  "skill1", "skill2", "skill3"};

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)},
                           {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

// The face of a rig, in its pixels, moment by moment through a motion it plays on the field: the middle of the
// pictures that hang on its head and the bones below it, or that carry a face elsewhere (a trunk's maw), a fifth in
// from each side, since each picture leaves room round its drawing for outlines and swings. Each box covers the face
// from one sampled moment to the next.
std::vector<Rect> HeadPoses(const Rig& rig, std::string_view motion) {
  constexpr float kFaceInset = 0.2f;
  const int head = rig.FindBone("head");
  std::vector<Rect> poses;
  if (head < 0) return poses;
  RigPlayer player;
  player.SetRig(&rig);
  if (!player.Play(motion)) return poses;
  player.crossFadeSeconds = 0;
  Rect last;
  for (float t = 0; t <= player.Track()->Length(); t += 0.05f, player.Advance(0.05f)) {
    Rect box;
    for (const RigSlot& slot : rig.slots) {
      int bone = slot.bone;
      while (bone >= 0 && bone != head) bone = rig.bones[bone].parent;
      if ((bone != head && !slot.face) || !slot.sprite) continue;
      const Rect part = (*player.Bone(rig.bones[slot.bone].name) * slot.offset).Bounds(slot.sprite->AroundPivot());
      box = Union(box, {part.x + kFaceInset * part.width, part.y + kFaceInset * part.height,
                        (1 - 2 * kFaceInset) * part.width, (1 - 2 * kFaceInset) * part.height});
    }
    if (box.IsEmpty()) continue;
    poses.push_back(Union(last, box));
    last = box;
  }
  return poses;
}

// A picture of a rig as it lies in one frame: its rectangle, turned with it.
using Quad = std::array<Vec2, 4>;

// What the whole fighter draws, tail, weapon and feet, frame by frame through a motion, in its pixels: a point in each
// drawn pixel of every picture in sight but the glows laid over it, so that a clear corner of a picture counts for
// nothing. The pictures are rasterised at half their size, and their pixels sampled at least once a unit of `unit`
// (the canvas's unit in the rig's pixels, or finer). Only the pictures whose whole turned rectangle `near` accepts are
// sampled: those that can reach what is looked for.
std::vector<std::vector<Vec2>> DrawnPoints(const Rig& rig, std::string_view motion, float unit,
                                           const std::function<bool(const Quad&)>& near) {
  constexpr uint8_t kDrawn = 128;
  constexpr float kRasterScale = 0.5f;
  // By picture, for the whole run of the tests: each is rasterised once.
  static std::map<std::string, Bitmap, std::less<>> rasters;
  std::vector<std::vector<Vec2>> frames;
  RigPlayer player;
  player.SetRig(&rig);
  if (!player.Play(motion)) return frames;
  player.crossFadeSeconds = 0;
  for (float t = 0; t <= player.Track()->Length(); t += 0.05f, player.Advance(0.05f)) {
    std::vector<Vec2>& points = frames.emplace_back();
    player.ForEachPart([&](const RigSlot& slot, const Sprite& sprite, const Affine& placed, Color color) {
      if (slot.additive || color.a < 0.5f) return;
      const Rect r = sprite.AroundPivot();
      if (!near({placed.Apply(r.Min()), placed.Apply({r.Max().x, r.y}), placed.Apply(r.Max()),
                 placed.Apply({r.x, r.Max().y})})) {
        return;
      }
      auto found = rasters.find(sprite.path);
      if (found == rasters.end()) found = rasters.emplace(sprite.path, Bitmap::FromSprite(sprite, kRasterScale)).first;
      const Bitmap& bitmap = found->second;
      if (bitmap.width <= 0 || bitmap.height <= 0) return;
      const Vec2 step{r.width / static_cast<float>(bitmap.width), r.height / static_cast<float>(bitmap.height)};
      const auto pieces = [&](Vec2 along) {
        const Vec2 drawn = placed.Apply(along) - placed.Apply({0, 0});
        return std::max(1, static_cast<int>(std::ceil(std::hypot(drawn.x, drawn.y) / unit)));
      };
      const int across = pieces({step.x, 0}), down = pieces({0, step.y});
      for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
          if (bitmap.pixels[static_cast<size_t>(y * bitmap.width + x)].a < kDrawn) continue;
          for (int j = 0; j < down; ++j) {
            for (int i = 0; i < across; ++i) {
              points.push_back(placed.Apply(
                  {r.x + (static_cast<float>(x) + (static_cast<float>(i) + 0.5f) / static_cast<float>(across)) * step.x,
                   r.y +
                       (static_cast<float>(y) + (static_cast<float>(j) + 0.5f) / static_cast<float>(down)) * step.y}));
            }
          }
        }
      }
    });
  }
  return frames;
}

// A fighter's face, in its rig's pixels, through one motion it plays standing on the lane.
struct StandingMotion {
  std::string_view name;
  std::vector<Rect> faces;  // moment by moment, as HeadPoses gives them
  Rect face;                // around all of them
};

// Whose rigs a test walks through.
enum class Fighters { kHeroes, kMonsters };

// A shipped fighter's rig at its fighter's size on the field, with its face in every standing motion.
struct ShippedRig {
  std::string who;   // for messages: "hero N", or the monster's name
  std::string path;  // the rig's resource
  const Rig* rig = nullptr;
  const HeroCharacterConfig* hero = nullptr;
  const MonsterCharConfig* monster = nullptr;
  float scale = 0;  // its figure's: the fighters' model scale times its own, as the field gives it
  std::vector<StandingMotion> motions;
  // World units to one of its rig's pixels.
  float UnitsPerPixel() const { return scale / kPixelsPerUnit; }
};

class NormalDungeonSceneTest : public EngineTest {
 protected:
  NormalDungeonSceneTest() : NormalDungeonSceneTest([](TestHost&) {}) {}
  explicit NormalDungeonSceneTest(const std::function<void(TestHost&)>& setUp, bool provideHost = true)
      : EngineTest(kSceneFrame) {
    auto made = std::make_unique<TestHost>();
    host = made.get();
    setUp(*host);
    if (provideHost) {
      engine.Provide<IDungeonHost>(std::move(made));
    } else {
      unprovided_ = std::move(made);
    }
    RegisterFrame(engine);
    // The toasts of the game, which each scene shows while it runs.
    engine.Service<AppServiceFactory>().Provide<Notification>(AppService::Notification);
    engine.RegisterScene(std::string(NormalDungeonScene::SceneName), NormalDungeonScene::Build);
    engine.RegisterScene("Elsewhere", [](SceneObject&) {});
    engine.RegisterScene("MainScene", [](SceneObject&) {});
    engine.LoadScene(NormalDungeonScene::SceneName);
    Run(1);
  }

  NormalDungeonScene& Scene() { return *engine.SceneRoot().Get<NormalDungeonScene>(); }
  FightView& View() { return *engine.SceneRoot().GetInChildren<FightView>(); }
  // The hero's fighter on the field, or null.
  FightCharControl* HeroOnField() { return View().CharacterOf(Scene().Normal()->Hero()->CharId()); }
  // Lets the run go on for `seconds`, then pauses it and lets the numbers it showed fade for `settle` more.
  void RunThenPause(float seconds, float settle = 0) {
    Run(seconds);
    Scene().SetGamePaused(true);
    if (settle > 0) Run(settle);
  }
  // Each shipped hero's rig, or each shipped monster's (one for each monster, skipping those that ship none), and
  // when `worn` is given, that fighter on the field wearing it at its size, a monster turned round to face the hero.
  void ForEachShippedRig(Fighters fighters, WorldRig* worn, const std::function<void(const ShippedRig&)>& visit) {
    RigLibrary& rigs = engine.Service<RigLibrary>();
    const auto walk = [&](std::string who, std::string path, float modelScale, const HeroCharacterConfig* hero,
                          const MonsterCharConfig* monster) {
      ShippedRig shipped;
      shipped.who = std::move(who);
      shipped.path = std::move(path);
      shipped.hero = hero;
      shipped.monster = monster;
      shipped.rig = rigs.FindOptional(shipped.path);
      if (!shipped.rig) return;
      shipped.scale = FightCharControl::kModelScale * (modelScale > 0 ? modelScale : 1);
      for (std::string_view motion : kStandingMotions) {
        StandingMotion& each =
            shipped.motions.emplace_back(StandingMotion{motion, HeadPoses(*shipped.rig, motion), {}});
        for (const Rect& pose : each.faces) each.face = Union(each.face, pose);
      }
      if (worn) {
        worn->Player().SetRig(shipped.rig);
        worn->Object().scale = {shipped.monster ? -shipped.scale : shipped.scale, shipped.scale};
      }
      visit(shipped);
    };
    const ConfigLookups& config = ShippedConfig();
    if (fighters == Fighters::kHeroes) {
      config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
        const std::string path = FormatText("fight/heroes/{0:000}", hero.UniqNumber);
        EXPECT_NE(rigs.FindOptional(path), nullptr) << path;
        walk(FormatText("hero {0}", hero.UniqNumber), path, hero.Stats.ModelScale, &hero, nullptr);
      });
      return;
    }
    for (int i = 0; i < config.MonsterConfigCount(); ++i) {
      const MonsterCharConfig& monster = *config.GetAtMonsterConfig(i);
      walk(monster.Name, FormatText("fight/monsters/{0:000}", monster.ResId), monster.Stats.ModelScale, nullptr,
           &monster);
    }
  }
  bool IsOpen(std::string_view dialog) {
    const SceneObject* found = engine.SceneRoot().Find(std::string("MainCanvas/MainView/") + std::string(dialog));
    return found && found->IsActiveInHierarchy();
  }
  void Tap(std::string_view path) {
    SceneObject* button = engine.SceneRoot().Find(std::string("MainCanvas/MainView/") + std::string(path));
    ASSERT_NE(button, nullptr) << path;
    button->Get<ButtonControl>()->action();
  }

  TestHost* host = nullptr;

 private:
  std::unique_ptr<TestHost> unprovided_;
};

TEST_F(NormalDungeonSceneTest, LeavingByTheExitPopupSendsTheResultOnceAndTheRunNeverResumes) {
  Run(6);
  ASSERT_NE(Scene().Fight(), nullptr);
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  EXPECT_TRUE(IsOpen("ExitPopupDialog"));
  EXPECT_TRUE(Scene().Fight()->IsGamePaused());
  ASSERT_NO_FATAL_FAILURE(Tap("ExitPopupDialog/Window/Buttons/Leave"));
  EXPECT_EQ(host->sends, 1);
  EXPECT_TRUE(IsOpen("GameResultDialog"));

  // Before the reply the back key neither resumes the run nor offers the popup again, and the exit waits.
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  Run(3);
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  EXPECT_FALSE(IsOpen("ExitPopupDialog"));
  EXPECT_TRUE(Scene().Fight()->IsGamePaused());
  ASSERT_NO_FATAL_FAILURE(Tap("GameResultDialog/Window/Exit"));
  EXPECT_EQ(host->exits, 0);
  EXPECT_EQ(host->sends, 1);
  // The dialog goes at once, and the back key still neither resumes the run nor sends it again.
  Run(0.4f);
  EXPECT_FALSE(IsOpen("GameResultDialog"));
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  EXPECT_FALSE(IsOpen("ExitPopupDialog"));
  EXPECT_TRUE(Scene().Fight()->IsGamePaused());
  Scene().OnShowGameResultPopDialog();
  EXPECT_EQ(host->sends, 1);

  host->pending(true);
  host->pending(true);  // A second reply changes nothing.
  EXPECT_EQ(host->exits, 1);
  ASSERT_NO_FATAL_FAILURE(Tap("GameResultDialog/Window/Exit"));
  EXPECT_EQ(host->exits, 1);
  EXPECT_EQ(host->sends, 1);
}

// A scene whose fight cannot start tells the player so until they leave, by the back key or by the button that the
// screen shows them, with or without a host to close the run.
enum class StartFault { NoServices, NoHero, NoHost };
enum class WayOut { BackKey, LeaveButton };

class NormalDungeonStartFailureTest : public NormalDungeonSceneTest,
                                      public testing::WithParamInterface<std::tuple<StartFault, WayOut>> {
 protected:
  NormalDungeonStartFailureTest()
      : NormalDungeonSceneTest(
            [](TestHost& host) {
              if (Fault() == StartFault::NoServices) host.noServices = true;
              if (Fault() == StartFault::NoHero) host.mainHero = 99;  // No such hero.
            },
            Fault() != StartFault::NoHost) {}
  static StartFault Fault() { return std::get<0>(GetParam()); }
};

TEST_P(NormalDungeonStartFailureTest, TheSceneTellsWhyAndStillLetsThePlayerLeave) {
  Run(0.5f);
  const MessageBox* message = MessageBox::Find(MessageBox::Kind::ShortTime);
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->IsShown());
  EXPECT_EQ(message->Text(), Tr("fight/msg/cannot start"));
  Run(3);
  EXPECT_TRUE(message->IsShown()) << "the player is still told why";
  if (std::get<1>(GetParam()) == WayOut::BackKey) {
    static_cast<SceneLogic&>(Scene()).OnBackBtn();
  } else {
    // A player without a back key has only what the screen shows: the way out must be there to see and to touch.
    const std::vector<SceneObject*> found = FindVisible("Unstarted/Leave");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(DrawnOver(*found[0]), "");
    EXPECT_EQ(TapObstacle(*found[0]), "");
    // And nothing hidden under the dark screen answers a tap meant for it.
    int hidden = 0;
    engine.SceneRoot().ForEachInChildren<UiRect>([&hidden](UiRect& rect) {
      const std::string& name = rect.Object().Name();
      if (name != "Pause" && name != "PowerSaving" && name != "ShopTab" && name != "InventoryTab") return;
      ++hidden;
      EXPECT_NE(TapObstacle(rect.Object()), "") << name;
    });
    EXPECT_GE(hidden, 4);
    found[0]->Get<ButtonControl>()->action();
  }
  EXPECT_FALSE(IsOpen("ExitPopupDialog"));
  Run(2);
  if (Fault() == StartFault::NoHost) {
    EXPECT_EQ(engine.SceneRoot().Get<NormalDungeonScene>(), nullptr) << "back in the lobby";
  } else {
    EXPECT_EQ(host->exits, 1);
  }
  EXPECT_EQ(host->sends, 0) << "no result of a fight that never ran";
}

std::string StartFailureName(const testing::TestParamInfo<NormalDungeonStartFailureTest::ParamType>& info) {
  static constexpr std::array<const char*, 3> kFaults{"NoServices", "NoHero", "NoHost"};
  static constexpr std::array<const char*, 2> kWays{"BackKey", "LeaveButton"};
  return std::string(kFaults[static_cast<size_t>(std::get<0>(info.param))]) +
         kWays[static_cast<size_t>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Causes, NormalDungeonStartFailureTest,
                         testing::Combine(testing::Values(StartFault::NoServices, StartFault::NoHero,
                                                          StartFault::NoHost),
                                          testing::Values(WayOut::BackKey, WayOut::LeaveButton)),
                         StartFailureName);

TEST_F(NormalDungeonSceneTest, TheResultFadesInAndCountsTheKillsUpBeforeShowingTheRest) {
  Run(20);
  Scene().OnShowGameResultPopDialog();
  const SceneObject& dialog = *engine.SceneRoot().Find("MainCanvas/MainView/GameResultDialog");
  const auto text = [&](std::string_view line) {
    return dialog.Find(std::string("Window/") + std::string(line) + "/Value")->Get<Label>()->Text();
  };
  const auto alpha = [&] { return dialog.Get<GroundFirstFade>()->Alpha(); };
  const auto window = [&] { return dialog.Find("Window")->GetOrAdd<CanvasGroup>().Alpha(); };
  const int64_t kills = Scene().Fight()->CurrentFightData().NumMonstersKilled;
  ASSERT_GT(kills, 0);
  // The blurred shade covers the fight before the window's words come up over it: the two are never seen through
  // each other.
  for (float t = 0; t < 0.2f; t += kSceneFrame) {
    Run(kSceneFrame);
    if (window() > 0) {
      EXPECT_EQ(dialog.Get<CanvasGroup>()->Alpha(), 1) << t;
    }
  }
  EXPECT_GT(alpha(), 0.1f);
  EXPECT_LT(alpha(), 0.9f);
  EXPECT_EQ(text("Kills"), "0000");
  Run(0.3f);
  EXPECT_FLOAT_EQ(alpha(), 1);
  EXPECT_FLOAT_EQ(window(), 1);
  EXPECT_EQ(text("Medals"), "0000");
  Run(1.5f);
  EXPECT_EQ(text("Kills"), FormatText("{0:0000}", kills));
  EXPECT_NE(text("Medals"), "0000");
}

TEST_F(NormalDungeonSceneTest, DamageNumbersComeFromAPoolAndGoBackToIt) {
  RunThenPause(6, 2);
  FightView& view = View();
  const FightCharControl* hero = HeroOnField();
  ASSERT_NE(hero, nullptr);
  const auto shown = [&] {
    std::set<const Label*> found;
    engine.SceneRoot().ForEachInChildren<Label>([&](const Label& label) {
      if (label.Object().Name() == "Hurt" && label.Object().IsActive()) found.insert(&label);
    });
    return found;
  };
  for (int i = 0; i < 3; ++i) view.ShowDamage(*hero, 10 + i, false);
  const std::set<const Label*> first = shown();
  EXPECT_EQ(first.size(), 3u);
  Run(2);
  EXPECT_TRUE(shown().empty());
  for (int i = 0; i < 3; ++i) view.ShowDamage(*hero, 20 + i, false);
  EXPECT_EQ(shown(), first);
}

// The damage, heal and dodge numbers on the field that are still clear enough to read.
std::vector<Rect> ReadableNumbers(SceneObject& root) {
  std::vector<Rect> readable;
  root.ForEachInChildren<Label>([&](const Label& label) {
    const SceneObject& object = label.Object();
    const CanvasGroup* group = object.Get<CanvasGroup>();
    const std::string& name = object.Name();
    const bool number =
        name == "Hurt" || name == "HurtCritical" || name == "Number" || name == "Damage" || name == "DamageCritical";
    if (number && object.IsActiveInHierarchy() && group && group->Alpha() > 0.3f) {
      readable.push_back(object.Get<UiRect>()->CanvasBounds());
    }
  });
  return readable;
}

// How many pairs of them overlap by more than a tenth of one of them.
int Overlapping(const std::vector<Rect>& readable) {
  int overlaps = 0;
  for (size_t i = 0; i < readable.size(); ++i) {
    for (size_t j = i + 1; j < readable.size(); ++j) {
      const Rect both = readable[i].Intersect(readable[j]);
      overlaps += !both.IsEmpty() && both.width * both.height > 0.1f * readable[j].width * readable[j].height;
    }
  }
  return overlaps;
}

// Blow after blow on one fighter, some of them critical: the numbers that can still be read stand apart, and clear of
// the fighter's own level and bar.
TEST_F(NormalDungeonSceneTest, NumbersOnOneFighterStandApartAndClearOfItsLevelAndBar) {
  RunThenPause(6, 2);
  FightView& view = View();
  const FightCharControl* hero = HeroOnField();
  ASSERT_NE(hero, nullptr);
  int overlaps = 0, overBar = 0, bars = 0;
  size_t most = 0;
  for (int frame = 0; frame < 90; ++frame) {
    if (frame % 3 == 0) view.ShowDamage(*hero, 1000 + frame, frame % 9 == 0);
    engine.Step(kSceneFrame);
    const Rect bar = hero->Status()->BarBounds();
    bars += !bar.IsEmpty();
    const std::vector<Rect> readable = ReadableNumbers(engine.SceneRoot());
    most = std::max(most, readable.size());
    for (const Rect& number : readable) overBar += !number.Intersect(bar).IsEmpty();
    overlaps += Overlapping(readable);
  }
  EXPECT_GE(most, 3u);
  EXPECT_EQ(overlaps, 0);
  EXPECT_GT(bars, 0);
  EXPECT_EQ(overBar, 0) << "a number lay over the fighter's own level or bar";
}

// Through a real fight, with extra blows on every fighter on the field, those falling too: no number that can still
// be read lies over another, whoever it belongs to, nor leaves the field.
TEST_F(NormalDungeonSceneTest, NumbersOfAllFightersStandApartAndInsideTheField) {
  Run(6);
  FightView& view = View();
  const Rect field = engine.SceneRoot().Find("MainCanvas/MainView/Page/Field")->Get<UiRect>()->CanvasBounds();
  int overlaps = 0, outside = 0;
  size_t most = 0;
  for (int frame = 0; frame < 600; ++frame) {
    if (frame % 4 == 0) {
      engine.SceneRoot().ForEachInChildren<FightCharControl>([&](FightCharControl& fighter) {
        if (fighter.Object().IsActiveInHierarchy()) view.ShowDamage(fighter, 100 + frame, frame % 12 == 0);
      });
    }
    engine.Step(kSceneFrame);
    const std::vector<Rect> readable = ReadableNumbers(engine.SceneRoot());
    most = std::max(most, readable.size());
    for (const Rect& number : readable) {
      outside += number.x < field.x - 0.5f || number.Max().x > field.Max().x + 0.5f || number.y < field.y - 0.5f ||
                 number.Max().y > field.Max().y + 0.5f;
    }
    overlaps += Overlapping(readable);
  }
  EXPECT_GE(most, 4u);
  EXPECT_EQ(overlaps, 0);
  EXPECT_EQ(outside, 0);
}

// A fighter as tall as the field: its level and bar stay whole, below the counters and clear of the column of the
// stage, the map and the page buttons.
TEST_F(NormalDungeonSceneTest, ATallFightersLevelAndBarStayBelowTheCountersAndButtons) {
  RunThenPause(6);
  FightCharControl& hero = *HeroOnField();
  hero.Object().Find("Character")->scale = {5, 5};
  Run(3 * kSceneFrame);
  SceneObject& field = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field");
  const Rect counters = field.Find("Hud/Top")->Get<UiRect>()->CanvasBounds();
  const Rect side = field.Find("Hud/Side")->Get<UiRect>()->CanvasBounds();
  const Rect whole = field.Get<UiRect>()->CanvasBounds();
  int statuses = 0;
  field.Find("FieldUI/Statuses")->ForEachInChildren<UiRect>([&](const UiRect& rect) {
    if (rect.Object().Name() != "Status" || !rect.Object().IsActiveInHierarchy()) return;
    ++statuses;
    // What shows of it: the row of skill marks above is empty.
    const Rect status = rect.Object().Find("Bar")->Get<UiRect>()->CanvasBounds();
    EXPECT_GE(status.y, counters.Max().y - 0.5f);
    EXPECT_TRUE(status.Intersect(side).IsEmpty());
    EXPECT_LE(status.Max().y, whole.Max().y);
    EXPECT_GE(status.x, whole.x - 0.5f);
    EXPECT_LE(status.Max().x, whole.Max().x + 0.5f);
  });
  EXPECT_GT(statuses, 0);
}

// The fight screen in windows of each shape.
class FightHudTest : public NormalDungeonSceneTest, public testing::WithParamInterface<Vec2> {};

// Whether a turned rectangle and an upright one share more than a hair: no axis of either separates them.
bool QuadMeetsRect(const Quad& quad, const Rect& rect) {
  constexpr float kHair = 0.5f;
  const Quad corners{rect.Min(), Vec2{rect.Max().x, rect.y}, rect.Max(), Vec2{rect.x, rect.Max().y}};
  const auto separates = [&](Vec2 axis) {
    const auto span = [axis](const Quad& q) {
      float low = q[0].x * axis.x + q[0].y * axis.y, high = low;
      for (const Vec2& p : q) {
        low = std::min(low, p.x * axis.x + p.y * axis.y);
        high = std::max(high, p.x * axis.x + p.y * axis.y);
      }
      return std::pair{low, high};
    };
    const float length = std::hypot(axis.x, axis.y);
    if (length <= 0) return false;
    const auto [a0, a1] = span(quad);
    const auto [b0, b1] = span(corners);
    return std::min(a1, b1) - std::max(a0, b0) <= kHair * length;
  };
  const Vec2 u = quad[1] - quad[0], v = quad[3] - quad[0];
  return !separates({1, 0}) && !separates({0, 1}) && !separates({-u.y, u.x}) && !separates({-v.y, v.x});
}

// A box in a monster's rig pixels, the monster turned to face the hero with its feet at `feet` and `s` world units to
// a pixel, on the canvas.
Rect TurnedBoxOnCanvas(const FightView& view, Vec2 feet, float s, const Rect& box) {
  const Vec2 a = view.WorldToCanvas({feet.x - s * box.x, feet.y - s * box.y});
  const Vec2 b = view.WorldToCanvas({feet.x - s * box.Max().x, feet.y - s * box.Max().y});
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// A box in a rig's pixels, drawn by `rig` where it stands on the field, on the canvas.
Rect ArtOnCanvas(const FightView& view, const SceneObject& rig, const Rect& art) {
  const Rect world = (rig.WorldTransform() * kArtToUnits).Bounds(art);
  const Vec2 a = view.WorldToCanvas(world.Min()), b = view.WorldToCanvas(world.Max());
  return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

// Every shipped rig at its fighter's size, in each motion it plays on the lane: blows that land on it while the field's
// top leaves their stack no room, so that the numbers come down past its level and bar, never lie on its face.
TEST_F(NormalDungeonSceneTest, NumbersKeepOffTheFaceOfEveryShippedRig) {
  RunThenPause(6, 2);
  FightView& view = View();
  FightCharControl& fighter = *HeroOnField();
  SceneObject& character = *fighter.Object().Find("Character");
  WorldRig& graphic = *character.Get<WorldRig>();
  // The face as the test sees it, on the canvas: the middle of each picture hanging on the head or carrying a face.
  const auto face = [&](const Rig& rig) {
    constexpr float kFaceInset = 0.2f;
    const int head = rig.FindBone("head");
    Rect box;
    graphic.Player().ForEachPart([&](const RigSlot& slot, const Sprite& sprite, const Affine& placed, Color) {
      int bone = slot.bone;
      while (bone >= 0 && bone != head) bone = rig.bones[bone].parent;
      if ((bone != head || head < 0) && !slot.face) return;
      const Rect part = placed.Bounds(sprite.AroundPivot());
      const Rect middle{part.x + kFaceInset * part.width, part.y + kFaceInset * part.height,
                        (1 - 2 * kFaceInset) * part.width, (1 - 2 * kFaceInset) * part.height};
      const Rect world = (character.WorldTransform() * kArtToUnits).Bounds(middle);
      const Vec2 a = view.WorldToCanvas(world.Min()), b = view.WorldToCanvas(world.Max());
      const Rect canvas =
          Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
      box = box.IsEmpty()
                ? canvas
                : Rect::FromCorners({std::min(box.x, canvas.x), std::min(box.y, canvas.y)},
                                    {std::max(box.Max().x, canvas.Max().x), std::max(box.Max().y, canvas.Max().y)});
    });
    return box;
  };
  int sampled = 0, monsters = 0;
  // Every rig on the hero's own fighter, facing right, for it stands under the column.
  const auto sample = [&](const ShippedRig& shipped) {
    const Rig* rig = shipped.rig;
    const std::string& who = shipped.who;
    monsters += shipped.monster != nullptr;
    character.scale = Vec2{1, 1} * shipped.scale;
    graphic.Player().SetRig(rig);
    // Its top just below the field's: the numbers find no room above it.
    character.position = {};
    const float top = (character.WorldTransform() * kArtToUnits).Apply({0, graphic.Player().RestBounds().y}).y;
    const Camera& camera = view.FieldCamera();
    character.position.y = camera.Object().WorldPosition().y + camera.HalfHeight() - 0.2f - top;
    for (std::string_view motion : kStandingMotions) {
      if (!graphic.Player().Play(motion)) continue;
      graphic.Player().crossFadeSeconds = 0;
      graphic.Player().timeScale = 1;
      for (const float share : {0.0f, 0.5f}) {
        graphic.Player().Advance(share * graphic.Player().Track()->Length());
        graphic.Player().timeScale = 0;
        for (int blow = 0; blow < 4; ++blow) view.ShowDamage(fighter, 100 + blow, blow % 2 == 0);
        Run(kSceneFrame);
        const Rect onFace = face(*rig);
        if (onFace.IsEmpty()) continue;
        ++sampled;
        for (const Rect& number : ReadableNumbers(engine.SceneRoot())) {
          const Rect both = number.Intersect(onFace);
          EXPECT_TRUE(both.IsEmpty()) << "a number on the face of " << who << " in its " << motion;
        }
        Run(2);
        graphic.Player().timeScale = 1;
      }
    }
  };
  ForEachShippedRig(Fighters::kHeroes, nullptr, sample);
  ForEachShippedRig(Fighters::kMonsters, nullptr, sample);
  character.position = {};
  EXPECT_EQ(monsters, ShippedConfig().MonsterConfigCount()) << "a monster ships no rig";
  EXPECT_GT(sampled, 50);
}

// The fight's counters, buttons, map and a reward's rain keep clear of every fighter's head: the hero's at its place,
// and every monster's, the tallest bosses' too, wherever it stands from the hero's reach to the field's right edge.

TEST_P(FightHudTest, NoButtonNorTheMapHidesAFightersHead) {
  UiSystem::Current().SetScreenSize(GetParam());
  Run(6);
  Scene().SetGamePaused(true);
  Run(kSceneFrame);
  const FightView& view = *engine.SceneRoot().GetInChildren<FightView>();
  const FightCharControl& hero = *view.CharacterOf(Scene().Normal()->Hero()->CharId());
  const Vec2 feet = hero.Object().WorldPosition();
  SceneObject& hud = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud");
  const std::set<std::string> kCovers{"Gold",    "Jewel",       "Medal",   "PowerSaving",  "Pause",   "Stage",
                                      "MiniMap", "Achievement", "ShopTab", "InventoryTab", "GuideTab"};
  std::vector<std::pair<std::string, Rect>> covers;
  hud.ForEachInChildren<UiRect>([&](const UiRect& rect) {
    if (kCovers.contains(rect.Object().Name())) covers.emplace_back(rect.Object().Name(), rect.CanvasBounds());
  });
  ASSERT_EQ(covers.size(), kCovers.size());
  // A mission's reward rains in its own area, clear of the heads too.
  SceneObject& reward = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/MissionReward");
  reward.SetActive(true);
  Run(kSceneFrame);
  covers.emplace_back("Rain", reward.Find("Rain")->Ui()->CanvasBounds());
  reward.SetActive(false);
  // On the canvas, a head at `x` on the lane, turned round for a monster.
  const auto headOnCanvas = [&](const Rect& box, float x, const ShippedRig& shipped) {
    const float s = shipped.UnitsPerPixel();
    const bool turned = shipped.monster != nullptr;
    const auto at = [&](Vec2 p) { return view.WorldToCanvas({x + (turned ? -s : s) * p.x, feet.y - s * p.y}); };
    const Vec2 a = at(box.Min()), b = at(box.Max());
    return Rect::FromCorners({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
  };
  const auto expectClear = [&](const Rect& head, const std::string& who) {
    for (const auto& [name, cover] : covers) {
      const Rect both = head.Intersect(cover);
      EXPECT_TRUE(both.IsEmpty()) << who << " behind " << name << " by " << both.height;
    }
  };
  const float viewRight = view.FieldCamera().Object().WorldPosition().x + view.FieldCamera().HalfWidth();
  std::vector<ShippedRig> monsters;
  ForEachShippedRig(Fighters::kMonsters, nullptr,
                    [&monsters](const ShippedRig& shipped) { monsters.push_back(shipped); });
  int sampled = 0;
  ForEachShippedRig(Fighters::kHeroes, nullptr, [&](const ShippedRig& hero) {
    for (const StandingMotion& motion : hero.motions) {
      expectClear(headOnCanvas(motion.face, feet.x, hero), FormatText("{0} in its {1}", hero.who, motion.name));
    }
    for (const ShippedRig& monster : monsters) {
      for (const StandingMotion& motion : monster.motions) {
        if (motion.face.IsEmpty()) continue;
        for (float x = feet.x + hero.hero->Stats.AttackDistance; x < viewRight; x += 0.25f, ++sampled) {
          expectClear(headOnCanvas(motion.face, x, monster),
                      FormatText("{0} in its {1} at {2} from {3}", monster.who, motion.name, x - feet.x, hero.who));
        }
      }
    }
  });
  EXPECT_GT(sampled, 100);
}

// A mission's reward rains on a field where the hero fights and monsters walk in: no coin, falling or turning, ever
// covers the face of a fighter standing, the hero's visor least of all, and every coin falls the whole way down,
// none going out before the rain's bottom. Its box, once in, leaves the whole rain in sight beside it.
TEST_P(FightHudTest, ARewardsRainKeepsOffTheFightersFaces) {
  UiSystem::Current().SetScreenSize(GetParam());
  Run(6);
  SceneObject& rain = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/MissionReward");
  const UiRect& area = *rain.Find("Rain")->Ui();
  constexpr int kCount = 150;
  rain.Get<SlotMissionRewardPopup>()->StartRain(PossessionType::HeroMedal, kCount, [] {});
  FightView& view = View();
  int coins = 0, onFace = 0, cutShort = 0, fell = 0;
  float lowestFace = 0;
  Rect boxIn;
  std::string first;
  // Each coin's place in the rain the frame before, while it falls.
  std::map<const SceneObject*, float> falling;
  for (float t = 0; t < 5; t += kSceneFrame) {
    Run(kSceneFrame);
    if (boxIn.IsEmpty() && t > SlotMissionRewardPopup::kSlideInSeconds) boxIn = rain.Find("Info")->Ui()->CanvasBounds();
    std::vector<const FightCharControl*> fighters;
    view.Object().ForEachInChildren<FightCharControl>([&](FightCharControl& fighter) {
      if (fighter.Object().IsActiveInHierarchy() && !fighter.IsFallen()) fighters.push_back(&fighter);
    });
    for (const FightCharControl* fighter : fighters)
      lowestFace = std::max(lowestFace, view.HeadBounds(*fighter).Max().y);
    std::map<const SceneObject*, float> now;
    rain.ForEachInChildren<Image>([&](const Image& image) {
      if (image.Object().Name() != "Coin" || !image.Object().IsActiveInHierarchy()) return;
      now[&image.Object()] = image.Object().position.y;
      const Rect coin = image.Ui().CanvasBounds();
      ++coins;
      for (const FightCharControl* fighter : fighters) {
        if (coin.Intersect(view.HeadBounds(*fighter)).IsEmpty()) continue;
        if (onFace++ == 0) first = FormatText("{0} at {1:F1}s", fighter->Object().Name(), t);
      }
    });
    for (const auto& [coin, y] : falling) {
      const auto still = now.find(coin);
      // Gone, or gone and made again at the top within the frame.
      if (still != now.end() && still->second >= y) continue;
      ++fell;
      if (y + SlotMissionRewardPopup::kCoinSpeed * kSceneFrame <= area.Size().y) ++cutShort;
    }
    falling = std::move(now);
  }
  ASSERT_FALSE(boxIn.IsEmpty());
  const Rect behind = boxIn.Intersect(area.CanvasBounds());
  EXPECT_TRUE(behind.IsEmpty()) << "the box hides " << behind.width << "x" << behind.height << " of the rain's "
                                << area.Size().x << "x" << area.Size().y;
  EXPECT_EQ(fell, kCount);
  EXPECT_EQ(cutShort, 0) << "of " << fell << " coins went out above the rain's bottom";
  EXPECT_GT(coins, kCount * 2);
  EXPECT_EQ(onFace, 0) << "of " << coins << " coin frames; the first over " << first << "; the lowest face ends at "
                       << lowestFace << ", the rain starts at " << area.CanvasBounds().y;
}

// Kill after kill, the gold, jewels and medals that fly up to their counters and the drops that jump to the satchel
// never cover the face of a fighter standing, show in every frame of their flight, and end when their time runs out,
// on the edge of their counter's pill by its icon.
TEST_P(FightHudTest, GainsFlyingToTheirCountersKeepOffTheFightersFaces) {
  UiSystem::Current().SetScreenSize(GetParam());
  FightView& view = View();
  int icons = 0, onFace = 0, landing = 0;
  std::string first;
  SceneObject& field = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field");
  const std::array<const FluidFx*, 2> layers{field.Find("FlyLayer")->Get<PossessionFluidAnimFx>(),
                                             field.Find("DropLayer")->Get<FightDropItemFluidFx>()};
  std::array<FlightWatch, 2> watches;
  constexpr float kLandingSlack = 8;
  // Where its flight ends: by the icon, on the edge of the pill that faces the field.
  const auto meets = [](const Rect& icon, const Rect& at, const Rect& pill) {
    return at.Center().x > icon.x && at.Center().x < icon.Max().x &&
           (std::abs(at.Max().y - pill.y) < kLandingSlack || std::abs(at.y - pill.Max().y) < kLandingSlack);
  };
  for (float t = 0; t < 60; t += kSceneFrame) {
    Run(kSceneFrame);
    std::vector<const FightCharControl*> fighters;
    view.Object().ForEachInChildren<FightCharControl>([&](FightCharControl& fighter) {
      if (fighter.Object().IsActiveInHierarchy() && !fighter.IsFallen()) fighters.push_back(&fighter);
    });
    for (size_t i = 0; i < layers.size(); ++i) {
      watches[i].Look(
          *layers[i], kSceneFrame,
          [&meets](const Rect& at, const Rect& icon, const Rect& pill) { return meets(icon, at, pill); },
          FormatText("at {0:F1}s", t));
      for (const FluidFx::Entry& entry : layers[i]->Entries()) {
        const Image* image = entry.image.Get();
        if (!image || !image->Object().IsActiveInHierarchy() || image->GetColor().a <= 0) continue;
        const Rect icon = image->Ui().CanvasBounds();
        ++icons;
        // Over the spot where it lands, below its counter's pill by the icon, it comes down in front of a face that
        // stands there, counted apart.
        const UiRect& target = *entry.lands.Get();
        const float half = icon.width / 2, reach = half + FluidFx::kFaceGap;
        const Rect spot{target.CanvasCenter().x - reach,
                        target.Object().Parent()->Ui()->CanvasBounds().Max().y + half - reach, 2 * reach, 2 * reach};
        for (const FightCharControl* fighter : fighters) {
          const Rect face = view.HeadBounds(*fighter);
          if (icon.Intersect(face).IsEmpty()) continue;
          if (std::abs(icon.Center().x - spot.Center().x) < reach && !spot.Intersect(face).IsEmpty()) {
            ++landing;
            continue;
          }
          if (onFace++ == 0) first = FormatText("{0} by {1} at {2:F1}s", fighter->Object().Name(), i, t);
        }
      }
    }
  }
  EXPECT_GT(icons, 100);
  EXPECT_EQ(onFace, 0) << "of " << icons << " icon frames; the first over " << first;
  EXPECT_LT(landing, icons / 50) << "of " << icons << " icon frames";
  for (const FlightWatch& watch : watches) {
    EXPECT_GT(watch.flights, 3);
    EXPECT_EQ(watch.unseen, 0) << "of " << watch.frames << " icon frames; the first " << watch.firstUnseen;
    EXPECT_EQ(watch.held, 0) << "of " << watch.frames << " icon frames; the first " << watch.firstHeld;
    EXPECT_EQ(watch.cutShort, 0) << "of " << watch.flights << " icons; the first " << watch.firstCutShort;
    EXPECT_EQ(watch.missed, 0) << "of " << watch.flights << " icons; the first " << watch.firstMissed;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, FightHudTest,
                         testing::Values(Vec2{720, 1280}, Vec2{540, 1200}, Vec2{720, 1600}, Vec2{1280, 960}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           return FormatText("W{0}x{1}", static_cast<int>(info.param.x),
                                             static_cast<int>(info.param.y));
                         });

// On a phone with a battery, the best run's largest goal still fits its pill under its caption, and the battery, the
// goal and the counters keep apart.
TEST_P(FightHudTest, TheLargestGoalFitsBesideTheBattery) {
  UiSystem::Current().SetScreenSize(GetParam());
  engine.Service<Device>().SetBattery({.level = 0.5f, .state = BatteryState::Charging});
  SceneObject& hud = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud");
  // Wherever the screen puts it: the first object of that name below the counters' layer.
  const auto named = [&hud](std::string_view name, SceneObject* within = nullptr) {
    SceneObject* found = nullptr;
    (within ? *within : hud).ForEachInChildren<UiRect>([&](UiRect& rect) {
      if (!found && rect.Object().Name() == name) found = &rect.Object();
    });
    EXPECT_NE(found, nullptr) << name;
    return found;
  };
  hud.GetInChildren<ScreenTopExpandAreaUI>()->ShowBattery();
  SceneObject* const goal = named("Achievement");
  ASSERT_NE(goal, nullptr);
  named("Point", goal)->Get<Label>()->SetText("500");
  named("Reward", goal)->Get<Label>()->SetText("70");
  Run(0.1f);
  int texts = 0;
  hud.ForEachInChildren<Label>([&](Label& text) {
    if (!text.Object().IsActiveInHierarchy()) return;
    ++texts;
    EXPECT_FALSE(text.Layout().Overflows()) << text.Object().Path() << " \"" << text.Text() << "\"";
  });
  EXPECT_GT(texts, 3);
  const Rect battery = named("Battery")->Get<UiRect>()->CanvasBounds();
  EXPECT_TRUE(battery.Intersect(goal->Get<UiRect>()->CanvasBounds()).IsEmpty());
  for (std::string_view counter : {"Gold", "Jewel", "Medal", "PowerSaving", "Pause"}) {
    EXPECT_TRUE(battery.Intersect(named(counter)->Get<UiRect>()->CanvasBounds()).IsEmpty()) << counter;
  }
  engine.Service<Device>().SetBattery({});
}

// The battery reads as the phone's and not as a fighter's health: its level fills a battery's case, in a plain light
// colour unlike the green and red of the fighters' bars, with the charge sign beside it.
TEST_P(FightHudTest, TheBatteryReadsAsThePhonesBattery) {
  constexpr float kMostSaturation = 0.3f;
  UiSystem::Current().SetScreenSize(GetParam());
  engine.Service<Device>().SetBattery({.level = 0.5f, .state = BatteryState::Charging});
  SceneObject& hud = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud");
  hud.GetInChildren<ScreenTopExpandAreaUI>()->ShowBattery();
  Run(0.1f);
  SceneObject* const battery = hud.Find("Side/GoalRow/Battery");
  ASSERT_NE(battery, nullptr);
  SceneObject* const level = battery->Find("Case/Level");
  SceneObject* const casing = battery->Find("Case");
  ASSERT_NE(level, nullptr);
  ASSERT_NE(casing->Get<Image>(), nullptr);
  const Rect inside = level->Get<UiRect>()->CanvasBounds();
  const Rect around = casing->Get<UiRect>()->CanvasBounds();
  EXPECT_TRUE(inside.x > around.x && inside.y > around.y && inside.Max().x < around.Max().x &&
              inside.Max().y < around.Max().y);
  const Color fill = level->Get<Image>()->GetColor();
  const float high = std::max({fill.r, fill.g, fill.b}), low = std::min({fill.r, fill.g, fill.b});
  EXPECT_LE(high > 0 ? (high - low) / high : 0, kMostSaturation) << fill.r << " " << fill.g << " " << fill.b;
  SceneObject* const charge = battery->Find("Charge");
  ASSERT_NE(charge, nullptr);
  EXPECT_TRUE(charge->Get<Image>()->IsEnabled());
  EXPECT_TRUE(charge->Get<UiRect>()->CanvasBounds().Intersect(around).IsEmpty());
  engine.Service<Device>().SetBattery({});
}

// Whichever hero fights, its level and bar keep a clear gap below the column's goal pill, and every shown mark of a
// skill keeps off the column.
TEST_P(FightHudTest, TheHerosLevelAndBarKeepClearOfTheGoal) {
  constexpr float kClear = FightView::kCoverGap - 0.5f;
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  FightCharControl& hero = *HeroOnField();
  SceneObject& hud = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud");
  const Rect goal = hud.Find("Side/GoalRow")->Get<UiRect>()->CanvasBounds();
  WorldRig& worn = *hero.Object().Find("Character")->Get<WorldRig>();
  int heroes = 0;
  ShippedConfig().ForEachHeroChar([&](const HeroCharacterConfig& each) {
    ++heroes;
    ASSERT_TRUE(worn.Load(FormatText("fight/heroes/{0:000}", each.UniqNumber)));
    Run(kSceneFrame);
    const Rect bar = hero.Status()->BarBounds();
    ASSERT_FALSE(bar.IsEmpty());
    const Rect grown{bar.x - kClear, bar.y - kClear, bar.width + 2 * kClear, bar.height + 2 * kClear};
    EXPECT_TRUE(grown.Intersect(goal).IsEmpty())
        << "hero " << each.UniqNumber << ": bar at " << bar.y << ", goal down to " << goal.Max().y;
  });
  EXPECT_GT(heroes, 1);
}

// The boss warning, while it shows, covers no part of the fighters on the field in any motion, whichever hero fights,
// nor their levels and bars, and keeps clear of the counters and the column.
TEST_P(FightHudTest, TheBossWarningCoversNoFighter) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  SceneObject& field = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field");
  SceneObject& banner = *engine.SceneRoot().Find("MainCanvas/MainView/BossWarning");
  banner.Get<BossWarningUI>()->OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  Run(BossWarningUI::kFadeSeconds + kSceneFrame);
  const Rect warning = banner.Get<UiRect>()->CanvasBounds();
  ASSERT_FALSE(warning.IsEmpty());
  // It hangs down to the slot damage pill's foot.
  const SceneObject& pill = *field.Parent()->Find("Controls/Right/ScoreSlot");
  EXPECT_NEAR(warning.Max().y, pill.Get<UiRect>()->CanvasBounds().Max().y, 0.5f);
  // It reads as a warning at a glance: bold stripes above and below its words, which fit.
  constexpr float kBoldStripe = 12;
  for (std::string_view band : {"Top", "Bottom"}) {
    EXPECT_GE(banner.Find(band)->Get<UiRect>()->CanvasBounds().height, kBoldStripe) << band;
  }
  banner.ForEachInChildren<Label>([](Label& text) { EXPECT_FALSE(text.Layout().Overflows()) << text.Text(); });
  // Its headline as large as a banner's word, and its second line whole within the strip's rims, with room below for
  // its descenders.
  constexpr float kHeadline = 48, kRim = 8, kDescenders = 3;
  EXPECT_GE(banner.Find("Strip/Title")->Get<Label>()->Layout().FontSize(), kHeadline);
  const Rect strip = banner.Find("Strip")->Get<UiRect>()->CanvasBounds();
  const Rect line = banner.Find("Strip/Text")->Get<UiRect>()->CanvasBounds();
  EXPECT_LE(line.Max().y, strip.Max().y - kRim - kDescenders);
  // It covers no counter, and of the controls only their rim and the slot damage pill: a boss's entrance is watched on
  // the field, where every blow shows its number.
  for (std::string_view cover : {"Hud/Top", "Hud/Side", "Buffs"}) {
    EXPECT_TRUE(warning.Intersect(field.Find(cover)->Get<UiRect>()->CanvasBounds()).IsEmpty()) << cover;
  }
  const SceneObject& controls = *field.Parent()->Find("Controls");
  for (std::string_view cover : {"Left", "Right/Skill", "Right/Spin", "Right/AutoRow", "Right/Counts"}) {
    EXPECT_TRUE(warning.Intersect(controls.Find(cover)->Get<UiRect>()->CanvasBounds()).IsEmpty()) << cover;
  }
  const FightView& view = *engine.SceneRoot().GetInChildren<FightView>();
  const auto expectBarsClear = [&](const std::string& who) {
    int bars = 0;
    field.Find("FieldUI/Statuses")->ForEachInChildren<UiRect>([&](const UiRect& rect) {
      if (rect.Object().Name() != "Bar" || !rect.Object().IsActiveInHierarchy()) return;
      ++bars;
      EXPECT_TRUE(warning.Intersect(rect.CanvasBounds()).IsEmpty()) << who << ": a level or bar";
    });
    EXPECT_GT(bars, 1) << who;
  };
  // A drawn point more than a hair inside the warning is covered by it.
  constexpr float kHair = 0.5f;
  const Rect inside{warning.x + kHair, warning.y + kHair, warning.width - 2 * kHair, warning.height - 2 * kHair};
  const float unit = view.WorldToCanvas({1, 0}).x - view.WorldToCanvas({0, 0}).x;
  // A rig's pixels on the canvas, for a fighter with its feet at `feet`, `s` world units to a pixel, facing right (1)
  // or left (-1).
  const auto onCanvas = [&view](Vec2 feet, float s, float facing, Vec2 p) {
    return view.WorldToCanvas({feet.x + facing * s * p.x, feet.y - s * p.y});
  };
  const auto onCanvasQuad = [&](Vec2 feet, float s, float facing, const Quad& q) {
    Quad drawn;
    for (size_t i = 0; i < q.size(); ++i) drawn[i] = onCanvas(feet, s, facing, q[i]);
    return drawn;
  };
  WorldRig& worn = *HeroOnField()->Object().Find("Character")->Get<WorldRig>();
  const Vec2 heroFeet = HeroOnField()->Object().WorldPosition();
  ForEachShippedRig(Fighters::kHeroes, &worn, [&](const ShippedRig& hero) {
    Run(kSceneFrame);
    expectBarsClear(hero.who);
    // Its body, sword and cape too, in every blow and skill.
    const float s = hero.UnitsPerPixel();
    for (const StandingMotion& motion : hero.motions) {
      const auto near = [&](const Quad& q) { return QuadMeetsRect(onCanvasQuad(heroFeet, s, 1, q), warning); };
      float lowest = -1e9f;
      for (const std::vector<Vec2>& frame : DrawnPoints(*hero.rig, motion.name, 1 / (unit * s), near)) {
        for (const Vec2& p : frame) {
          const Vec2 at = onCanvas(heroFeet, s, 1, p);
          if (inside.Contains(at)) lowest = std::max(lowest, at.y);
        }
      }
      EXPECT_LT(lowest, warning.y) << hero.who << " in its " << motion.name << " down to " << lowest;
    }
  });
  // The warning shows as a boss walks in: every monster that can come, bosses and the tallest among them, keeps its
  // body, head, level and bar clear of it wherever it steps, from the field's right edge to where it strikes.
  NormalFight& fight = *Scene().Normal();
  FightCharControl* enemy = nullptr;
  engine.SceneRoot().ForEachInChildren<FightCharControl>([&](FightCharControl& fighter) {
    if (!enemy && !fighter.IsPlayer() && fighter.Object().IsActiveInHierarchy() && !fighter.IsFree()) enemy = &fighter;
  });
  ASSERT_NE(enemy, nullptr);
  CharLogic* monster = nullptr;
  for (int i = 0; CharLogic* each = fight.Simulation().GetCharacter(false, i); ++i) {
    if (view.CharacterOf(each->CharId()) == enemy) monster = each;
  }
  ASSERT_NE(monster, nullptr);
  WorldRig& enemyRig = *enemy->Object().Find("Character")->Get<WorldRig>();
  const float heroAt = fight.Hero()->Position();
  const float feetY = HeroOnField()->Object().WorldPosition().y;
  const float viewRight = view.FieldCamera().Object().WorldPosition().x + view.FieldCamera().HalfWidth();
  int steps = 0;
  ForEachShippedRig(Fighters::kMonsters, &enemyRig, [&](const ShippedRig& each) {
    const float s = each.UnitsPerPixel();
    // Frame by frame, how far left and right of its feet the monster draws within the warning's height; it faces the
    // hero, leftwards, and only steps along the lane, so this tells at every place whether it meets the warning.
    const Vec2 origin = onCanvas({0, feetY}, s, -1, {0, 0});
    const auto near = [&](const Quad& q) {
      const Quad drawn = onCanvasQuad({0, feetY}, s, -1, q);
      const auto [low, high] = std::ranges::minmax({drawn[0].y, drawn[1].y, drawn[2].y, drawn[3].y});
      return high > inside.y && low < inside.Max().y;
    };
    struct Reach {
      float left, right, lowest;
    };
    std::vector<std::pair<std::string_view, std::vector<Reach>>> bodies;
    for (const StandingMotion& motion : each.motions) {
      std::vector<Reach>& reaches = bodies.emplace_back(motion.name, std::vector<Reach>{}).second;
      for (const std::vector<Vec2>& frame : DrawnPoints(*each.rig, motion.name, 1 / (unit * s), near)) {
        Reach reach{1e9f, -1e9f, -1e9f};
        for (const Vec2& p : frame) {
          const Vec2 at = onCanvas({0, feetY}, s, -1, p);
          if (at.y <= inside.y || at.y >= inside.Max().y) continue;
          reach = {std::min(reach.left, at.x - origin.x), std::max(reach.right, at.x - origin.x),
                   std::max(reach.lowest, at.y)};
        }
        if (reach.left <= reach.right) reaches.push_back(reach);
      }
    }
    for (float x = heroAt + 0.5f; x < viewRight + 1; x += 0.25f, ++steps) {
      monster->SetPosition(x);
      Run(kSceneFrame);
      const std::string who = FormatText("{0} at {1} from the hero", each.who, x - heroAt);
      const Rect bar = enemy->Status()->BarBounds();
      EXPECT_TRUE(bar.IsEmpty() || warning.Intersect(bar).IsEmpty()) << who << ": its level or bar";
      const float at = enemy->Object().WorldPosition().x;
      for (const StandingMotion& motion : each.motions) {
        if (motion.face.IsEmpty()) continue;
        const Rect head = TurnedBoxOnCanvas(view, {at, feetY}, s, motion.face);
        EXPECT_TRUE(warning.Intersect(head).IsEmpty()) << who << ": its head in its " << motion.name;
      }
      const float feetX = view.WorldToCanvas({at, feetY}).x;
      for (const auto& [motion, reaches] : bodies) {
        float lowest = -1e9f;
        for (const Reach& reach : reaches) {
          if (feetX + reach.left < inside.Max().x && feetX + reach.right > inside.x) {
            lowest = std::max(lowest, reach.lowest);
          }
        }
        EXPECT_LT(lowest, warning.y) << who << ": its body in its " << motion << " down to " << lowest;
      }
    }
  });
  EXPECT_GT(steps, 100);
}

// Every monster that can come, the tallest bosses too, keeps its level and bar off its own face at every moment of
// every motion wherever it stands from the hero to the field's right edge, and keeps them whole on the field below the
// counters.
TEST_P(FightHudTest, ALevelAndBarKeepOffTheirFightersFace) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  FightView& view = *engine.SceneRoot().GetInChildren<FightView>();
  NormalFight& fight = *Scene().Normal();
  CharLogic* monster = FirstMonsterStanding(
      fight, [this](float t) { Run(t); }, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  WorldRig& enemyRig = *enemy.Object().Find("Character")->Get<WorldRig>();
  const float heroAt = fight.Hero()->Position();
  const float viewRight = view.FieldCamera().Object().WorldPosition().x + view.FieldCamera().HalfWidth();
  const Rect top = engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud/Top")->Get<UiRect>()->CanvasBounds();
  int shown = 0;
  ForEachShippedRig(Fighters::kMonsters, &enemyRig, [&](const ShippedRig& each) {
    const float s = each.UnitsPerPixel();
    for (float x = heroAt + 1.0f; x < viewRight; x += 0.5f) {
      monster->SetPosition(x);
      Run(kSceneFrame);
      const Rect bar = enemy.Status()->BarBounds();
      if (bar.IsEmpty()) continue;
      ++shown;
      const std::string who = FormatText("{0} at {1} from the hero", each.who, x - heroAt);
      const Vec2 feet = enemy.Object().WorldPosition();
      for (const StandingMotion& motion : each.motions) {
        for (const Rect& face : motion.faces) {
          const Rect both = TurnedBoxOnCanvas(view, feet, s, face).Intersect(bar);
          EXPECT_TRUE(both.IsEmpty()) << who << ": over its face in its " << motion.name << " by " << both.width << "x"
                                      << both.height;
          if (!both.IsEmpty()) break;
        }
      }
      const Rect room = view.WidgetRoom(bar);
      EXPECT_TRUE(bar.x >= room.x - 0.5f && bar.Max().x <= room.Max().x + 0.5f && bar.y >= room.y - 0.5f &&
                  bar.Max().y <= room.Max().y + 0.5f)
          << who << ": out of the field, at " << bar.x << "," << bar.y << " to " << bar.Max().x << "," << bar.Max().y;
      EXPECT_TRUE(bar.Intersect(top).IsEmpty()) << who << ": under the counters";
    }
  });
  EXPECT_GT(shown, 100);
}

// Every hero keeps its own level and bar off its face at every moment of every motion it plays on the lane, its skills
// too, in every window.
TEST_P(FightHudTest, TheHerosLevelAndBarKeepOffItsOwnFace) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  FightView& view = View();
  FightCharControl& hero = *HeroOnField();
  WorldRig& worn = *hero.Object().Find("Character")->Get<WorldRig>();
  int sampled = 0;
  ForEachShippedRig(Fighters::kHeroes, &worn, [&](const ShippedRig& each) {
    Run(kSceneFrame);
    const Rect bar = hero.Status()->BarBounds();
    ASSERT_FALSE(bar.IsEmpty());
    for (const StandingMotion& motion : each.motions) {
      float most = 0;
      for (const Rect& pose : motion.faces) {
        ++sampled;
        const Rect both = ArtOnCanvas(view, worn.Object(), pose).Intersect(bar);
        if (!both.IsEmpty()) most = std::max(most, both.height);
      }
      EXPECT_EQ(most, 0) << each.who << " in its " << motion.name << ": its bar on its face by " << most;
    }
  });
  EXPECT_GT(sampled, 100);
}

// A blow on the hero, who stands right under the column of the stage, the map and the buttons, critical or not, in
// every window and for every hero: each number rises as it fades, from above its level and bar or, where the counters
// leave no room there, from beside the bar away from the column; never on the bar, the face or the body below the bar,
// nor under the counters.
TEST_P(FightHudTest, AHitsNumberRisesOverTheHeroAndNeverRestsOnItsBody) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6, 2);
  FightView& view = View();
  const FightCharControl* hero = HeroOnField();
  ASSERT_NE(hero, nullptr);
  const Rect counters =
      engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud/Top")->Get<UiRect>()->CanvasBounds();
  WorldRig& worn = *hero->Object().Find("Character")->Get<WorldRig>();
  ShippedConfig().ForEachHeroChar([&](const HeroCharacterConfig& each) {
    ASSERT_TRUE(worn.Load(FormatText("fight/heroes/{0:000}", each.UniqNumber)));
    Run(kSceneFrame);
    for (const bool critical : {false, true}) {
      view.ShowDamage(*hero, 34, critical);
      engine.Step(kSceneFrame);
      const Rect bar = hero->Status()->BarBounds();
      ASSERT_FALSE(bar.IsEmpty());
      // Each readable number's first and highest top.
      std::vector<std::pair<float, float>> tops;
      int onBody = 0, underCounters = 0;
      for (int frame = 0; frame < 30; ++frame) {
        const Rect face = hero->Status()->FaceOrHead();
        const std::vector<Rect> readable = ReadableNumbers(engine.SceneRoot());
        for (size_t i = 0; i < readable.size(); ++i) {
          const Rect& number = readable[i];
          onBody += (number.Max().y > bar.y + 0.5f && number.x < bar.Max().x) || number.Max().y > bar.Max().y + 0.5f ||
                    !number.Intersect(face).IsEmpty();
          underCounters += number.y < counters.Max().y - 0.5f;
          if (i == tops.size()) tops.emplace_back(number.y, number.y);
          tops[i].second = std::min(tops[i].second, number.y);
        }
        engine.Step(kSceneFrame);
      }
      ASSERT_FALSE(tops.empty()) << critical;
      EXPECT_EQ(onBody, 0) << "hero " << each.UniqNumber << ", critical " << critical
                           << ": a number lay on the hero's body, face or level and bar";
      EXPECT_EQ(underCounters, 0) << "hero " << each.UniqNumber << ", critical " << critical;
      for (const auto& [first, highest] : tops) {
        EXPECT_LT(highest, first - FightView::kDamageRise / 4)
            << "hero " << each.UniqNumber << ", critical " << critical << ": a number did not rise";
      }
      Run(2);
    }
  });
}

// Every hero with every monster, the biggest bosses too, from close before the hero to the field's right edge: each
// level and bar reads at a glance as its own fighter's. Its middle lies nearer its own fighter's face than the other's,
// the two keep apart, and both keep a little in from the field's sides.
TEST_P(FightHudTest, ALevelAndBarReadAsTheirOwnFightersBesideAnother) {
  constexpr float kApart = 6 - 0.5f;
  constexpr float kIn = CharStatusUI::kSideGap - 0.5f;
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  FightView& view = *engine.SceneRoot().GetInChildren<FightView>();
  NormalFight& fight = *Scene().Normal();
  CharLogic* monster = FirstMonsterStanding(
      fight, [this](float t) { Run(t); }, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  FightCharControl& hero = *HeroOnField();
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  WorldRig& heroRig = *hero.Object().Find("Character")->Get<WorldRig>();
  WorldRig& enemyRig = *enemy.Object().Find("Character")->Get<WorldRig>();
  const float heroAt = fight.Hero()->Position();
  const float viewRight = view.FieldCamera().Object().WorldPosition().x + view.FieldCamera().HalfWidth();
  // From the middle of a level and bar to the nearest point of a face.
  const auto distance = [](const Rect& status, const Rect& face) {
    const Vec2 middle = status.Center();
    return std::hypot(std::max({face.x - middle.x, 0.0f, middle.x - face.Max().x}),
                      std::max({face.y - middle.y, 0.0f, middle.y - face.Max().y}));
  };
  // Its face as it first stands idle.
  const auto atRest = [](const ShippedRig& shipped) {
    for (const StandingMotion& motion : shipped.motions) {
      if (motion.name == "idle") return motion.faces.empty() ? Rect{} : motion.faces.front();
    }
    return Rect{};
  };
  // A rig without a picture on its head has its face at the head's point.
  const auto faceOnCanvas = [&view](const WorldRig& rig, const Rect& box) {
    if (box.IsEmpty()) {
      const Vec2 head = view.WorldToCanvas(rig.RestBonePosition("head").value_or(rig.Object().WorldPosition()));
      return Rect{head.x, head.y, 0, 0};
    }
    return ArtOnCanvas(view, rig.Object(), box);
  };
  int sampled = 0;
  ForEachShippedRig(Fighters::kHeroes, &heroRig, [&](const ShippedRig& heroShipped) {
    const Rect heroBox = atRest(heroShipped);
    ForEachShippedRig(Fighters::kMonsters, &enemyRig, [&](const ShippedRig& each) {
      const Rect enemyBox = atRest(each);
      for (float x = heroAt + 1.0f; x < viewRight; x += 0.25f) {
        monster->SetPosition(x);
        Run(kSceneFrame);
        const Rect mine = hero.Status()->BarBounds(), theirs = enemy.Status()->BarBounds();
        if (mine.IsEmpty() || theirs.IsEmpty()) continue;
        ++sampled;
        const std::string who = FormatText("{0} with {1} at {2}", heroShipped.who, each.who, x - heroAt);
        const Rect heroFace = faceOnCanvas(heroRig, heroBox), enemyFace = faceOnCanvas(enemyRig, enemyBox);
        EXPECT_LT(distance(mine, heroFace), distance(mine, enemyFace)) << who << ": the hero's reads as the monster's";
        EXPECT_LT(distance(theirs, enemyFace), distance(theirs, heroFace))
            << who << ": the monster's reads as the hero's, at " << theirs.x << "," << theirs.y << " beside " << mine.x
            << "," << mine.y;
        const Rect grown{mine.x - kApart, mine.y - kApart, mine.width + 2 * kApart, mine.height + 2 * kApart};
        EXPECT_TRUE(grown.Intersect(theirs).IsEmpty()) << who << ": the two touch";
        // Side by side on one row, or less than half a gutter up or down from it, two read as one strip unless a
        // clear gutter lies between them.
        const float gap = std::max(theirs.x - mine.Max().x, mine.x - theirs.Max().x);
        constexpr float kStep = CharStatusUI::kRowApart / 2 - 0.5f;
        if (gap >= 0 && mine.y < theirs.Max().y + kStep && theirs.y < mine.Max().y + kStep) {
          EXPECT_GE(gap, CharStatusUI::kRowApart - 0.5f)
              << who << ": the monster's continues the hero's row, " << gap << " after it";
        }
        // And the monster's hangs over its own figure, its middle over it, or held in from the field's side, over a
        // part of it.
        const Rect figure = ArtOnCanvas(view, enemyRig.Object(), enemyRig.Player().RestBounds());
        const Rect room = view.WidgetRoom(theirs);
        const bool atSide = theirs.x <= room.x + CharStatusUI::kSideGap + 0.5f ||
                            theirs.Max().x >= room.Max().x - CharStatusUI::kSideGap - 0.5f;
        EXPECT_TRUE((theirs.Center().x >= figure.x - 0.5f && theirs.Center().x <= figure.Max().x + 0.5f) ||
                    (atSide && theirs.x < figure.Max().x && theirs.Max().x > figure.x))
            << who << ": the monster's at " << theirs.x << " to " << theirs.Max().x << " is off its figure, "
            << figure.x << " to " << figure.Max().x;
        for (const Rect& bar : {mine, theirs}) {
          const Rect room = view.WidgetRoom(bar);
          EXPECT_TRUE(bar.x >= room.x + kIn && bar.Max().x <= room.Max().x - kIn)
              << who << ": at the field's side, from " << bar.x << " to " << bar.Max().x << " in " << room.x << " to "
              << room.Max().x;
        }
      }
    });
  });
  EXPECT_GT(sampled, 400);
}

// Every hero before every monster, at the distances that either strikes from: at no moment of any motion that the
// hero plays where it stands does its head lie under the monster's level and bar, in every window. A weapon or a limb
// may cross a bar for a moment of its swing, since the bars are drawn over the field and must stand still; a small
// foe's bar hangs just before the hero's face, so the hero's blows are the arm's, not a lunge of the head.
TEST_P(FightHudTest, NoMonstersLevelAndBarLieOverTheHerosHead) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  FightView& view = View();
  NormalFight& fight = *Scene().Normal();
  CharLogic* monster = FirstMonsterStanding(
      fight, [this](float t) { Run(t); }, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  FightCharControl& hero = *HeroOnField();
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  WorldRig& heroRig = *hero.Object().Find("Character")->Get<WorldRig>();
  WorldRig& enemyRig = *enemy.Object().Find("Character")->Get<WorldRig>();
  // The most that the hero's face, through every motion, lies under `bar`, in canvas pixels, and in which motion.
  const auto under = [&view, &heroRig](const ShippedRig& shipped, const Rect& bar) {
    std::pair<float, std::string_view> most{0, ""};
    for (const StandingMotion& motion : shipped.motions) {
      for (const Rect& pose : motion.faces) {
        const Rect both = ArtOnCanvas(view, heroRig.Object(), pose).Intersect(bar);
        if (!both.IsEmpty() && std::min(both.width, both.height) > most.first) {
          most = {std::min(both.width, both.height), motion.name};
        }
      }
    }
    return most;
  };
  int sampled = 0;
  ForEachShippedRig(Fighters::kHeroes, &heroRig, [&](const ShippedRig& heroShipped) {
    ForEachShippedRig(Fighters::kMonsters, &enemyRig, [&](const ShippedRig& each) {
      for (const float apart : {heroShipped.hero->Stats.AttackDistance, each.monster->Stats.AttackDistance}) {
        monster->SetPosition(fight.Hero()->Position() + apart);
        Run(kSceneFrame);
        const Rect theirs = enemy.Status()->BarBounds();
        if (theirs.IsEmpty()) continue;
        ++sampled;
        const auto [depth, motion] = under(heroShipped, theirs);
        EXPECT_EQ(depth, 0) << heroShipped.who << " with " << each.who << " at " << apart
                            << ": the monster's level and bar over the hero's face by " << depth << " in its "
                            << motion;
      }
    });
  });
  EXPECT_GT(sampled, 50);
}

// Once the hero has fallen its level and bar are gone, but its figure still stands at the monster's reach: a big
// monster's level and bar stay over the monster's own figure, not over the hero's head where they would read as its.
TEST_P(FightHudTest, AMonstersLevelAndBarStayOnItsOwnFigureOnceTheHerosAreGone) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  FightView& view = View();
  NormalFight& fight = *Scene().Normal();
  CharLogic* monster = FirstMonsterStanding(
      fight, [this](float t) { Run(t); }, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  FightCharControl& hero = *HeroOnField();
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  WorldRig& enemyRig = *enemy.Object().Find("Character")->Get<WorldRig>();
  // As its control hides them when it falls.
  engine.SceneRoot().ForEachInChildren<CharStatusUI>([&hero](CharStatusUI& status) {
    if (&status == hero.Status()) status.SetBarsVisible(false);
  });
  ASSERT_TRUE(hero.Status()->BarBounds().IsEmpty());
  int sampled = 0;
  ForEachShippedRig(Fighters::kMonsters, &enemyRig, [&](const ShippedRig& each) {
    for (const float apart : {1.0f, 1.5f, 2.0f}) {
      monster->SetPosition(fight.Hero()->Position() + apart);
      Run(kSceneFrame);
      const Rect theirs = enemy.Status()->BarBounds();
      if (theirs.IsEmpty()) continue;
      ++sampled;
      const Rect world = (enemyRig.Object().WorldTransform() * kArtToUnits).Bounds(enemyRig.Player().RestBounds());
      const Vec2 a = view.WorldToCanvas(world.Min()), b = view.WorldToCanvas(world.Max());
      const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
      const Rect room = view.WidgetRoom(theirs);
      const bool atSide = theirs.x <= room.x + CharStatusUI::kSideGap + 0.5f ||
                          theirs.Max().x >= room.Max().x - CharStatusUI::kSideGap - 0.5f;
      EXPECT_TRUE((theirs.Center().x >= left - 0.5f && theirs.Center().x <= right + 0.5f) ||
                  (atSide && theirs.x < right && theirs.Max().x > left))
          << each.who << " " << apart << " from the hero: at " << theirs.x << " to " << theirs.Max().x
          << ", off its figure, " << left << " to " << right;
    }
  });
  EXPECT_GT(sampled, 20);
}

// Every monster, the biggest bosses too, hit again and again close before the hero while the hero is hit as well:
// from its first frame to its last, a number still to be seen, however faded, lies on no fighter's level or bar nor
// touches one, lies on no other number, and keeps a little in from the field's sides.
TEST_P(FightHudTest, HitNumbersKeepOffEveryLevelBarAndOtherNumberAndTheFieldsSides) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  FightView& view = View();
  NormalFight& fight = *Scene().Normal();
  CharLogic* monster = FirstMonsterStanding(
      fight, [this](float t) { Run(t); }, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  FightCharControl& hero = *HeroOnField();
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  WorldRig& worn = *enemy.Object().Find("Character")->Get<WorldRig>();
  const Rect field = engine.SceneRoot().Find("MainCanvas/MainView/Page/Field")->Get<UiRect>()->CanvasBounds();
  const auto seen = [this] {
    std::vector<Rect> numbers;
    engine.SceneRoot().ForEachInChildren<Label>([&](const Label& label) {
      const SceneObject& object = label.Object();
      const std::string& name = object.Name();
      const CanvasGroup* group = object.Get<CanvasGroup>();
      if (object.IsActiveInHierarchy() && group && group->Alpha() > 0.02f &&
          (name.starts_with("Hurt") || name.starts_with("Damage") || name == "Number")) {
        // With the outline drawn around the glyphs, which swells with them.
        const Rect box = object.Get<UiRect>()->CanvasBounds();
        const float outline = label.Style().outlineWidth * std::abs(object.scale.x);
        numbers.push_back({box.x - outline, box.y - outline, box.width + 2 * outline, box.height + 2 * outline});
      }
    });
    return numbers;
  };
  const auto text = [](const Rect& r) {
    return FormatText("({0}, {1}) to ({2}, {3})", r.x, r.y, r.Max().x, r.Max().y);
  };
  int frames = 0;
  ForEachShippedRig(Fighters::kMonsters, &worn, [&](const ShippedRig& each) {
    for (const float apart : {1.0f, 2.0f}) {
      monster->SetPosition(fight.Hero()->Position() + apart);
      Run(2);
      std::string first;
      int faults = 0;
      for (int frame = 0; frame < 75; ++frame) {
        if (frame % 6 == 0 && frame < 45) {
          // A spin's line lands several blows in one frame.
          for (int blow = 0; blow < 3; ++blow) view.ShowDamage(enemy, 241 + frame + blow, blow == 0 && frame % 18 == 0);
          if (frame % 12 == 0) view.ShowDamage(hero, 915 + frame, false);
        }
        engine.Step(kSceneFrame);
        ++frames;
        const std::vector<Rect> numbers = seen();
        const Rect bars[] = {hero.Status()->BarBounds(), enemy.Status()->BarBounds()};
        for (size_t n = 0; n < numbers.size(); ++n) {
          const Rect& number = numbers[n];
          std::string fault;
          // Not even touching, where it would read as the level's own label.
          constexpr float kOff = FightView::kNumberOffStatus - 0.5f;
          for (const Rect& bar : bars) {
            const Rect near{bar.x - kOff, bar.y - kOff, bar.width + 2 * kOff, bar.height + 2 * kOff};
            if (!bar.IsEmpty() && !number.Intersect(near).IsEmpty()) fault = "on a level or bar at " + text(bar);
          }
          for (size_t m = 0; m < n; ++m) {
            if (!number.Intersect(numbers[m]).IsEmpty()) fault = "on another number at " + text(numbers[m]);
          }
          if (number.x < field.x + CharStatusUI::kSideGap - 0.5f ||
              number.Max().x > field.Max().x - CharStatusUI::kSideGap + 0.5f) {
            fault = "at the field's side";
          }
          if (!fault.empty() && faults++ == 0) first = FormatText("frame {0}: {1} {2}", frame, text(number), fault);
        }
      }
      EXPECT_EQ(faults, 0) << each.who << " " << apart << " from the hero: first at " << first;
    }
  });
  EXPECT_GT(frames, 1000);
}

// A monster of any height close before the hero, as a big boss stands where it strikes: the two levels and bars
// stay apart, and the numbers over either fighter keep off both.
TEST_P(FightHudTest, TwoFightersCloseTogetherKeepTheirLevelsBarsAndNumbersApart) {
  UiSystem::Current().SetScreenSize(GetParam());
  Run(6);
  NormalFight& fight = *Scene().Normal();
  CharLogic* monster = FirstMonsterStanding(
      fight, [this](float t) { Run(t); }, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  Scene().SetGamePaused(true);
  FightView& view = *engine.SceneRoot().GetInChildren<FightView>();
  FightCharControl& hero = *view.CharacterOf(fight.Hero()->CharId());
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  SceneObject& rig = *enemy.Object().Find("Character");
  const Vec2 scale = rig.scale;
  const auto shown = [](const FightCharControl& fighter) { return fighter.Status()->BarBounds(); };
  int touching = 0, covered = 0, numbers = 0;
  for (float height = 0.5f; height <= 3.0f; height += 0.25f) {
    for (float apart = 0.4f; apart <= 1.6f; apart += 0.4f) {
      rig.scale = scale * height;
      monster->SetPosition(fight.Hero()->Position() + apart);
      for (int blow = 0; blow < 4; ++blow) {
        view.ShowDamage(enemy, 100 + blow, blow == 3);
        view.ShowDamage(hero, 10 + blow, false);
        Run(kSceneFrame);
      }
      const Rect mine = shown(hero), theirs = shown(enemy);
      ASSERT_FALSE(mine.IsEmpty() || theirs.IsEmpty());
      const Rect grown{theirs.x - 1, theirs.y - 1, theirs.width + 2, theirs.height + 2};
      touching += !grown.Intersect(mine).IsEmpty();
      for (const Rect& bar : {mine, theirs}) {
        const Rect room = view.WidgetRoom(bar);
        constexpr float kIn = CharStatusUI::kSideGap - 0.5f;
        EXPECT_TRUE(bar.x >= room.x + kIn && bar.Max().x <= room.Max().x - kIn)
            << "at the field's side, " << height << " high and " << apart << " apart: from " << bar.x << " to "
            << bar.Max().x << " in " << room.x << " to " << room.Max().x;
      }
      engine.SceneRoot().ForEachInChildren<Label>([&](const Label& label) {
        const SceneObject& object = label.Object();
        const std::string& name = object.Name();
        if (!object.IsActiveInHierarchy() || (name != "Hurt" && name != "Damage" && name != "DamageCritical")) return;
        const CanvasGroup* group = object.Get<CanvasGroup>();
        if (!group || group->Alpha() < 0.3f) return;
        ++numbers;
        const Rect number = object.Get<UiRect>()->CanvasBounds();
        covered += !number.Intersect(mine).IsEmpty() || !number.Intersect(theirs).IsEmpty();
      });
      Run(2);
    }
  }
  EXPECT_GT(numbers, 100);
  EXPECT_EQ(touching, 0) << "the two levels and bars touched";
  EXPECT_EQ(covered, 0) << "a number lay on a level or bar";
}

// Two tall monsters close together, their levels and bars held under the counters: the later one, moved beside the
// other, still keeps a little in from the field's right side wherever the two stand.
TEST_P(FightHudTest, ALevelAndBarMovedBesideAnotherKeepInFromTheFieldsSide) {
  constexpr float kIn = CharStatusUI::kSideGap - 0.5f;
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  NormalFight& fight = *Scene().Normal();
  FightView& view = *engine.SceneRoot().GetInChildren<FightView>();
  std::vector<CharLogic*> monsters;
  for (float waited = 0; waited < 30 && monsters.size() < 2; waited += 0.5f) {
    Scene().SetGamePaused(false);
    Run(0.5f);
    Scene().SetGamePaused(true);
    monsters.clear();
    for (int i = 0; CharLogic* each = fight.Simulation().GetCharacter(false, i); ++i) {
      if (each->Hp() > 0 && view.CharacterOf(each->CharId())) monsters.push_back(each);
    }
  }
  ASSERT_GE(monsters.size(), 2u);
  // A blob's face is its head's point: nothing but the counters and the other bar moves its level and bar.
  for (CharLogic* monster : {monsters[0], monsters[1]}) {
    WorldRig& rig = *view.CharacterOf(monster->CharId())->Object().Find("Character")->Get<WorldRig>();
    ASSERT_TRUE(rig.Load("fight/monsters/007"));
    const float scale = 4 * FightCharControl::kModelScale;
    rig.Object().scale = {-scale, scale};
  }
  const float heroAt = fight.Hero()->Position();
  const float viewRight = view.FieldCamera().Object().WorldPosition().x + view.FieldCamera().HalfWidth();
  int nearTheSide = 0;
  for (float x = heroAt + 1.5f; x < viewRight; x += 0.02f) {
    monsters[0]->SetPosition(x);
    monsters[1]->SetPosition(x + 0.3f);
    Run(kSceneFrame);
    for (CharLogic* monster : {monsters[0], monsters[1]}) {
      const Rect bar = view.CharacterOf(monster->CharId())->Status()->BarBounds();
      if (bar.IsEmpty()) continue;
      const Rect room = view.WidgetRoom(bar);
      nearTheSide += bar.x > room.Max().x - 2 * CharStatusUI::kSideGap - bar.width;
      EXPECT_TRUE(bar.x >= room.x + kIn && bar.Max().x <= room.Max().x - kIn)
          << x - heroAt << " from the hero: from " << bar.x << " to " << bar.Max().x << " in " << room.x << " to "
          << room.Max().x;
    }
  }
  EXPECT_GT(nearTheSide, 0);
}

// Whatever rig a fighter wears, its level and bar stand still while it strikes, wins or flinches, however far its
// head swings: the hero's with every hero's rig, a monster's with every monster's.
TEST_F(NormalDungeonSceneTest, ALevelAndBarStandStillWhileTheirFighterMoves) {
  constexpr float kStill = 3;
  constexpr float kStep = 1.0f / 30;
  RunThenPause(6);
  NormalFight& fight = *Scene().Normal();
  CharLogic* monster = FirstMonsterStanding(
      fight, [this](float t) { Run(t); }, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  // In view, where its level and bar show.
  monster->SetPosition(fight.Hero()->Position() + 2);
  Run(kSceneFrame);
  Scene().SetGamePaused(true);
  FightView& view = *engine.SceneRoot().GetInChildren<FightView>();
  const auto travel = [&](FightCharControl& fighter, std::string_view motion) {
    RigPlayer& player = fighter.Object().Find("Character")->Get<WorldRig>()->Player();
    CharStatusUI& status = *const_cast<CharStatusUI*>(fighter.Status());
    Vec2 least{1e9f, 1e9f}, most{-1e9f, -1e9f};
    if (!player.Play(motion)) return Vec2{};
    for (float t = 0; t <= player.Track()->Length(); t += kStep, player.Advance(kStep)) {
      status.Place();
      const Vec2 at = status.BarBounds().Min();
      least = {std::min(least.x, at.x), std::min(least.y, at.y)};
      most = {std::max(most.x, at.x), std::max(most.y, at.y)};
    }
    return most - least;
  };
  int rigs = 0;
  FightCharControl& hero = *view.CharacterOf(fight.Hero()->CharId());
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  const auto expectStill = [&](FightCharControl& fighter) {
    return [&, wearer = &fighter](const ShippedRig& shipped) {
      ++rigs;
      for (std::string_view motion : {"attack", "win", "damage"}) {
        const Vec2 moved = travel(*wearer, motion);
        EXPECT_LE(moved.x, kStill) << shipped.path << " in its " << motion;
        EXPECT_LE(moved.y, kStill) << shipped.path << " in its " << motion;
      }
    };
  };
  ForEachShippedRig(Fighters::kHeroes, hero.Object().Find("Character")->Get<WorldRig>(), expectStill(hero));
  ForEachShippedRig(Fighters::kMonsters, enemy.Object().Find("Character")->Get<WorldRig>(), expectStill(enemy));
  EXPECT_GT(rigs, 20);
}

// In a window of each shape, a monster's level and bar come into view with it.
TEST_P(FightHudTest, AFightersLevelAndBarShowOnlyOnceItIsInView) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  NormalFight& fight = *Scene().Normal();
  const auto run = [this](float seconds) { Run(seconds); };
  CharLogic* monster = FirstMonsterStanding(fight, run, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  Scene().SetGamePaused(true);
  ExpectALevelAndBarShowOnlyOnceInView(fight, *engine.SceneRoot().GetInChildren<FightView>(), *monster, run,
                                       kSceneFrame, "normal dungeon");
}

// In a window of each shape, the run's first monster, a small one, has its level and bar hang over it wherever it
// stands. (A big boss's may go beside its face, where the counters leave no room above it, so only its own figure is
// held to this here.)
TEST_P(FightHudTest, TheFirstSmallMonstersLevelAndBarStayOverItWhereverItStands) {
  UiSystem::Current().SetScreenSize(GetParam());
  RunThenPause(6);
  NormalFight& fight = *Scene().Normal();
  const auto run = [this](float seconds) { Run(seconds); };
  CharLogic* monster = FirstMonsterStanding(fight, run, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  Scene().SetGamePaused(true);
  ExpectALevelAndBarStayOverTheirFighter(fight, *engine.SceneRoot().GetInChildren<FightView>(), *monster, {}, run,
                                         kSceneFrame, "normal dungeon");
}

TEST_F(NormalDungeonSceneTest, TheHerosDeathEndsTheRunOnceForTheAchievements) {
  Run(6);
  NormalFight& fight = *Scene().Normal();
  EXPECT_TRUE(engine.Service<Device>().KeepsAwake());
  ASSERT_NE(fight.Hero(), nullptr);
  fight.Hero()->SetStateDead();
  Run(1);
  EXPECT_TRUE(Scene().IsGameOver());
  EXPECT_EQ(host->achievements.gameOvers, 1);
  EXPECT_EQ(host->sends, 1);
  EXPECT_TRUE(IsOpen("GameResultDialog"));
}

TEST_F(NormalDungeonSceneTest, LeavingByTheExitPopupIsNoFightOverForTheAchievements) {
  Run(6);
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  ASSERT_NO_FATAL_FAILURE(Tap("ExitPopupDialog/Window/Buttons/Leave"));
  Scene().Normal()->Hero()->SetStateDead();
  Run(1);
  EXPECT_EQ(host->achievements.gameOvers, 0);
  EXPECT_EQ(host->sends, 1);
}

// The three can well come together: a boss enters as a mission is paid, and an achievement is reached with a kill.
// Each keeps to its own place, clear of the counters, the fighters' bars, the buffs and the reels: the warning over the
// seam of the field and the controls, then the toast on the grass, where it gives way to the mission's reward.
TEST_F(NormalDungeonSceneTest, TheBossWarningAMissionsRewardAndAToastKeepToTheirOwnPlaces) {
  Run(6);
  Notification& toasts = engine.SceneRoot().CreateChild("Toasts").Add<Notification>();
  toasts.OnBeginScene(Scene());
  toasts.AddEntry(
      {.title = "Achievement complete",
       .message = "One Against Many: fifteen monsters defeated, and thirty more to go for the next reward"});
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  BossWarningUI& warning = *view.Find("BossWarning")->Get<BossWarningUI>();
  warning.OnFireWarningUI(4);
  Run(0.8f);
  EXPECT_TRUE(toasts.Widget() == nullptr || !toasts.Widget()->Object().IsActiveInHierarchy())
      << "The toast waits for the warning";
  const auto expectApart = [](const std::vector<std::pair<std::string, const SceneObject*>>& shown) {
    for (size_t i = 0; i < shown.size(); ++i) {
      ASSERT_NE(shown[i].second, nullptr) << shown[i].first;
      for (size_t j = i + 1; j < shown.size(); ++j) {
        const Rect a = shown[i].second->Get<UiRect>()->CanvasBounds();
        const Rect b = shown[j].second->Get<UiRect>()->CanvasBounds();
        EXPECT_TRUE(a.Intersect(b).IsEmpty()) << shown[i].first << " and " << shown[j].first;
      }
    }
  };
  std::vector<std::pair<std::string, const SceneObject*>> shown{{"counters", view.Find("Page/Field/Hud/Top")},
                                                                {"column", view.Find("Page/Field/Hud/Side")},
                                                                {"buffs", view.Find("Page/Field/Buffs")},
                                                                {"reels", view.Find("Page/Controls")}};
  view.Find("Page/Field/FieldUI/Statuses")->ForEachInChildren<UiRect>([&](const UiRect& rect) {
    if (rect.Object().Name() == "Status" && rect.Object().IsActiveInHierarchy())
      shown.emplace_back("fighter's bar", rect.Object().Find("Bar"));
  });
  ASSERT_GT(shown.size(), 4U);
  // The warning hangs down over the controls' rim and the slot damage pill alone.
  std::vector<std::pair<std::string, const SceneObject*>> underWarning = shown;
  std::erase_if(underWarning, [](const auto& each) { return each.first == "reels"; });
  for (std::string_view control : {"Left", "Right/Skill", "Right/Spin", "Right/AutoRow", "Right/Counts"})
    underWarning.emplace_back(control, view.Find(FormatText("Page/Controls/{0}", control)));
  underWarning.emplace_back("warning", view.Find("BossWarning"));
  expectApart(underWarning);

  for (float waited = 0; warning.IsShowing() && waited < 10; waited += kSceneFrame) Run(kSceneFrame);
  Run(0.8f);
  ASSERT_NE(toasts.Widget(), nullptr);
  ASSERT_TRUE(toasts.Widget()->Object().IsActiveInHierarchy()) << "and shows once it has gone";
  shown.emplace_back("toast", &toasts.Widget()->Object());
  expectApart(shown);

  shown.pop_back();
  view.Find("Page/Field/MissionReward")->Get<SlotMissionRewardPopup>()->StartRain(PossessionType::Gold, 1500, [] {});
  Run(0.8f);
  EXPECT_FALSE(toasts.Widget()->Object().IsActiveInHierarchy()) << "The toast gives way to the reward";
  EXPECT_EQ(toasts.NumEntries(), 1) << "and shows again after it";
  shown.emplace_back("reward", view.Find("Page/Field/MissionReward/Info"));
  expectApart(shown);
}

// A boss felled within its warning, by the spin that also completes a mission: the winners pose at once beside the
// warning, the curtain falls on its time while the warning runs out above it, and the reward that waited for them
// rains on the next stage's open field.
TEST_F(NormalDungeonSceneTest, AQuickStageClearShowsTheWarningTheRewardAndTheWinPoseEachInTurn) {
  Run(6);
  NormalFight& fight = *Scene().Normal();
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  BossWarningUI& warning = *view.Find("BossWarning")->Get<BossWarningUI>();
  const CanvasGroup& shade = *warning.Object().Get<CanvasGroup>();
  const SceneObject& reward = *view.Find("Page/Field/MissionReward");
  const Fader& curtain = *engine.SceneRoot().GetInChildren<Fader>();
  const auto seen = [&] { return reward.IsActive() && reward.Get<CanvasGroup>()->Alpha() > 0; };
  warning.OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  Run(0.5f);
  fight.SlotMissions().OnCompleted.Fire({NineStoneIds::Fire, PossessionType::Gold, 59});
  Run(0.2f);
  EXPECT_FALSE(seen()) << "The reward waits for the warning";

  // The boss falls 0.7 s into its warning, as on a strong first blow; the winners pose at once, for as long as the
  // curtain waits, with nothing over the field but the warning at its foot.
  fight.Simulation().StartChangeStage();
  for (float t = 0; t < SlotFightScene::kStageFadeDelay - 2 * kSceneFrame; t += kSceneFrame) {
    Run(kSceneFrame);
    ASSERT_TRUE(warning.IsShowing()) << "The warning keeps its time, at " << t;
    EXPECT_EQ(shade.Alpha(), 1) << t;
    EXPECT_FALSE(seen()) << t;
    EXPECT_EQ(curtain.CurrentColor().a, 0) << t;
  }
  // Then the curtain falls, under the warning as it runs out its time.
  Run(0.5f);
  EXPECT_GT(curtain.CurrentColor().a, 0);
  EXPECT_TRUE(warning.IsShowing());
  EXPECT_EQ(shade.Alpha(), 1);
  EXPECT_FALSE(seen());
  Run(SlotFightScene::kStageFadeSeconds / 2);
  EXPECT_EQ(fight.Simulation().GameState(), FightViewLogicState::Fighting) << "The stage changed at black";
  EXPECT_FALSE(warning.IsShowing());
  // Faded out, it stays in place, transparent, for the next boss.
  EXPECT_TRUE(warning.Object().IsActive());
  EXPECT_EQ(shade.Alpha(), 0);
  EXPECT_FALSE(seen()) << "The reward waits for the curtain to open";
  for (float opening = 0; curtain.CurrentColor().a > 0 && opening < 2; opening += kSceneFrame) {
    EXPECT_FALSE(seen()) << opening;
    Run(kSceneFrame);
  }
  Run(SlotMissionRewardPopup::kSlideInSeconds);
  EXPECT_TRUE(seen()) << "What the warning and the pose held back rains in the next stage";
  float rained = 0;
  for (; reward.IsActive() && rained < 8; rained += kSceneFrame) {
    EXPECT_EQ(curtain.CurrentColor().a, 0) << rained;
    Run(kSceneFrame);
  }
  EXPECT_FALSE(reward.IsActive());
}

// The last stage cleared within a boss's warning ends the run on its time, three seconds later, whether or not the
// warning has run out.
TEST_F(NormalDungeonSceneTest, TheRunEndsThreeSecondsAfterItsLastStageAlsoUnderABossWarning) {
  Run(6);
  NormalFight& fight = *Scene().Normal();
  BossWarningUI& warning = *engine.SceneRoot().GetInChildren<BossWarningUI>();
  warning.OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  Run(0.7f);
  fight.Simulation().EndFinalStage();
  Run(SlotFightScene::kGameOverDelay - 0.1f);
  EXPECT_FALSE(IsOpen("GameResultDialog"));
  EXPECT_TRUE(warning.IsShowing());
  Run(0.2f);
  EXPECT_TRUE(IsOpen("GameResultDialog"));
}

// A reward held back by the boss warning when the hero falls is still paid, once, and before the result counts it.
TEST_F(NormalDungeonSceneTest, ARewardHeldWhenTheRunEndsIsPaidOnceBeforeTheResult) {
  Run(6);
  NormalFight& fight = *Scene().Normal();
  const auto gold = [&] {
    return fight.CurrentFightData().GetPossessionOf(PossessionType::Gold, FightData::CurrentFight);
  };
  engine.SceneRoot().GetInChildren<BossWarningUI>()->OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  Run(0.5f);
  fight.SlotMissions().OnCompleted.Fire({NineStoneIds::Fire, PossessionType::Gold, 59});
  fight.Hero()->SetStateDead();
  const int before = gold();
  for (float waited = 0; !IsOpen("GameResultDialog") && waited < 10; waited += kSceneFrame) Run(kSceneFrame);
  ASSERT_TRUE(IsOpen("GameResultDialog"));
  EXPECT_EQ(gold(), before + 59);
  Run(SlotFightScene::kBossWarningSeconds);
  EXPECT_EQ(gold(), before + 59);
}

// A reward earned under a boss's warning is paid as its box slides in, unseen, and the next mission starts then: a
// later line of the old stone earns nothing more than it would without the warning. The box shows once the warning
// has gone, and the hero falling afterwards counts the reward once in the result.
TEST_F(NormalDungeonSceneTest, ARewardEarnedUnderABossWarningIsPaidInItsTimeAndCountedOnce) {
  Run(6);
  NormalFight& fight = *Scene().Normal();
  FightSlotMissions& missions = fight.SlotMissions();
  const SceneObject& reward = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/MissionReward");
  const auto seen = [&] { return reward.IsActive() && reward.Get<CanvasGroup>()->Alpha() > 0; };
  struct Listener : Tracked {
  } listener;
  int paid = 0;
  missions.OnCompletedPopup.Add(&listener, [&](FightSlotMissions::Mission) { ++paid; });
  const auto medals = [&] {
    return fight.CurrentFightData().GetPossessionOf(PossessionType::HeroMedal, FightData::CurrentFight);
  };
  const int before = medals();
  BossWarningUI& warning = *engine.SceneRoot().GetInChildren<BossWarningUI>();
  warning.OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  Run(0.5f);
  const FightSlotMissions::Mission old = missions.CurrentMission();
  ASSERT_NE(old.nineStoneId, NineStoneIds::None);
  missions.OnCompleted.Fire({old.nineStoneId, PossessionType::HeroMedal, 59});
  Run(SlotMissionRewardPopup::kSlideInSeconds + 0.1f);
  ASSERT_TRUE(warning.IsShowing());
  EXPECT_FALSE(seen()) << "The box waits for the warning";
  EXPECT_EQ(paid, 1) << "but the reward is paid in its time";
  EXPECT_EQ(medals(), before + 59);
  EXPECT_GT(missions.RefreshTime(), 55) << "and the next mission has begun";
  if (missions.CurrentMission().nineStoneId != old.nineStoneId) {
    missions.OnSlotmachineLine(static_cast<int>(old.nineStoneId));
    Run(1);
    EXPECT_EQ(paid, 1) << "A line of the old mission's stone completes nothing";
  }
  for (float waited = 0; warning.IsShowing() && waited < 10; waited += kSceneFrame) Run(kSceneFrame);
  Run(0.2f);
  EXPECT_TRUE(seen()) << "The paid reward shows once the warning has gone";
  fight.Hero()->SetStateDead();
  for (float waited = 0; !IsOpen("GameResultDialog") && waited < 10; waited += kSceneFrame) Run(kSceneFrame);
  ASSERT_TRUE(IsOpen("GameResultDialog"));
  Run(SlotFightScene::kBossWarningSeconds);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(medals(), before + 59);
}

TEST_F(NormalDungeonSceneTest, OverTheResultAToastComesFromTheTopEdgeAndCoversNoneOfIt) {
  Run(6);
  Scene().OnShowGameResultPopDialog();
  Notification& toasts = engine.SceneRoot().CreateChild("Toasts").Add<Notification>();
  toasts.OnBeginScene(Scene());
  toasts.AddEntry({.title = "Achievement reached", .message = "Earn five hundred hero medals in fights, and more"});
  Run(1);
  ASSERT_NE(toasts.Widget(), nullptr);
  const Rect toast = toasts.Widget()->Object().Get<UiRect>()->CanvasBounds();
  const Rect result =
      engine.SceneRoot().Find("MainCanvas/MainView/GameResultDialog/Window")->Get<UiRect>()->CanvasBounds();
  EXPECT_TRUE(toast.Intersect(result).IsEmpty()) << toast.y + toast.height << " " << result.y;
}

TEST_F(NormalDungeonSceneTest, TheIntroBarsCoverTheWholeScreenUntilTheyOpen) {
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  const auto bounds = [&view](std::string_view path) {
    const SceneObject* found = view.Find(std::string(path));
    return found && found->IsActiveInHierarchy() ? found->Get<UiRect>()->CanvasBounds() : Rect{};
  };
  const Rect top = bounds("Intro/Top");
  const Rect bottom = bounds("Intro/Bottom");
  // A second in, the bars are still closed over the field, its counters and the controls below it alike.
  for (const std::string_view covered : {"Page/Field", "Page/Controls"}) {
    const Rect rect = bounds(covered);
    EXPECT_LE(top.x, rect.x) << covered;
    EXPECT_GE(top.x + top.width, rect.x + rect.width) << covered;
    EXPECT_LE(top.y, rect.y) << covered;
    EXPECT_GE(bottom.y + bottom.height, rect.y + rect.height) << covered;
    EXPECT_GE(top.y + top.height, bottom.y) << covered;
  }
  Run(4);
  EXPECT_FALSE(view.Find("Intro")->IsActiveInHierarchy());
}

// While the screen fades in, the bars darken the lane evenly: where they meet, the field is not covered twice.
TEST_F(NormalDungeonSceneTest, TheFieldComesInEvenlyLitBehindTheIntroBars) {
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  SceneObject& intro = *view.Find("Intro");
  const Rect screen = view.Get<UiRect>()->CanvasBounds();
  bool fading = false;
  for (float t = 0; t < 3.5f && intro.IsActiveInHierarchy(); t += 0.05f) {
    const float alpha = intro.GetOrAdd<CanvasGroup>().Alpha();
    fading = fading || (alpha > 0.05f && alpha < 0.95f);
    float least = 1;
    float most = 0;
    for (int row = 0; row <= 40; ++row) {
      const float y = screen.y + screen.height * row / 40;
      int bars = 0;
      for (const char* name : {"Top", "Bottom"}) {
        const SceneObject* bar = intro.Find(name);
        const Rect rect = bar->Get<UiRect>()->CanvasBounds();
        bars += bar->IsActiveInHierarchy() && rect.height > 0 && y >= rect.y && y < rect.y + rect.height;
      }
      if (bars == 0) continue;
      const float cover = 1 - std::pow(1 - alpha, static_cast<float>(bars));
      least = std::min(least, cover);
      most = std::max(most, cover);
    }
    if (least <= most) {
      EXPECT_NEAR(least, most, 1e-4f) << "at " << t << " s";
    }
    Run(0.05f);
  }
  EXPECT_TRUE(fading);
}

// Under blow after blow, a fighter pulses red and is seen in its own colours between the pulses.
TEST_F(NormalDungeonSceneTest, AFighterUnderConstantHitsFlashesAndReturnsToItsColoursBetween) {
  FightCharControl& hero = *HeroOnField();
  const WorldRig& rig = *hero.Object().GetInChildren<WorldRig>();
  AttackInfo blow;
  blow.FinalAp = 1;
  int frames = 0;
  int red = 0;
  int ownColours = 0;
  for (float t = 0; t < 3; t += kSceneFrame, ++frames) {
    if (frames % 3 == 0) hero.OnCharAttackBy(blow);
    engine.Step(kSceneFrame);
    red += rig.paint.tint.g < 0.6f;
    ownColours += rig.paint.tint.g > 0.95f;
  }
  EXPECT_GT(red, 0);
  EXPECT_LT(red, frames * 3 / 10);
  EXPECT_GT(ownColours, frames * 3 / 10);
}

// A blow that lands on a fighter out of view (a boss still walking in) shows no flash: its first frames in view are
// in its own colours, and a blow seen is flashed as before.
TEST_F(NormalDungeonSceneTest, AFighterHitOutOfViewWalksInInItsOwnColours) {
  Run(6);
  FightViewLogic& simulation = Scene().Normal()->Simulation();
  std::unique_ptr<FightMonsterCharacterInfo> info = simulation.AllocateFightMonsterInfo();
  info->Id = info->ResId = ShippedConfig().BossDungeonFightStageConfig().FindFightConfig(1)->CharResID;
  info->HP = info->MaxHP = 1'000'000;
  CharLogic* monster = simulation.CreateCharacter(false, std::move(info), simulation.Hero()->Position() + 20);
  ASSERT_NE(monster, nullptr);
  Run(kSceneFrame);
  FightView& view = *engine.SceneRoot().GetInChildren<FightView>();
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  const WorldRig& rig = *enemy.Object().GetInChildren<WorldRig>();
  ASSERT_FALSE(view.IsOnScreen(enemy.Object().WorldPosition()));
  AttackInfo blow;
  blow.FinalAp = 1;
  enemy.OnCharAttackBy(blow);
  monster->SetPosition(simulation.Hero()->Position() + 2);
  Run(kSceneFrame);
  ASSERT_TRUE(view.StandsInView(monster->CharId()));
  EXPECT_GT(rig.paint.tint.g, 0.95f);
  EXPECT_EQ(rig.paint.flash, 0);
  enemy.OnCharAttackBy(blow);
  Run(kSceneFrame);
  EXPECT_LT(rig.paint.tint.g, 0.6f);
}

TEST_F(NormalDungeonSceneTest, TheCameraLooksAheadOfTheHeroButNeverLeftOfTheLanesStart) {
  Run(1);
  FightView& view = View();
  CharLogic& hero = *Scene().Normal()->Hero();
  Scene().SetGamePaused(true);
  for (const auto& [at, camera] : {std::pair{-3.0f, 0.8f}, {0.0f, 0.8f}, {10.0f, 10.8f}}) {
    hero.SetPosition(at);
    Run(kSceneFrame);
    EXPECT_FLOAT_EQ(view.FieldCamera().Object().position.x, camera) << at;
  }
}

TEST_F(NormalDungeonSceneTest, TheReadySkillPulsesAndItsButtonStaysGoldUntilItsSpinFiresIt) {
  SceneObject& face = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Controls/Right/Skill");
  const FightSkillButtonControl& button = *face.Get<FightSkillButtonControl>();
  const auto sprite = [&] {
    const Sprite* shown = face.Get<Image>()->GetSprite();
    return shown ? shown->path : std::string();
  };
  engine.SceneRoot().Find("MainCanvas/MainView/Page/Controls/Right/AutoRow/Auto")->Get<Toggle>()->SetOn(true);
  for (float waited = 0; waited < 200 && !face.Get<ButtonControl>()->IsInteractable(); waited += 0.5f) Run(0.5f);
  ASSERT_TRUE(face.Get<ButtonControl>()->IsInteractable());
  EXPECT_TRUE(button.IsGlowing());
  EXPECT_EQ(sprite(), theme::SpriteOf(ButtonStyle::Info));
  ASSERT_NO_FATAL_FAILURE(Tap("Page/Controls/Right/Skill"));
  EXPECT_FALSE(button.IsGlowing());
  EXPECT_TRUE(button.IsSpinRequested());
  EXPECT_EQ(sprite(), theme::SpriteOf(ButtonStyle::Primary));
  for (float waited = 0; waited < 20 && button.IsSpinRequested(); waited += 0.5f) Run(0.5f);
  EXPECT_FALSE(button.IsSpinRequested());
  EXPECT_EQ(sprite(), theme::SpriteOf(ButtonStyle::Info));
}

// As while a rewarded video plays in the field shop.
TEST_F(NormalDungeonSceneTest, AStoppedGameClockStopsTheWholeFightUntilItRunsAgain) {
  Run(6);
  const FightView& view = View();
  const auto stopped = [&] { return Scene().Fight()->IsGamePaused() && view.Fx().IsPaused(); };
  QORTime::SetTimeScale(0);
  Run(0.2f);
  EXPECT_TRUE(stopped());
  // The exit popup opened and closed meanwhile does not start it again.
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  ASSERT_NO_FATAL_FAILURE(Tap("ExitPopupDialog/Window/Buttons/Stay"));
  EXPECT_TRUE(stopped());
  QORTime::SetTimeScale(1);
  Run(0.2f);
  EXPECT_FALSE(Scene().Fight()->IsGamePaused());
  EXPECT_FALSE(view.Fx().IsPaused());

  // Paused behind the exit popup, it stays paused when the clock runs again.
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  QORTime::SetTimeScale(0);
  Run(0.2f);
  QORTime::SetTimeScale(1);
  Run(0.2f);
  EXPECT_TRUE(stopped());
}

TEST_F(NormalDungeonSceneTest, TheTemplarPointsAreMultipliedOnceWithACoinAfterTheCountAndTheReply) {
  host->coins = 2;
  Run(20);
  Scene().OnShowGameResultPopDialog();
  if (Scene().Fight()->CurrentFightData().TemplarsPoint <= 0) GTEST_SKIP() << "a run without templar points";
  ASSERT_NO_FATAL_FAILURE(Tap("GameResultDialog/Window/Multiply/UseCoin"));
  EXPECT_TRUE(host->multiplies.empty());  // Neither counted nor answered yet.
  host->pending(true);
  Run(3);
  ASSERT_NO_FATAL_FAILURE(Tap("GameResultDialog/Window/Multiply/UseCoin"));
  ASSERT_NO_FATAL_FAILURE(Tap("GameResultDialog/Window/Multiply/UseCoin"));
  EXPECT_EQ(host->multiplies, std::vector<bool>{true});
  EXPECT_EQ(host->exits, 0);
  host->pendingMultiply(false);  // Even a refusal ends the run.
  EXPECT_EQ(host->exits, 1);
}

// Each counter of the result holds the largest value a run can bring: five-digit kills and coins, and gains in the
// millions with a bonus the formats still allow, above a hundred percent (a bonus that outgrows what it is added to).
TEST_F(NormalDungeonSceneTest, TheResultsCountersFitTheirLargestValues) {
  host->coins = 99'999;
  Run(20);
  Scene().OnShowGameResultPopDialog();
  Run(3);
  SceneObject& dialog = *engine.SceneRoot().Find("MainCanvas/MainView/GameResultDialog");
  const auto label = [&](std::string_view path) -> Label& {
    return *dialog.Find(std::string("Window/") + std::string(path))->Get<Label>();
  };
  EXPECT_EQ(label("Multiply/UseCoin/Label").Text(), "Use 1 of 99,999");
  const std::string gain = "9,999,999<color=#12C90EFF> + 99,989,990 (999.9%)</color>";
  label("Kills/Value").SetText(FormatText("{0:0000}", 99'999));
  label("Medals/Value").SetText(gain);
  label("Gold/Value").SetText("<color=#12C90EFF>99,989,990 (999.9%)</color>");
  label("Templars/Value").SetText(gain);
  Run(0.1f);
  std::vector<SceneObject*> open{&dialog};
  while (!open.empty()) {
    SceneObject* object = open.back();
    open.pop_back();
    for (SceneObject* child : object->Children()) open.push_back(child);
    Label* text = object->Get<Label>();
    if (text && object->IsActiveInHierarchy()) {
      EXPECT_FALSE(text->Layout().Overflows()) << object->Path() << " \"" << text->Text() << "\"";
    }
  }
}

// Heroes and monsters are numbered apart, and hero 10 has no art while monster 10 has.
TEST_F(NormalDungeonSceneTest, AFighterIsDrawnWithItsShadowExactlyWhenItsPictureLoaded) {
  constexpr int kNumber = 10;
  RunThenPause(6);
  FightView& view = View();
  FightViewLogic& simulation = Scene().Normal()->Simulation();
  IdleCharListener nobody;
  FightMonsterCharacterInfo info;
  info.HP = info.MaxHP = 10;
  info.ResId = kNumber;
  const auto show = [&](CharLogic& logic, bool isPlayer, int id) -> FightCharControl& {
    logic.InitCharLogic(isPlayer, id, info);
    simulation.onCharStateChanged.Fire(logic, CharState::Prepar);
    FightCharControl* control = view.CharacterOf(id);
    EXPECT_NE(control, nullptr);
    return *control;
  };
  const auto drawn = [](const FightCharControl& control) {
    const bool picture = control.Object().GetInChildren<WorldRig>()->IsEnabled();
    EXPECT_EQ(control.Object().Find("Shadow")->Get<WorldSprite>()->IsEnabled(), picture);
    return picture;
  };

  CharLogic hero(nobody), monster(nobody), later(nobody);
  FightCharControl& heroControl = show(hero, true, 901);
  EXPECT_FALSE(drawn(heroControl));
  view.UnlinkCharacterWithId(901);
  // The hero's control waits for the next hero, and the monster of the same number is drawn.
  FightCharControl& monsterControl = show(monster, false, 902);
  EXPECT_NE(&monsterControl, &heroControl);
  EXPECT_TRUE(drawn(monsterControl));
  EXPECT_EQ(&show(later, true, 903), &heroControl);
  EXPECT_FALSE(drawn(heroControl));
  // A control that once failed to load shows the next picture that loads, and hides again without one.
  heroControl.LoadResource(true, 1);
  EXPECT_TRUE(drawn(heroControl));
  heroControl.LoadResource(true, 0);
  EXPECT_FALSE(drawn(heroControl));
}

TEST_F(NormalDungeonSceneTest, ACompletedMissionIsPaidOnceAsAnExtraGain) {
  ExpectACompletedMissionIsPaidOnce(Scene(), *Scene().Normal(), [this](float seconds) { Run(seconds); });
}

TEST_F(NormalDungeonSceneTest, AMissionCompletedWhileTheLastRewardSlidesAwayIsPaidToo) {
  Run(6);
  ExpectEveryCompletionIsPaidWhateverTheGap(Scene(), *Scene().Normal(), [this](float seconds) { Run(seconds); });
}

TEST_F(NormalDungeonSceneTest, ARelicSlotUnlockedInTheFightIsAnnouncedWithItsNumber) {
  Run(6);
  auto* toasts = AppContext::Notice<Notification>();
  ASSERT_NE(toasts, nullptr);
  Scene().Normal()->Runner().OnRelicSlotUnlocked.Fire(1);
  EXPECT_EQ(toasts->NumEntries(), 1);
  Run(1);
  ASSERT_NE(toasts->Widget(), nullptr);
  EXPECT_TRUE(toasts->Widget()->Object().IsActiveInHierarchy()) << "The toast shows in the fight";
  const SceneObject& toast = toasts->Widget()->Object();
  const auto text = [&toast](std::string_view name) {
    std::string found;
    toast.ForEachInChildren<Label>([&](const Label& label) {
      if (label.Object().Name() == name) found = label.Text();
    });
    return found;
  };
  EXPECT_EQ(text("Title"), "Relic slot unlocked");
  EXPECT_EQ(text("Message"), "Relic slot 2 is won: it opens with this run's result.");
}

// Every toast a fight can show, an achievement's at each of its goals with its picture and a won relic slot's
// without one, fits its frame on the grass in a window of each shape: its words whole inside the frame's trim, and
// the frame inside its band.
TEST_P(FightHudTest, EveryToastAFightCanShowFitsItsFrame) {
  UiSystem::Current().SetScreenSize(GetParam());
  Run(6);
  const ConfigLookups& config = ShippedConfig();
  GameResources* resources = AppContext::Resources();
  std::vector<ToastEntry> entries;
  config.ForEachAchievementsConfig([&](const AchievementsConfig& achievement) {
    for (const int goal : achievement.Goals) {
      entries.push_back({.image = resources ? resources->GetAchievementsImage(achievement.Id) : nullptr,
                         .title = Tr("achievement/noti title"),
                         .message = FormatText(achievement.DescFmt, goal)});
    }
  });
  for (int slot = 0; slot < config.RelicSlotMaxCount(); ++slot) {
    const RelicSlotNotice notice(slot);
    entries.push_back({.title = notice.Title, .message = notice.Message});
  }
  ASSERT_GT(entries.size(), 10U);
  auto* toasts = AppContext::Notice<Notification>();
  ASSERT_NE(toasts, nullptr);
  toasts->AddEntry(entries.front());
  Run(1);
  ASSERT_NE(toasts->Widget(), nullptr);
  NotificationUI& toast = *toasts->Widget();
  ASSERT_TRUE(toast.Object().IsActiveInHierarchy());
  const Rect band = engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/ToastBand")->Ui()->CanvasBounds();
  const auto within = [](const Rect& inner, const Rect& outer) {
    constexpr float kHair = 0.5f;
    return inner.x >= outer.x - kHair && inner.y >= outer.y - kHair && inner.Max().x <= outer.Max().x + kHair &&
           inner.Max().y <= outer.Max().y + kHair;
  };
  for (const ToastEntry& entry : entries) {
    toast.Show(entry);
    toast.Object().ForEachInChildren<Label>([&](Label& text) {
      EXPECT_FALSE(text.Layout().Overflows()) << text.Object().Name() << " \"" << text.Text() << "\"";
    });
    const Rect frame = toast.Object().Ui()->CanvasBounds();
    EXPECT_TRUE(
        within(toast.Object().Find("Texts")->Ui()->CanvasBounds(), toast.Object().Find("Inner")->Ui()->CanvasBounds()))
        << entry.message;
    EXPECT_TRUE(within(frame, band)) << entry.message;
  }
}

TEST_F(NormalDungeonSceneTest, AMissionsCoinsSetOffFromTheBoxThatAnnouncesTheReward) {
  NormalFight& fight = *Scene().Normal();
  Scene().SetGamePaused(true);
  const int before = fight.CurrentFightData().GetPossessionOf(PossessionType::Gold, FightData::CurrentFight);
  fight.SlotMissions().OnCompleted.Fire({NineStoneIds::Fire, PossessionType::Gold, 59});
  const auto gold = [&] {
    return fight.CurrentFightData().GetPossessionOf(PossessionType::Gold, FightData::CurrentFight);
  };
  for (float waited = 0; waited < 2 && gold() == before; waited += kSceneFrame) engine.Step(kSceneFrame);
  ASSERT_NE(gold(), before);
  const SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  const Vec2 box = view.Find("Page/Field/MissionReward/Info")->Get<UiRect>()->CanvasBounds().Center();
  const std::vector<FluidFx::Entry>& coins = view.Find("Page/Field/FlyLayer")->Get<PossessionFluidAnimFx>()->Entries();
  EXPECT_FALSE(coins.empty());
  // Each a little off the one before.
  for (const FluidFx::Entry& coin : coins) EXPECT_LT(Length(coin.startPos - box), 2 * FluidFx::kFieldUnit);
}

// What flies to the counters and the satchel is drawn before, so under, every word and digit of the field: the
// fighters' levels and numbers, the counters and the goal, and the mission's reward box that the coins leave.
TEST_F(NormalDungeonSceneTest, GainsAndDropsFlyUnderTheFieldsWordsAndCounters) {
  SceneObject& field = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field");
  std::map<const SceneObject*, int> drawn;
  std::function<void(const SceneObject&)> walk = [&](const SceneObject& object) {
    drawn.emplace(&object, static_cast<int>(drawn.size()));
    for (const SceneObject* child : object.Children()) walk(*child);
  };
  walk(*engine.SceneRoot().Find("MainCanvas"));
  for (const char* flying : {"FlyLayer", "DropLayer"}) {
    const SceneObject* layer = field.Find(flying);
    ASSERT_NE(layer, nullptr) << flying;
    for (const char* over : {"FieldUI", "Hud", "MissionReward"}) {
      EXPECT_LT(drawn.at(layer), drawn.at(field.Find(over))) << flying << " under " << over;
    }
  }
}

// A mission's coins rise to the gold counter along the top: none passes over the pill or its digits, and each ends
// where it is seen to reach the icon, right under it on the pill's lower edge.
TEST_F(NormalDungeonSceneTest, AGainEndsInSightRightUnderItsCountersIcon) {
  Run(6);
  NormalFight& fight = *Scene().Normal();
  Scene().SetGamePaused(true);
  fight.SlotMissions().OnCompleted.Fire({NineStoneIds::Fire, PossessionType::Gold, 59});
  SceneObject& field = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field");
  std::map<const SceneObject*, Rect> last;
  int frames = 0, ended = 0, over = 0, missed = 0;
  for (int frame = 0; frame < 30 * 4; ++frame) {
    engine.Step(kSceneFrame);
    const SceneObject& gold = *field.Find("Hud/Top/Gold");
    const Rect pill = gold.Get<UiRect>()->CanvasBounds();
    const Rect icon = gold.Find("Icon")->Get<UiRect>()->CanvasBounds();
    std::map<const SceneObject*, Rect> now;
    field.Find("FlyLayer")->ForEachInChildren<Image>([&](const Image& image) {
      if (image.Object().Name() == "Fly" && image.Object().IsActiveInHierarchy()) {
        now[&image.Object()] = image.Ui().CanvasBounds();
      }
    });
    for (const auto& [coin, at] : now) {
      ++frames;
      const Rect under = at.Intersect(pill);
      over += !under.IsEmpty() && under.height > 0.5f;
    }
    for (const auto& [coin, at] : last) {
      if (now.contains(coin)) continue;
      ++ended;
      missed += !(at.Center().x > icon.x && at.Center().x < icon.Max().x && std::abs(at.y - pill.Max().y) < 4);
    }
    last = std::move(now);
  }
  EXPECT_GT(ended, 0);
  EXPECT_EQ(over, 0) << "of " << frames << " coin frames";
  EXPECT_EQ(missed, 0) << "of " << ended << " coins";
}

TEST_F(NormalDungeonSceneTest, TheFieldShopOffersBothFightAdsAboveTheNormalFightsGoods) {
  ASSERT_NO_FATAL_FAILURE(ExpectTheFieldShopOffers(engine.SceneRoot(), ShopItemCategory::NormalFight, 2));
}

// A boss walking in while the field shop is open leaves the shop whole: its page, with the price buttons that the
// warning's place would cover, is drawn over the warning.
TEST_F(NormalDungeonSceneTest, AnOpenPageStandsOverTheBossWarning) {
  Run(6);
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  engine.SceneRoot().GetInChildren<FightSceneTabs>()->ShowFightShopPage();
  Run(0.5f);
  BossWarningUI& warning = *view.Find("BossWarning")->Get<BossWarningUI>();
  warning.OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  Run(BossWarningUI::kFadeSeconds + kSceneFrame);
  ASSERT_TRUE(warning.IsShowing());
  // One canvas draws its objects in the order of its tree.
  std::vector<const SceneObject*> drawn;
  view.ForEachInChildren<UiRect>([&drawn](const UiRect& rect) { drawn.push_back(&rect.Object()); });
  const auto turn = [&drawn](const SceneObject& object) { return std::ranges::find(drawn, &object) - drawn.begin(); };
  const Rect place = warning.Object().Ui()->CanvasBounds();
  int under = 0;
  view.Find("FightPages/Strip/ShopPage")->ForEachInChildren<ButtonControl>([&](const ButtonControl& button) {
    if (!button.Object().IsActiveInHierarchy() || place.Intersect(button.Object().Ui()->CanvasBounds()).IsEmpty())
      return;
    ++under;
    EXPECT_GT(turn(button.Object()), turn(warning.Object())) << button.Object().Path();
  });
  EXPECT_GT(under, 0) << "Some of the shop's buttons lie where the warning shows";
}

// The hero falls while the shop asks whether to buy: the end closes the question and the pages before the result
// shows, and nothing is bought from the result.
TEST_F(NormalDungeonSceneTest, TheEndOfTheRunClosesTheShopsOpenQuestion) {
  Run(6);
  FightSceneTabs& tabs = *engine.SceneRoot().GetInChildren<FightSceneTabs>();
  tabs.ShowFightShopPage();
  Run(0.5f);
  ButtonControl* buy = nullptr;
  engine.SceneRoot().ForEachInChildren<ButtonControl>([&buy](ButtonControl& button) {
    if (!buy && button.Object().Name() == "Buy") buy = &button;
  });
  ASSERT_NE(buy, nullptr);
  buy->action();
  const MessageBox* question = MessageBox::Find(MessageBox::Kind::YesNo);
  ASSERT_TRUE(question && question->IsShown());

  Scene().Normal()->Hero()->SetStateDead();
  for (float waited = 0; !IsOpen("GameResultDialog") && waited < 5; waited += kSceneFrame) Run(kSceneFrame);
  ASSERT_TRUE(IsOpen("GameResultDialog"));
  EXPECT_FALSE(question->IsShown());
  EXPECT_FALSE(question->Object().IsActiveInHierarchy()) << "Nothing of the question is drawn over the result";
  EXPECT_FALSE(tabs.IsShown());
  // A "yes" that lands while the closed question fades buys nothing after the end.
  ButtonControl* yes = nullptr;
  question->Object().ForEachInChildren<ButtonControl>([&yes](ButtonControl& button) {
    if (button.Object().Name() == "yes") yes = &button;
  });
  ASSERT_NE(yes, nullptr);
  yes->action();
  Run(1);
  EXPECT_TRUE(IsOpen("GameResultDialog"));
  EXPECT_FALSE(tabs.IsOpen());
  EXPECT_EQ(host->purchases, 0);
}

// A relic slot won in the fight is told whatever the run's end cuts short: the news that waited behind the pages, or
// the toast on screen as the hero falls, shows in full over the result, and its words still hold there.
class RelicNewsAtTheEndTest : public NormalDungeonSceneTest, public testing::WithParamInterface<bool> {};

TEST_P(RelicNewsAtTheEndTest, ARelicSlotsNewsCutShortByTheEndShowsInFullOverTheResult) {
  const bool behindPages = GetParam();
  Run(6);
  auto* toasts = AppContext::Notice<Notification>();
  ASSERT_NE(toasts, nullptr);
  if (behindPages) engine.SceneRoot().GetInChildren<FightSceneTabs>()->ShowFightShopPage();
  Run(0.5f);
  Scene().Normal()->Runner().OnRelicSlotUnlocked.Fire(1);
  Run(1);
  ASSERT_EQ(toasts->NumEntries(), 1);
  const auto onScreen = [toasts] { return toasts->Widget() && toasts->Widget()->Object().IsActiveInHierarchy(); };
  ASSERT_EQ(onScreen(), !behindPages);

  Scene().Normal()->Hero()->SetStateDead();
  for (float waited = 0; !IsOpen("GameResultDialog") && waited < 5; waited += kSceneFrame) Run(kSceneFrame);
  ASSERT_TRUE(IsOpen("GameResultDialog"));
  ASSERT_EQ(toasts->NumEntries(), 1) << "The run's end drops no news";
  float shown = 0;
  for (float waited = 0; toasts->NumEntries() > 0 && waited < 10; waited += kSceneFrame) {
    Run(kSceneFrame);
    if (onScreen()) shown += kSceneFrame;
  }
  EXPECT_EQ(toasts->NumEntries(), 0);
  EXPECT_GE(shown, Notification::kSlideInSeconds + Notification::kStaySeconds) << "Shown from its beginning";
}

INSTANTIATE_TEST_SUITE_P(WaitingOrOnScreen, RelicNewsAtTheEndTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "BehindPages" : "OnScreen";
                         });

TEST_F(NormalDungeonSceneTest, TheSymbolsShowTheEquippedStonesOwnPictures) {
  SlotReels* reels = nullptr;
  engine.SceneRoot().ForEachInChildren<SlotReels>([&reels](SlotReels& found) { reels = &found; });
  ASSERT_NE(reels, nullptr);
  // The player holds the first stone of each symbol.
  for (int symbol = 1; symbol <= 9; ++symbol) {
    EXPECT_TRUE(reels->SpriteOf(symbol).starts_with("sprites/ninestone/slot/")) << symbol;
  }
  EXPECT_NE(reels->SpriteOf(1), reels->SpriteOf(2));
}

TEST_F(NormalDungeonSceneTest, LeavingTheSceneInSlowMotionBringsTheGameClockBack) {
  QORTime::SetTimeScale(0.3f);
  engine.LoadScene("Elsewhere");
  Run(0.5f);
  EXPECT_FLOAT_EQ(QORTime::TimeScale(), 1);
}

// In a wide window the bands beside the stage go dark with the stage, as the shade fades in, and stay dark.
TEST_F(NormalDungeonSceneTest, PowerSavingDimsTheBandsBesideAWideStage) {
  constexpr Vec2 kWide{640, 480};
  HeadlessCanvas canvas(static_cast<int>(kWide.x), static_cast<int>(kWide.y));
  UiSystem::Current().SetScreenSize(kWide);
  const auto shoot = [&canvas, kWide] {
    canvas.painter.BeginFrame(kWide, kWide.y / kReferenceSize.y, theme::kInk);
    UiSystem::Current().Draw(canvas.painter);
    canvas.painter.EndFrame();
    return canvas.window.Capture();
  };
  Run(6);
  const Rect stage = UiSystem::Current().Stage();
  ASSERT_GT(stage.x, 20);
  // How far the colours down a column of the screen lie, all told, from the shade's.
  const auto light = [kWide](const Screenshot& shot, float x) {
    float sum = 0;
    for (int y = 0; y < static_cast<int>(kWide.y); y += 8) {
      const Color color = shot.At(static_cast<int>(x), y);
      sum += std::abs(color.r - theme::kInk.r) + std::abs(color.g - theme::kInk.g) + std::abs(color.b - theme::kInk.b);
    }
    return sum;
  };
  const float bands[] = {stage.x / 2, kWide.x - stage.x / 2};
  // Down the stage, clear of the emblem in its middle, which stays lit.
  const float field = stage.x + stage.width / 5;
  const Screenshot lit = shoot();
  ASSERT_GT(light(lit, bands[0]), 1);
  ASSERT_NO_FATAL_FAILURE(Tap("Page/Field/Hud/Top/PowerSaving"));
  Run(PowerSavingModeLogic::kFadeSeconds / 2);
  const Screenshot fading = shoot();
  // Halfway, the bands as well as the stage are darker than they were; then all of it is dark.
  for (const float x : {bands[0], bands[1], field}) EXPECT_LT(light(fading, x), light(lit, x) * 0.8f) << x;
  Run(PowerSavingModeLogic::kFadeSeconds);
  const Screenshot dimmed = shoot();
  for (const float x : {bands[0], bands[1], field}) EXPECT_LT(light(dimmed, x), 0.1f) << x;
}

TEST_F(NormalDungeonSceneTest, PowerSavingDrawsOnlyItsOverlayAndTheBackKeyFirstWakesTheScreen) {
  HeadlessCanvas canvas(360, 640);
  const auto quadsDrawn = [&canvas] {
    canvas.Draw();
    return canvas.painter.Stats().quads;
  };
  Run(6);
  const int lit = quadsDrawn();
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  PowerSavingModeLogic& mode = *engine.SceneRoot().Find("PowerSavingCanvas/PowerSaving")->Get<PowerSavingModeLogic>();
  const CameraView& field = *view.Find("Page/Field")->Get<CameraView>();
  ASSERT_NO_FATAL_FAILURE(Tap("Page/Field/Hud/Top/PowerSaving"));
  Run(1.5f);
  ASSERT_TRUE(mode.IsActivePowerSavingMode());
  EXPECT_FALSE(field.IsEnabled());
  // The overlay hides the whole screen, so nothing beneath it is drawn.
  EXPECT_LT(quadsDrawn() * 5, lit);

  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  EXPECT_FALSE(mode.IsActivePowerSavingMode());
  EXPECT_TRUE(field.IsEnabled());
  EXPECT_FALSE(IsOpen("ExitPopupDialog"));
  EXPECT_FALSE(Scene().IsGamePaused());
  // Awake, the back key offers the exit popup again.
  static_cast<SceneLogic&>(Scene()).OnBackBtn();
  EXPECT_TRUE(IsOpen("ExitPopupDialog"));
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST_F(NormalDungeonSceneTest, TheFieldTellsTheScreensEffectsWhereItsFightersAndTheirStatusAnchorsAre) {
  UIFx::RegisterTemplates(engine);
  Run(5);
  UIFx* effects = UIFx::Instance();
  ASSERT_NE(effects, nullptr);
  Vec2 feet, anchor, none;
  ASSERT_TRUE(effects->GetScreenPosOf("player1", feet));
  ASSERT_TRUE(effects->GetScreenPosOf("player1.icon", anchor));
  EXPECT_GT(anchor.y, feet.y);
  EXPECT_GT(feet.x, 0);
  EXPECT_LT(feet.x, 1);
  for (const char* name : {"player12", "player1.iconx", "player", "player1x"}) {
    EXPECT_FALSE(effects->GetScreenPosOf(name, none)) << name;
  }
  // An effect flies to the hero in a real fight.
  effects->TraceFx({0.5f, 0.1f}, "player1.icon", "trace", 1);
  Run(0.5f);
  EXPECT_EQ(effects->RunningCount(), 1);
  Run(0.6f);
  EXPECT_EQ(effects->RunningCount(), 0);
}

// A boss's entrance slows the game clock for three seconds, and gives it back also when the run ends meanwhile.
TEST_F(NormalDungeonSceneTest, TheBossEntranceGivesTheClockBackAlsoWhenTheRunEndsMeanwhile) {
  const std::initializer_list<std::pair<const char*, std::function<void()>>> ends{
      {"death", [this] { Scene().Normal()->Hero()->SetStateDead(); }}, {"leave", [this] {
                                                                          static_cast<SceneLogic&>(Scene()).OnBackBtn();
                                                                          Tap("ExitPopupDialog/Window/Buttons/Leave");
                                                                        }}};
  for (const auto& [name, end] : ends) {
    engine.LoadScene(NormalDungeonScene::SceneName);
    Run(6);
    FightViewLogic& simulation = Scene().Normal()->Simulation();
    std::unique_ptr<FightMonsterCharacterInfo> boss = simulation.AllocateFightMonsterInfo();
    boss->Id = boss->ResId = ShippedConfig().BossDungeonFightStageConfig().FindFightConfig(1)->CharResID;
    boss->HP = boss->MaxHP = 1'000'000;
    boss->FightCharType = FightCharacterType::BossMonster;
    simulation.CreateCharacter(false, std::move(boss), simulation.Hero()->Position() + 400);
    Run(0.5f);
    EXPECT_FLOAT_EQ(QORTime::TimeScale(), SlotFightScene::kBossSlowScale) << name;
    end();
    Run(SlotFightScene::kBossSlowSeconds);
    EXPECT_FLOAT_EQ(QORTime::TimeScale(), 1) << name;
  }
}

// However the run ends, its hero falls: also from its win pose after the last stage.
TEST_F(NormalDungeonSceneTest, TheHeroFallsAtTheEndOfTheRun) {
  Run(6);
  HeroCharLogic& hero = *Scene().Normal()->Hero();
  hero.SetStateWin();
  Scene().Normal()->OnGameOver();
  EXPECT_EQ(hero.CurState(), CharState::Dead);
}

// The fight's pages slide up over the field from a tab and back down from the open tab; while open, a swipe goes to
// the page beside, and the glow of the tabs follows the strip. The shop asked for when the spins run out opens, and
// stays open when it is open already.
TEST_F(NormalDungeonSceneTest, TheFightsPagesSlideInSwipeAndSlideAway) {
  Run(2);
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  FightSceneTabs& tabs = *view.Find("Page/Field/Hud/Side/Tabs")->Get<FightSceneTabs>();
  PagesUI& pages = *view.Find("FightPages")->Get<PagesUI>();
  const SceneObject& strip = *view.Find("FightPages/Strip");
  const auto glow = [&view](const char* tab) {
    return view.Find(FormatText("Page/Field/Hud/Side/Tabs/{0}/Glow", tab))->Get<Image>()->Alpha();
  };
  EXPECT_FALSE(IsOpen("FightPages"));
  const float hidden = strip.position.y;
  ASSERT_GT(hidden, 0);

  ASSERT_NO_FATAL_FAILURE(Tap("Page/Field/Hud/Side/Tabs/GuideTab"));
  EXPECT_EQ(tabs.Current(), FightSceneTabs::Page::Guide);
  Run(kSceneFrame);
  EXPECT_GT(strip.position.y, 0);  // on its way up
  Run(0.5f);
  EXPECT_EQ(strip.position.y, 0);
  EXPECT_EQ(glow("GuideTab"), 1);
  EXPECT_EQ(glow("ShopTab"), 0);

  pages.OnBeginDrag({});
  pages.OnDrag({.delta = {200, 0}});
  EXPECT_GT(glow("InventoryTab"), 0);  // the glow follows the finger
  pages.OnEndDrag({});
  Run(0.5f);
  EXPECT_EQ(tabs.Current(), FightSceneTabs::Page::Inventory);
  EXPECT_EQ(glow("InventoryTab"), 1);
  EXPECT_EQ(glow("GuideTab"), 0);

  for (int ask = 0; ask < 2; ++ask) {
    tabs.ShowFightShopPage();
    Run(0.5f);
    EXPECT_TRUE(tabs.IsOpen()) << ask;
    EXPECT_EQ(tabs.Current(), FightSceneTabs::Page::Shop) << ask;
  }

  ASSERT_NO_FATAL_FAILURE(Tap("Page/Field/Hud/Side/Tabs/ShopTab"));
  EXPECT_FALSE(tabs.IsOpen());
  Run(kSceneFrame);
  EXPECT_TRUE(IsOpen("FightPages"));  // on its way down
  Run(0.5f);
  EXPECT_FALSE(IsOpen("FightPages"));
  EXPECT_EQ(strip.position.y, hidden);
}

// In a window of another shape than the one the fight began in, the satchel held under the finger has its
// neighbours a whole page away at either side, no edge of theirs in sight, and put away the pages slide down to just
// below their room.
TEST_P(FightHudTest, TheFightsPagesFitAWindowOfAnotherShape) {
  Run(1);
  UiSystem::Current().SetScreenSize(GetParam());
  Run(kSceneFrame);
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  PagesUI& pages = *view.Find("FightPages")->Get<PagesUI>();
  const UiRect& room = *view.Find("FightPages")->Ui();
  ASSERT_NO_FATAL_FAILURE(Tap("Page/Field/Hud/Side/Tabs/InventoryTab"));
  Run(0.5f);
  pages.OnBeginDrag({});
  Run(kSceneFrame);
  for (const char* neighbour : {"ShopPage", "GuidePage"}) {
    const SceneObject& window = *view.Find(FormatText("FightPages/Strip/{0}/Window", neighbour));
    ASSERT_TRUE(window.IsActiveInHierarchy()) << neighbour;
    const Rect both = window.Ui()->CanvasBounds().Intersect(room.CanvasBounds());
    EXPECT_TRUE(both.IsEmpty()) << neighbour << " shows " << both.width << " px of its window";
  }
  pages.OnEndDrag({});
  Run(0.5f);
  ASSERT_NO_FATAL_FAILURE(Tap("Page/Field/Hud/Side/Tabs/InventoryTab"));
  Run(1);
  EXPECT_FALSE(IsOpen("FightPages"));
  EXPECT_FLOAT_EQ(view.Find("FightPages/Strip")->position.y, room.Size().y);
}

// The reels' bet labels, which no tap changes, read as labels and not as buttons: neither the resting nor the lit
// picture behind each draws a frame around its edge.
TEST_F(NormalDungeonSceneTest, TheReelsBetLabelsDrawNoButtonsFrame) {
  constexpr float kMostFramed = 0.1f;
  SceneObject& bets = *engine.SceneRoot().GetInChildren<SlotReels>()->Object().Find("Grid/Bettings");
  int pictures = 0;
  bets.ForEachInChildren<Image>([&](const Image& picture) {
    EXPECT_EQ(picture.Object().GetInParents<Button>(), nullptr);
    const Sprite* sprite = picture.GetSprite();
    if (!sprite) return;
    ++pictures;
    const Bitmap bitmap = Bitmap::FromSprite(*sprite, 1);
    ASSERT_GT(bitmap.width, 8);
    // The ring a few pixels in from the edge, where a pill's rim lies.
    int ring = 0, opaque = 0;
    for (int y = 0; y < bitmap.height; ++y) {
      for (int x = 0; x < bitmap.width; ++x) {
        const int in = std::min({x, y, bitmap.width - 1 - x, bitmap.height - 1 - y});
        if (in < 2 || in > 4) continue;
        ++ring;
        if (bitmap.pixels[static_cast<size_t>(y * bitmap.width + x)].a >= 128) ++opaque;
      }
    }
    EXPECT_LE(static_cast<float>(opaque) / static_cast<float>(ring), kMostFramed) << sprite->path;
  });
  EXPECT_EQ(pictures, 2 * SlotReels::kLines);
}

// The slot-damage pill slides in from beyond its column's right edge, a whole column's width, and back out there; the
// column cuts off what passes its edge, and no word of the pill is drawn until it lies whole within the column.
TEST_F(NormalDungeonSceneTest, TheSlotDamagePillNeverShowsCutWords) {
  // Paused, the scene leaves the pill to the test.
  RunThenPause(6);
  SceneObject& right = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Controls/Right");
  SceneObject& slot = *right.Find("ScoreSlot");
  SceneObject& card = *slot.Find("Score");
  SlotMachineScoreUI& pill = *card.Get<SlotMachineScoreUI>();
  const Rect column = right.Get<UiRect>()->CanvasBounds();
  const Rect place = slot.Get<UiRect>()->CanvasBounds();
  int drawn = 0, cut = 0;
  const auto slide = [&](float seconds) {
    for (float t = 0; t < seconds; t += kSceneFrame) {
      Run(kSceneFrame);
      const CanvasGroup* group = card.Get<CanvasGroup>();
      if (group && group->Alpha() <= 0) continue;
      const Rect pillBox = card.Get<UiRect>()->CanvasBounds();
      if (pillBox.x > column.x + 0.5f && pillBox.x < column.Max().x - 0.5f && pillBox.Max().x > column.Max().x) ++cut;
      card.ForEachInChildren<Label>([&](const Label& text) {
        if (text.Alpha() <= 0) return;
        ++drawn;
        const Rect words = text.Object().Get<UiRect>()->CanvasBounds();
        EXPECT_GE(words.x, column.x - 0.5f) << text.Text() << " at " << t;
        EXPECT_LE(words.Max().x, column.Max().x + 0.5f) << text.Text() << " at " << t;
      });
    }
  };
  pill.SetValue(3632);
  slide(2 * SlotMachineScoreUI::kSlideSeconds);
  EXPECT_NEAR(card.Get<UiRect>()->CanvasBounds().x, place.x, 0.5f) << "in its place";
  pill.SetValue(0);
  slide(SlotMachineScoreUI::kHideDelay + 2 * SlotMachineScoreUI::kSlideSeconds);
  EXPECT_NEAR(card.Get<UiRect>()->CanvasBounds().x, place.x + place.width, 0.5f) << "moved right by the column";
  EXPECT_GT(drawn, 0);
  EXPECT_GT(cut, 0) << "the pill itself is seen crossing the edge";
}

// A warning disabled as it shows is put away at once, as one whose object is deactivated: it is no longer drawn, and
// what waits for it goes on.
TEST_F(NormalDungeonSceneTest, ADisabledBossWarningIsPutAwayAtOnce) {
  Run(6);
  BossWarningUI& warning = *engine.SceneRoot().GetInChildren<BossWarningUI>();
  const CanvasGroup& shade = *warning.Object().Get<CanvasGroup>();
  warning.OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  Run(1);
  ASSERT_EQ(shade.Alpha(), 1);
  warning.SetEnabled(false);
  for (float t = 0; t < SlotFightScene::kBossWarningSeconds; t += kSceneFrame) {
    EXPECT_FALSE(warning.IsShowing()) << t;
    EXPECT_EQ(shade.Alpha(), 0) << t;
    Run(kSceneFrame);
  }
  warning.SetEnabled(true);
  warning.OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  Run(BossWarningUI::kFadeSeconds + kSceneFrame);
  EXPECT_TRUE(warning.IsShowing());
  EXPECT_EQ(shade.Alpha(), 1);
}

// The slot damage pill goes quiet under the boss warning: in no frame of the warning's fades do the pill's words read
// through the warning's, and they come back once it has gone.
TEST_F(NormalDungeonSceneTest, TheSlotDamagePillGoesQuietUnderTheBossWarning) {
  RunThenPause(6);
  SceneObject& view = *engine.SceneRoot().Find("MainCanvas/MainView");
  SceneObject& card = *view.Find("Page/Controls/Right/ScoreSlot/Score");
  card.Get<SlotMachineScoreUI>()->SetValue(765);
  Run(2 * SlotMachineScoreUI::kSlideSeconds);
  const auto loudest = [&card] {
    float alpha = 0;
    card.ForEachInChildren<Label>([&alpha](const Label& text) { alpha = std::max(alpha, text.Alpha()); });
    return alpha;
  };
  ASSERT_EQ(loudest(), 1);
  BossWarningUI& warning = *view.Find("BossWarning")->Get<BossWarningUI>();
  const CanvasGroup& shade = *warning.Object().Get<CanvasGroup>();
  warning.OnFireWarningUI(SlotFightScene::kBossWarningSeconds);
  ASSERT_FALSE(warning.Object().Ui()->CanvasBounds().Intersect(card.Ui()->CanvasBounds()).IsEmpty());
  int fading = 0;
  for (float t = 0; warning.IsShowing() && t < 10; t += kSceneFrame) {
    Run(kSceneFrame);
    if (shade.Alpha() <= 0) continue;
    if (shade.Alpha() < 1) ++fading;
    EXPECT_EQ(loudest(), 0) << "at " << t << ", the warning at " << shade.Alpha();
  }
  EXPECT_GT(fading, 4) << "Both fades were watched";
  Run(SlotMachineScoreUI::kVoiceSeconds + kSceneFrame);
  EXPECT_EQ(loudest(), 1);
}

// With both bosses' faces shown, as for most of a run, the stage's bar keeps the room of a gauge, and a long run's
// kills still fit.
TEST_F(NormalDungeonSceneTest, TheMiniMapsBarReadsAsAGaugeBetweenBothFaces) {
  SceneObject& map = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud/Side/MiniMap");
  const int resId = ShippedConfig()
                        .GetMonsterConfigWithId([] {
                          for (const DungeonMonsterConfig& row : ShippedConfig().NormalDungeonMonsterConfigs()) {
                            if (row.TypeMonster == FightCharacterType::BossMonster) return row.MonsterId;
                          }
                          return 0;
                        }())
                        ->ResId;
  map.Get<FightMiniMapUI>()->OnUpdateMinimapInfo(
      {.MonsterCount = 10, .BossMonsterResID = resId, .PreBossMonsterResID = resId});
  Label* kills = nullptr;
  map.ForEachInChildren<Label>([&](Label& text) { kills = &text; });
  ASSERT_NE(kills, nullptr);
  kills->SetText("9,999");
  Run(0.1f);
  SceneObject* bar = nullptr;
  map.ForEachInChildren<Slider>([&](Slider& slider) { bar = &slider.Object(); });
  ASSERT_NE(bar, nullptr);
  EXPECT_GE(bar->Get<UiRect>()->Size().x, 0.4f * map.Get<UiRect>()->Size().x);
  EXPECT_FALSE(kills->Layout().Overflows());
}

// Each boss reads as a boss in the mini map's window: the face its rig marks, or else the picture on its head, fills
// most of the window, whatever the boss's size, and stays in the window's middle; a weapon it holds is left out, and
// a rig shown after it is drawn whole.
TEST_F(NormalDungeonSceneTest, EveryBossShowsABigFaceInTheMiniMap) {
  constexpr float kFaceShare = 0.6f;
  FightMiniMapUI& map = *engine.SceneRoot().Find("MainCanvas/MainView")->GetInChildren<FightMiniMapUI>();
  SceneObject& window = *engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud/Side/MiniMap/NextBoss");
  RigGraphic& face = *window.GetInChildren<RigGraphic>();
  std::set<int> bosses;
  for (const DungeonMonsterConfig& row : ShippedConfig().NormalDungeonMonsterConfigs()) {
    if (row.TypeMonster == FightCharacterType::BossMonster) bosses.insert(row.MonsterId);
  }
  ASSERT_GT(bosses.size(), 1u);
  int weapons = 0;
  for (const int boss : bosses) {
    const int resId = ShippedConfig().GetMonsterConfigWithId(boss)->ResId;
    map.OnUpdateMinimapInfo({.MonsterCount = 10, .BossMonsterResID = resId, .PreBossMonsterResID = resId});
    Run(kSceneFrame);
    const Rig& rig = *face.Player().GetRig();
    const bool marks = std::ranges::any_of(rig.slots, [](const RigSlot& slot) { return slot.face; });
    Rect onFace, whole;
    face.Player().ForEachPart([&](const RigSlot& slot, const Sprite& sprite, const Affine& placed, Color) {
      const std::string& bone = rig.bones[slot.bone].name;
      if (bone.starts_with("weapon")) {
        ++weapons;
        EXPECT_FALSE(face.Draws(slot)) << "boss " << resId << " shows its " << bone;
      }
      const auto add = [part = placed.Bounds(sprite.AroundPivot())](Rect& box) {
        box = box.IsEmpty()
                  ? part
                  : Rect::FromCorners({std::min(box.x, part.x), std::min(box.y, part.y)},
                                      {std::max(box.Max().x, part.Max().x), std::max(box.Max().y, part.Max().y)});
      };
      if (!bone.starts_with("weapon")) add(whole);
      if (marks ? slot.face : bone == "head") add(onFace);
    });
    // A crawler with neither, its eyes on its body, shows all of itself.
    if (onFace.IsEmpty()) onFace = whole;
    ASSERT_FALSE(onFace.IsEmpty()) << resId;
    // Where the graphic puts its rig: fitted at rest, or at its own scale with its origin where it says.
    const Rect box = face.Object().Get<UiRect>()->CanvasBounds();
    float scale = 0;
    Vec2 origin;
    if (face.scale) {
      scale = *face.scale;
      origin = box.Min() + face.origin * box.Size();
    } else {
      const Rect rest = face.Player().RestBounds();
      scale = std::min(box.width / rest.width, box.height / rest.height);
      origin = box.Center() - rest.Center() * scale;
    }
    const Rect shown{origin.x + onFace.x * scale, origin.y + onFace.y * scale, onFace.width * scale,
                     onFace.height * scale};
    const float side = window.Get<UiRect>()->CanvasBounds().height;
    EXPECT_GE(std::max(shown.width, shown.height), kFaceShare * side) << "boss " << resId;
    EXPECT_NEAR(shown.Center().x, box.Center().x, 0.25f * side) << "boss " << resId;
    EXPECT_NEAR(shown.Center().y, box.Center().y, 0.25f * side) << "boss " << resId;
    // What the portrait leaves out goes with the rig it was chosen for.
    ASSERT_TRUE(face.Load(FormatText("fight/heroes/{0:000}", 1)));
    for (const RigSlot& slot : face.Player().GetRig()->slots) EXPECT_TRUE(face.Draws(slot)) << "after boss " << resId;
  }
  EXPECT_GT(weapons, 0);
}

// The mini map shows the boss of each stage ahead as it comes: the run's preparation has rasterised those faces, so
// that a stage change does not have to find room for them in the middle of the fight.
TEST_F(NormalDungeonSceneTest, TheBossFacesOfTheMiniMapAreReadyBeforeTheFight) {
  HeadlessCanvas canvas(360, 640);
  Painter& painter = canvas.painter;
  canvas.Draw();
  for (const auto& step :
       FightView::Rehearsal(ShippedConfig(), host->MainHeroId(), NormalDungeonScene::kPreparedStages))
    painter.Rehearse(step);
  Run(1);
  canvas.Draw();
  const int64_t settled = painter.Atlases().rasterised;

  FightMiniMapUI& map = *engine.SceneRoot().Find("MainCanvas/MainView")->GetInChildren<FightMiniMapUI>();
  std::set<int> bosses;
  for (const DungeonMonsterConfig& row : ShippedConfig().NormalDungeonMonsterConfigs()) {
    if (row.Stage <= NormalDungeonScene::kPreparedStages && row.TypeMonster == FightCharacterType::BossMonster)
      bosses.insert(row.MonsterId);
  }
  ASSERT_GT(bosses.size(), 1u);
  for (const int boss : bosses) {
    const int resId = ShippedConfig().GetMonsterConfigWithId(boss)->ResId;
    map.OnUpdateMinimapInfo({.MonsterCount = 10, .BossMonsterResID = resId, .PreBossMonsterResID = resId});
    canvas.Draw();
    EXPECT_EQ(painter.Atlases().rasterised, settled) << "the face of boss " << resId;
  }
}

// The scene makes its words and numbers ready once, when everything that it shows is wired: its first frame has no
// glyph left to rasterise.
TEST_F(NormalDungeonSceneTest, ItsStartMakesTheTextsReadyOnceWithEverythingWired) {
  ExpectItsStartMakesTheTextsReadyOnce(
      engine, NormalDungeonScene::SceneName, [this](float seconds) { Run(seconds); }, kSceneFrame);
}

// The stage's ribbon shrinks its text to fit, to a size that depends on the stage's digits.
TEST_F(NormalDungeonSceneTest, TheStageRibbonsWordsAreReadyBeforeTheFightAtEveryStage) {
  HeadlessCanvas canvas(720, 1280);
  Painter& painter = canvas.painter;
  canvas.Draw();
  painter.Rehearse([](Painter& rehearsing) { UiSystem::Current().RehearseTexts(rehearsing); });
  Run(1);
  canvas.Draw();
  const int64_t settled = painter.Atlases().rasterised;

  Label* ribbon = nullptr;
  const std::function<void(SceneObject&)> find = [&](SceneObject& object) {
    if (Label* label = object.Get<Label>(); label && label->Text().starts_with("Stage ")) ribbon = label;
    for (SceneObject* child : object.Children()) find(*child);
  };
  find(*engine.SceneRoot().Find("MainCanvas/MainView"));
  ASSERT_NE(ribbon, nullptr);
  for (int stage = 1; stage <= 9; ++stage) {
    for (int wave = 1; wave <= 5; ++wave) {
      ribbon->SetText(FormatText("Stage {0}-{1}", stage, wave));
      canvas.Draw();
      EXPECT_EQ(painter.Atlases().rasterised, settled) << ribbon->Text();
    }
  }
}

// The counters shrink their numbers to fit as they grow, and the possessions swell as they change: whatever a counter
// comes to show, its digits were made ready with the fight's texts.
TEST_F(NormalDungeonSceneTest, TheCountersDigitsAreReadyBeforeTheFightAtEverySizeTheyTake) {
  HeadlessCanvas canvas(720, 1280);
  Painter& painter = canvas.painter;
  canvas.Draw();
  painter.Rehearse([](Painter& rehearsing) { UiSystem::Current().RehearseTexts(rehearsing); });
  Run(1);
  canvas.Draw();

  struct Shown {
    std::string path;
    std::string text;
    Vec2 scale{1, 1};
  };
  const Vec2 swelled = UiHighlightFx::kSwellScale;
  const std::vector<Shown> table{
      {"Field/Hud/Top/Gold/Value", "2,147,483,647"},
      {"Field/Hud/Top/Gold/Value", "9,876,543", swelled},
      {"Field/Hud/Top/Jewel/Value", "1,000,005", swelled},
      {"Field/Hud/Top/Medal/Value", "100,042", swelled},
      {"Field/Hud/Side/MiniMap/Gauge/Kills/Value", "123,456"},
      {"Field/Hud/Side/GoalRow/Achievement/Numbers/Point", "25,000"},
      {"Field/Hud/Side/GoalRow/Achievement/Numbers/Reward", "1,500"},
      {"Controls/Right/Counts/Spins/Value", "7 / 28"},
      {"Controls/Right/Counts/Spins/Value", "105 / 120"},
      {"Controls/Left/Mission/Reward", "x12"},
      {"Controls/Left/Mission/Time", "135s"},
      {"Controls/Right/ScoreSlot/Score/Value", "1,234,567"},
      {"Controls/Right/Counts/Bet/Value", "x16"},
  };
  for (const Shown& shown : table) {
    SceneObject* object = engine.SceneRoot().Find("MainCanvas/MainView/Page/" + shown.path);
    ASSERT_NE(object, nullptr) << shown.path;
    Label& label = *object->Get<Label>();
    const std::string before = label.Text();
    // Counted for each row on its own, so that one counter's missing glyphs are not laid on every row after it.
    const int64_t ready = painter.Atlases().rasterised;
    label.SetText(shown.text);
    object->scale = shown.scale;
    canvas.Draw();
    EXPECT_EQ(painter.Atlases().rasterised, ready) << shown.path << " showing " << shown.text;
    label.SetText(before);
    object->scale = {1, 1};
  }
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// A killing blow: its number keeps rising and fading where it rose to as its fighter falls and its level and bar go,
// and never comes down onto the fallen fighter.
TEST_F(NormalDungeonSceneTest, AKillingBlowsNumberRisesOnAsItsFighterFalls) {
  RunThenPause(6);
  NormalFight& fight = *Scene().Normal();
  CharLogic* monster = FirstMonsterStanding(
      fight, [this](float t) { Run(t); }, kSceneFrame);
  ASSERT_NE(monster, nullptr);
  FightView& view = View();
  monster->SetPosition(fight.Hero()->Position() + 2);
  Run(kSceneFrame);
  FightCharControl& enemy = *view.CharacterOf(monster->CharId());
  ASSERT_FALSE(enemy.Status()->BarBounds().IsEmpty());
  Scene().SetGamePaused(false);
  view.ShowDamage(enemy, monster->Hp(), false);
  monster->SetHp(0);
  float last = 0, most = 0;
  int frames = 0;
  for (float t = 0; t < FightView::kNumberSeconds; t += kSceneFrame) {
    engine.Step(kSceneFrame);
    const std::vector<Rect> readable = ReadableNumbers(engine.SceneRoot());
    if (readable.empty()) break;
    if (frames++ > 0) most = std::max(most, readable.front().y - last);
    last = readable.front().y;
  }
  EXPECT_GT(frames, 5);
  EXPECT_LE(most, 1) << "the number came down by " << most;
}

}  // namespace
}  // namespace morvane

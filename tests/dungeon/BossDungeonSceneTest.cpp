#include "dungeon/boss/BossDungeonScene.h"

#include <gtest/gtest.h>

#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "config/lobby/ShopConfigs.h"
#include "dungeon/boss/BossDungeonFightResultDialog.h"
#include "dungeon/boss/BossDungeonHost.h"
#include "dungeon/boss/BossDungeonLobbyUI.h"
#include "dungeon/boss/BossFightEnterDialog.h"
#include "dungeon/boss/MonsterCharViewUI.h"
#include "dungeon/fight/Fader.h"
#include "dungeon/fight/FightView.h"
#include "dungeon/pages/FightShopPageUI.h"
#include "engine/base/TextFormat.h"
#include "engine/gfx/Sprite.h"
#include "engine/rig/RigGraphic.h"
#include "engine/scene/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "frame/data/Translations.h"
#include "frame/scene/FrameWiring.h"
#include "frame/time/QORTime.h"
#include "frame/ui/ButtonControl.h"
#include "lobby/services/PowerSavingModeLogic.h"
#include "net/player/DungeonRecords.h"
#include "tests/dungeon/FieldShopChecks.h"
#include "tests/dungeon/SceneStartChecks.h"
#include "tests/dungeon/SlotFightChecks.h"
#include "tests/support/EngineTest.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr float kBossSceneFrame = 1.0f / 30;

// A player who has reached the first two bosses, and a server whose replies come when the test says so.
class TestBossHost final : public IBossDungeonHost {
 public:
  TestBossHost() : player_(ShippedConfig()) {
    player_.OwnHero(1, 20);
    player_.BossLevelsCleared = true;  // Only a sweep asks.
    data.TryInit();
    data.ProcUnlockMainStage(2).TryInit();
    data.CurrentBossStage = 1;
  }

  std::optional<FightServices> StartBossDungeon() override { return player_.Services(); }
  int MainHeroId() const override { return 1; }
  const PlayerBossDungeonData& Data() const override { return data; }
  int EnterCoins() const override { return coins; }
  std::optional<DungeonCoinPaymentConfig> CoinPrice() const override { return price; }
  bool IsFromEarlierDay() const override { return earlierDay; }
  void Renew(std::function<void(bool)> done) override {
    ++renewals;
    pendingRenewal = std::move(done);
  }
  bool SelectStage(int bossStage) override {
    if (!data.FindBossStage(bossStage)) return false;
    data.OnSelectedBossStage(bossStage);
    return true;
  }
  void EnterLevel(int, int, std::function<void(bool)> done) override {
    ++enters;
    pending = std::move(done);
  }
  void SendResult(int, int, bool, const FightData&, std::function<void(bool)> done) override {
    ++results;
    pending = std::move(done);
  }
  void SendSweep(int, int, int tryCount, const FightData&, std::function<void(bool)> done) override {
    sweeps.push_back(tryCount);
    pending = std::move(done);
  }
  void BuyCoins(std::function<void(bool)> done) override {
    ++purchases;
    if (price) coins += ShippedConfig().BossDungeonSettingConfig().RechargeCoinCount;
    done(price.has_value());
  }
  void OnExitFightScene() override { ++exits; }

  PlayerBossDungeonData data;
  int coins = 3;
  std::optional<DungeonCoinPaymentConfig> price;
  int purchases = 0;
  int enters = 0;
  int results = 0;
  std::vector<int> sweeps;
  int exits = 0;
  std::function<void(bool)> pending;
  bool earlierDay = false;
  int renewals = 0;
  std::function<void(bool)> pendingRenewal;

 private:
  SimulatedPlayer player_;
};

class BossDungeonSceneTest : public EngineTest {
 protected:
  BossDungeonSceneTest() : EngineTest(kBossSceneFrame) {
    auto made = std::make_unique<TestBossHost>();
    host = made.get();
    engine.Provide<IBossDungeonHost>(std::move(made));
    RegisterFrame(engine);
    engine.RegisterScene(std::string(BossDungeonScene::SceneName), BossDungeonScene::Build);
  }

  void Start() {
    engine.LoadScene(BossDungeonScene::SceneName);
    Run(1);
  }

  BossDungeonScene& Scene() { return *engine.SceneRoot().Get<BossDungeonScene>(); }
  BossDungeonLobbyUI& Lobby() {
    return *engine.SceneRoot().Find("MainCanvas/MainView/Lobby")->Get<BossDungeonLobbyUI>();
  }
  bool IsOpen(const std::string& path) {
    const SceneObject* found = engine.SceneRoot().Find("MainCanvas/MainView/" + path);
    return found && found->IsActiveInHierarchy();
  }
  std::string TextOf(const std::string& path) {
    return engine.SceneRoot().Find("MainCanvas/MainView/" + path)->Get<Label>()->Text();
  }
  void Back() { static_cast<SceneLogic&>(Scene()).OnBackBtn(); }
  const BossDungeonStageConfig& Level(int boss, int level) {
    return *ShippedConfig().BossDungeonFightStageConfig().FindBossStage(boss, level);
  }
  // A fight of boss 1, level 1, entered and running.
  void EnterFight() {
    Scene().OnEnterFight(Level(1, 1), 1);
    std::exchange(host->pending, nullptr)(true);
    Run(3);
    ASSERT_TRUE(Scene().IsStartFight());
  }
  // Ends the fight, has the server take its result and leaves the result dialog for the lobby.
  void LeaveAfterTheResult() {
    Scene().Boss()->OnGameOver();
    Run(2.5f);
    std::exchange(host->pending, nullptr)(true);
    Run(4);
    engine.SceneRoot().Find("MainCanvas/MainView/BossResultDialog/Window/Exit")->Get<ButtonControl>()->action();
    ASSERT_FALSE(Scene().IsStartFight());
  }

  TestBossHost* host = nullptr;
};

// The scene makes its words and numbers ready once, when its lobby and fight are wired: its first frame has no glyph
// left to rasterise.
TEST_F(BossDungeonSceneTest, ItsStartMakesTheTextsReadyOnceWithEverythingWired) {
  ExpectItsStartMakesTheTextsReadyOnce(
      engine, BossDungeonScene::SceneName, [this](float seconds) { Run(seconds); }, kBossSceneFrame);
}

TEST_F(BossDungeonSceneTest, TheBackKeyDoesNothingFromGameOverUntilTheResultDialogHasOpened) {
  Start();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  Scene().Boss()->OnGameOver();
  // Neither leaves nor offers to leave, whose second press would close the offer again.
  for (int press = 0; press < 2; ++press) {
    Back();
    EXPECT_FALSE(IsOpen("ExitPopupDialog")) << press;
    Run(1);
  }
  EXPECT_EQ(host->exits, 0);
  Run(0.5f);  // The slow motion ends and the result goes out.
  ASSERT_EQ(host->results, 1);
  Back();
  EXPECT_EQ(host->exits, 0);
  std::exchange(host->pending, nullptr)(true);
  EXPECT_TRUE(Scene().IsResultOpen());
  Run(4);
  Back();  // Once counted, the back key leaves.
  EXPECT_EQ(host->exits, 1);
}

// The field's camera draws only while a fight runs: not over the lobby before the first, nor after one has ended.
TEST_F(BossDungeonSceneTest, TheFieldCameraIsOnOnlyWhileAFightRuns) {
  Start();
  const Camera& camera = engine.SceneRoot().GetInChildren<FightView>()->FieldCamera();
  EXPECT_FALSE(camera.IsEnabled());
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  EXPECT_TRUE(camera.IsEnabled());
  ASSERT_NO_FATAL_FAILURE(LeaveAfterTheResult());
  EXPECT_FALSE(camera.IsEnabled());
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  EXPECT_TRUE(camera.IsEnabled());
}

TEST_F(BossDungeonSceneTest, AMissionCompletedInALaterFightIsPaidOnce) {
  Start();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  ASSERT_NO_FATAL_FAILURE(LeaveAfterTheResult());

  ASSERT_NO_FATAL_FAILURE(EnterFight());
  ExpectACompletedMissionIsPaidOnce(Scene(), *Scene().Boss(), [this](float seconds) { Run(seconds); });
}

TEST_F(BossDungeonSceneTest, AMissionCompletedWhileTheLastRewardSlidesAwayIsPaidToo) {
  Start();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  ExpectEveryCompletionIsPaidWhateverTheGap(Scene(), *Scene().Boss(), [this](float seconds) { Run(seconds); });
}

TEST_F(BossDungeonSceneTest, TheFieldShopOffersTheBossFightsOwnGoodsAndAds) {
  Start();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  // Of the two fight ads, one is offered in boss fights.
  ASSERT_NO_FATAL_FAILURE(ExpectTheFieldShopOffers(engine.SceneRoot(), ShopItemCategory::BossFight, 1));
}

TEST_F(BossDungeonSceneTest, TheEndOfAFightWakesTheScreenFromPowerSaving) {
  Start();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  PowerSavingModeLogic& dimmer = *engine.SceneRoot().Find("PowerSavingCanvas/PowerSaving")->Get<PowerSavingModeLogic>();
  engine.SceneRoot().Find("MainCanvas/MainView/Page/Field/Hud/Top/PowerSaving")->Get<ButtonControl>()->action();
  Run(0.5f);
  ASSERT_TRUE(dimmer.IsActivePowerSavingMode());
  Scene().Boss()->OnGameOver();
  EXPECT_FALSE(dimmer.IsActivePowerSavingMode());
}

TEST_F(BossDungeonSceneTest, AResultTheServerDidNotTakeStillOpensTheDialogAndSaysSo) {
  Start();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  Scene().Boss()->OnGameOver();
  Run(2.5f);
  ASSERT_EQ(host->results, 1);
  std::exchange(host->pending, nullptr)(false);
  ASSERT_TRUE(Scene().IsResultOpen());
  EXPECT_EQ(TextOf("BossResultDialog/Window/Status"), Tr("fight/boss/result/not saved"));
  EXPECT_FALSE(IsOpen("BossResultDialog/Window/Reward"));
  Run(4);
  engine.SceneRoot().Find("MainCanvas/MainView/BossResultDialog/Window/Exit")->Get<ButtonControl>()->action();
  EXPECT_FALSE(Scene().IsStartFight());
  EXPECT_EQ(Lobby().ActiveView(), BossDungeonLobbyUI::LobbySubViewType::StageLevelListView);
}

TEST_F(BossDungeonSceneTest, AReservedLevelSelectsItsBossBeforeTheLevelViewAndItsDialogOpen) {
  BossDungeonScene::ReserveStage(2, 1);
  Start();
  EXPECT_EQ(host->data.CurrentBossStage, 2);
  EXPECT_EQ(Lobby().ShownBoss(), 2);
  EXPECT_EQ(Lobby().ActiveView(), BossDungeonLobbyUI::LobbySubViewType::StageLevelListView);
  EXPECT_TRUE(IsOpen("FightEnterDialog"));
}

TEST_F(BossDungeonSceneTest, ALevelClearedWithTheTopGradeIsSweptWithTheChosenTriesAndNeverFought) {
  host->data.FindStageLevel(1, 1)->ClearType = BossDungeonClearType::GradeRank3;
  Start();
  Lobby().OnSelectBossStageNum(1);
  Lobby().OnEnterFightLevel(Level(1, 1));
  BossFightEnterDialog& dialog =
      *engine.SceneRoot().Find("MainCanvas/MainView/FightEnterDialog")->Get<BossFightEnterDialog>();
  dialog.UpdateTryCountValue(9);  // Clamped to the coins and entries left.
  const int tries = dialog.TryEnterCount();
  EXPECT_EQ(tries, 3);
  dialog.OnEnterFightAction();
  EXPECT_EQ(host->sweeps, std::vector<int>{tries});
  EXPECT_EQ(host->enters, 0);
  std::exchange(host->pending, nullptr)(true);
  EXPECT_TRUE(Scene().IsResultOpen());
  EXPECT_FALSE(Scene().IsStartFight());
}

TEST_F(BossDungeonSceneTest, WithoutACoinTheDialogRefusesAndStaysOpen) {
  host->coins = 0;
  Start();
  Lobby().OnSelectBossStageNum(1);
  Lobby().OnEnterFightLevel(Level(1, 1));
  BossFightEnterDialog& dialog =
      *engine.SceneRoot().Find("MainCanvas/MainView/FightEnterDialog")->Get<BossFightEnterDialog>();
  dialog.OnEnterFightAction();
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_TRUE(IsOpen("FightEnterDialog/Window/Message"));
  EXPECT_EQ(host->enters, 0);
}

TEST_F(BossDungeonSceneTest, CoinsAreBoughtOnlyOnceNoneIsLeftAndTheCounterFollows) {
  host->price = DungeonCoinPaymentConfig{.TryCount = 1, .priceUnit = PossessionType::Jewel, .Price = 30};
  Start();
  ButtonControl& buy =
      *engine.SceneRoot().Find("MainCanvas/MainView/Lobby/Page/TitleBar/BuyCoin")->Get<ButtonControl>();
  EXPECT_FALSE(buy.IsInteractable());  // with coins left
  host->coins = 0;
  Lobby().UpdateCoins();
  ASSERT_TRUE(buy.IsInteractable());
  buy.action();
  ASSERT_TRUE(IsOpen("BuyEnterCoinDialog"));
  engine.SceneRoot().Find("MainCanvas/MainView/BuyEnterCoinDialog/Window/Buttons/Buy")->Get<ButtonControl>()->action();
  EXPECT_EQ(host->purchases, 1);
  EXPECT_FALSE(IsOpen("BuyEnterCoinDialog"));
  EXPECT_EQ(TextOf("Lobby/Page/TitleBar/Coins/Value").substr(0, 2), "5 ");
  EXPECT_FALSE(buy.IsInteractable());
}

TEST_F(BossDungeonSceneTest, TheBackKeyLeavesTheLobbyFromTheLevelViewWhoseBackButtonReturnsToTheBosses) {
  Start();
  Lobby().OnSelectBossStageNum(2);
  EXPECT_EQ(Lobby().ActiveView(), BossDungeonLobbyUI::LobbySubViewType::StageLevelListView);
  Lobby().OnBackButtonAction();
  EXPECT_EQ(Lobby().ActiveView(), BossDungeonLobbyUI::LobbySubViewType::BossSelectView);
  EXPECT_EQ(host->exits, 0);
  Lobby().OnSelectBossStageNum(2);
  Back();
  EXPECT_EQ(host->exits, 1);
}

TEST_F(BossDungeonSceneTest, OnlyTheWayBackFromAFightAnnouncesABossStageThatOpened) {
  Start();
  host->data.ProcUnlockMainStage(3).TryInit();
  Lobby().OnOpenUI(false);  // Opening the lobby otherwise shows nothing, even though the number grew.
  EXPECT_FALSE(Lobby().IsBannerShown());

  host->data.ProcUnlockMainStage(4).TryInit();
  Scene().OnOpenLobbyUI();
  ASSERT_TRUE(Lobby().IsBannerShown());
  EXPECT_EQ(TextOf("Lobby/NewStageBanner/Window/Name").substr(0, 3), "4. ");
  Run(4);  // Grown in, shown and faded out.
  EXPECT_FALSE(Lobby().IsBannerShown());
  Scene().OnOpenLobbyUI();  // Nothing new since.
  EXPECT_FALSE(Lobby().IsBannerShown());
}

// Each boss is shown before its lair, a picture of its realm.
TEST_F(BossDungeonSceneTest, TheLevelViewShowsTheBossBeforeItsRealmsLair) {
  Start();
  const SceneObject* lair = engine.SceneRoot().Find("MainCanvas/MainView/Lobby/Page/Views/LevelView/Preview/Backdrop");
  ASSERT_NE(lair, nullptr);
  const Image& backdrop = *lair->Get<Image>();
  const BossDungeonFightConfig& stages = ShippedConfig().BossDungeonFightStageConfig();
  for (const int boss : {1, 2}) {
    Lobby().OnSelectBossStageNum(boss);
    ASSERT_NE(backdrop.GetSprite(), nullptr) << boss;
    EXPECT_EQ(backdrop.GetSprite()->path,
              FormatText("fight/bg/lair-{0:000}", stages.FindFightConfig(boss)->StageBgNumber));
  }
}

// The level view shows the chosen boss and fades it in each time it opens, also on the way back from a fight.
TEST_F(BossDungeonSceneTest, TheLevelViewFadesItsBossInEachTimeItOpens) {
  Start();
  MonsterCharViewUI& preview = *engine.SceneRoot()
                                    .Find("MainCanvas/MainView/Lobby/Page/Views/LevelView/Preview/Monster")
                                    ->Get<MonsterCharViewUI>();
  const auto alpha = [&preview] { return preview.Graphic()->Alpha(); };
  Lobby().OnSelectBossStageNum(2);
  EXPECT_EQ(preview.CharacterId(), ShippedConfig().BossDungeonFightStageConfig().FindFightConfig(2)->CharResID);
  EXPECT_EQ(alpha(), 0);
  Run(1);
  EXPECT_EQ(alpha(), 1);
  Lobby().OnBackButtonAction();
  Run(1);
  Lobby().OnSelectBossStageNum(2);
  Run(0.2f);
  EXPECT_LT(alpha(), 0.6f);
  Run(1);
  EXPECT_EQ(alpha(), 1);

  Scene().OnEnterFight(Level(2, 1), 1);
  std::exchange(host->pending, nullptr)(true);
  Run(1);
  Scene().OnOpenLobbyUI();
  Run(0.2f);
  EXPECT_LT(alpha(), 0.6f);
  Run(1);
  EXPECT_EQ(alpha(), 1);
}

// The level view fades in on a smooth curve, and each boss and each way back from a fight starts at the first level.
TEST_F(BossDungeonSceneTest, TheLevelViewEasesInAndStartsAtTheFirstLevel) {
  Start();
  CanvasGroup& view = *engine.SceneRoot().Find("MainCanvas/MainView/Lobby/Page/Views/LevelView")->Get<CanvasGroup>();
  ScrollView& list = *engine.SceneRoot().Find("MainCanvas/MainView/Lobby/Page/Views/LevelView/List")->Get<ScrollView>();
  Lobby().OnSelectBossStageNum(1);
  Run(BossDungeonLobbyUI::kLevelViewFade / 2);
  EXPECT_NEAR(view.Alpha(), 0.5f, 0.1f);
  Run(1);
  ASSERT_GT(list.MaxOffset(), 0);
  for (const auto& [name, reopen] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
           {"another boss", [this] { Lobby().OnBackButtonAction(), Run(1), Lobby().OnSelectBossStageNum(2); }},
           {"after a fight", [this] { Scene().OnOpenLobbyUI(); }}}) {
    list.SetOffset(list.MaxOffset());
    reopen();
    Run(1);
    EXPECT_EQ(list.Offset(), 0) << name;
  }
}

// A boss fight starts as its curtain begins to clear, which takes three seconds.
TEST_F(BossDungeonSceneTest, TheFightRunsUnderACurtainThatClearsInThreeSeconds) {
  Start();
  Scene().OnEnterFight(Level(1, 1), 1);
  std::exchange(host->pending, nullptr)(true);
  const Fader& fader = *engine.SceneRoot().GetInChildren<Fader>();
  Run(2.5f);
  EXPECT_GT(fader.CurrentColor().a, 0);
  EXPECT_NE(Scene().Boss()->Simulation().GameState(), FightViewLogicState::None);
  Run(1);
  EXPECT_EQ(fader.CurrentColor().a, 0);
}

// A new game day renews the boss state: before the lobby first shows, while it is shown, and after a fight that ran
// past midnight, never during one.
TEST_F(BossDungeonSceneTest, ANewGameDayRenewsTheBossStateOutsideAFight) {
  host->earlierDay = true;
  host->data.FindStageLevel(1, 1)->EnterCount = 3;
  host->coins = 0;
  engine.LoadScene(BossDungeonScene::SceneName);
  Run(0.5f);
  ASSERT_EQ(host->renewals, 1);
  EXPECT_EQ(Lobby().ActiveView(), BossDungeonLobbyUI::LobbySubViewType::None);
  const auto renew = [this] {
    host->earlierDay = false;
    host->data.FindStageLevel(1, 1)->EnterCount = 0;
    host->coins = ShippedConfig().BossDungeonSettingConfig().DefaultCoinCount;
    std::exchange(host->pendingRenewal, nullptr)(true);
  };
  renew();
  EXPECT_EQ(Lobby().ActiveView(), BossDungeonLobbyUI::LobbySubViewType::BossSelectView);
  EXPECT_EQ(TextOf("Lobby/Page/TitleBar/Coins/Value").substr(0, 2), "8 ");

  // Midnight in the lobby, with the level view and a level's dialog open.
  Lobby().OnSelectBossStageNum(1);
  Lobby().OnEnterFightLevel(Level(1, 1));
  host->data.FindStageLevel(1, 1)->EnterCount = 3;
  host->coins = 0;
  Scene().OnOpenLobbyUI();
  Lobby().OnEnterFightLevel(Level(1, 1));
  EXPECT_EQ(TextOf("Lobby/Page/Views/LevelView/List/Viewport/Content/Level1/Enter/Today/Count"), "0 / 3");
  host->earlierDay = true;
  Run(1.5f);
  ASSERT_EQ(host->renewals, 2);
  renew();
  EXPECT_EQ(TextOf("Lobby/Page/Views/LevelView/List/Viewport/Content/Level1/Enter/Today/Count"), "3 / 3");
  EXPECT_EQ(TextOf("Lobby/Page/TitleBar/Coins/Value").substr(0, 2), "8 ");
  EXPECT_TRUE(engine.SceneRoot()
                  .Find("MainCanvas/MainView/FightEnterDialog/Window/Buttons/Enter")
                  ->Get<ButtonControl>()
                  ->IsInteractable());

  // A server still on the old day is asked again only after a while.
  host->earlierDay = true;
  Run(1.5f);
  ASSERT_EQ(host->renewals, 3);
  std::exchange(host->pendingRenewal, nullptr)(true);
  Run(BossDungeonScene::kRenewRetrySeconds - 2);
  EXPECT_EQ(host->renewals, 3);
  Run(3);
  EXPECT_EQ(host->renewals, 4);
  renew();

  // Not during a fight; on the way back from it.
  engine.SceneRoot().Find("MainCanvas/MainView/FightEnterDialog")->Get<BossFightEnterDialog>()->Close();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  host->earlierDay = true;
  Run(3);
  EXPECT_EQ(host->renewals, 4);
  Scene().OnOpenLobbyUI();
  EXPECT_EQ(host->renewals, 5);
}

// The boss's slow motions slow the fight alone: the missions and the spin panel keep their pace, and a slow motion of
// the fight's ending is not cut short by an entrance that began before it.
TEST_F(BossDungeonSceneTest, TheSlotMachineKeepsItsPaceThroughTheSlowMotions) {
  Start();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  const FightSlotMissions& missions = Scene().Boss()->SlotMissions();
  QORTime::SetTimeScale(BossDungeonScene::kSlowMotionScale);
  const float before = missions.RefreshTime();
  Run(1);
  EXPECT_NEAR(before - missions.RefreshTime(), 1, 0.05f);
}

// However the fight ends, its hero falls: also from its win pose after the last stage.
TEST_F(BossDungeonSceneTest, TheHeroFallsAtTheEndOfTheFight) {
  Start();
  ASSERT_NO_FATAL_FAILURE(EnterFight());
  HeroCharLogic& hero = *Scene().Boss()->Hero();
  hero.SetStateWin();
  Scene().Boss()->OnGameOver();
  EXPECT_EQ(hero.CurState(), CharState::Dead);
}

// The boss list and the banner of a newly opened stage show each stage's emblem.
TEST_F(BossDungeonSceneTest, TheBossListAndTheNewStageBannerShowTheStagesEmblem) {
  Start();
  for (int boss : {1, 2}) {
    const Image& thumb =
        *engine.SceneRoot()
             .Find(
                 FormatText("MainCanvas/MainView/Lobby/Page/Views/BossView/List/Viewport/Content/Boss{0}/Thumb", boss))
             ->Get<Image>();
    ASSERT_NE(thumb.GetSprite(), nullptr) << boss;
    EXPECT_EQ(thumb.GetSprite()->path, FormatText("sprites/boss_stage_icon/BossChoiceImg{0}", boss));
  }
  host->data.ProcUnlockMainStage(3).TryInit();
  Scene().OnOpenLobbyUI();
  const Image& emblem = *engine.SceneRoot().Find("MainCanvas/MainView/Lobby/NewStageBanner/Window/Stage")->Get<Image>();
  ASSERT_NE(emblem.GetSprite(), nullptr);
  EXPECT_EQ(emblem.GetSprite()->path, "sprites/boss_stage_icon/BossChoiceImg3");
}

// The sweep's tries are chosen on a slider, between one and the smaller of the coins and the entries left; with a
// single try there is nothing to choose and the slider rests at it.
TEST_F(BossDungeonSceneTest, TheSweepSliderChoosesTheTriesWithinTheCoinsAndEntriesLeft) {
  host->data.FindStageLevel(1, 1)->ClearType = BossDungeonClearType::GradeRank3;
  for (const int coins : {1, 3}) {
    host->coins = coins;
    Start();
    Lobby().OnSelectBossStageNum(1);
    Lobby().OnEnterFightLevel(Level(1, 1));
    SceneObject& dialogObject = *engine.SceneRoot().Find("MainCanvas/MainView/FightEnterDialog");
    BossFightEnterDialog& dialog = *dialogObject.Get<BossFightEnterDialog>();
    Slider& slider = *dialogObject.Find("Window/TrySlider")->Get<Slider>();
    EXPECT_EQ(UiSystem::IsInteractable(slider.Object()), coins > 1) << coins;
    EXPECT_EQ(slider.Value(), 1) << coins;
    const Rect track = slider.FillImage().Ui().CanvasBounds();
    slider.OnDrag({.position = {track.x + track.width, track.y}});
    EXPECT_EQ(dialog.TryEnterCount(), coins) << coins;
    EXPECT_EQ(TextOf("FightEnterDialog/Window/Tries/Count"), Translations::Instance().Format("common/fmt/count", coins))
        << coins;
    dialog.UpdateTryCountValue(1);
    EXPECT_EQ(slider.Value(), 1) << coins;
    dialog.TryCountChangeValue(2.9f);  // cut to a whole number
    EXPECT_EQ(dialog.TryEnterCount(), std::min(2, coins)) << coins;
  }
}

}  // namespace
}  // namespace morvane

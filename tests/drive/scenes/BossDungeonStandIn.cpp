/*
 * Plays the boss dungeon without a server: a host keeps the player's stages, levels and coins in
 * memory and answers the scene's requests itself after a short delay. A small lobby scene installs
 * that host when it is built, and its button loads the dungeon scene. Leaving the fight loads the
 * lobby again, which finds the host still there, so progress carries over from one try to the
 * next.
 */
#include "tests/drive/scenes/BossDungeonStandIn.h"

#include "config/GameData.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "config/dungeons/DungeonConfigs.h"
#include "dungeon/boss/BossDungeonHost.h"
#include "dungeon/boss/BossDungeonScene.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "fight/record/FightData.h"
#include "frame/context/AppContext.h"
#include "frame/layout/Box.h"
#include "net/player/DungeonRecords.h"
#include "tests/support/fight/SimulatedPlayer.h"

namespace morvane {
namespace {

constexpr float kBossReplySeconds = 0.5f;

class StandInBossHost final : public IBossDungeonHost, public Tracked {
 public:
  StandInBossHost() : config_(Config()), player_(config_) {
    player_.OwnHero(kHero, 1);
    data_.TryInit();
    data_.ProcUnlockMainStage(2).TryInit();
    data_.CurrentBossStage = 1;
    // A single coin, so the first entry uses it up and another needs BuyCoins first.
    data_.EnterCoinCount = 1;
  }

  std::optional<FightServices> StartBossDungeon() override { return player_.Services(); }
  int MainHeroId() const override { return kHero; }
  const PlayerBossDungeonData& Data() const override { return data_; }
  int EnterCoins() const override { return data_.EnterCoinCount; }
  std::optional<DungeonCoinPaymentConfig> CoinPrice() const override {
    // Prices the next purchase, not the last. With a daily maximum of 3 and 2 bought, the third is
    // looked up; with 3 bought, 4 exceeds the maximum and there is no price.
    if (data_.TryBuyCoinCount + 1 > config_.BossDungeonSettingConfig().MaxDailyReChargeCount) return std::nullopt;
    const std::optional<BossDungeonCoinPaymentConfig> price =
        config_.GetBossDungeonEnterCoinCostConfig(data_.TryBuyCoinCount + 1);
    if (!price) return std::nullopt;
    return *price;
  }
  bool SelectStage(int bossStage) override {
    if (!data_.FindBossStage(bossStage)) return false;
    data_.OnSelectedBossStage(bossStage);
    return true;
  }
  void EnterLevel(int bossStage, int level, std::function<void(bool)> done) override {
    UserBossStageInfo* record = data_.FindStageLevel(bossStage, level);
    // The coin is taken on entry, whatever the fight brings. A refused entry changes nothing.
    const bool ok = record && data_.EnterCoinCount > 0;
    if (ok) {
      --data_.EnterCoinCount;
      ++record->EnterCount;
    }
    Answer(ok, std::move(done));
  }
  void SendResult(int bossStage, int level, bool clearLevel, const FightData& record,
                  std::function<void(bool)> done) override {
    if (UserBossStageInfo* stage = data_.FindStageLevel(bossStage, level)) {
      if (clearLevel) {
        stage->ClearType = BossDungeonClearType::GradeRank3;
        player_.BossLevelsCleared = true;
        stage->CurrentEnemyIndex = 0;
        if (UserBossDungeonStageInfo* boss = FindBoss(bossStage)) boss->ProcUnlockStage(level + 1);
      } else {
        // Kills add up over lost tries: 2 in one and 3 in the next leave the index at 5, until a
        // clear sets it back to 0.
        stage->CurrentEnemyIndex += static_cast<int>(record.NumMonstersKilled);
      }
    }
    // Between the first try and the next the hero trains to the top.
    player_.GrowEvenly(kHero, SimulatedPlayer::kMaxHeroLevel);
    Answer(true, std::move(done));
  }
  void SendSweep(int bossStage, int level, int tryCount, const FightData&, std::function<void(bool)> done) override {
    UserBossStageInfo* stage = data_.FindStageLevel(bossStage, level);
    // A sweep is all or nothing: 3 tries with 2 coins are refused and cost none. The level must
    // have been cleared completely before.
    const bool ok = stage && stage->IsCompleteClear() && data_.EnterCoinCount >= tryCount;
    if (ok) {
      data_.EnterCoinCount -= tryCount;
      stage->EnterCount += tryCount;
    }
    Answer(ok, std::move(done));
  }
  void BuyCoins(std::function<void(bool)> done) override {
    // Having a price is the whole condition, so the daily maximum holds here too. The count raised
    // below moves CoinPrice on to the following purchase.
    const bool ok = CoinPrice().has_value();
    if (ok) {
      data_.EnterCoinCount += config_.BossDungeonSettingConfig().RechargeCoinCount;
      ++data_.TryBuyCoinCount;
    }
    Answer(ok, std::move(done));
  }
  void OnExitFightScene() override { Engine::Current().LoadScene("BossLobby"); }

 private:
  static constexpr int kHero = 1;

  static const ConfigLookups& Config() {
    const GameData* data = AppContext::GameConfigData();
    // The cast gives both branches the same reference type, so nothing is copied and config_
    // refers to the lasting object.
    return data ? static_cast<const ConfigLookups&>(*data) : ShippedConfig();
  }

  UserBossDungeonStageInfo* FindBoss(int bossStage) { return data_.StageInfo.Find(bossStage); }

  // Callers change the data before this, so the new state is visible while the reply is still on
  // its way.
  void Answer(bool ok, std::function<void(bool)> done) {
    Engine::Current().StartRoutine(*this, Reply(ok, std::move(done)));
  }

  // Takes its arguments by value, because they must live in the coroutine's frame across the wait;
  // references to the caller's would dangle by then.
  static Routine Reply(bool ok, std::function<void(bool)> done) {
    co_await Seconds{kBossReplySeconds};
    done(ok);
  }

  // Must stay declared before player_, which is built from it: members are initialized in the
  // order of declaration.
  const ConfigLookups& config_;
  SimulatedPlayer player_;
  PlayerBossDungeonData data_;
};

void BuildBossLobby(SceneObject& root) {
  Engine& engine = Engine::Current();
  if (!dynamic_cast<StandInBossHost*>(engine.FindService<IBossDungeonHost>())) {
    engine.Provide<IBossDungeonHost>(std::make_unique<StandInBossHost>());
  }
  const Box screen = Canvas::Create(root, "Canvas").Object();
  screen.Picture("Backdrop", theme::kBackdrop, Image::Fit::Cover);
  const Box window = screen.Panel("Window", PanelStyle::Window).Width(600).AnchorY(0.5f).Gap(20);
  window.Text("Title", "Boss dungeon", TextRole::Title);
  window.Button("Enter", "Enter")->action = [] { Engine::Current().LoadScene(BossDungeonScene::SceneName); };
}

}  // namespace

// Only registers the scene; the host is not provided until the lobby is first built.
void InstallBossDungeonStandIn(Engine& engine) { engine.RegisterScene("BossLobby", BuildBossLobby); }

}  // namespace morvane

/*
 * Passes the boss dungeon's requests on to NetClientLogic and prepares the services for a fight.
 * Services are looked up in AppContext on each call, so a missing one turns into a default value
 * or a false answer. Reads of the player's progress go through Data(), and a method that sends a
 * request answers false itself where the operation will not call back. StartBossDungeon opens the
 * fight scene with the network and achievement services, and OnExitFightScene closes it with both
 * before it loads the main scene.
 */
#include "dungeon/boss/NetBossDungeonHost.h"

#include "config/GameData.h"
#include "config/dungeons/BossDungeonConfigs.h"
#include "engine/base/Log.h"
#include "fight/record/FightData.h"
#include "fight/run/NetFightPlayer.h"
#include "frame/context/AppContext.h"
#include "frame/scene/SceneLogic.h"
#include "frame/time/TimeManager.h"
#include "lobby/MainScene.h"
#include "lobby/services/AchievementsLogic.h"
#include "net/client/NetClientLogic.h"
#include "net/player/DungeonRecords.h"

namespace morvane {
namespace {

// Data() returns a reference, so its fallback has to outlive the call.
const PlayerBossDungeonData kNoBossDungeon{};

}  // namespace

NetBossDungeonHost::NetBossDungeonHost() = default;
NetBossDungeonHost::~NetBossDungeonHost() = default;

std::optional<FightServices> NetBossDungeonHost::StartBossDungeon() {
  NetClientLogic* net = AppContext::NetLogic();
  GameData* data = AppContext::GameConfigData();
  // Checked before anything is opened, so a failed start leaves no scene to close and keeps
  // player_ as it was.
  if (!net || !data) {
    LogError("The boss dungeon needs the network service and the game data");
    return std::nullopt;
  }
  net->OnStartupFightScene(DungeonIds::BossDungeon);
  net->OnEnterFightScene(DungeonIds::BossDungeon);
  // The assignment destroys the player of an earlier start, so nothing may still be using that
  // one.
  player_ = std::make_unique<NetFightPlayer>(*net, data->GameOption().EnableAutoSpin);
  AchievementsLogic* achievements = AppContext::Achievements();
  if (achievements) achievements->OnEnterFightScene(DungeonIds::BossDungeon);
  // A fight runs without the achievements service too; noAchievements_ then takes its place.
  return FightServices{*data, *player_, achievements ? *achievements : noAchievements_};
}

int NetBossDungeonHost::MainHeroId() const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net ? net->GetMainSelectedHeroCharNum() : 0;
}

const PlayerBossDungeonData& NetBossDungeonHost::Data() const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net ? net->BossDungeonData() : kNoBossDungeon;
}

int NetBossDungeonHost::EnterCoins() const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net ? net->BossDungeonEnterCoin() : 0;
}

std::optional<DungeonCoinPaymentConfig> NetBossDungeonHost::CoinPrice() const {
  const GameData* data = AppContext::GameConfigData();
  // Tests the number of the next purchase, not of those made. With a limit of 3 and 2 bought, 3 >
  // 3 is false and a price is looked up; with 3 bought, 4 > 3 ends it here.
  if (!data || Data().TryBuyCoinCount + 1 > data->BossDungeonSettingConfig().MaxDailyReChargeCount) return std::nullopt;
  const std::optional<BossDungeonCoinPaymentConfig> price =
      data->GetBossDungeonEnterCoinCostConfig(Data().TryBuyCoinCount + 1);
  if (!price) return std::nullopt;
  return *price;
}

bool NetBossDungeonHost::IsFromEarlierDay() const { return TimeManager::IsOneDayPasses(Data().UpdateTime); }

void NetBossDungeonHost::Renew(std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net) return done(false);
  net->ExecuteEnterBossDungeonAsync(std::move(done), /*force=*/true);
}

bool NetBossDungeonHost::SelectStage(int bossStage) {
  NetClientLogic* net = AppContext::NetLogic();
  bool selected = false;
  // The answer is read right after the call, so this counts on the callback running before the
  // call returns. Without the network service the stage counts as not selected.
  if (net) net->ExecuteBossDungeonSelectedStage(bossStage, [&selected](bool ok) { selected = ok; });
  return selected;
}

// The operations answer exactly once whether or not their own checks let the request go (see NetClientLogic).
void NetBossDungeonHost::EnterLevel(int bossStage, int level, std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  // done is copied into the request, not moved, because it is still needed here when the operation
  // will not call back. The two cases exclude each other, so the caller gets one answer.
  if (!net || !CallsBack(net->ExecuteEnterFightBossDungeonAsync(bossStage, level, done))) done(false);
}

void NetBossDungeonHost::SendResult(int bossStage, int level, bool clearLevel, const FightData& record,
                                    std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net || !CallsBack(net->ExecuteFightBossDungeonResultAsync(bossStage, level, clearLevel, record, done)))
    done(false);
}

void NetBossDungeonHost::SendSweep(int bossStage, int level, int tryCount, const FightData& record,
                                   std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net) return done(false);
  // The wrapper keeps its own copy of done, as the outer one may still have to answer below. The
  // kill is counted before done runs, so whatever done reads already includes it, and a failed
  // sweep counts nothing.
  const Dispatch sent =
      net->ExecuteFightBossDungeonSweepResultAsync(bossStage, level, tryCount, record, [done](bool ok) {
        // A sweep fights no boss on screen, so its kill is counted here.
        if (AchievementsLogic* achievements = ok ? AppContext::Achievements() : nullptr) {
          achievements->OnBossMonsterKill(DungeonIds::BossDungeon, true);
        }
        done(ok);
      });
  if (!CallsBack(sent)) done(false);
}

void NetBossDungeonHost::BuyCoins(std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  // Sends the same purchase number that CoinPrice looked up: after 2 purchases both use 3. Data()
  // is read only once the service is known to exist.
  if (!net || !CallsBack(net->ExecuteBuyBossDungeonEnterCoinAsync(Data().TryBuyCoinCount + 1, done))) done(false);
}

void NetBossDungeonHost::OnExitFightScene() {
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->OnCleanupFightScene(DungeonIds::BossDungeon);
    net->OnExitFightScene();
  }
  // The progress of the fights goes to the server now.
  if (AchievementsLogic* achievements = AppContext::Achievements()) achievements->OnExitFightScene();
  // Runs whichever services were found, so the player always leaves the fight, and comes last so
  // that they are closed first.
  MainScene::Load(SceneLogic::Current(), MainScene::PageIndex::NumValues);
}

}  // namespace morvane

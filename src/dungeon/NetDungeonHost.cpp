/*
 * Connects the normal dungeon's fight with the net service, the game data, the achievements and
 * the lobby scene. The services are looked up in AppContext at the time of a call rather than
 * kept, so a missing one is handled on the spot: a number reads as 0, an operation answers
 * done(false), and a start returns nothing. Sending the result stores the token that a later
 * multiply passes on.
 */
#include "dungeon/NetDungeonHost.h"

#include "config/ConfigInfo.h"
#include "config/GameData.h"
#include "engine/base/Log.h"
#include "fight/record/FightData.h"
#include "fight/run/NetFightPlayer.h"
#include "frame/context/AppContext.h"
#include "frame/scene/SceneLogic.h"
#include "lobby/MainScene.h"
#include "lobby/services/AchievementsLogic.h"
#include "net/client/NetClientLogic.h"

namespace morvane {

// Constructor and destructor are defined here because the header only declares NetFightPlayer, and
// the unique_ptr needs the full type to delete it.
NetDungeonHost::NetDungeonHost() = default;
NetDungeonHost::~NetDungeonHost() = default;

std::optional<FightServices> NetDungeonHost::StartNormalDungeon() {
  NetClientLogic* net = AppContext::NetLogic();
  GameData* data = AppContext::GameConfigData();
  if (!net || !data) {
    LogError("A fight needs the network service and the game data");
    return std::nullopt;
  }
  net->OnStartupFightScene(DungeonIds::NormalDungeon);
  net->OnEnterFightScene(DungeonIds::NormalDungeon);
  // Each start replaces the player and so destroys the one of the previous fight; services handed
  // out earlier must no longer be in use.
  player_ = std::make_unique<NetFightPlayer>(*net, data->GameOption().EnableAutoSpin);
  AchievementsLogic* achievements = AppContext::Achievements();
  if (achievements) achievements->OnEnterFightScene(DungeonIds::NormalDungeon);
  return FightServices{*data, *player_, achievements ? *achievements : noAchievements_};
}

int NetDungeonHost::MainHeroId() const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net ? net->GetMainSelectedHeroCharNum() : 0;
}

void NetDungeonHost::SendNormalDungeonResult(const FightData& record, std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net) return done(false);
  // The token is copied before the send, so the multiply refers to the sign-in that was current
  // when this result went out.
  runSignin_ = net->UserDungeonSignin().Signin;
  net->ExecuteFightNormalDungeonResultAsync(record, std::move(done));
}

int NetDungeonHost::TemplarCoins() const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net ? net->GetUserMultiPointOf(MultiPurposePoint::TemplarsCoin) : 0;
}

int NetDungeonHost::TemplarsMultiplePrice() const {
  const GameData* data = AppContext::GameConfigData();
  return data ? data->AppConfig().TemplarsMultiplePrice : 0;
}

void NetDungeonHost::MultiplyTemplarsPoint(int points, bool useCoin, std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net) return done(false);
  net->ExecuteTryTemplarsPointMultipleAsync(runSignin_, points, useCoin, std::move(done));
}

// `done` is passed on without a move, since it is still needed here to answer false when the
// purchase does not call back.
void NetDungeonHost::BuyFightShopItem(FightData& record, const ShopItemConfig& product,
                                      std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  // The purchase sends nothing, and never answers, outside a fight or when the fight cannot pay.
  if (!net || !CallsBack(net->ExecuteBuyFightShopItemAsync(record, product, done))) done(false);
}

void NetDungeonHost::SwitchFightUsingItem(int itemNumber, bool use, std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  // Without the net service the item is null too, so the one check below covers both cases.
  IUserFightUsingItem* item = net ? net->GetFightUsingItem(itemNumber) : nullptr;
  if (!item) return done(false);
  net->ExecuteFightUsingItemOnOff(*item, use, done);
}

void NetDungeonHost::OnExitFightScene() {
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->OnCleanupFightScene(DungeonIds::NormalDungeon);
    net->OnExitFightScene();
  }
  // The progress of the fight goes to the server now.
  if (AchievementsLogic* achievements = AppContext::Achievements()) achievements->OnExitFightScene();
  MainScene::Load(SceneLogic::Current(), MainScene::PageIndex::NumValues);
}

}  // namespace morvane

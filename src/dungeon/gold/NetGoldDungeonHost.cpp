/*
 * Answers the gold dungeon scene from the network service and the game data, looking both up in
 * AppContext anew in each method that needs them. Without them the queries fall back to null,
 * zero, false or an empty optional, so a caller can ask at any time. The requests to the server
 * report through `done`, which gets false at once when there is no network service. Starting
 * creates the player object that the fights run on, and this host keeps it.
 */
#include "dungeon/gold/NetGoldDungeonHost.h"

#include "config/GameData.h"
#include "engine/base/Log.h"
#include "fight/run/NetFightPlayer.h"
#include "frame/context/AppContext.h"
#include "frame/scene/SceneLogic.h"
#include "lobby/MainScene.h"
#include "lobby/services/AchievementsLogic.h"
#include "net/client/NetClientLogic.h"
#include "net/player/DungeonRecords.h"

namespace morvane {

NetGoldDungeonHost::NetGoldDungeonHost() = default;
NetGoldDungeonHost::~NetGoldDungeonHost() = default;

std::optional<FightServices> NetGoldDungeonHost::StartGoldDungeon() {
  NetClientLogic* net = AppContext::NetLogic();
  GameData* data = AppContext::GameConfigData();
  // Checked before anything changes: a failed start neither tells the network service of a fight
  // nor replaces `player_`.
  if (!net || !data) {
    LogError("The gold dungeon needs the network service and the game data");
    return std::nullopt;
  }
  net->OnEnterFightScene(DungeonIds::GoldDungeon);
  // The gold dungeon has no slot machine, so auto-spin does not matter here.
  player_ = std::make_unique<NetFightPlayer>(*net, false);
  return FightServices{*data, *player_, noAchievements_};
}

const GoldDungeonPlayerSlot* NetGoldDungeonHost::Slot(int index) const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net ? net->GoldDungeonData().GetSlotAt(index) : nullptr;
}

int64_t NetGoldDungeonHost::BestNormalKills() const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net ? net->NormalDungeonData().NumMaxKilled : 0;
}

bool NetGoldDungeonHost::CanBuyTicket(int index) const {
  const NetClientLogic* net = AppContext::NetLogic();
  return net && net->IsEnableBuyGoldDungeonTicket(index);
}

// Empty when the game data, the slot or a configured price is missing.
std::optional<DungeonCoinPaymentConfig> NetGoldDungeonHost::TicketPrice(int index) const {
  const GameData* data = AppContext::GameConfigData();
  const GoldDungeonPlayerSlot* slot = Slot(index);
  if (!data || !slot) return std::nullopt;
  // Prices are looked up by the number of the coming purchase, counted from 1: with a
  // NumBuyTryCount of 2 this asks for the price of purchase 3.
  const std::optional<GoldDungeonCoinPaymentConfig> price =
      data->GetGoldDungeonEnterCoinCostConfig(slot->NumBuyTryCount + 1);
  if (!price) return std::nullopt;
  return *price;
}

// The operations answer exactly once whether or not their own checks let the request go (see NetClientLogic).
void NetGoldDungeonHost::EnterSlot(int index, std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  // `done` is passed as a copy, not moved, because the fallback on this line may still have to
  // call it.
  if (!net || !CallsBack(net->ExecuteEnterFightGoldDungeonAsync(index, done))) done(false);
}

void NetGoldDungeonHost::SendResult(int index, const FightData& record, std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net || !CallsBack(net->ExecuteFightGoldDungeonResultAsync(index, record, done))) done(false);
}

void NetGoldDungeonHost::BuyTicket(int index, std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net || !CallsBack(net->ExecuteBuyGoldDungeonEnterCoinAsync(index, done))) done(false);
}

void NetGoldDungeonHost::RenewDay(std::function<void(bool)> done) {
  NetClientLogic* net = AppContext::NetLogic();
  if (!net) return done(false);
  // The same request as the lobby's, which rolls the day's slots anew once a day has passed since the last roll.
  net->ExecuteEnterGoldDungeonAsync(std::move(done));
}

// Each service is told only if it exists, while the lobby is loaded in any case, so the player can
// leave the fight even without a network service.
void NetGoldDungeonHost::OnExitFightScene() {
  if (NetClientLogic* net = AppContext::NetLogic()) net->OnExitFightScene();
  if (AchievementsLogic* achievements = AppContext::Achievements()) achievements->OnExitFightScene();
  MainScene::Load(SceneLogic::Current(), MainScene::PageIndex::NumValues);
}

}  // namespace morvane

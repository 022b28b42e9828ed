// A game client that talks to the real local server over TLS, for tests that follow the player's state across the
// wire: its engine, the configuration, NetClientLogic over the real provider, and a description of the state it holds.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <string>

#include "config/GameData.h"
#include "config/Records.h"
#include "engine/scene/Engine.h"
#include "frame/data/Settings.h"
#include "net/client/NetClientLogic.h"
#include "net/player/IFightRecord.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/sync/DataSyncProviderServer.h"
#include "net/transport/NetScreens.h"
#include "net/transport/NetSettings.h"
#include "net/transport/PopupNetworkWait.h"
#include "net/transport/PopupTryNetworkConnect.h"
#include "net/wire/Wire.h"
#include "server/LocalServer.h"
#include "server/Player.h"
#include "tests/net/LiveFrames.h"

namespace morvane {

// The amount of each currency given by StockAccount, and the float a LiveFight adds to its gains,
// so that a test's purchases and upgrades don't run short.
inline constexpr int kPlenty = 5'000'000;
// How many of each building material and each hero's soul stones StockAccount gives.
inline constexpr int kCopies = 500;
// 2027-03-04 03:00 UTC, noon of the game day.
inline const double kLiveStart = DateTime::FromCalendar({2027, 3, 4, 3, 0, 0}).ToUnixSeconds();

// A fight record whose answers are whatever a test writes into its public fields, so rewards can
// be booked without playing a fight. Only the gains change by themselves, when a booking is
// reported back.
class LiveFight final : public IFightRecord {
 public:
  FightSummary Summary() const override { return summary; }
  int GainedPossessionOf(PossessionType type) const override { return gains[static_cast<size_t>(type)]; }
  // What the player can spend is the gain not yet booked plus a fixed float: a gain of 120 gives
  // 5,000,120.
  int SpendablePossessionOf(PossessionType type) const override { return GainedPossessionOf(type) + kPlenty; }
  std::vector<QORRewardInfo> BuildDropItem() const override { return drops; }
  // Takes what was booked off the gains, so the next booking sees only the remainder: a gain of
  // 100 with 30 booked leaves 70. A negative booking counts as zero and can't raise a gain. The
  // result isn't held at zero, so booking more than was gained leaves a negative amount.
  void OnGainsBooked(const PossessionAmounts& booked) override {
    for (size_t kind = 0; kind < gains.size(); ++kind) gains[kind] -= std::max(0, booked[kind]);
  }

  FightSummary summary;
  // The braces start every amount at zero; a test sets only the kinds it needs.
  PossessionAmounts gains{};
  std::vector<QORRewardInfo> drops;
};

using Records = std::map<std::string, std::string>;

// Rounds to whole seconds, so two times that differ only by a small fraction usually give the same
// text: 1000.2 and 1000.4 both become "1000".
inline std::string Time(DateTime time) { return fmt::format("{:.0f}", time.ToUnixSeconds()); }

// The player's state as the client holds it, one entry for each record. What never travels (which fight item the
// player has switched on, the progress of a fight under way) is left out.
inline Records Describe(UserGameDbSetAccessHelper& db) {
  // Keys are unique and sorted, so two descriptions compare with == and a difference can be traced
  // to the record named by its key. A second write to the same key replaces the first, which is
  // why keys carry each record's number.
  Records out;
  const UserInfo& account = db.UserAppInfo();
  out["account"] = fmt::format("auth {} user {} type {}", account.AuthNumber, account.GameUserNum,
                               static_cast<int>(account.LoginType));
  const PlayerGameInfo& game = db.UserGameInfo();
  out["game"] = fmt::format("name '{}' hero {}", game.NickName, game.SelectedHeroNumber);
  // Starts at 1, so the possession kind with value 0 gets no entry; the points below start at 0.
  // Amounts of zero are written too, so these keys are the same for every account.
  for (int kind = 1; kind < static_cast<int>(PossessionType::NumValues); ++kind) {
    out[fmt::format("possession {}", kind)] = std::to_string(game.GetPossessionOf(static_cast<PossessionType>(kind)));
  }
  for (int kind = 0; kind < static_cast<int>(MultiPurposePoint::NumValues); ++kind) {
    out[fmt::format("point {}", kind)] =
        std::to_string(db.MultiPoints().GetPointOf(static_cast<MultiPurposePoint>(kind)));
  }
  db.ForEachHeroChar([&](UserGameHeroInfo& hero) {
    out[fmt::format("hero {}", hero.HeroUniqNumber)] =
        fmt::format("level {} soul {} skills {} {} {} {} {}", hero.HeroLevel, hero.SoulStone, hero.Skill1Level,
                    hero.Skill2Level, hero.Skill3Level, hero.Skill4Level, hero.Skill5Level);
    // The key joins hero and part, since the same part id can occur under several heroes: part 2
    // of hero 5 is "hero 5 part 2".
    hero.ForEachPartsItem([&](const UserHeroPartsItemInfo& part) {
      out[fmt::format("hero {} part {}", hero.HeroUniqNumber, static_cast<int>(part.PartsID))] =
          fmt::format("item {} level {}", part.ItemNumber, part.Level);
    });
  });
  db.ForEachConsumableItem(
      [&](UserConsumableItem& item) { out[fmt::format("material {}", item.ItemNumber)] = std::to_string(item.Count); });
  db.ForEachRelicItem([&](UserRelicItem& relic) {
    out[fmt::format("relic {}", relic.ItemNumber)] =
        fmt::format("grade {} count {} using {}", relic.GradeLevel, relic.Count, relic.Using);
  });
  // Every slot of the deck is written, with or without a relic, so emptying a slot shows as a
  // changed value and not as a missing key.
  for (const RelicSlotInfo& slot : db.RelicDeck().Deck) {
    out[fmt::format("relic slot {}", slot.SlotIndex)] = fmt::format("lock {} item {}", slot.Lock, slot.ItemNumber);
  }
  db.ForEachUsingItem([&](UserFightUsingItem& item) {
    out[fmt::format("using item {}", item.ItemNumber)] = std::to_string(item.Count);
  });
  db.ForeachBuffItem([&](UserFightBuffItem& item) {
    out[fmt::format("buff {}", item.ItemNumber)] =
        fmt::format("count {} bought {}", item.Count, Time(item.PurchaseTime));
  });
  db.ForeEachNineStoneItem([&](UserNineStoneItem& stone) {
    out[fmt::format("stone {}", stone.ItemNumber)] =
        fmt::format("count {} level {} grade {} using {}", stone.Count, stone.Level, stone.GradeLevel, stone.Using);
  });
  // Keyed by the stone's configured id, with the item number as the value, so changing the stone
  // of a slot changes one entry. An equipped stone without configuration has no slot to name and
  // leaves no entry.
  db.ForEachEquipNineStoneItem([&](IUserNineStoneItem& stone) {
    if (const NineStoneItemConfig* config = stone.Config()) {
      out[fmt::format("stone slot {}", static_cast<int>(config->Id))] = std::to_string(stone.ItemNumber);
    }
  });
  const PlayerNormalDungeonData& normal = db.NormalDungeon();
  out["normal dungeon"] = fmt::format("last {} max {} kills {} best {}", normal.LastStage, normal.MaxStage,
                                      normal.NumAccumulatedKilled, normal.NumMaxKilled);
  const PlayerGoldDungeonData& gold = db.GoldDungeon();
  out["gold dungeon"] = fmt::format("best {}", gold.NumMaxKilled);
  for (int index = 0; index < gold.SlotCount(); ++index) {
    // The slot is dereferenced unchecked, which relies on GetSlotAt giving one for every index
    // below SlotCount.
    const GoldDungeonPlayerSlot& slot = *gold.GetSlotAt(index);
    out[fmt::format("gold slot {}", index)] =
        fmt::format("dungeon {} heroes {} bought {} tickets {}", slot.DungeonId, fmt::join(slot.FightHeroIDs, ","),
                    slot.NumBuyTryCount, slot.NumCurrentTicket);
  }
  const PlayerBossDungeonData& boss = db.BossDungeon();
  out["boss dungeon"] =
      fmt::format("coins {} bought {} stage {}", boss.EnterCoinCount, boss.TryBuyCoinCount, boss.CurrentBossStage);
  // Stages are nested by boss and then by level, and the key needs both numbers, as a level index
  // alone doesn't tell which boss it belongs to.
  boss.StageInfo.ForEach([&](const UserBossDungeonStageInfo& stage) {
    stage.ForEachStageLevel([&](const UserBossStageInfo& level) {
      out[fmt::format("boss {} level {}", stage.BossNumber, level.LevelIndex)] =
          fmt::format("enemy {} entered {} clear {} tries {}", level.CurrentEnemyIndex, level.EnterCount,
                      static_cast<int>(level.ClearType), level.TryFightCount);
    });
  });
  db.Achievements().ForEachAchievements([&](const UserAchievementsData& achievement) {
    out[fmt::format("achievement {}", achievement.Id)] =
        fmt::format("level {} point {} notified {}", achievement.Level, achievement.AchievePoint,
                    achievement.LevelCompletionNotified);
  });
  const UserDailyRewardInfo& daily = db.DailyReward();
  out["daily reward"] = fmt::format("day {} at {}", daily.ConfirmSequence, Time(daily.LastConfirmTime));
  const UserChestInfo& chest = db.ChestInfo();
  out["chest"] = fmt::format("number {} point {} index {} goal {} at {}", chest.UniqNumber, chest.AchievePoint,
                             chest.TryIndexCount, chest.GoalPoint, Time(chest.UpdateTime));
  const UserGachaInfo& gacha = db.GachaInfo();
  out["gacha gold"] = fmt::format("level {} tries {}", gacha.RelicGoldGacha.Level, gacha.RelicGoldGacha.TryCount);
  out["gacha jewel"] = std::to_string(gacha.RelicJewelGacha.DailyTryPayCount);
  // The casts give both pointers one type, which a braced list in a range-for needs. The loop then
  // describes both boards in the same way.
  for (const UserTodayGachaInfo* today : {static_cast<const UserTodayGachaInfo*>(&gacha.TodayRelicGacha),
                                          static_cast<const UserTodayGachaInfo*>(&gacha.TodayStoneGacha)}) {
    // The board names itself, so the key doesn't depend on its place in the list above.
    out[today->IsNineStone() ? "today stones" : "today relics"] =
        fmt::format("refreshed {} tried {} board {} at {}", today->DailyRefreshCount, today->DailyTryCount,
                    fmt::join(today->ItemRange, ","), Time(today->UpdateTime));
  }
  db.EventLoginGroup().db.ForEach([&](const UserEventLoginInfo& event) {
    out[fmt::format("event login {}", event.Group)] =
        fmt::format("day {} completed {} at {}", event.Sequence, event.Completed, Time(event.UpdateTime));
  });
  // A group has its own entry beside those of its quests, so a group marked completed shows even
  // when no quest changed. Quest 3 of group 2 is "quest 2/3".
  db.QuestInfo().Db.ForEach([&](const UserQuestGroupInfo& group) {
    out[fmt::format("quest group {}", group.GroupNumber)] = fmt::format("completed {}", group.Completed);
    group.Db.ForEach([&](const UserQuestInfo& quest) {
      out[fmt::format("quest {}/{}", group.GroupNumber, quest.Sequence)] =
          fmt::format("point {} completed {}", quest.AchievePoint, quest.Completed);
    });
  });
  db.Advertisement().Db.ForEach([&](const UserAdvertisementInfo& advert) {
    out[fmt::format("advert {}", advert.UniqNumber)] =
        fmt::format("count {} at {}", advert.Count, Time(advert.UpdateTime));
  });
  // Only the templar in use is described, under one fixed key: switching to another changes the
  // value, and having none in use leaves the key out.
  if (const UserTemplarsInfo* templar = db.TemplarsManagement().UsingTemplars()) {
    out["templar"] = fmt::format("number {} level {} point {} using {}", templar->UniqNumber, templar->Level,
                                 templar->Point, templar->Using);
  }
  db.ShopProductManagement().BuyItems.ForEach([&](const UserShopBuyItemInfo& product) {
    out[fmt::format("product {}", product.ProductId)] = std::to_string(product.PurchaseCount);
  });
  db.MailBoxService().ForEachMailBox([&](const UserMailBoxInfo& mail) {
    out[fmt::format("mail {}", mail.UniqNumber)] =
        fmt::format("expires {} reward {}", Time(mail.ExpiredTime),
                    mail.RewardInfo ? fmt::format("{}/{}/{}", static_cast<int>(mail.RewardInfo->TypeId),
                                                  mail.RewardInfo->Identity, mail.RewardInfo->Count)
                                    : "none");
  });
  return out;
}

// A game on this device: its engine, configuration and NetClientLogic over the real provider.
class LiveClient {
 public:
  // Builds the client in the order its parts depend on: popup templates, clock and server settings
  // first, then the configuration, and the network logic last. The callbacks capture this object's
  // address, so it must stay where it was constructed and not be copied or moved.
  LiveClient(const std::string& folder, server::LocalServer& local) {
    engine.RegisterTemplate<PopupTryNetworkConnect>();
    engine.RegisterTemplate<PopupNetworkWait>();
    // Game time starts at a fixed instant and not at the machine's date, so daily limits and
    // resets fall the same way in every run.
    engine.Clock().utcSeconds = kLiveStart;
    NetSettings& settings = engine.Service<NetSettings>();
    settings.GatewayServerUrl = local.Url();
    settings.GameServerCertificateFile = local.CertificatePath();
    // The transport and the client logic each have their own way to open the fatal error screen.
    // Both raise the same counter, so a test can check for zero whichever layer gave up.
    engine.Provide(std::make_unique<NetScreens>()).OpenFatalErrorScreen = [this](const std::string&,
                                                                                 const std::string&) { ++fatal; };
    // The current settings are reached through a static call and not through this client, so
    // constructing another client replaces them for both.
    Settings::Current() = Settings::Load(folder);
    data = &engine.PersistentRoot().CreateChild("Data").Add<GameData>();
    // EXPECT and not ASSERT, because ASSERT returns from the function and can't be used in a
    // constructor. A failed load is recorded and construction goes on.
    EXPECT_TRUE(data->LoadGameData()) << data->LoadingError();
    net = &engine.PersistentRoot().CreateChild("Net").Add<NetClientLogic>();
    hooks = {.ShowOKMessage = [this](const std::string& key) { messages.push_back(key); },
             .OpenFatalErrorScreen = [this](const std::string&, const std::string&) { ++fatal; }};
    // The hooks are in place before Initialize, so anything reported while it runs is already
    // caught.
    net->SetHooks(hooks);
    net->Initialize(std::make_unique<DataSyncProviderServer>(), {});
  }

  // What runs after every login, as the purchase service's re-sending of kept receipts does in the game.
  void OnLogin(std::function<void()> action) {
    // The whole set is handed over again, so the message and fatal hooks stay in force beside the
    // new action. A second call replaces the earlier action.
    hooks.RestorePurchases = std::move(action);
    net->SetHooks(hooks);
  }

  // Returns whether the condition held at the end; false means the frames or the time limit ran
  // out first.
  bool RunUntil(const std::function<bool()>& done, int frames = kLiveMostFrames) {
    return RunLiveFrames(engine, done, frames);
  }
  // Starts an operation that answers true or false and waits for its answer.
  std::optional<bool> Await(const std::function<void(NetClientLogic::Done)>& start) {
    // Three outcomes are kept apart: true, false, and no value when no answer came within the
    // limits. An operation that answers at once costs no frame, since the condition is tested
    // before the first step.
    std::optional<bool> answer;
    start([&answer](bool ok) { answer = ok; });
    RunUntil([&] { return answer.has_value(); });
    return answer;
  }
  // As Await, for operations that answer with a value. The caller must name Result, as it can't be
  // deduced from a lambda.
  template <class Result>
  std::optional<Result> AwaitResult(const std::function<void(std::function<void(Result)>)>& start) {
    std::optional<Result> answer;
    start([&answer](Result result) { answer = result; });
    RunUntil([&] { return answer.has_value(); });
    return answer;
  }

  // Reduces a result to yes or no through `accept`, which runs only if an answer came; a missing
  // answer stays empty and isn't mistaken for a refusal.
  template <class Result, class Accept>
  std::optional<bool> AwaitAnswer(const std::function<void(std::function<void(Result)>)>& start, Accept accept) {
    const std::optional<Result> answer = AwaitResult<Result>(start);
    return answer ? std::optional<bool>(accept(*answer)) : std::nullopt;
  }

  // The road from the gateway to the lobby, registering a guest when the device holds no account.
  void SignIn() {
    // Comparing with true fails both on a refusal and on no answer. ASSERT leaves only SignIn, so
    // the calling test runs on after a failure unless it checks for one.
    ASSERT_EQ(Await([&](auto done) { net->TryConnectionServer(done); }), true);
    // Asked only after the gateway has answered. A device that already holds an account skips
    // registration and goes straight to the login.
    if (net->IsNeedRegisterOrFindAccount()) {
      ASSERT_EQ(Await([&](auto done) { net->ExecRegisterUserAccountAsync(LoginProvider::Guest, done); }), true);
    }
    ASSERT_EQ(Await([&](auto done) { net->TryUserLoginAsync(done); }), true);
  }
  // What the lobby and its screens fetch besides the login's data set.
  void FetchLobby() {
    // Each fetch is awaited before the next starts, and EXPECT lets the later ones run after a
    // failure, so one run shows every fetch that fails.
    EXPECT_EQ(Await([&](auto done) { net->ExecuteUpdateShopPageDataAsync(done); }), true);
    EXPECT_EQ(Await([&](auto done) { net->ExecuteEnterBossDungeonAsync(done, true); }), true);
    EXPECT_EQ(Await([&](auto done) { net->ExecuteEnterGoldDungeonAsync(done); }), true);
    EXPECT_EQ(Await([&](auto done) { net->ExecuteUpdateUserMailBoxAsync(done); }), true);
  }
  // The current data set is static and dereferenced unchecked, so use this only once the player's
  // data exists, as after SignIn.
  UserGameDbSetAccessHelper& Db() { return *UserGameDbSetAccessHelper::Current(); }

  Engine engine;
  // This and `net` point to components held by the engine's persistent root, so they are valid
  // only while the engine lives and must not be deleted.
  GameData* data = nullptr;
  NetClientLogic* net = nullptr;
  NetClientHooks hooks;
  // The keys of the messages shown, in order, and not their translated text.
  std::vector<std::string> messages;
  int fatal = 0;
};

// Gives the account plenty of everything, as the server keeps it; the client learns it at its next login.
inline void StockAccount(server::GameServer& game, int64_t user) {
  // The edit runs on the server's own player, past the client. It needs an account the server
  // knows: with any other user the assertion fails and nothing after this call may count on the
  // stock.
  ASSERT_TRUE(game.EditAccount(user, [](server::Player& player) {
    const ConfigLookups& config = player.Config;
    for (const RewardItemType kind :
         {RewardItemType::Gold, RewardItemType::Jewel, RewardItemType::HeroMedal, RewardItemType::TimePiece}) {
      // Currencies have no item number, so the identity is 0.
      player.Give({kind, 0, kPlenty});
    }
    player.Give({RewardItemType::RelicJewelGachaCoin, 0, 3});
    player.Give({RewardItemType::BossDungeonEnterCoin, 0, 20});
    config.ForEachHeroPartsConsumableItem([&](const ConsumableItemConfig& item) {
      player.Give({RewardItemType::PartsConsumItem, item.ItemNumber, kCopies});
    });
    config.ForEachHeroPartsBuildBuffitem([&](const PartsMakeBuffItemConfig& item) {
      player.Give({RewardItemType::PartsBuildBuffItem, item.ItemNumber, 20});
    });
    config.ForEachRelicItem([&](const RelicItemConfig& relic) {
      // Gives a relic only where the player has none: one already held once stays at 1 and doesn't
      // become 51. The materials and stones have no such test, so stocking an account twice gives
      // them twice.
      if (player.CountOf(RewardItemType::Relic, relic.ItemNumber) == 0) {
        player.Give({RewardItemType::Relic, relic.ItemNumber, 50});
      }
    });
    config.ForEachNineStoneItemConfig([&](const NineStoneItemConfig& stone) {
      player.Give({RewardItemType::NineStoneItem, stone.ItemNumber, 50});
    });
    config.ForEachHeroChar([&](const HeroCharacterConfig& hero) {
      player.Give({RewardItemType::SoulStone, hero.UniqNumber, kCopies});
    });
    config.ForEachShopItemConfig([&](const ShopItemConfig& product) {
      for (const int item : product.SrcItemNumber) {
        // A product can list items of other kinds, so only fight items pass. Several products can
        // list the same item; once the first has given 20, the count is no longer zero and the
        // others add nothing.
        if (config.GetFightUsingItem(item) && player.CountOf(RewardItemType::FightUsingItem, item) == 0) {
          player.Give({RewardItemType::FightUsingItem, item, 20});
        }
      }
    });
    config.ForEachFightBuffItem([&](const BuffItemConfig& item) {
      player.Give({RewardItemType::FightBuffItem, item.ItemNumber, 20});
    });
  }));
}

}  // namespace morvane

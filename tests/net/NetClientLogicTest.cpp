/*
 * Drives the network client logic through a scripted provider that keeps queries waiting in
 * `calls` until the test replies, sends unreadable text or drops them. Tests fill Store() first
 * and then call Login(), which builds the database behind Db(); later changes go straight into
 * Db(). The first part has one scenario per test. The second is a table of operations, each with a
 * way to run it, crossed with five ways to end and checked by one parameterised test. Both watch
 * what was sent, how often the callback ran and what changed in the player's state.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string_view>

#include "config/GameConfigs.h"
#include "engine/host/Preferences.h"
#include "frame/time/TimeManager.h"
#include "net/player/IFightRecord.h"
#include "net/wire/PurchaseReceipts.h"
#include "tests/net/PlayerFixture.h"

namespace morvane {
namespace {

// The first two exclude each other when switched on. The spin item is outside that rule and, when
// bought in a fight, goes to the spin event instead of the inventory.
constexpr int kBettingItem = 60003;
constexpr int kOtherBettingItem = 60005;
constexpr int kSpinItem = 60001;

// A fight that has earned some gold.
class StandInFight final : public IFightRecord {
 public:
  FightSummary Summary() const override { return summary; }
  // `gains` is indexed by the enum's value, so a test that sets a currency has to use the same
  // cast.
  int GainedPossessionOf(PossessionType type) const override { return gains[static_cast<size_t>(type)]; }
  // A million on top of the gains lets the shop price pass without the fight having earned it. A
  // test makes the fight poor by going below that: a gain of -2,000,000 leaves -1,000,000 to
  // spend.
  int SpendablePossessionOf(PossessionType type) const override { return GainedPossessionOf(type) + 1'000'000; }
  std::vector<QORRewardInfo> BuildDropItem() const override { return {}; }
  // Takes off what a reply has booked, so the same gain is not reported twice: 300 earned and 300
  // booked leave 0. A negative booked amount counts as 0 and does not raise the gain.
  void OnGainsBooked(const PossessionAmounts& booked) override {
    for (size_t kind = 0; kind < gains.size(); ++kind) gains[kind] -= std::max(0, booked[kind]);
  }

  FightSummary summary;
  PossessionAmounts gains{};
};

// An item entry as the server writes it: `Count` is the total that the player now holds, not a
// change. After two of 20 were used, the entry says 18.
NetUserItemInfo UsingCount(int item, int count) {
  return {.Pos = static_cast<int>(ItemPosition::FightUsing), .IdentityNumber = item, .Count = count};
}

class NetClientLogicTest : public PlayerFixture {
 protected:
  // Takes the first product in config order that is priced in a currency other than cash. The walk
  // goes on after a match, so the null check keeps later products from replacing the first, and
  // repeated calls give the same product.
  const ShopItemConfig& FightShopProduct() {
    const ShopItemConfig* found = nullptr;
    data->ForEachShopItemConfig([&](const ShopItemConfig& product) {
      if (!found && product.PriceUnit != PossessionType::Cash && product.PriceUnit != PossessionType::None) {
        found = &product;
      }
    });
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // An item not held counts as 0, the same as one held with a count of 0. Tests that need the
  // difference ask FindUsingItem for null.
  int Count(int item) {
    const UserFightUsingItem* owned = Db().FindUsingItem(item);
    return owned ? owned->Count : 0;
  }
  // Logs in with 20 betting items, uses two of them in a fight and asks for a purchase, which goes out only once
  // the batch of those uses is through: the one query waiting is the batch.
  void BuyBehindABatch(StandInFight& fight, std::vector<bool>& answers) {
    Store().UserFightUsingItems.Add({.ItemNumber = kBettingItem, .Count = 20});
    // An ASSERT in a helper returns from the helper alone, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(Login());
    logic->OnEnterFightScene(DungeonIds::NormalDungeon);
    logic->OnStartupFightScene(DungeonIds::NormalDungeon);
    logic->ExecuteFireUseUsingItem(kBettingItem, 2, {});
    // Sent is returned although the purchase's own query has not gone out: the batch is on its way
    // and the purchase is answered later.
    const Dispatch sent =
        logic->ExecuteBuyFightShopItemAsync(fight, FightShopProduct(), [&answers](bool ok) { answers.push_back(ok); });
    ASSERT_EQ(sent, Dispatch::Sent);
  }
};

// IsValidResult turns a missing or failing code into what the player sees. Of the codes tried
// here, 1 alone is valid.
TEST_F(NetClientLogicTest, ResultCodesShowTheirMessages) {
  struct Case {
    std::optional<int> code;
    bool showMessage;
    std::vector<std::string> shown;
    int fatal;
  };
  // With no code at all the default message appears. Code 2 raises the fatal screen instead of a
  // message. Codes 3 and 4 show their texts even with `showMessage` off, while 7 shows nothing
  // even with it on.
  const Case cases[] = {
      {std::nullopt, true, {"error/msg/default"}, 0},
      {0, false, {}, 0},
      {2, false, {}, 1},
      {3, false, {"error/msg/certification"}, 0},
      {4, false, {"error/msg/not enough price"}, 0},
      {7, true, {}, 0},
  };
  for (const Case& c : cases) {
    // Both collectors belong to the fixture and add up, so they are reset before each row.
    messages.clear();
    fatalScreens = 0;
    EXPECT_FALSE(logic->IsValidResult(c.code, c.showMessage));
    EXPECT_EQ(messages, c.shown) << c.code.value_or(-1);
    EXPECT_EQ(fatalScreens, c.fatal) << c.code.value_or(-1);
  }
  EXPECT_TRUE(logic->IsValidResult(1, true));
}

TEST_F(NetClientLogicTest, RemovingTheDeviceDataForgetsThePreferencesWipesTheFilesAndQuits) {
  Preferences& preferences = engine.Service<Preferences>();
  // Stored first, so that its absence afterwards is the work of RemoveDeviceData.
  preferences.SetString("MorvaneCheckTimeKey", "12");
  int wiped = 0;
  // Wiping is reached through a hook, so the test counts the request instead of touching files.
  logic->SetHooks({.WipeDeviceData = [&] { ++wiped; }});
  logic->RemoveDeviceData();
  EXPECT_FALSE(preferences.Has("MorvaneCheckTimeKey"));
  EXPECT_EQ(wiped, 1);
  EXPECT_TRUE(engine.IsQuitRequested());
}

TEST_F(NetClientLogicTest, ALoginWithoutAStoredAccountAnswersFalse) {
  provider->loginType = LoginProvider::None;
  EXPECT_FALSE(Login());
}

// A database that lists a record twice cannot be indexed, so the login fails instead of running half-built.
TEST_F(NetClientLogicTest, ALoginWhoseDatabaseCannotBeBuiltFails) {
  Store().UserHeroes.Add(UserGameHeroInfo::CreateHero(1));
  Store().UserHeroes.Add(UserGameHeroInfo::CreateHero(1));
  EXPECT_FALSE(Login());
  // Nothing of the half-built database may stay reachable, so there is no user record after the
  // failure.
  EXPECT_EQ(logic->AppUserInfo(), nullptr);
  EXPECT_EQ(fatalScreens, 1) << "the player is told why the login failed";
}

// An unset nickname is shown as QORUser plus the user number, and that made-up name does not use
// up the one choice the player has.
TEST_F(NetClientLogicTest, ANicknameLeftEmptyCanStillBeChosenOnce) {
  Store().GameUserInfo.GameUserNum = 123;
  ASSERT_TRUE(Login());
  EXPECT_EQ(logic->UserNickname(), "QORUser123");
  std::optional<MODIFY_NICKNAME_RESULT> answer;
  logic->ExecuteModifyUserNickNameAsync("", [&](MODIFY_NICKNAME_RESULT r) { answer = r; });
  // The empty name is refused before anything is sent and leaves the choice open, as the accepted
  // name after it shows.
  EXPECT_EQ(answer, MODIFY_NICKNAME_RESULT::INVAILD);
  EXPECT_TRUE(provider->calls.empty());
  logic->ExecuteModifyUserNickNameAsync("Ilsa", [&](MODIFY_NICKNAME_RESULT r) { answer = r; });
  ASSERT_EQ(provider->calls.size(), 1u);
  ResultUserNicknameUpdate renamed = Accepted<ResultUserNicknameUpdate>();
  renamed.Result = 1;
  renamed.NickName = "Ilsa";
  provider->Reply(renamed);
  EXPECT_EQ(answer, MODIFY_NICKNAME_RESULT::VAILD);
  EXPECT_EQ(logic->UserNickname(), "Ilsa");
  // The name is now set, so a further change is refused by the client and nothing is sent.
  logic->ExecuteModifyUserNickNameAsync("Other", [&](MODIFY_NICKNAME_RESULT r) { answer = r; });
  EXPECT_EQ(answer, MODIFY_NICKNAME_RESULT::INVAILD);
  EXPECT_TRUE(provider->calls.empty());
}

// A reply that cannot be read, or that speaks of what the player does not own, changes nothing.
TEST_F(NetClientLogicTest, MalformedOrForeignRepliesChangeNothing) {
  Store().UserHeroes.Add({.HeroUniqNumber = 1, .HeroLevel = 3, .SoulStone = 50});
  SetPossession(PossessionType::Gold, 100'000);
  ASSERT_TRUE(Login());
  std::vector<bool> answers;
  // Counts change events: the three bad answers must raise none, and the accepted one exactly one.
  int possessionEvents = 0;
  logic->OnUpdateUserPossessions().Add([&] { ++possessionEvents; });
  const auto levelUp = [&] { logic->ExecuteHeroLevelUpAsync(1, [&](bool ok) { answers.push_back(ok); }); };

  levelUp();
  // Cut off in the middle of the object, so it cannot be parsed.
  provider->ReplyText("{\"error\": \"1\", \"HeroInfo\": ");
  levelUp();
  // A well-formed reply for hero 2, which the player does not own. Its gold of 1 must be dropped
  // along with the hero, or the balance would fall from 100,000 to 1.
  ResultHeroLevelUp foreign = Accepted<ResultHeroLevelUp>();
  foreign.HeroInfo = {.HeroNumber = 2, .Level = 9};
  foreign.SetPossessionOf(PossessionType::Gold, 1);
  provider->Reply(foreign);
  levelUp();
  provider->Drop();
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(logic->GetHeroCharInfo(1)->HeroLevel, 3);
  EXPECT_EQ(logic->GetUserPossessionOf(PossessionType::Gold), 100'000);
  EXPECT_EQ(possessionEvents, 0);

  // The same request with a proper reply succeeds, which shows that the three failures left
  // nothing behind that blocks the next query.
  levelUp();
  ResultHeroLevelUp accepted = Accepted<ResultHeroLevelUp>();
  accepted.HeroInfo = {.HeroNumber = 1, .Level = 4, .SoulStoneCount = 47};
  accepted.SetPossessionOf(PossessionType::Gold, 99'000);
  provider->Reply(accepted);
  EXPECT_EQ(answers.back(), true);
  EXPECT_EQ(logic->GetHeroCharInfo(1)->HeroLevel, 4);
  EXPECT_EQ(logic->GetUserPossessionOf(PossessionType::Gold), 99'000);
  EXPECT_EQ(possessionEvents, 1);
}

TEST_F(NetClientLogicTest, TemplarsMultipleNeedsATemplarInUse) {
  ASSERT_TRUE(Login());
  // Cleared after the login, so that no templar is in use whatever the login set up.
  Db().TemplarsManagement().Clear();
  std::optional<bool> answer;
  logic->ExecuteTryTemplarsPointMultipleAsync("sign", 10, false, [&](bool ok) { answer = ok; });
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(provider->calls.empty());
}

TEST_F(NetClientLogicTest, SixUsesOfAnItemSendOneBatchWithWhatRemains) {
  Store().UserFightUsingItems.Add({.ItemNumber = kBettingItem, .Count = 20});
  ASSERT_TRUE(Login());
  logic->OnStartupFightScene(DungeonIds::NormalDungeon);
  // Five single uses stay on the client and the sixth sends them together. The batch holds one
  // entry for the item, not six, and gives what remains: 20 - 6 = 14.
  for (int use = 0; use < 5; ++use) logic->ExecuteFireUseUsingItem(kBettingItem, 1, {});
  EXPECT_TRUE(provider->calls.empty());
  logic->ExecuteFireUseUsingItem(kBettingItem, 1, {});
  ASSERT_EQ(provider->calls.size(), 1u);
  const QueryFightItemUse batch = provider->NextQuery<QueryFightItemUse>();
  ASSERT_EQ(batch.UseItem.size(), 1u);
  EXPECT_EQ(batch.UseItem[0].Count, 14);
  std::optional<bool> answer;
  // Asking for 15 of the 14 left is refused as a whole; no part of it is taken.
  logic->ExecuteFireUseUsingItem(kBettingItem, 15, [&](bool ok) { answer = ok; });
  EXPECT_EQ(answer, false);
  EXPECT_EQ(Count(kBettingItem), 14);
}

// A batch that fails is not lost: its uses go with the next batch, the sync is free again, and a purchase that
// waited for it hears false.
TEST_F(NetClientLogicTest, AFailedBatchComesBackAndAnswersTheWaitingPurchase) {
  Store().UserFightUsingItems.Add({.ItemNumber = kOtherBettingItem, .Count = 3});
  StandInFight fight;
  std::vector<bool> answers;
  ASSERT_NO_FATAL_FAILURE(BuyBehindABatch(fight, answers));
  ASSERT_EQ(provider->calls.size(), 1u);
  EXPECT_EQ(provider->Next().Path, Api::kFightUseItemList.Path);
  // A reply that was not made by Accepted counts as a failed batch.
  provider->Reply(ResultFightItemUse{});
  EXPECT_EQ(answers, std::vector<bool>{false});
  // The two uses stay taken from the local count, 20 - 2 = 18, even though the server has not
  // confirmed them.
  EXPECT_EQ(Count(kBettingItem), 18);

  // The next batch, which another item sets off, carries the failed one's item too.
  logic->ExecuteFireUseUsingItem(kOtherBettingItem, 3, {});
  ASSERT_EQ(provider->calls.size(), 1u);
  const QueryFightItemUse resent = provider->NextQuery<QueryFightItemUse>();
  // Collected by item number, because the order of the entries in the batch does not matter.
  std::map<int, int> remaining;
  for (const NetUserItemInfo& item : resent.UseItem) remaining[item.IdentityNumber] = item.Count;
  // The entries state what remains, so the failed uses need no bookkeeping of their own on the
  // wire: sending the present count of 18 covers them.
  EXPECT_EQ(remaining, (std::map<int, int>{{kBettingItem, 18}, {kOtherBettingItem, 0}}));
  ResultFightItemUse emptied = Accepted<ResultFightItemUse>();
  emptied.item = {UsingCount(kBettingItem, 18), UsingCount(kOtherBettingItem, 0)};
  provider->Reply(emptied);
  // Once the server confirms 0, the record is removed instead of being kept with an empty count.
  EXPECT_EQ(Db().FindUsingItem(kOtherBettingItem), nullptr);
  EXPECT_EQ(Count(kBettingItem), 18);
}

// A purchase that waited for a batch answers false when the fight can no longer pay for it once the batch is through:
// the caller has already been told that the callback would come.
TEST_F(NetClientLogicTest, APurchaseThatCanNoLongerBePaidAfterItsBatchAnswersFalse) {
  StandInFight fight;
  std::vector<bool> answers;
  ASSERT_NO_FATAL_FAILURE(BuyBehindABatch(fight, answers));
  // Set while the batch is still waiting. The purchase passed its first check with 1,000,000 to
  // spend and finds -1,000,000 when it is checked again.
  fight.gains[static_cast<size_t>(FightShopProduct().PriceUnit)] = -2'000'000;
  ResultFightItemUse synced = Accepted<ResultFightItemUse>();
  synced.item = {UsingCount(kBettingItem, 18)};
  // The batch itself succeeds. What ends the purchase is the second check, which answers false and
  // sends no purchase query.
  provider->Reply(synced);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(provider->calls.empty());
}

// After a purchase, the uses made while it was under way come off again, but only from the items whose count the
// server has just written.
TEST_F(NetClientLogicTest, APurchaseTakesPendingUsesOnlyFromTheCountsItWrote) {
  Store().UserFightUsingItems.Add({.ItemNumber = kBettingItem, .Count = 10});
  Store().UserFightUsingItems.Add({.ItemNumber = kOtherBettingItem, .Count = 10});
  ASSERT_TRUE(Login());
  logic->OnEnterFightScene(DungeonIds::NormalDungeon);
  logic->OnStartupFightScene(DungeonIds::NormalDungeon);
  StandInFight fight;
  // Gold that the fight has earned and the server does not know yet; the purchase query has to
  // carry it.
  fight.gains[static_cast<size_t>(PossessionType::Gold)] = 300;
  std::optional<bool> answer;
  int spins = 0;
  logic->OnReChargeSpinCount().Add([&](int count) { spins += count; });
  logic->ExecuteBuyFightShopItemAsync(fight, FightShopProduct(), [&](bool ok) { answer = ok; });
  ASSERT_EQ(provider->calls.size(), 1u);
  EXPECT_EQ(provider->NextQuery<QueryFightShopItemBuy>().GetPossessionOf(PossessionType::Gold), 300);
  // Both counts drop from 10 to 9 while the purchase is waiting, and its query, already sent, says
  // nothing of these two uses.
  logic->ExecuteFireUseUsingItem(kBettingItem, 1, {});
  logic->ExecuteFireUseUsingItem(kOtherBettingItem, 1, {});
  ResultFightShopItemBuy bought = Accepted<ResultFightShopItemBuy>();
  // The server's 15 replaces the local 9, so the pending use is taken off again: 15 - 1 = 14. The
  // other item is not in the reply. Its 9 already includes the use, and taking it off twice would
  // give 8.
  bought.Items = {UsingCount(kBettingItem, 15), UsingCount(kSpinItem, 3)};
  bought.SetPossessionOf(PossessionType::Gold, 5'000);
  provider->Reply(bought);
  EXPECT_EQ(answer, true);
  EXPECT_EQ(Count(kBettingItem), 14);
  EXPECT_EQ(Count(kOtherBettingItem), 9);
  // Bought spins go out through the event as a count of 3 and leave no inventory record.
  EXPECT_EQ(spins, 3);
  EXPECT_EQ(Db().FindUsingItem(kSpinItem), nullptr);
  // The 300 that the query carried are booked and leave the fight's gains, so a later query does
  // not report them again. The player's balance is the reply's total of 5,000, not a sum.
  EXPECT_EQ(fight.gains[static_cast<size_t>(PossessionType::Gold)], 0);
  EXPECT_EQ(logic->GetUserPossessionOf(PossessionType::Gold), 5'000);
}

TEST_F(NetClientLogicTest, SwitchingABettingItemOnSwitchesTheOtherOff) {
  Store().UserFightUsingItems.Add({.ItemNumber = kBettingItem, .Count = 1, .Using = true});
  Store().UserFightUsingItems.Add({.ItemNumber = kOtherBettingItem, .Count = 1});
  // Switched on as well, to show that the exclusion covers the betting pair and leaves other items
  // alone.
  Store().UserFightUsingItems.Add({.ItemNumber = kSpinItem, .Count = 1, .Using = true});
  ASSERT_TRUE(Login());
  logic->ExecuteFightUsingItemOnOff(*logic->GetFightUsingItem(kOtherBettingItem), true, {});
  EXPECT_FALSE(logic->GetFightUsingItem(kBettingItem)->Using);
  EXPECT_TRUE(logic->GetFightUsingItem(kOtherBettingItem)->Using);
  EXPECT_TRUE(logic->GetFightUsingItem(kSpinItem)->Using);
}

// A purchase that must first send the fight's item uses, while a restart is under way, sends neither and has already
// answered false when it returns.
TEST_F(NetClientLogicTest, APurchaseBehindABatchWithoutAServerIsAnsweredAtOnce) {
  Store().UserFightUsingItems.Add({.ItemNumber = kBettingItem, .Count = 20});
  ASSERT_TRUE(Login());
  logic->OnEnterFightScene(DungeonIds::NormalDungeon);
  logic->OnStartupFightScene(DungeonIds::NormalDungeon);
  // Pending uses put the purchase behind a batch, and the restart request that follows leaves no
  // server to send that batch to.
  logic->ExecuteFireUseUsingItem(kBettingItem, 2, {});
  logic->OnFireRestartApplication();
  StandInFight fight;
  std::vector<bool> answers;
  // Answered promises that the callback has already run, so `answers` can be read right after the
  // call.
  EXPECT_EQ(logic->ExecuteBuyFightShopItemAsync(fight, FightShopProduct(), [&](bool ok) { answers.push_back(ok); }),
            Dispatch::Answered);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(provider->calls.empty());
}

// The boss dungeon is fetched once a run: asked again, it answers true at once without a query, unless forced.
TEST_F(NetClientLogicTest, ABossDungeonFetchedBeforeIsAnsweredAtOnce) {
  ASSERT_TRUE(Login());
  ASSERT_EQ(logic->ExecuteEnterBossDungeonAsync({}), Dispatch::Sent);
  ResultBossDungeonInfo info = Accepted<ResultBossDungeonInfo>();
  // An empty stage list still makes the dungeon count as fetched.
  info.Stage = std::vector<NetBossStageData>{};
  provider->Reply(info);
  std::vector<bool> answers;
  EXPECT_EQ(logic->ExecuteEnterBossDungeonAsync([&](bool ok) { answers.push_back(ok); }), Dispatch::Answered);
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_TRUE(provider->calls.empty());
  // The last argument forces a new query even though the data is already held.
  EXPECT_EQ(logic->ExecuteEnterBossDungeonAsync({}, true), Dispatch::Sent);
  EXPECT_EQ(provider->calls.size(), 1u);
}

// An entry takes from the multi-purpose points first and turns to the dungeon's own coins when
// none is left.
TEST_F(NetClientLogicTest, ABossEntrySpendsPointsBeforeCoins) {
  ASSERT_TRUE(Login());
  logic->ExecuteEnterBossDungeonAsync({});
  ResultBossDungeonInfo info = Accepted<ResultBossDungeonInfo>();
  info.Dungeon = {.EnterCoinCount = 2, .CurrentStage = 1};
  info.Stage = std::vector<NetBossStageData>{{.BossNumber = 1, .LevelIndex = 1}};
  provider->Reply(info);
  // Asked again without force, the dungeon is already held, so nothing is sent.
  logic->ExecuteEnterBossDungeonAsync({});
  EXPECT_TRUE(provider->calls.empty());
  // One point and two coins for two entries: the first takes the point, 1 to 0, and the second a
  // coin, 2 to 1. Both count as entries to the stage.
  Db().MultiPoints().SetPointOf(MultiPurposePoint::BossDungeonEnterCoin, 1);
  for (int entry = 0; entry < 2; ++entry) {
    logic->ExecuteEnterFightBossDungeonAsync(1, 1, {});
    provider->Reply(Accepted<ResultBossDungeonEnter>());
  }
  EXPECT_EQ(logic->GetUserMultiPointOf(MultiPurposePoint::BossDungeonEnterCoin), 0);
  EXPECT_EQ(logic->BossDungeonData().EnterCoinCount, 1);
  EXPECT_EQ(logic->BossDungeonData().FindStageLevel(1, 1)->EnterCount, 2);
}

// A free coin pays for jewel draws only: a gold draw neither sends nor spends it.
TEST_F(NetClientLogicTest, AFreeCoinIsSpentOnlyOnAJewelDraw) {
  SetPossession(PossessionType::Gold, 10'000'000);
  Store().MultiPurposePoints.SetPointOf(MultiPurposePoint::JewelRelcGacha, 1);
  ASSERT_TRUE(Login());
  Db().GachaInfo().RelicGoldGacha.Level = 1;
  // The second argument asks for the free coin, but the first makes this a gold draw, so the query
  // must not claim the coin and it stays at 1.
  logic->ExecuteTryRelicGachaAsync(false, true, {});
  ASSERT_EQ(provider->calls.size(), 1u);
  EXPECT_FALSE(provider->NextQuery<QueryTryRelicGacha>().UsingFreeCoin);
  provider->Reply(Accepted<ResultTryRelicGacha>());
  EXPECT_EQ(logic->GetUserMultiPointOf(MultiPurposePoint::JewelRelcGacha), 1);
  logic->ExecuteTryRelicGachaAsync(true, true, {});
  provider->Reply(Accepted<ResultTryRelicGacha>());
  EXPECT_EQ(logic->GetUserMultiPointOf(MultiPurposePoint::JewelRelcGacha), 0);
  bool answeredNull = false;
  // With the coin spent, the draw is refused on the spot. The flag turns true when the callback
  // ran and got null, so it covers both at once.
  logic->ExecuteTryRelicGachaAsync(true, true, [&](const NetGachaOpenResult* r) { answeredNull = r == nullptr; });
  EXPECT_TRUE(answeredNull);
  EXPECT_TRUE(provider->calls.empty());
}

// Only claimable achievements are sent, only those go up a level, and the screen hears once.
TEST_F(NetClientLogicTest, ClaimingSeveralAchievementsSendsAndAdvancesOnlyTheClaimable) {
  ASSERT_TRUE(Login());
  UserAchievementsDataList& list = logic->Achievements();
  // Pointers into the live records, so the levels that the reply changes can be read through them
  // afterwards.
  std::vector<UserAchievementsData*> records;
  list.Achievements.ForEach([&](UserAchievementsData& record) {
    // Takes the first three records that have a current goal; the size check below stops the test
    // if there are fewer.
    if (records.size() < 3 && record.CurrentAchievementInfo().IsValid()) records.push_back(&record);
  });
  ASSERT_EQ(records.size(), 3u);
  // The first and the third reach their goal exactly, while the one between them keeps the points
  // it has. With the gap in the middle, the test shows that the list is filtered and not just cut
  // short.
  records[0]->AchievePoint = records[0]->CurrentAchievementInfo().GoalPoint;
  records[2]->AchievePoint = records[2]->CurrentAchievementInfo().GoalPoint;
  int answers = 0;
  const std::vector<QORRewardInfo>* rewards = nullptr;
  logic->ExecuteCompletedAllAchievementsAsync({records[0], records[1], records[2]},
                                              [&](const std::vector<QORRewardInfo>* r) {
                                                // The claim covers two records but must be answered
                                                // once.
                                                ++answers;
                                                rewards = r;
                                                // ASSERT leaves the lambda here, not the test; it
                                                // guards the dereference that follows.
                                                ASSERT_NE(r, nullptr);
                                                EXPECT_FALSE(r->empty());
                                              });
  ASSERT_EQ(provider->calls.size(), 1u);
  const QueryAchievementsAllCompleted sent = provider->NextQuery<QueryAchievementsAllCompleted>();
  EXPECT_EQ(sent.UniqNumber, (std::vector<int>{records[0]->Id, records[2]->Id}));
  provider->Reply(Accepted<ResultAchievementsCompleted>());
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(records[0]->Level, 1);
  EXPECT_EQ(records[1]->Level, 0);
  EXPECT_EQ(records[2]->Level, 1);
}

// A ranking that does not come answers all the same, as a list that is not valid.
TEST_F(NetClientLogicTest, ARankingThatDoesNotComeAnswersAsRefused) {
  ASSERT_TRUE(Login());
  std::vector<bool> valid;
  // Both requests ask for the same ranking. The dropped one still calls back, so `valid` ends up
  // with one entry per request: false, then true.
  const auto ask = [&] {
    logic->ExecuteGetNormalRankListAsync(RankType::AccEnemyKillCount, RankSortType::Default,
                                         [&](const ResultNormalRankList& reply) { valid.push_back(reply.IsValid()); });
  };
  ask();
  provider->Drop();
  ask();
  ResultNormalRankList listed = Accepted<ResultNormalRankList>();
  // Creates an empty list, which is a valid ranking with nobody in it.
  listed.Rank.emplace();
  provider->Reply(listed);
  EXPECT_EQ(valid, (std::vector<bool>{false, true}));
}

// The event-login record offers day 1 of a running event from the start, so its reward can be claimed.
TEST_F(NetClientLogicTest, AnEventLoginRewardIsClaimableFromTheFirstLogin) {
  ASSERT_TRUE(Login());
  // Points at the stored record. The reply updates that record in place, so the pointer can be
  // read again after the claim.
  const UserEventLoginInfo* event = logic->GetEventLoginInfo(1);
  ASSERT_NE(event, nullptr);
  EXPECT_TRUE(event->IsAvailableTryComplete());
  std::optional<bool> answer;
  logic->ExecuteTryEventLoginRewardAsync(1, [&](bool ok) { answer = ok; });
  ASSERT_EQ(provider->calls.size(), 1u);
  const QueryTryEventLoginReward query = provider->NextQuery<QueryTryEventLoginReward>();
  EXPECT_EQ(query.GroupNum, 1);
  EXPECT_EQ(query.TrySequenceNum, 1);
  ResultTryEventLoginReward claimed = Accepted<ResultTryEventLoginReward>();
  // Day 1 is claimed and the record moves on to day 2, updated just now.
  claimed.LoginEvent = {.Group = 1, .Sequence = 2, .UpdateTime = TimeManager::Now()};
  provider->Reply(claimed);
  EXPECT_EQ(answer, true);
  EXPECT_EQ(event->Sequence, 2);
  // Day 2 cannot be claimed right after day 1, so this answers false without a query.
  logic->ExecuteTryEventLoginRewardAsync(1, [&](bool ok) { answer = ok; });
  EXPECT_EQ(answer, false);
  EXPECT_TRUE(provider->calls.empty());
}

TEST_F(NetClientLogicTest, TheDailyRewardAfterTheLastDayStartsAgain) {
  // The last day of the cycle, confirmed two days ago, so a reward is due again and the cycle
  // starts over.
  Store().DailyReward = {.ConfirmSequence = data->DailyRewardLogic().NumSequenceCount(),
                         .LastConfirmTime = TimeManager::Now().AddDays(-2)};
  ASSERT_TRUE(Login());
  // The day passed in is not what gets sent: 99 goes in and the query asks for 1.
  logic->ExecuteReceiveDailyRewardAsync(99, {});
  ASSERT_EQ(provider->calls.size(), 1u);
  EXPECT_EQ(provider->NextQuery<QueryDailyReceiveReward>().Sequence, 1);
  ResultDailyReceiveReward received = Accepted<ResultDailyReceiveReward>();
  received.Info = {.ConfirmSequence = 1, .LastConfirmTime = TimeManager::Now()};
  provider->Reply(received);
  // Day 1 was confirmed just now, so a request for day 2 stays on the client.
  logic->ExecuteReceiveDailyRewardAsync(2, {});
  EXPECT_TRUE(provider->calls.empty());
}

TEST_F(NetClientLogicTest, ACouponTurnsTheMailBadgeOn) {
  ASSERT_TRUE(Login());
  EXPECT_FALSE(logic->IsNeedOpenMailBox());
  logic->ExecuteUsingCouponAsyc("WELCOMEHERO1", {});
  ResultUseCoupon used = Accepted<ResultUseCoupon>();
  used.Result = static_cast<int>(COUPON_USE_RESULT::SUCCESS);
  provider->Reply(used);
  // The badge comes on from the coupon's reply alone; no mail has been fetched.
  EXPECT_TRUE(logic->IsNeedOpenMailBox());
}

TEST_F(NetClientLogicTest, ALongPauseInTheLobbyRestartsTheApplication) {
  int restarts = 0;
  bool tokenValid = true;
  // One hook counts restarts instead of performing them, and the other lets the test expire the
  // access token at will.
  logic->SetHooks({.RestartApplication = [&] { ++restarts; }, .IsAccessTokenValid = [&] { return tokenValid; }});
  // Moves the clock between pause and resume, so the logic sees a pause of the given length
  // without any waiting.
  const auto pauseFor = [&](double seconds) {
    logic->OnPauseChanged(true);
    engine.Clock().utcSeconds += seconds;
    logic->OnPauseChanged(false);
  };
  // An hour is far over the limit, yet it restarts nothing as long as the lobby has not been
  // entered.
  pauseFor(3600);
  EXPECT_EQ(restarts, 0) << "the lobby was never entered";
  logic->OnEnterMainScene();
  // Drops whatever the lobby entry sent, so that no waiting query plays a part in the pauses.
  provider->calls.clear();
  // 599 seconds, one short of the limit.
  pauseFor(9 * 60 + 59);
  EXPECT_EQ(restarts, 0);
  // An expired token restarts after 60 seconds, a pause that would be far too short on its own.
  tokenValid = false;
  pauseFor(60);
  EXPECT_EQ(restarts, 1);
  tokenValid = true;
  // Exactly 600 seconds restarts with a valid token too, so the limit itself already counts as
  // long.
  pauseFor(10 * 60);
  EXPECT_EQ(restarts, 2);
}

TEST_F(NetClientLogicTest, TheLobbyAsksForTheMailCountAtMostEveryFiveMinutes) {
  // The login brings this count, so the badge is on before the lobby is entered.
  provider->mailCount = 2;
  ASSERT_TRUE(Login());
  EXPECT_TRUE(logic->IsNeedOpenMailBox());
  // 240 seconds after the login the count is still fresh enough. The 60 added below make 300, and
  // at exactly five minutes the lobby asks again.
  engine.Clock().utcSeconds += 4 * 60;
  logic->OnEnterMainScene();
  EXPECT_TRUE(provider->calls.empty());
  engine.Clock().utcSeconds += 60;
  logic->OnEnterMainScene();
  ASSERT_EQ(provider->calls.size(), 1u);
  int mailEvents = 0;
  // Added just before the reply, so the counter leaves out the events of the login.
  logic->OnUpdateMailBoxInfo().Add([&] { ++mailEvents; });
  ResultGetMailBoxCount count = Accepted<ResultGetMailBoxCount>();
  count.MailCount = 0;
  provider->Reply(count);
  EXPECT_FALSE(logic->IsNeedOpenMailBox());
  EXPECT_EQ(mailEvents, 1);
}

TEST_F(NetClientLogicTest, RewardsMarkTheEventsOfTheirKindOnce) {
  int possessions = 0;
  int materials = 0;
  logic->OnUpdateUserPossessions().Add([&] { ++possessions; });
  logic->OnUpdatePartsConumItems().Add([&] { ++materials; });
  // A gold reward marks neither of the two events watched here, unlike the jewels below, and nor
  // does a relic.
  logic->CheckNotifyEventByReward({{RewardItemType::Gold, 0, 5}, {RewardItemType::Relic, 101, 1}});
  logic->OnFireEventNotify();
  EXPECT_EQ(possessions + materials, 0);
  // Two jewel rewards set the same mark, so the possession event runs once. Firing clears the
  // marks, which is why the second call adds nothing.
  logic->CheckNotifyEventByReward(
      {{RewardItemType::Jewel, 0, 5}, {RewardItemType::Jewel, 0, 1}, {RewardItemType::PartsConsumItem, 3, 1}});
  logic->OnFireEventNotify();
  logic->OnFireEventNotify();
  EXPECT_EQ(possessions, 1);
  EXPECT_EQ(materials, 1);
}

TEST_F(NetClientLogicTest, OneLoginProviderIsMadeForEachKind) {
  // Two requests have to return the same pointer: a provider is kept once it is made. None has no
  // provider and gives null.
  EXPECT_EQ(logic->GetLoginProvider(LoginProvider::Guest), logic->GetLoginProvider(LoginProvider::Guest));
  EXPECT_EQ(logic->GetLoginProvider(LoginProvider::None), nullptr);
}

// Replies to the run before a restart reach nobody and change nothing.
TEST_F(NetClientLogicTest, RepliesOfAnEarlierRunAreDropped) {
  ASSERT_TRUE(Login());
  std::optional<bool> answer;
  // The query is still waiting when the restart is requested, so its reply belongs to a run that
  // has ended.
  logic->ExecuteUpdateUserMailBoxAsync([&](bool ok) { answer = ok; });
  logic->OnFireRestartApplication();
  ResultGetUserMail mail = Accepted<ResultGetUserMail>();
  mail.MailBoxList = std::vector<NetUserMailBoxInfo>{{.UniqNumber = 4}};
  provider->Reply(mail);
  // `answer` is an optional, so this checks that the callback did not run, not that it answered
  // false.
  EXPECT_FALSE(answer);
  EXPECT_FALSE(logic->IsNeedOpenMailBox());
}

// The server decides whether a part is made; a failed attempt still spends its materials.
TEST_F(NetClientLogicTest, AFailedPartAttemptAnswersFalseButSpendsItsMaterials) {
  const HeroPartsItemConfig* first = nullptr;
  // Looks for a part with make index 0 whose recipe needs materials; without a material the test
  // could not show that a failed attempt spends one.
  for (const HeroPartsItemConfig& part : data->Configs().HeroPartsItem.HeroPartItemConfigs) {
    if (!first && part.MakeIndex == 0 && part.Recipe && !part.Recipe->GetConsumableItem().empty()) first = &part;
  }
  ASSERT_NE(first, nullptr);
  const ConsumableItemInfo material = first->Recipe->GetConsumableItem().front();
  Store().UserHeroes.Add({.HeroUniqNumber = static_cast<int>(first->HeroID), .HeroLevel = 1});
  // Exactly the recipe's amounts, so the attempt can be paid for with nothing to spare.
  for (const ConsumableItemInfo& need : first->Recipe->GetConsumableItem()) {
    Store().UserConsumableItems.Add({.ItemNumber = need.ItemNum, .Count = need.Cost});
  }
  SetPossession(PossessionType::HeroMedal, first->Recipe->MedalCost);
  ASSERT_TRUE(Login());
  EXPECT_TRUE(logic->IsEnableCreatePartsItem(static_cast<int>(first->HeroID)));
  int partEvents = 0;
  logic->OnUpdateHeroPartsItem().Add([&] { ++partEvents; });
  std::optional<bool> answer;
  logic->ExecuteHeroPartItemCreateAsync(*first, nullptr, [&](bool ok) { answer = ok; });
  ASSERT_EQ(provider->calls.size(), 1u);
  // No buff item was passed, and the query says so with -1.
  EXPECT_EQ(provider->NextQuery<QueryHeroPartsItemCreate>().BuffItemNumber, -1);
  // An accepted reply that names no part made means that the attempt failed. It still lists the
  // material with its new count of 0, which removes that record.
  ResponseHeroPartsItemCreate failed = Accepted<ResponseHeroPartsItemCreate>();
  failed.ConsumItems = {{.ItemNumber = material.ItemNum, .Count = 0}};
  provider->Reply(failed);
  EXPECT_EQ(answer, false);
  // The event is raised even for a failed attempt, because the materials have changed and
  // listeners would otherwise show old counts.
  EXPECT_EQ(partEvents, 1);
  EXPECT_EQ(logic->GetConsumableItem(material.ItemNum), nullptr);
  EXPECT_EQ(logic->GetHeroPartsItemInfo(static_cast<int>(first->HeroID), first->PartID), nullptr);
}

TEST_F(NetClientLogicTest, ARelicSlotIsEmptiedWithItemZeroAndALockedOneIsLeftAlone) {
  // Slots 0 and 1 are open and empty, 2 holds relic 101 and 3 is locked.
  Store().UserRelicDeck.Deck = {
      {.SlotIndex = 0}, {.SlotIndex = 1}, {.SlotIndex = 2, .ItemNumber = 101}, {.SlotIndex = 3, .Lock = true}};
  Store().UserRelicItems.Add({.ItemNumber = 101, .Count = 1});
  ASSERT_TRUE(Login());
  // The item was stored without the flag, so `Using` comes from its place in the deck.
  EXPECT_TRUE(logic->GetRelicItem(101)->Using);
  bool answered = false;
  // Null in place of a relic asks to empty the slot. On the locked slot 3 this sends nothing; on
  // slot 2 it sends item number 0.
  logic->ExecuteEquipRelicItemAsync(3, nullptr, [&](bool) { answered = true; });
  EXPECT_TRUE(provider->calls.empty());
  logic->ExecuteEquipRelicItemAsync(2, nullptr, [&](bool) { answered = true; });
  ASSERT_EQ(provider->calls.size(), 1u);
  EXPECT_EQ(provider->NextQuery<QueryRelicItemSlotUpdate>().ItemNumber, 0);
  ResultRelicItemSlotUpdate emptied = Accepted<ResultRelicItemSlotUpdate>();
  // The item number is left at its default, and slot 2 then reads 0, which stands for empty.
  emptied.slotIndex = 2;
  provider->Reply(emptied);
  EXPECT_TRUE(answered);
  EXPECT_FALSE(logic->GetRelicItem(101)->Using);
  EXPECT_EQ(logic->GetAtRelicDeckSlot(2)->ItemNumber, 0);
  // Slot 3 is the next that kills can open.
  EXPECT_EQ(logic->GetNextRelicSlotIndex(), 3);
}

// The slot a fight reached is only asked for: the next run asks for the slot the server holds locked, not the one after
// it, whether the result was refused, answered without the slot or lost.
TEST_F(NetClientLogicTest, ARelicSlotTheServerDidNotOpenIsAskedForAgain) {
  // Checks the config first: the next slots expected below, 2 and then 3, rest on both having a
  // cost.
  ASSERT_TRUE(data->GetAtRelicSlotCost(2) && data->GetAtRelicSlotCost(3));
  Store().UserRelicDeck.Deck = {
      {.SlotIndex = 0}, {.SlotIndex = 1}, {.SlotIndex = 2, .Lock = true}, {.SlotIndex = 3, .Lock = true}};
  ASSERT_TRUE(Login());
  // This and the two lambdas after it are three ways for a result to leave the slot closed. They
  // share one signature, so the loop can run them alike.
  const auto refused = [](ScriptedProvider& from) {
    ResultFightNormalResult result;
    result.ErrorNum = static_cast<int>(NetTransfeErrorCode::FIGHT_SIGIN_ERROR);
    from.Reply(result);
  };
  const auto withoutSlot = [](ScriptedProvider& from) {
    ResultFightNormalResult result = Accepted<ResultFightNormalResult>();
    // -1 says that no slot was opened, just as -1 in the query says that none was asked for.
    result.OpenRelicSlotIndex = -1;
    from.Reply(result);
  };
  const auto lost = [](ScriptedProvider& from) { from.Drop(); };
  const std::vector<std::function<void(ScriptedProvider&)>> answers = {refused, withoutSlot, lost};
  for (const auto& answer : answers) {
    ASSERT_EQ(logic->GetNextRelicSlotIndex(), 2);
    // The unlock is only noted here; the request travels with the next fight result, in
    // TryOpenRelicSlot.
    logic->ExecuteUnlockRelocSlot(2, nullptr);
    StandInFight fight;
    logic->ExecuteFightNormalDungeonResultAsync(fight, nullptr);
    ASSERT_EQ(provider->NextQuery<QueryFightNormalResult>().TryOpenRelicSlot, 2);
    answer(*provider);
    // The slot must still be locked and still be the next one. Had the client moved on by itself,
    // the next run would ask for slot 3 and slot 2 would be skipped.
    EXPECT_TRUE(logic->GetAtRelicDeckSlot(2)->Lock);
    EXPECT_EQ(logic->GetNextRelicSlotIndex(), 2);
    // A result that follows without a new unlock asks for no slot.
    logic->ExecuteFightNormalDungeonResultAsync(fight, nullptr);
    EXPECT_EQ(provider->NextQuery<QueryFightNormalResult>().TryOpenRelicSlot, -1);
    // Answers the second result too, so no query is left waiting when the next round starts.
    withoutSlot(*provider);
  }
  logic->ExecuteUnlockRelocSlot(2, nullptr);
  StandInFight fight;
  logic->ExecuteFightNormalDungeonResultAsync(fight, nullptr);
  ResultFightNormalResult opened = Accepted<ResultFightNormalResult>();
  // Named by the server, slot 2 opens at last and 3 becomes the next.
  opened.OpenRelicSlotIndex = 2;
  provider->Reply(opened);
  EXPECT_FALSE(logic->GetAtRelicDeckSlot(2)->Lock);
  EXPECT_EQ(logic->GetNextRelicSlotIndex(), 3);
}

// How a caller that waits on an operation is let go.
// NoServer: the checks pass but a restart request has dropped the server.
enum class OperationEnd { RefusedLocally, Accepted, RefusedReply, Lost, NoServer };

// Whether a callback's value is the operation's success rather than its failure value.
bool Succeeded(bool ok) { return ok; }
// Chosen for pointers over the bool version: a pointer would also convert to bool, but the
// template is the better match.
template <class Record>
bool Succeeded(const Record* record) {
  return record != nullptr;
}
bool Succeeded(const ResultNormalRankList& ranking) { return ranking.IsValid(); }
// Both are needed: a success code with an empty payload counts as a failure.
bool Succeeded(const ClinetResultPurchasePayload& payload) {
  return payload.Result == SHOP_BUY_ITEM_ERROR_CODE::SUCCESS_PAYLOAD && !payload.Payload.empty();
}
// Each type of result code names its own success value, so each gets an overload.
bool Succeeded(SHOP_BUY_ITEM_ERROR_CODE code) { return code == SHOP_BUY_ITEM_ERROR_CODE::SUCCESS; }
bool Succeeded(SHOP_BUY_ITEM_RESTORE_ERROR_CODE code) { return code == SHOP_BUY_ITEM_RESTORE_ERROR_CODE::SUCCESS; }
bool Succeeded(MODIFY_NICKNAME_RESULT code) { return code == MODIFY_NICKNAME_RESULT::VAILD; }
bool Succeeded(COUPON_USE_RESULT code) { return code == COUPON_USE_RESULT::SUCCESS; }

// Counts the answers of an operation, whatever its callback takes, and how many of them were successes.
struct OperationAnswers {
  int count = 0;
  int successes = 0;
  // The caller spells out `Args` to match the operation's callback, as in As<bool>() or As<const
  // NetChestOpenResult*>().
  template <class... Args>
  std::function<void(Args...)> As() {
    // The callback keeps a pointer to this object, which therefore has to outlive the operation.
    // The fold counts a call as a success when each value that it brought was one.
    return [this](Args... values) {
      ++count;
      if ((Succeeded(values) && ...)) ++successes;
    };
  }
};

// What an operation is run with. `refuse` asks the case to fail the operation's local checks; otherwise it makes
// them pass, on the database of a fresh login as far as the store before it could not.
struct Call {
  // References into the running test, so a Call must not be kept after the test body ends.
  NetClientLogic& n;
  ScriptedProvider& p;
  UserGameDbSetAccessHelper& db;
  const GameData& d;
  StandInFight& f;
  OperationAnswers& a;
  bool refuse;
};

// Functions that a case leaves out stay empty. The test asks before it calls `ready` or `applied`,
// but it calls `reply` without asking, so a case may leave `reply` out only if it is answered at
// once.
struct OperationCase {
  // Also the key into kSilentRefusals and the base of the test's name, so it must stay unique even
  // with spaces and signs removed.
  std::string_view name;
  // Called after the login, and for NoServer after the restart request too, so what it writes into
  // the database is in place when the operation makes its checks.
  std::function<Dispatch(const Call&)> run;
  // Readies the store before the login, unless the case refuses.
  std::function<void(UserNetDbSet&, const GameData&)> ready = {};
  // Answers the query with the smallest reply that the server would accept.
  std::function<void(const Call&)> reply = {};
  // Whether that reply has reached the player's state; none for an operation that stores nothing.
  std::function<bool(const Call&)> applied = {};
  // Nothing to refuse: the query always goes out.
  bool alwaysSends = false;
  // Only a valid reply is answered.
  bool validRepliesOnly = false;
  // The test's provider answers this query at once.
  bool answeredAtOnce = false;
};

// A currency total that no case starts with, so a reply that carries it shows whether its currencies were taken.
constexpr int kRepliedGold = 4'321;

// `fill` runs at once on a reply that already counts as accepted, so a lambda may capture the Call
// by reference and set just the fields that matter to its case.
template <class Result, class Fill>
void ReplyWith(const Call& c, Fill fill) {
  Result result = Accepted<Result>();
  fill(result);
  c.p.Reply(result);
}
// For operations whose effect is easiest to see in the balance; TookGold is the matching check.
template <class Result>
void ReplyWithGold(const Call& c) {
  ReplyWith<Result>(c, [](Result& result) { result.SetPossessionOf(PossessionType::Gold, kRepliedGold); });
}
// An exact match, so a reply that is ignored leaves the starting balance, such as the 100,000,000
// that Rich gives, and the check is false.
bool TookGold(const Call& c) { return c.n.GetUserPossessionOf(PossessionType::Gold) == kRepliedGold; }

// The first relic in config order. It is the same one on each call, which ties the store, the
// reply and the check of a case to one item.
const RelicItemConfig& AnyRelic(const GameData& data) {
  const RelicItemConfig* found = nullptr;
  data.ForEachRelicItem([&](const RelicItemConfig& relic) { found = found ? found : &relic; });
  return *found;
}
// The first stone for which IsDependency() is false, again the same one on each call.
const NineStoneItemConfig& AnyStone(const GameData& data) {
  const NineStoneItemConfig* found = nullptr;
  data.ForEachNineStoneItemConfig([&](const NineStoneItemConfig& stone) {
    if (!found && !stone.IsDependency()) found = &stone;
  });
  return *found;
}
// `cash` picks the side: true for a product priced in cash, false for one priced in another
// currency. A product without a price unit fits neither and is passed over.
const ShopItemConfig& AnyProduct(const GameData& data, bool cash) {
  const ShopItemConfig* found = nullptr;
  data.ForEachShopItemConfig([&](const ShopItemConfig& product) {
    if (!found && (product.PriceUnit == PossessionType::Cash) == cash && product.PriceUnit != PossessionType::None) {
      found = &product;
    }
  });
  return *found;
}
// Make index 0 is the first make of its kind for hero 1, which needs no part held before it. The
// part cases and the test of a hero not owned depend on that.
const HeroPartsItemConfig& FirstPart(const GameData& data) {
  return *data.GetHeroPartsByItemMakeIndex(HeroIDs{1}, HeroPartsIDs{}, 0);
}
// Null while hero 1 holds no such part. The make case tests for that, and the level-up case puts
// the part into the database first.
const IUserHeroPartsItemInfo* HeldFirstPart(const Call& c) {
  return c.n.GetHeroPartsItemInfo(1, FirstPart(c.d).PartID);
}

// Enough of every currency and of every part material for any check.
void RichWithoutHeroes(UserNetDbSet& store, const GameData& data) {
  for (PossessionType kind : {PossessionType::Gold, PossessionType::Jewel, PossessionType::HeroMedal}) {
    store.UserGameInfo.SetPossessionOf(kind, 100'000'000);
  }
  data.ForEachHeroPartsConsumableItem([&](const ConsumableItemConfig& material) {
    store.UserConsumableItems.Add({.ItemNumber = material.ItemNumber, .Count = 100'000});
  });
}
// The same, with hero 1 owned and able to pay for its own level-ups.
void Rich(UserNetDbSet& store, const GameData& data) {
  RichWithoutHeroes(store, data);
  UserGameHeroInfo hero = UserGameHeroInfo::CreateHero(1);
  // One below the level that the level-up reply brings, so that applying the reply shows.
  hero.HeroLevel = 10;
  hero.SoulStone = 100'000;
  store.UserHeroes.Add(std::move(hero));
}
void RichWithAStone(UserNetDbSet& store, const GameData& data) {
  Rich(store, data);
  // A thousand copies at a fixed grade, which the grade-up check takes as its starting point.
  store.UserNineStoneItems.Add({.ItemNumber = AnyStone(data).ItemNumber,
                                .Count = 1'000,
                                .GradeLevel = static_cast<int>(ItemGradePosition::Rare)});
}
// Follows the pointer without a check, so the stone has to be in the database, as RichWithAStone
// and the equip case see to.
const UserNineStoneItem& HeldStone(const Call& c) { return *c.db.FindNineStoneItem(AnyStone(c.d).ItemNumber); }
// The stone as the server would describe it. Level and grade are the caller's; the count stays at
// the 1,000 that RichWithAStone stored.
NetUserNineStoneItem StoneAs(const Call& c, int level, int grade) {
  return {.ItemNumber = AnyStone(c.d).ItemNumber, .Count = 1'000, .Level = level, .GradeLevel = grade};
}
// Stage 1 is open and two coins are there, so one entry leaves 1 coin and not 0, which would look
// like missing data.
void ReadyBossStage(UserNetDbSet& store, const GameData&) {
  store.BossDungeonData.CurrentBossStage = 1;
  store.BossDungeonData.EnterCoinCount = 2;
}

// The gold dungeon's slots, as its entry stores them.
void OpenGoldSlot(const Call& c, int tickets) {
  // One slot for dungeon 1, found at index 0, the index that the gold cases pass to their
  // operations.
  c.db.UpdateGoldDungeonInfo({.SlotData = {{.DungeonId = 1, .NumCurrentTicket = tickets}}});
}
// Needs OpenGoldSlot to have run, because the slot is used without a null check.
const GoldDungeonPlayerSlot& GoldSlot(const Call& c) { return *c.n.GoldDungeonData().GetSlotAt(0); }

// Every Execute…Async operation of NetClientLogic.
const OperationCase kOperations[] = {
    {.name = "select hero",
     .run =
         [](const Call& c) {
           // Choosing the hero who is already selected is what gets refused; hero 2 is a real
           // change.
           return c.n.ExecuteMainSelectedHeroAsync(c.refuse ? c.n.GetMainSelectedHeroCharNum() : 2, c.a.As<bool>());
         },
     .reply = [](const Call& c) { ReplyWith<ResultHeroMainSelect>(c, [](auto& r) { r.HeroNumber = 2; }); },
     .applied = [](const Call& c) { return c.n.GetMainSelectedHeroCharNum() == 2; }},
    {.name = "hero level-up",
     .run = [](const Call& c) { return c.n.ExecuteHeroLevelUpAsync(1, c.a.As<bool>()); },
     .ready = Rich,
     .reply = [](const Call& c) { ReplyWith<ResultHeroLevelUp>(c, [](auto& r) {
                                    // Hero 1 at level 11, up from the 10 that Rich stores.
                                    r.HeroInfo = {1, 11};
                                  }); },
     .applied = [](const Call& c) { return c.n.GetHeroCharInfo(1)->HeroLevel == 11; }},
    {.name = "hero skill level-up",
     .run = [](const Call& c) { return c.n.ExecuteHeroSkillLevelUpAsync(1, 1, c.a.As<bool>()); },
     .ready = Rich,
     .reply =
         [](const Call& c) {
           // The hero's level is sent as the 10 it already has, so the skill level of 3 is the
           // change to look for.
           ReplyWith<ResultHeroSkillLevelUp>(
               c, [](auto& r) { r.HeroInfo = {.HeroNumber = 1, .Level = 10, .SkillLevel1 = 3}; });
         },
     .applied = [](const Call& c) { return c.n.GetHeroCharInfo(1)->GetAtSkillLevel(1) == 3; }},
    {.name = "hero part made",
     .run = [](const Call& c) { return c.n.ExecuteHeroPartItemCreateAsync(FirstPart(c.d), nullptr, c.a.As<bool>()); },
     .ready = Rich,
     .reply =
         [](const Call& c) {
           ReplyWith<ResponseHeroPartsItemCreate>(c, [&](auto& r) {
             // Naming the part made is what turns the reply into a success; an accepted reply
             // without it answers false.
             r.ItemNumber = FirstPart(c.d).ItemUniqNum;
             r.ItemLevel = 1;
           });
         },
     .applied =
         [](const Call& c) { return HeldFirstPart(c) && HeldFirstPart(c)->ItemNumber == FirstPart(c.d).ItemUniqNum; }},
    {.name = "hero part level-up",
     .run =
         [](const Call& c) {
           // Levelling up needs a part that is held, so it is put in at level 1 after the login. A
           // refusing case leaves it out.
           if (!c.refuse) c.db.UpdateHeroPartsItemInfo(FirstPart(c.d).ItemUniqNum, 1);
           return c.n.ExecuteHeroPartItemLevelUpAsync(FirstPart(c.d), c.a.As<bool>());
         },
     .ready = Rich,
     .reply =
         [](const Call& c) {
           ReplyWith<ResultPartsItemLevelUp>(c, [&](auto& r) {
             r.ItemNumber = FirstPart(c.d).ItemUniqNum;
             r.ItemLevel = 2;
           });
         },
     .applied = [](const Call& c) { return HeldFirstPart(c)->Level == 2; }},
    {.name = "relic grade-up",
     .run = [](const Call& c) { return c.n.ExecuteRelicItemGradeLevelUpAsync(AnyRelic(c.d), c.a.As<bool>()); },
     .ready =
         [](UserNetDbSet& s, const GameData& d) {
           Rich(s, d);
           const int relic = AnyRelic(d).ItemNumber;
           // Stored at the relic's own starting grade, so the reply and the check can both be
           // written as one grade more, with 1,000 copies to cover the cost.
           s.UserRelicItems.Add(
               {.ItemNumber = relic, .GradeLevel = UserRelicItem::StartingGrade(relic), .Count = 1'000});
         },
     .reply =
         [](const Call& c) {
           const int relic = AnyRelic(c.d).ItemNumber;
           ReplyWith<ResultRelicGradeLevelUp>(c, [&](auto& r) {
             r.Item = {relic, UserRelicItem::StartingGrade(relic) + 1, 10};
           });
         },
     .applied =
         [](const Call& c) {
           const int relic = AnyRelic(c.d).ItemNumber;
           return c.n.GetRelicItem(relic)->GradeLevel == UserRelicItem::StartingGrade(relic) + 1;
         }},
    {.name = "relic equip",
     .run = [](const Call& c) { return c.n.ExecuteEquipRelicItemAsync(0, nullptr, c.a.As<bool>()); },
     .ready =
         [](UserNetDbSet& s, const GameData& d) {
           // The relic sits in slot 0 and the operation is called with no relic, so this case
           // empties the slot; item number 0 afterwards is the proof.
           const int relic = AnyRelic(d).ItemNumber;
           s.UserRelicItems.Add({.ItemNumber = relic, .GradeLevel = UserRelicItem::StartingGrade(relic), .Count = 1});
           s.UserRelicDeck.Deck = {{.SlotIndex = 0, .ItemNumber = relic}};
         },
     .reply = [](const Call& c) { ReplyWith<ResultRelicItemSlotUpdate>(c, [](auto& r) { r.ItemNumber = 0; }); },
     .applied = [](const Call& c) { return c.n.GetAtRelicDeckSlot(0)->ItemNumber == 0; }},
    {.name = "stone level-up",
     .run =
         [](const Call& c) { return c.n.ExecuteNineStoneItemLevelUpAsync(AnyStone(c.d).ItemNumber, c.a.As<bool>()); },
     .ready = RichWithAStone,
     .reply =
         [](const Call& c) {
           // The grade is read from the held stone and sent back unchanged; level 1 is the change.
           ReplyWith<ResultNineStoneLevelUp>(c, [&](auto& r) { r.Item = StoneAs(c, 1, HeldStone(c).GradeLevel); });
         },
     .applied = [](const Call& c) { return HeldStone(c).Level == 1; }},
    {.name = "stone grade-up",
     .run =
         [](const Call& c) {
           const int number = AnyStone(c.d).ItemNumber;
           // A grade-up asks for a stone at the top level of its grade. That level comes from the
           // held stone's own config, so it is set here and not in the store. The pointer is
           // tested because a refusing case holds no stone.
           if (UserNineStoneItem* stone = c.db.FindNineStoneItem(number); stone && !c.refuse) {
             stone->Level = stone->GradeConfig()->MaxLevel;
           }
           return c.n.ExecuteNineStoneItemGradeUpAsync(number, c.a.As<bool>());
         },
     .ready = RichWithAStone,
     .reply =
         [](const Call& c) {
           // One grade up and back to level 0. The present grade is read while the reply is being
           // built, before it is applied.
           ReplyWith<ResultNineStoneGradeUp>(c, [&](auto& r) { r.Item = StoneAs(c, 0, HeldStone(c).GradeLevel + 1); });
         },
     .applied =
         [](const Call& c) {
           // Measured from the fixed grade that was stored. Comparing with the stone's present
           // grade would compare it with itself.
           return HeldStone(c).GradeLevel == static_cast<int>(ItemGradePosition::Rare) + 1 && HeldStone(c).Level == 0;
         }},
    {.name = "stone equip",
     .run = [](const Call& c) { return c.n.ExecuteNineStoneEquipAsync(AnyStone(c.d).ItemNumber, c.a.As<bool>()); },
     .ready =
         [](UserNetDbSet& s, const GameData& d) {
           Rich(s, d);
           // A single copy at level 1 is enough to equip.
           s.UserNineStoneItems.Add({.ItemNumber = AnyStone(d).ItemNumber, .Count = 1, .Level = 1});
         },
     .reply =
         [](const Call& c) {
           // The deck lists active stones by item number, while the check looks the stone up by
           // its slot and compares addresses, so the slot has to give the very record that is
           // held.
           ReplyWith<ResultQueryNineStoneEquip>(
               c, [&](auto& r) { r.DeckInfo.ActiveItem = std::vector<int>{AnyStone(c.d).ItemNumber}; });
         },
     .applied = [](const Call& c) { return c.n.GetNineStoneItemAtSlot(AnyStone(c.d).Id) == &HeldStone(c); }},
    {.name = "templar points",
     .run =
         [](const Call& c) {
           // With no templar in use the operation is refused; otherwise templar 1 is set in use
           // before the call.
           if (!c.refuse)
             c.db.TemplarsManagement().OnUpdateInfo(NetUserTemplarsData{.UniqNumber = 1, .Level = 1, .Using = true});
           return c.n.ExecuteTryTemplarsPointMultipleAsync("", 10, false, c.a.As<bool>());
         },
     .reply =
         [](const Call& c) {
           // The points come as the templar's new total, 30, and the check reads them from the
           // active templar.
           ReplyWith<ResultTemplarsPointMultiple>(
               c, [](auto& r) { r.Templars = NetUserTemplarsShortData{.UniqNumber = 1, .Level = 1, .Point = 30}; });
         },
     .applied = [](const Call& c) { return c.n.ActiveTemplars()->Point == 30; }},
    {.name = "normal entry",
     .run = [](const Call& c) { return c.n.ExecuteEnterNormalDungeonAsync(c.a.As<bool>()); },
     .reply = [](const Call& c) { ReplyWith<ResultNormalDungeonEnter>(c, [](auto& r) { r.Signin = "fight-7"; }); },
     .applied = [](const Call& c) { return c.n.UserDungeonSignin().Signin == "fight-7"; },
     .alwaysSends = true},
    {.name = "normal result",
     .run = [](const Call& c) { return c.n.ExecuteFightNormalDungeonResultAsync(c.f, c.a.As<bool>()); },
     .reply =
         [](const Call& c) { ReplyWith<ResultFightNormalResult>(c, [](auto& r) { r.dungeon.NumMaxKilled = 77; }); },
     .applied = [](const Call& c) { return c.n.NormalDungeonData().NumMaxKilled == 77; },
     .alwaysSends = true},
    {.name = "boss dungeon",
     .run = [](const Call& c) { return c.n.ExecuteEnterBossDungeonAsync(c.a.As<bool>()); },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultBossDungeonInfo>(c, [](auto& r) {
             r.Dungeon.EnterCoinCount = 3;
             r.Stage = std::vector<NetBossStageData>{};
           });
         },
     .applied = [](const Call& c) { return c.n.BossDungeonData().EnterCoinCount == 3; },
     .alwaysSends = true},
    {.name = "boss entry",
     .run = [](const Call& c) { return c.n.ExecuteEnterFightBossDungeonAsync(1, 1, c.a.As<bool>()); },
     .ready = ReadyBossStage,
     .reply = [](const Call& c) { c.p.Reply(Accepted<ResultBossDungeonEnter>()); },
     .applied =
         [](const Call& c) {
           // The client does its own counting once the entry is accepted: 2 coins less 1, and one
           // entry to the stage.
           return c.n.BossDungeonData().EnterCoinCount == 1 && c.db.BossDungeon().FindStageLevel(1, 1)->EnterCount == 1;
         }},
    {.name = "boss result",
     .run = [](const Call& c) { return c.n.ExecuteFightBossDungeonResultAsync(1, 1, true, c.f, c.a.As<bool>()); },
     .ready = ReadyBossStage,
     .reply = ReplyWithGold<ResultFightBossResult>,
     .applied = TookGold},
    {.name = "boss sweep",
     .run =
         [](const Call& c) {
           // A sweep needs a stage that has been cleared, so a clear rank is written into the
           // database unless the case is to be refused.
           if (!c.refuse) c.db.BossDungeon().FindStageLevel(1, 1)->ClearType = BossDungeonClearType::GradeRank3;
           return c.n.ExecuteFightBossDungeonSweepResultAsync(1, 1, 1, c.f, c.a.As<bool>());
         },
     .ready = ReadyBossStage,
     .reply = [](const Call& c) { ReplyWith<ResultFightBossResult>(c, [](auto& r) { r.CurrentCoin = 1; }); },
     .applied = [](const Call& c) { return c.n.BossDungeonData().EnterCoinCount == 1; }},
    {.name = "boss coins",
     .run = [](const Call& c) { return c.n.ExecuteBuyBossDungeonEnterCoinAsync(1, c.a.As<bool>()); },
     .ready = Rich,
     .reply =
         [](const Call& c) {
           // Both numbers are totals to be taken over as they are, and the check wants both, so a
           // reply applied by half is noticed.
           ReplyWith<ResultBuyBossEnterCoin>(c, [](auto& r) {
             r.EnterCoinCount = 5;
             r.TryBuyCoinCount = 1;
           });
         },
     .applied =
         [](const Call& c) {
           return c.n.BossDungeonData().EnterCoinCount == 5 && c.n.BossDungeonData().TryBuyCoinCount == 1;
         }},
    {.name = "gold dungeon",
     .run =
         [](const Call& c) {
           // The provider answers this query by itself from `goldSlots`, so the slots have to be
           // set before the operation runs.
           c.p.goldSlots = {{.DungeonId = 1, .NumCurrentTicket = 2}};
           return c.n.ExecuteEnterGoldDungeonAsync(c.a.As<bool>());
         },
     .applied =
         [](const Call& c) {
           // The pointer is tested because the NoServer end runs this check although no slot was
           // ever stored.
           const GoldDungeonPlayerSlot* slot = c.n.GoldDungeonData().GetSlotAt(0);
           return slot && slot->NumCurrentTicket == 2;
         },
     .alwaysSends = true,
     .answeredAtOnce = true},
    {.name = "gold entry",
     .run =
         [](const Call& c) {
           // One ticket, which the entry brings down to 0.
           if (!c.refuse) OpenGoldSlot(c, 1);
           return c.n.ExecuteEnterFightGoldDungeonAsync(0, c.a.As<bool>());
         },
     .reply = [](const Call& c) { ReplyWith<ResultGoldDungeonEnter>(c, [](auto& r) { r.EnterCoin = 0; }); },
     .applied = [](const Call& c) { return GoldSlot(c).NumCurrentTicket == 0; }},
    {.name = "gold result",
     .run =
         [](const Call& c) {
           // The result belongs to a slot by its index, so that slot is opened before the result
           // is sent.
           if (!c.refuse) OpenGoldSlot(c, 1);
           return c.n.ExecuteFightGoldDungeonResultAsync(0, c.f, c.a.As<bool>());
         },
     .reply = [](const Call& c) { ReplyWith<ResultFightGoldResult>(c, [](auto& r) { r.NumMonstersKilled = 55; }); },
     .applied = [](const Call& c) { return c.n.GoldDungeonData().NumMaxKilled == 55; }},
    {.name = "gold ticket",
     .run =
         [](const Call& c) {
           // Starts with no ticket, so that the one bought shows as a change from 0 to 1.
           if (!c.refuse) OpenGoldSlot(c, 0);
           return c.n.ExecuteBuyGoldDungeonEnterCoinAsync(0, c.a.As<bool>());
         },
     .ready = Rich,
     .reply =
         [](const Call& c) {
           ReplyWith<ResultBuyGoldEnterCoin>(c, [](auto& r) {
             r.EnterCoin = 1;
             r.BuyCount = 1;
           });
         },
     .applied = [](const Call& c) { return GoldSlot(c).NumCurrentTicket == 1 && GoldSlot(c).NumBuyTryCount == 1; }},
    {.name = "fight shop",
     .run =
         [](const Call& c) {
           // The fight shop refuses outside a fight scene, so leaving out this step is what makes
           // the refusing case refuse.
           if (!c.refuse) c.n.OnEnterFightScene(DungeonIds::NormalDungeon);
           return c.n.ExecuteBuyFightShopItemAsync(c.f, AnyProduct(c.d, false), c.a.As<bool>());
         },
     .reply = ReplyWithGold<ResultFightShopItemBuy>,
     .applied = TookGold},
    {.name = "stone gacha",
     .run = [](const Call& c) { return c.n.ExecuteTryNineStoneGachaAsync(true, c.a.As<const NetGachaOpenResult*>()); },
     .ready = Rich,
     .reply = ReplyWithGold<ResultTryNineStoneGacha>,
     .applied = TookGold},
    {.name = "relic gacha",
     .run =
         [](const Call& c) { return c.n.ExecuteTryRelicGachaAsync(true, false, c.a.As<const NetGachaOpenResult*>()); },
     .ready = Rich,
     .reply =
         [](const Call& c) {
           // The draw is followed through the daily count of paid jewel draws, which the reply
           // sets to 1.
           ReplyWith<ResultTryRelicGacha>(
               c, [](auto& r) { r.JewelGachaInfo = NetRelicJewelGachaInfo{.DailyTryPayCount = 1}; });
         },
     .applied = [](const Call& c) { return c.n.GachaInfo().RelicJewelGacha.DailyTryPayCount == 1; }},
    {.name = "today relic refresh",
     .run = [](const Call& c) { return c.n.ExecuteTryTodayRelicGachaRefreshAsync(c.a.As<bool>()); },
     .ready = Rich,
     .reply =
         [](const Call& c) {
           // The relic and the stone refresh share this reply type, so a mix-up would show in
           // which list receives the range {1, 2}; each of the two cases checks its own.
           ReplyWith<ResultTryTodayGachaRefresh>(c, [](auto& r) {
             r.TryIndex = 1;
             r.Range = {1, 2};
           });
         },
     .applied =
         [](const Call& c) {
           return c.n.GachaInfo().TodayRelicGacha.ItemRange == std::vector<int>{1, 2};
         }},
    {.name = "today stone refresh",
     .run = [](const Call& c) { return c.n.ExecuteTryTodayStoneGachaRefreshAsync(c.a.As<bool>()); },
     .ready = Rich,
     .reply =
         [](const Call& c) {
           ReplyWith<ResultTryTodayGachaRefresh>(c, [](auto& r) {
             r.TryIndex = 1;
             r.Range = {1, 2};
           });
         },
     .applied =
         [](const Call& c) {
           return c.n.GachaInfo().TodayStoneGacha.ItemRange == std::vector<int>{1, 2};
         }},
    {.name = "today relic draw",
     .run =
         [](const Call& c) {
           // A draw needs a range to draw from, and it is put in here because a fresh login has
           // not refreshed one.
           if (!c.refuse) c.db.GachaInfo().TodayRelicGacha.ItemRange = {1};
           return c.n.ExecuteTryTodayRelicGachaAsync(c.a.As<const NetTodayGachaOpenResult*>());
         },
     .ready = Rich,
     .reply = [](const Call& c) { ReplyWith<ResultTryTodayGacha>(c, [](auto& r) { r.TryIndex = 1; }); },
     .applied = [](const Call& c) { return c.n.GachaInfo().TodayRelicGacha.DailyTryCount == 1; }},
    {.name = "today stone draw",
     .run =
         [](const Call& c) {
           // The stone draw needs the same step on its own list, which is kept apart from the
           // relic list.
           if (!c.refuse) c.db.GachaInfo().TodayStoneGacha.ItemRange = {1};
           return c.n.ExecuteTryTodayStoneGachaAsync(c.a.As<const NetTodayGachaOpenResult*>());
         },
     .ready = Rich,
     .reply = [](const Call& c) { ReplyWith<ResultTryTodayGacha>(c, [](auto& r) { r.TryIndex = 1; }); },
     .applied = [](const Call& c) { return c.n.GachaInfo().TodayStoneGacha.DailyTryCount == 1; }},
    {.name = "chest refresh",
     .run = [](const Call& c) { return c.n.ExecuteUpdateChestAsync(c.a.As<bool>()); },
     .ready = [](UserNetDbSet& s, const GameData&) { s.ChestInfo.UniqNumber = 1; },
     .reply = [](const Call& c) { ReplyWith<ResultUpdateChest>(c, [](auto& r) { r.Chest.UniqNumber = 2; }); },
     .applied = [](const Call& c) { return c.n.ChestInfo().UniqNumber == 2; }},
    {.name = "chest opening",
     .run = [](const Call& c) { return c.n.ExecuteOpenChestAsync(c.a.As<const NetChestOpenResult*>()); },
     .ready =
         [](UserNetDbSet& s, const GameData&) {
           // The number tells the chests apart: 1 now, and 2 once the reply has brought the next
           // one.
           s.ChestInfo.UniqNumber = 1;
           // Ten points against a goal of 1, so the chest is ready to be opened.
           s.ChestInfo.AchievePoint = 10;
           s.ChestInfo.GoalPoint = 1;
           s.ChestInfo.UpdateTime = TimeManager::Now();
         },
     .reply =
         [](const Call& c) { ReplyWith<ResultOpenChest>(c, [](auto& r) { r.Result.AcquireChest.UniqNumber = 2; }); },
     .applied = [](const Call& c) { return c.n.ChestInfo().UniqNumber == 2; }},
    {.name = "daily reward",
     .run =
         [](const Call& c) {
           // The other way round from most preparation here: a fresh login has a reward due, so it
           // is the refusal that needs a step, marking the reward as taken just now.
           if (c.refuse) c.db.DailyReward().LastConfirmTime = TimeManager::Now();
           return c.n.ExecuteReceiveDailyRewardAsync(1, c.a.As<bool>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultDailyReceiveReward>(c, [](auto& r) { r.Info = {1, TimeManager::Now()}; });
         },
     .applied = [](const Call& c) { return c.n.DailyRewardsInfo().ConfirmSequence == 1; }},
    {.name = "advert",
     .run =
         [](const Call& c) {
           const VideoAdvertisementConfig& advert = *c.d.GetAdvertisement(1);
           // The advert's record is added after the login. The reply then sets its count to 1, and
           // a refusing case goes without the record.
           if (!c.refuse) c.db.Advertisement().OnUpdateInfo(NetUserAdsInfo{.UniqNumber = advert.UniqNumber});
           return c.n.ExecuteRewardAdvertisementAsync(advert, c.a.As<bool>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultRewardAdvertisement>(c, [&](auto& r) {
             r.Ads = {c.d.GetAdvertisement(1)->UniqNumber, 1, TimeManager::Now()};
           });
         },
     .applied =
         [](const Call& c) { return c.n.GetAdvertisementInfo(c.d.GetAdvertisement(1)->UniqNumber)->Count == 1; }},
    {.name = "event login",
     .run = [](const Call& c) { return c.n.ExecuteTryEventLoginRewardAsync(c.refuse ? 999 : 1, c.a.As<bool>()); },
     .reply =
         [](const Call& c) {
           // Group 1 at sequence 2, the state after the reward of day 1 has been claimed.
           ReplyWith<ResultTryEventLoginReward>(c, [](auto& r) { r.LoginEvent = {1, 2, false, TimeManager::Now()}; });
         },
     .applied = [](const Call& c) { return c.n.GetEventLoginInfo(1)->Sequence == 2; }},
    {.name = "quest",
     .run =
         [](const Call& c) {
           // Finds or adds the group, then the quest in it, and gives the quest a million points
           // to be well past its goal.
           if (!c.refuse)
             c.db.QuestInfo()
                 .Db.FindOrAdd({.GroupNumber = 1})
                 .Db.FindOrAdd({.GroupNumber = 1, .Sequence = 1})
                 .AchievePoint = 1'000'000;
           return c.n.ExecuteTryQuestCompleteAsync(1, 1, c.a.As<bool>());
         },
     .reply =
         [](const Call& c) { ReplyWith<ResultQuestComplete>(c, [](auto& r) {
                               // The quest comes back marked as completed, which is what the check
                               // looks at.
                               r.Quest = {1, 1, true, 1'000'000};
                             }); },
     .applied = [](const Call& c) { return c.n.GetQuestInfo(1, 1)->Completed; }},
    {.name = "quest group",
     .run =
         [](const Call& c) {
           if (!c.refuse) {
             UserQuestGroupInfo& group = c.db.QuestInfo().Db.FindOrAdd({.GroupNumber = 1});
             // A group can be claimed when its quests are done. The walk goes over the group's
             // config and not its records, so quests that the player has no record of are added
             // and completed too.
             group.Config()->ForEachConfigs([&](const QuestConfig& quest) {
               group.Db.FindOrAdd({.GroupNumber = 1, .Sequence = quest.Sequence}).Completed = true;
             });
           }
           return c.n.ExecuteTryQuestGroupCompleteAsync(1, c.a.As<bool>());
         },
     .reply = [](const Call& c) { ReplyWith<ResultQuestGroupComplete>(c, [](auto& r) {
                                    r.Group = {1, true};
                                  }); },
     .applied = [](const Call& c) { return c.n.GetQuestGroup(1)->Completed; }},
    {.name = "achievement progress",
     .run = [](const Call& c) { return c.n.ExecuteAchievementsUpdateAsync({{.Id = 1}}, c.a.As<bool>()); },
     .reply = [](const Call& c) { c.p.Reply(Accepted<ResultAchievementsUpdate>()); },
     .alwaysSends = true},
    {.name = "achievement claim",
     .run =
         [](const Call& c) {
           // The client's own record and not a copy, so the points set here are the ones that the
           // operation checks.
           UserAchievementsData& claimed = *c.n.Achievements().Achievements.Find(1);
           // Reaching the goal exactly is enough to claim.
           if (!c.refuse) claimed.AchievePoint = claimed.CurrentAchievementInfo().GoalPoint;
           return c.n.ExecuteCompletedAchievementsAsync(claimed, c.a.As<bool>());
         },
     .reply = ReplyWithGold<ResultAchievementsCompleted>,
     .applied = TookGold},
    {.name = "achievements claimed together",
     .run =
         [](const Call& c) {
           UserAchievementsData& claimed = *c.n.Achievements().Achievements.Find(1);
           if (!c.refuse) claimed.AchievePoint = claimed.CurrentAchievementInfo().GoalPoint;
           // The list holds pointers to the client's records. The callback gets a pointer to the
           // rewards, and null is its failure value.
           return c.n.ExecuteCompletedAllAchievementsAsync({&claimed}, c.a.As<const std::vector<QORRewardInfo>*>());
         },
     .reply = ReplyWithGold<ResultAchievementsCompleted>,
     .applied = TookGold},
    {.name = "ranking",
     .run =
         [](const Call& c) {
           // The callback gets a whole reply and not a flag, so success is read from IsValid().
           // The ranking is not stored, hence no `applied`.
           return c.n.ExecuteGetNormalRankListAsync(RankType::AccEnemyKillCount, RankSortType::Default,
                                                    c.a.As<const ResultNormalRankList&>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultNormalRankList>(c, [](auto& r) { r.Rank = std::vector<NetRankData>{}; });
         },
     .alwaysSends = true},
    {.name = "shop page",
     .run = [](const Call& c) { return c.n.ExecuteUpdateShopPageDataAsync(c.a.As<bool>()); },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultTryUpdateShopPageData>(c, [&](auto& r) {
             r.ShopProducts = {{AnyProduct(c.d, false).ProductId, 3}};
           });
         },
     .applied =
         [](const Call& c) {
           // The counter shows that the page was updated once, and the purchase count shows that
           // its products were taken over.
           return c.n.UpdateShopDataCount() == 1 &&
                  c.n.GetShopProduct(AnyProduct(c.d, false).ProductId)->PurchaseCount == 3;
         },
     .alwaysSends = true},
    {.name = "shop purchase",
     .run =
         [](const Call& c) {
           // `refuse` goes in as the `cash` argument: this operation does not sell cash products,
           // so picking one gives the refusal.
           return c.n.ExecuteShopBuyItemNonCashAsync(AnyProduct(c.d, c.refuse), c.a.As<SHOP_BUY_ITEM_ERROR_CODE>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultTryBuyShopItemNoCash>(c, [](auto& r) {
             // The purchase has a result code of its own beside the reply's general success, and
             // that code is the value the callback is judged by.
             r.Result = static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS);
             r.SetPossessionOf(PossessionType::Gold, kRepliedGold);
           });
         },
     .applied = TookGold},
    {.name = "purchase payload",
     .run =
         [](const Call& c) {
           // -1 is not the number of a product, which gives the refusal.
           return c.n.ExecuteBeginPurchaseAsync(c.refuse ? -1 : AnyProduct(c.d, true).ProductId,
                                                c.a.As<const ClinetResultPurchasePayload&>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultPurchasePayload>(c, [](auto& r) {
             r.Result = static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS_PAYLOAD);
             // Not empty, since Succeeded asks for a payload as well as for the code.
             r.Payload = "payload-1";
           });
         }},
    {.name = "purchase processed",
     .run =
         [](const Call& c) {
           // An unknown product is refused here as well; with a known one the query goes out even
           // though the other arguments are empty or null.
           return c.n.ExecuteProcessPurchaseAsync(c.refuse ? -1 : AnyProduct(c.d, true).ProductId, "", nullptr, nullptr,
                                                  c.a.As<SHOP_BUY_ITEM_ERROR_CODE>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultProcessPurchase>(c, [](auto& r) {
             r.Result = static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS);
             r.PurchaseCount = 1;
           });
         },
     .applied = [](const Call& c) { return c.n.GetShopProduct(AnyProduct(c.d, true).ProductId)->PurchaseCount == 1; }},
    {.name = "purchase failed",
     .run =
         [](const Call& c) {
           // Reporting a failed purchase has no local check to fail, so the query goes out each
           // time. The success counted here is that of the report, not of the purchase.
           return c.n.ExecuteFailedPurchaseAsync(AnyProduct(c.d, true).ProductId, IAP_EERROR::USER_CANCELLED,
                                                 c.a.As<SHOP_BUY_ITEM_ERROR_CODE>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultCancelledPurchase>(
               c, [](auto& r) { r.Result = static_cast<int>(SHOP_BUY_ITEM_ERROR_CODE::SUCCESS); });
         },
     .alwaysSends = true},
    {.name = "purchase restored",
     .run =
         [](const Call& c) {
           // An unknown product is refused without a callback here, unlike in the payload and
           // processing cases.
           return c.n.ExecuteTryRestorePurchaseAsync({.Product = c.refuse ? -1 : AnyProduct(c.d, true).ProductId},
                                                     c.a.As<SHOP_BUY_ITEM_RESTORE_ERROR_CODE>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResotreRestorePurchase>(
               c, [](auto& r) { r.Result = static_cast<int>(SHOP_BUY_ITEM_RESTORE_ERROR_CODE::SUCCESS); });
         }},
    {.name = "mail box",
     .run = [](const Call& c) { return c.n.ExecuteUpdateUserMailBoxAsync(c.a.As<bool>()); },
     .reply =
         [](const Call& c) {
           // Mail 4 is not in the box before, so finding it shows that the list was taken over.
           ReplyWith<ResultGetUserMail>(
               c, [](auto& r) { r.MailBoxList = std::vector<NetUserMailBoxInfo>{{.UniqNumber = 4}}; });
         },
     .applied = [](const Call& c) { return c.db.MailBoxService().FindMail(4) != nullptr; },
     .alwaysSends = true},
    {.name = "mail taken",
     .run =
         [](const Call& c) {
           // A mail has to be in the box to be taken, so number 1 is put there first; the reply
           // makes it disappear.
           if (!c.refuse) c.db.MailBoxService().UpdateMailInfo({{.UniqNumber = 1}});
           return c.n.ExecuteConfirmMailBoxAsync(1, c.a.As<bool>());
         },
     .reply = [](const Call& c) { ReplyWith<ResultConfirmMail>(c, [](auto& r) { r.UniqueNumber = 1; }); },
     .applied = [](const Call& c) { return c.db.MailBoxService().FindMail(1) == nullptr; }},
    {.name = "nickname",
     .run =
         [](const Call& c) {
           // The empty name is the one the client refuses by itself.
           return c.n.ExecuteModifyUserNickNameAsync(c.refuse ? "" : "Ilsa", c.a.As<MODIFY_NICKNAME_RESULT>());
         },
     .reply =
         [](const Call& c) {
           ReplyWith<ResultUserNicknameUpdate>(c, [](auto& r) {
             r.Result = static_cast<int>(MODIFY_NICKNAME_RESULT::VAILD);
             r.NickName = "Ilsa";
           });
         },
     .applied = [](const Call& c) { return c.n.UserNickname() == "Ilsa"; }},
    {.name = "coupon",
     .run = [](const Call& c) { return c.n.ExecuteUsingCouponAsyc("X", c.a.As<COUPON_USE_RESULT>()); },
     .reply =
         [](const Call& c) {
           // Success shows in the mail count, which goes to 1. With a refused or lost reply, or
           // with no server, the callback stays away.
           ReplyWith<ResultUseCoupon>(c, [](auto& r) { r.Result = static_cast<int>(COUPON_USE_RESULT::SUCCESS); });
         },
     .applied = [](const Call& c) { return c.db.MailBoxService().RecvMailBoxCountFromServer() == 1; },
     .alwaysSends = true,
     .validRepliesOnly = true},
    {.name = "other player",
     .run = [](const Call& c) { return c.n.ExecuteGetOtherUserInfoAsync(5, c.a.As<const NetFightOtherUserInfo*>()); },
     .reply = [](const Call& c) { c.p.Reply(Accepted<ResultFightOtherUserInfo>()); },
     .alwaysSends = true},
};

// The cases whose local refusal stays silent, as the client's header marks them: no callback, and Dispatch::Silent.
// Every other case's refusal calls back at once and is Dispatch::Answered. Each case refuses by its operation's first
// check only; the part made for a hero not owned, silent for that cause alone, has a test of its own.
const std::set<std::string_view, std::less<>> kSilentRefusals{
    "hero level-up",
    "hero skill level-up",
    "relic grade-up",
    "relic equip",
    "boss entry",
    "boss result",
    "boss sweep",
    "boss coins",
    "gold entry",
    "gold result",
    "gold ticket",
    "fight shop",
    "today relic refresh",
    "today stone refresh",
    "today relic draw",
    "today stone draw",
    "chest refresh",
    "daily reward",
    "advert",
    "quest",
    "quest group",
    "achievement claim",
    "purchase restored",
};

// Each parameter is a pointer into kOperations and one end. The table has static storage, so the
// pointers hold for as long as the tests run.
class OperationAnswerTest : public PlayerFixture,
                            public ::testing::WithParamInterface<std::tuple<const OperationCase*, OperationEnd>> {};

// Whatever an operation's checks and its reply decide, its return value says whether its query went out and whether
// its callback comes, so a caller that waits for it can let go: Silent means no callback and nothing sent, Answered
// one callback at once with nothing sent, and Sent one callback with the reply, which is applied when it is valid.
TEST_P(OperationAnswerTest, TheReturnValueSaysWhetherTheCallbackComes) {
  const auto& [operation, outcome] = GetParam();
  const bool refuse = outcome == OperationEnd::RefusedLocally;
  // Before the login, since that is when the store becomes the client's database. A refusing case
  // skips this step and so lacks what its checks ask for.
  if (!refuse && operation->ready) operation->ready(Store(), *data);
  ASSERT_TRUE(Login());
  StandInFight fight;
  OperationAnswers answers;
  // Built after the login, so that Db() refers to the database which that login set up.
  const Call call{*logic, *provider, Db(), *data, fight, answers, refuse};
  // Placed between login and run: the player's data is there and the local checks pass, but there
  // is no server to send to.
  if (outcome == OperationEnd::NoServer) logic->OnFireRestartApplication();
  const Dispatch dispatch = operation->run(call);
  if (outcome == OperationEnd::NoServer) {
    EXPECT_TRUE(provider->calls.empty());
    // An operation that answers valid replies alone can get none here and stays silent; the others
    // call back at once with a failure.
    EXPECT_EQ(dispatch, operation->validRepliesOnly ? Dispatch::Silent : Dispatch::Answered);
    // Ties the return value to what happened: a dispatch that promises a callback must have
    // produced exactly one by now, and one that does not must have produced none.
    EXPECT_EQ(answers.count, CallsBack(dispatch) ? 1 : 0);
    EXPECT_EQ(answers.successes, 0);
    if (operation->applied) {
      EXPECT_FALSE(operation->applied(call)) << "nothing was sent, yet it changed";
    }
    return;
  }
  if (refuse) {
    // ASSERT, because once a query has gone out the checks on a refusal mean nothing.
    ASSERT_TRUE(provider->calls.empty()) << "the local checks let it through";
    EXPECT_EQ(answers.count, CallsBack(dispatch) ? 1 : 0);
    EXPECT_EQ(answers.successes, 0);
    // A silent refusal has to be listed by name, so an operation that turns from silent to
    // answered, or back, fails here until the list follows.
    const Dispatch marked = kSilentRefusals.contains(operation->name) ? Dispatch::Silent : Dispatch::Answered;
    EXPECT_EQ(dispatch, marked) << "the header's mark for this refusal";
    return;
  }
  // The callback ran before the operation returned, so no query is waiting for a reply and Sent
  // already has its one answer.
  if (operation->answeredAtOnce) {
    EXPECT_EQ(dispatch, Dispatch::Sent);
    EXPECT_EQ(answers.count, 1);
    EXPECT_EQ(answers.successes, 1);
    if (operation->applied) {
      EXPECT_TRUE(operation->applied(call));
    }
    return;
  }
  ASSERT_EQ(provider->calls.size(), 1u) << "the local checks refused it";
  ASSERT_EQ(dispatch, Dispatch::Sent);
  // An answer at this point would come before the server has decided anything, and the reply would
  // then bring a second one.
  EXPECT_EQ(answers.count, 0);
  // RefusedLocally and NoServer have returned above, so the default branch stands for Lost.
  switch (outcome) {
    case OperationEnd::Accepted: operation->reply(call); break;
    // A readable reply with an error code that is not success, unlike Lost, which brings no reply
    // at all.
    case OperationEnd::RefusedReply: provider->ReplyText(R"({"error":7})"); break;
    default: provider->Drop(); break;
  }
  const bool accepted = outcome == OperationEnd::Accepted;
  // For such an operation a refused or lost reply gives no callback although its query was sent.
  const bool silent = operation->validRepliesOnly && !accepted;
  EXPECT_EQ(answers.count, silent ? 0 : 1);
  EXPECT_EQ(answers.successes, accepted ? 1 : 0) << "the callback's value";
  if (operation->applied) {
    // Checked in both directions: an accepted reply must reach the player's state, and a refused
    // or lost one must leave it alone.
    EXPECT_EQ(operation->applied(call), accepted) << (accepted ? "the reply was not applied" : "a failure changed it");
  }
  // No operation in the table may follow its reply with a further query.
  EXPECT_TRUE(provider->calls.empty());
}

// A part that could be made and paid for, but for a hero that the player does not own, is refused without a word.
// The first make of a part kind needs no part held, so only the hero's own check stands in the way.
TEST_F(NetClientLogicTest, APartForAHeroNotOwnedIsRefusedSilently) {
  RichWithoutHeroes(Store(), *data);
  ASSERT_TRUE(Login());
  ASSERT_EQ(logic->GetHeroCharInfo(1), nullptr);
  const HeroPartsItemConfig& part = FirstPart(*data);
  // The part passes the full check, so the refusal below comes from the missing hero and not from
  // materials or medals.
  ASSERT_TRUE(logic->IsEnableFullCheckMakeHeroPartsItem(part));
  int answers = 0;
  EXPECT_EQ(logic->ExecuteHeroPartItemCreateAsync(part, nullptr, [&](bool) { ++answers; }), Dispatch::Silent);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(provider->calls.empty());
}

// Each operation with each of its ends. One that always sends has no local refusal, and one that the test's provider
// answers at once can be neither refused by the server nor lost.
bool CanEnd(const OperationCase& operation, OperationEnd end) {
  // Ends that cannot happen are left out. The hero level-up has all five; the ranking has four,
  // without RefusedLocally; the gold dungeon has two, Accepted and NoServer.
  switch (end) {
    case OperationEnd::RefusedLocally: return !operation.alwaysSends;
    case OperationEnd::RefusedReply:
    case OperationEnd::Lost: return !operation.answeredAtOnce;
    default: return true;
  }
}
std::vector<OperationAnswerTest::ParamType> AllOperationEnds() {
  std::vector<OperationAnswerTest::ParamType> all;
  // By reference, so the address taken below is that of the table's entry and not of a copy that
  // ends with the loop step.
  for (const OperationCase& operation : kOperations) {
    for (OperationEnd end : {OperationEnd::RefusedLocally, OperationEnd::Accepted, OperationEnd::RefusedReply,
                             OperationEnd::Lost, OperationEnd::NoServer}) {
      if (CanEnd(operation, end)) all.emplace_back(&operation, end);
    }
  }
  return all;
}

// Builds names such as herolevelup_Lost. GoogleTest accepts letters, digits and underscores in
// them, so spaces and hyphens are dropped.
std::string OperationCaseName(const ::testing::TestParamInfo<OperationAnswerTest::ParamType>& info) {
  // In the order of OperationEnd, whose value is the index below. A new end needs its name at the
  // same place and the array size raised.
  static constexpr std::array<std::string_view, 5> kOutcomes{"RefusedLocally", "Accepted", "RefusedReply", "Lost",
                                                             "NoServer"};
  std::string name;
  for (const char letter : std::get<0>(info.param)->name) {
    // std::isalnum is undefined for negative values, which a plain char can have, hence the cast.
    if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
  }
  return name + "_" + std::string(kOutcomes[static_cast<size_t>(std::get<1>(info.param))]);
}

// GoogleTest needs the generated names to be unique, so two operations whose names differ in
// spaces or signs alone would clash here.
INSTANTIATE_TEST_SUITE_P(EveryOperation, OperationAnswerTest, ::testing::ValuesIn(AllOperationEnds()),
                         OperationCaseName);

}  // namespace
}  // namespace morvane

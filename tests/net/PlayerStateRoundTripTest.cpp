// Every operation of NetClientLogic, against the real local server over TLS. Afterwards a second client, which starts
// from the same device folder and logs in afresh, must hold the same player state, record by record.
#include <gtest/gtest.h>

#include "net/wire/PurchaseReceipts.h"
#include "tests/net/LiveClient.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TrustedServices.h"

namespace morvane {
namespace {

// Holds what outlives a single client: the folders of both sides, the server's time and the server
// itself. Each test closes its first client and opens a second one on the same device folder and
// server.
class PlayerStateRoundTripTest : public ::testing::Test {
 protected:
  server::GameOptions Options() {
    // The clock function reads serverNow at every call, so a test moves the server's time by
    // assigning to it. It captures the fixture, which therefore has to outlive the server.
    return TrustingTestKeys({.DataDir = serverFolder.Path().string(), .Seed = 11, .Clock = [this] {
                               return DateTime::FromUnixSeconds(serverNow.load());
                             }});
  }

  TemporaryFolder serverFolder;
  TemporaryFolder deviceFolder;
  // Atomic, so the server may read the time on another thread while the test changes it.
  std::atomic<double> serverNow{kLiveStart};
  // Declared last, because Options() uses serverFolder and the clock uses serverNow. Members are
  // built in this order and destroyed in reverse, so the server goes first.
  server::LocalServer local{Options()};
};

TEST_F(PlayerStateRoundTripTest, AFreshLoginHoldsWhatEveryOperationLeft) {
  // Kept outside the block, because the first client must be gone before the second one opens the
  // same folder.
  Records before;
  {
    LiveClient client(deviceFolder.Path().string(), local);
    NetClientLogic& net = *client.net;
    client.SignIn();
    // Stocking needs the account number, which exists only after the sign-in. It changes the
    // server's side, so the second login is what brings the stock to the client.
    StockAccount(local.Game(), net.AppUserInfo()->GameUserNum);
    ASSERT_EQ(client.Await([&](auto done) { net.TryUserLoginAsync(done); }), true);
    client.FetchLobby();
    const GameData& config = *client.data;
    // A missing answer is an empty optional and fails like a no. The check does not stop the test,
    // so one run shows every operation that fails, by name.
    const auto ok = [&](std::optional<bool> answer, const char* what) { EXPECT_EQ(answer, true) << what; };

    // The account.
    ok(client.AwaitAnswer<MODIFY_NICKNAME_RESULT>(
           [&](auto done) { net.ExecuteModifyUserNickNameAsync("Wanderer", done); },
           [](MODIFY_NICKNAME_RESULT r) { return r == MODIFY_NICKNAME_RESULT::VAILD; }),
       "nickname");
    ok(client.AwaitAnswer<COUPON_USE_RESULT>([&](auto done) { net.ExecuteUsingCouponAsyc("GOLDENROAD01", done); },
                                             [](COUPON_USE_RESULT r) { return r == COUPON_USE_RESULT::SUCCESS; }),
       "coupon");
    // A second account is made on the server, so that there is another player to look up.
    const int64_t other = local.Game().AddAccount();
    ok(client.AwaitAnswer<const NetFightOtherUserInfo*>(
           [&](auto done) { net.ExecuteGetOtherUserInfoAsync(other, done); },
           [](const NetFightOtherUserInfo* info) { return info != nullptr; }),
       "other player");
    ok(client.Await([&](auto done) {
      // The content of the ranking is not examined; it is enough that a reply arrives.
      net.ExecuteGetNormalRankListAsync(RankType::MaxEnemyKillCount, RankSortType::Default,
                                        [done](const ResultNormalRankList&) { done(true); });
    }),
       "ranking");

    // Heroes, their parts, relics, stones.
    const int hero = net.GetMainSelectedHeroCharNum();
    ok(client.Await([&](auto done) { net.ExecuteHeroLevelUpAsync(hero, done); }), "hero level");
    ok(client.Await([&](auto done) { net.ExecuteHeroSkillLevelUpAsync(hero, 1, done); }), "skill level");
    int second = 0;
    config.ForEachHeroChar([&](const HeroCharacterConfig& h) {
      // The first configured hero other than the selected one is taken. If there were none, second
      // would stay 0 and the steps below would fail.
      if (!second && h.UniqNumber != hero) second = h.UniqNumber;
    });
    ok(client.Await([&](auto done) { net.ExecuteHeroLevelUpAsync(second, done); }), "second hero");
    ok(client.Await([&](auto done) { net.ExecuteMainSelectedHeroAsync(second, done); }), "select hero");
    // The first hero is selected again, so that the following steps run with the hero the account
    // began with.
    ok(client.Await([&](auto done) { net.ExecuteMainSelectedHeroAsync(hero, done); }), "select back");
    const HeroPartsItemConfig* part = net.FindNextMakeHeroPartsItem(hero, HeroPartsIDs::Weapon);
    ASSERT_NE(part, nullptr);
    // A creation may fail by chance, so it is tried up to 20 times and its answer is not checked.
    // The loop ends as soon as the weapon exists, and the assertion after it catches the case
    // where it never does.
    for (int attempt = 0; attempt < 20 && !net.GetHeroPartsItemInfo(hero, HeroPartsIDs::Weapon); ++attempt) {
      client.Await([&](auto done) { net.ExecuteHeroPartItemCreateAsync(*part, nullptr, done); });
    }
    ASSERT_NE(net.GetHeroPartsItemInfo(hero, HeroPartsIDs::Weapon), nullptr);
    ok(client.Await([&](auto done) { net.ExecuteHeroPartItemLevelUpAsync(*part, done); }), "part level");

    const RelicItemConfig* relic = nullptr;
    config.ForEachRelicItem([&](const RelicItemConfig& r) {
      // The client's own check picks the relic, so a refusal by the server would show that the two
      // sides disagree.
      if (!relic && net.IsEnableLevelUpRelicItemGrade(r)) relic = &r;
    });
    ASSERT_NE(relic, nullptr);
    ok(client.Await([&](auto done) { net.ExecuteRelicItemGradeLevelUpAsync(*relic, done); }), "relic grade");
    // The relic goes into slot 0, after the grade step has made sure that the player has it.
    ok(client.Await([&](auto done) { net.ExecuteEquipRelicItemAsync(0, relic, done); }), "relic equip");

    IUserNineStoneItem* stone = nullptr;
    config.ForEachNineStoneItemConfig([&](const NineStoneItemConfig& s) {
      IUserNineStoneItem* owned = net.GetNineStoneItem(s.ItemNumber);
      if (!stone && owned && owned->IsEnableLevelUp()) stone = owned;
    });
    ASSERT_NE(stone, nullptr);
    // Only the number is passed on, so the call does not depend on what the reply does to the
    // record behind the pointer.
    const int stoneNumber = stone->ItemNumber;
    ok(client.Await([&](auto done) { net.ExecuteNineStoneItemLevelUpAsync(stoneNumber, done); }), "stone level");
    IUserNineStoneItem* gradable = nullptr;
    config.ForEachNineStoneItemConfig([&](const NineStoneItemConfig& s) {
      IUserNineStoneItem* owned = net.GetNineStoneItem(s.ItemNumber);
      // The search runs after the level-up, because that may have used up stones or money.
      if (!gradable && owned && owned->IsEnableGradeUp()) gradable = owned;
    });
    // Whether a stone can gain a grade depends on the stock, so this step is skipped when none
    // can. The steps around it insist on a candidate.
    if (gradable) {
      const int number = gradable->ItemNumber;
      ok(client.Await([&](auto done) { net.ExecuteNineStoneItemGradeUpAsync(number, done); }), "stone grade");
    }
    IUserNineStoneItem* spare = nullptr;
    config.ForEachNineStoneItemConfig([&](const NineStoneItemConfig& s) {
      IUserNineStoneItem* owned = net.GetNineStoneItem(s.ItemNumber);
      // A stone that is already in use would change nothing, and the other two checks keep the
      // request from being refused over its state or its price.
      if (!spare && owned && !owned->Using && owned->IsAvailableEquip() && owned->CanPayForEquip()) spare = owned;
    });
    ASSERT_NE(spare, nullptr);
    const int spareNumber = spare->ItemNumber;
    ok(client.Await([&](auto done) { net.ExecuteNineStoneEquipAsync(spareNumber, done); }), "stone equip");

    // The normal dungeon, with fight items bought and used, a relic slot and the templar's multiplier.
    ok(client.Await([&](auto done) { net.ExecuteUnlockRelocSlot(net.GetNextRelicSlotIndex(), done); }), "relic slot");
    ok(client.Await([&](auto done) { net.ExecuteEnterNormalDungeonAsync(done); }), "normal enter");
    // Copied now, because the templar step needs it after the result has been booked and the scene
    // has been left.
    const std::string signin = net.UserDungeonSignin().Signin;
    // The scene is entered and started before the fight's calls, and cleaned up and left after the
    // result, in the order a real fight would follow.
    net.OnEnterFightScene(DungeonIds::NormalDungeon);
    net.OnStartupFightScene(DungeonIds::NormalDungeon);
    LiveFight fight;
    // Sixty kills take a run through the waves of the first three stages into the fourth.
    fight.summary = {
        .CurrentStage = 4, .NumMonstersKilled = 60, .ReslutHeroMedal = 5, .ResultGold = 300, .TemplarsPoint = 10};
    // The gain matches ResultGold in the summary, so both describe the same 300 gold.
    fight.gains[static_cast<size_t>(PossessionType::Gold)] = 300;
    const ShopItemConfig* fightProduct = nullptr;
    config.ForEachShopItemConfig([&](const ShopItemConfig& product) {
      if (!fightProduct && product.EnableCatagory(ShopItemCategory::NormalFight) &&
          product.PriceUnit != PossessionType::Cash) {
        fightProduct = &product;
      }
    });
    ASSERT_NE(fightProduct, nullptr);
    ok(client.Await([&](auto done) { net.ExecuteBuyFightShopItemAsync(fight, *fightProduct, done); }), "fight shop");
    IUserFightUsingItem* usable = nullptr;
    net.ForEachFightUsingItem([&](IUserFightUsingItem& item) {
      // The search follows the purchase, so what was just bought can be found here too.
      if (!usable && item.Count > 0) usable = &item;
    });
    ASSERT_NE(usable, nullptr);
    // The item is switched on before it is used.
    ok(client.Await([&](auto done) { net.ExecuteFightUsingItemOnOff(*usable, true, done); }), "item on");
    ok(client.Await([&](auto done) { net.ExecuteFireUseUsingItem(usable->ItemNumber, 1, done); }), "use item");
    IUserFightBuffItem* buff = nullptr;
    net.ForEachFightBuffItem([&](IUserFightBuffItem& item) {
      // A stack of at least two is wanted, so using one item still leaves some: 2 becomes 1.
      if (!buff && item.Count > 1) buff = &item;
    });
    ASSERT_NE(buff, nullptr);
    ok(client.Await([&](auto done) { net.ExecuteFireUseBuffItem(buff->ItemNumber, 1, done); }), "use buff");
    // The run took its time: the server books no run faster than a hero walks its waves.
    serverNow = serverNow + 3 * kSecondsPerMinute;
    ok(client.Await([&](auto done) { net.ExecuteFightNormalDungeonResultAsync(fight, done); }), "normal result");
    net.OnCleanupFightScene(DungeonIds::NormalDungeon);
    net.OnExitFightScene();
    // The 10 points are those of the fight summary, and signin names the run they came from, so
    // the result has to be booked first.
    ok(client.Await([&](auto done) { net.ExecuteTryTemplarsPointMultipleAsync(signin, 10, false, done); }), "templar");

    // The boss dungeon: a clear, a sweep and bought coins.
    const int bossStage = net.BossDungeonData().CurrentBossStage;
    ok(client.Await([&](auto done) { net.ExecuteEnterFightBossDungeonAsync(bossStage, 1, done); }), "boss enter");
    LiveFight bossFight;
    // Every monster of the level falls.
    int monsters = 0;
    for (const BossDungeonMonsterConfig& row : config.BossDungeonMonsterConfigs()) {
      if (row.BossStageNumber == bossStage && row.Stage == 1)
        monsters += row.MonsterCount * (row.Monster2Id > 0 ? 2 : 1);
    }
    bossFight.summary = {.CurrentStage = bossStage, .NumMonstersKilled = monsters, .ResultGold = 100};
    // The server's clock moves on by a minute, so the boss fight takes time as well.
    serverNow = serverNow + kSecondsPerMinute;
    ok(client.Await([&](auto done) { net.ExecuteFightBossDungeonResultAsync(bossStage, 1, true, bossFight, done); }),
       "boss result");
    ok(client.Await([&](auto done) { net.ExecuteBuyBossDungeonEnterCoinAsync(1, done); }), "boss coins");
    // A sweep is only tried on a level that counts as completely cleared, so it depends on how the
    // server rated the fight above.
    if (const UserBossStageInfo* level = net.BossDungeonData().FindStageLevel(bossStage, 1);
        level && level->IsCompleteClear()) {
      ok(client.Await(
             [&](auto done) { net.ExecuteFightBossDungeonSweepResultAsync(bossStage, 1, 1, bossFight, done); }),
         "boss sweep");
    }

    // The gold dungeon.
    ok(client.Await([&](auto done) { net.ExecuteEnterFightGoldDungeonAsync(0, done); }), "gold enter");
    LiveFight goldFight;
    goldFight.summary = {.NumMonstersKilled = 40, .ResultGold = 2000};
    goldFight.gains[static_cast<size_t>(PossessionType::Gold)] = 2000;
    serverNow = serverNow + kSecondsPerMinute;
    ok(client.Await([&](auto done) { net.ExecuteFightGoldDungeonResultAsync(0, goldFight, done); }), "gold result");
    // The remaining tickets are spent first, so the ticket is bought when the slot has run out.
    // The bound of 10 ends the loop even if the count did not go down.
    for (int run = 0; run < 10 && net.GoldDungeonData().GetSlotAt(0)->NumCurrentTicket > 0; ++run) {
      ok(client.Await([&](auto done) { net.ExecuteEnterFightGoldDungeonAsync(0, done); }), "gold again");
      // Each run gets its own minute on the server's clock between entering and reporting.
      serverNow = serverNow + kSecondsPerMinute;
      ok(client.Await([&](auto done) { net.ExecuteFightGoldDungeonResultAsync(0, goldFight, done); }), "gold again");
    }
    ok(client.Await([&](auto done) { net.ExecuteBuyGoldDungeonEnterCoinAsync(0, done); }), "gold ticket");

    // Gacha.
    const auto drew = [](const NetGachaOpenResult* result) { return result != nullptr; };
    ok(client.AwaitAnswer<const NetGachaOpenResult*>([&](auto done) { net.ExecuteTryNineStoneGachaAsync(true, done); },
                                                     drew),
       "stone gacha");
    ok(client.AwaitAnswer<const NetGachaOpenResult*>([&](auto done) { net.ExecuteTryNineStoneGachaAsync(false, done); },
                                                     drew),
       "stone gacha many");
    // The first flag selects jewels instead of gold and the second a free draw, so these three
    // calls cover the three ways to pay.
    ok(client.AwaitAnswer<const NetGachaOpenResult*>(
           [&](auto done) { net.ExecuteTryRelicGachaAsync(false, false, done); }, drew),
       "gold gacha");
    ok(client.AwaitAnswer<const NetGachaOpenResult*>(
           [&](auto done) { net.ExecuteTryRelicGachaAsync(true, false, done); }, drew),
       "jewel gacha");
    ok(client.AwaitAnswer<const NetGachaOpenResult*>(
           [&](auto done) { net.ExecuteTryRelicGachaAsync(true, true, done); }, drew),
       "free jewel gacha");
    // Both boards are renewed before the draws, so the draws also work on what the refresh has
    // delivered.
    ok(client.Await([&](auto done) { net.ExecuteTryTodayRelicGachaRefreshAsync(done); }), "relic board refresh");
    ok(client.Await([&](auto done) { net.ExecuteTryTodayStoneGachaRefreshAsync(done); }), "stone board refresh");
    const auto tried = [](const NetTodayGachaOpenResult* result) { return result != nullptr; };
    ok(client.AwaitAnswer<const NetTodayGachaOpenResult*>([&](auto done) { net.ExecuteTryTodayRelicGachaAsync(done); },
                                                          tried),
       "relic board");
    ok(client.AwaitAnswer<const NetTodayGachaOpenResult*>([&](auto done) { net.ExecuteTryTodayStoneGachaAsync(done); },
                                                          tried),
       "stone board");

    // Rewards, quests and achievements.
    ok(client.Await([&](auto done) { net.ExecuteReceiveDailyRewardAsync(0, done); }), "daily reward");
    const VideoAdvertisementConfig* advert = config.GetAdvertisement(1);
    ASSERT_NE(advert, nullptr);
    ok(client.Await([&](auto done) { net.ExecuteRewardAdvertisementAsync(*advert, done); }), "advert");
    int eventGroup = 0;
    client.Db().EventLoginGroup().db.ForEach([&](const UserEventLoginInfo& e) {
      // The first group found is used. If the player had none, the 0 would go to the server and
      // the step would fail.
      if (!eventGroup) eventGroup = e.Group;
    });
    ok(client.Await([&](auto done) { net.ExecuteTryEventLoginRewardAsync(eventGroup, done); }), "event login");
    ok(client.Await([&](auto done) { net.ExecuteTryQuestCompleteAsync(1, 1, done); }), "quest");
    ok(client.Await([&](auto done) {
      // The update only reports points to the server. Achievements 1 and 2 get far more than a
      // first goal needs, so that there is something to claim below.
      net.ExecuteAchievementsUpdateAsync({{.Id = 1, .AchievePoint = 100'000}, {.Id = 2, .AchievePoint = 100'000}},
                                         done);
    }),
       "achievements update");
    ASSERT_EQ(client.Await([&](auto done) { net.TryUserLoginAsync(done); }), true);  // takes the new points
    client.FetchLobby();
    if (const UserAchievementsData* first = net.Achievements().GetAtById(1)) {
      ok(client.Await([&](auto done) { net.ExecuteCompletedAchievementsAsync(*first, done); }), "achievement");
    }
    // Collected after the single claim, so an achievement that this claim has used up is not
    // offered a second time.
    std::vector<const UserAchievementsData*> claimable;
    net.Achievements().ForEachAchievements([&](const UserAchievementsData& a) {
      if (a.IsClaimable()) claimable.push_back(&a);
    });
    ok(client.AwaitAnswer<const std::vector<QORRewardInfo>*>(
           [&](auto done) { net.ExecuteCompletedAllAchievementsAsync(claimable, done); },
           [](const std::vector<QORRewardInfo>* rewards) { return rewards != nullptr; }),
       "all achievements");
    // The points are written straight into the server's account, because earning them by play
    // would take too long. The client knows nothing of this until the login below.
    // QuestGroups.at(1) throws if the group is missing.
    ASSERT_TRUE(local.Game().EditAccount(net.AppUserInfo()->GameUserNum, [](server::Player& player) {
      player.Chest.AchievePoint = 1'000'000;
      for (auto& [sequence, quest] : player.QuestGroups.at(1).Quests) quest.AchievePoint = 1'000'000;
    }));
    ASSERT_EQ(client.Await([&](auto done) { net.TryUserLoginAsync(done); }), true);
    client.FetchLobby();
    ok(client.AwaitAnswer<const NetChestOpenResult*>(
           [&](auto done) { net.ExecuteOpenChestAsync(done); },
           [](const NetChestOpenResult* result) { return result != nullptr; }),
       "chest");
    net.OnFireEventNotify();
    client.Db().QuestInfo().ForEachQuest(1, [&](const UserQuestInfo& quest) {
      if (!quest.IsAvailableReward()) return;
      // Copied before the call, because the reply may update the very record that the walk is
      // standing on.
      const int sequence = quest.Sequence;
      ok(client.Await([&](auto done) { net.ExecuteTryQuestCompleteAsync(1, sequence, done); }), "quest");
    });
    // The group's own reward comes last, after the quests in it have been claimed.
    ok(client.Await([&](auto done) { net.ExecuteTryQuestGroupCompleteAsync(1, done); }), "quest group");

    // The shop: a product for gold or jewels, and a store purchase with its cancellation and restore.
    const ShopItemConfig* lobbyProduct = nullptr;
    const ShopItemConfig* cashProduct = nullptr;
    config.ForEachShopItemConfig([&](const ShopItemConfig& product) {
      if (!product.EnableCatagory(ShopItemCategory::LobbyShop) || !product.AvailableToPurchase) return;
      // Prices in Cash need the store, and a product with price unit None is not paid for in gold
      // or jewels.
      if (!lobbyProduct && product.PriceUnit != PossessionType::Cash && product.PriceUnit != PossessionType::None) {
        lobbyProduct = &product;
      }
      // This product is bought twice, once directly and once through the restore, so it must have
      // no purchase limit.
      if (!cashProduct && product.PriceUnit == PossessionType::Cash && !product.IsLimitPurchaseCount()) {
        cashProduct = &product;
      }
    });
    ASSERT_NE(lobbyProduct, nullptr);
    ASSERT_NE(cashProduct, nullptr);
    ok(client.AwaitAnswer<SHOP_BUY_ITEM_ERROR_CODE>(
           [&](auto done) { net.ExecuteShopBuyItemNonCashAsync(*lobbyProduct, done); },
           [](SHOP_BUY_ITEM_ERROR_CODE code) { return code == SHOP_BUY_ITEM_ERROR_CODE::SUCCESS; }),
       "shop");
    // Begins a purchase and returns the payload that the server gives it. Without an answer the
    // text is empty, which the assertion below catches for the first purchase.
    const auto payload = [&] {
      return client
          .AwaitResult<ClinetResultPurchasePayload>(
              [&](auto done) { net.ExecuteBeginPurchaseAsync(cashProduct->ProductId, done); })
          .value_or(ClinetResultPurchasePayload{})
          .Payload;
    };
    // The token serves as transaction and purchase token alike, so each purchase needs a token of
    // its own. The payload ties the receipt to the purchase that was begun, and the store's
    // signature covers both.
    const auto receipt = [&](std::string devPayload, std::string token) {
      return SignedByTheStore({.ProductID = std::to_string(cashProduct->ProductId),
                               .TransactionID = token,
                               .PurchaseToken = token,
                               .DeveloperPayload = std::move(devPayload),
                               .Product = cashProduct->ProductId},
                              cashProduct->ProductId);
    };
    const auto succeeded = [](SHOP_BUY_ITEM_ERROR_CODE code) { return code == SHOP_BUY_ITEM_ERROR_CODE::SUCCESS; };
    // Kept in a variable, because the receipt and the processing call must carry the same payload.
    std::string paid = payload();
    ASSERT_FALSE(paid.empty());
    const GooglePurchaseReceipt bought = receipt(paid, "token-1");
    ok(client.AwaitAnswer<SHOP_BUY_ITEM_ERROR_CODE>(
           [&](auto done) { net.ExecuteProcessPurchaseAsync(cashProduct->ProductId, paid, nullptr, &bought, done); },
           succeeded),
       "store purchase");
    // A new purchase is begun just to be cancelled, so its payload is not needed.
    payload();
    ok(client.AwaitAnswer<SHOP_BUY_ITEM_ERROR_CODE>(
           [&](auto done) { net.ExecuteFailedPurchaseAsync(cashProduct->ProductId, IAP_EERROR::USER_CANCELLED, done); },
           [](SHOP_BUY_ITEM_ERROR_CODE code) { return code == SHOP_BUY_ITEM_ERROR_CODE::USER_CANCELLED; }),
       "store cancel");
    // This purchase is begun and paid but not processed, as when the game closes in between. The
    // restore then has only the receipt to go by.
    const GooglePurchaseReceipt kept = receipt(payload(), "token-2");
    ok(client.AwaitAnswer<SHOP_BUY_ITEM_RESTORE_ERROR_CODE>(
           [&](auto done) { net.ExecuteTryRestorePurchaseAsync(kept, done); },
           [](SHOP_BUY_ITEM_RESTORE_ERROR_CODE code) { return code == SHOP_BUY_ITEM_RESTORE_ERROR_CODE::SUCCESS; }),
       "store restore");

    // Mail.
    net.ExecuteUserMailBoxCountAsyc();
    ok(client.Await([&](auto done) { net.ExecuteUpdateUserMailBoxAsync(done); }), "mail");
    int64_t mail = 0;
    net.ForEachMailBox([&](IUserMailBoxInfo& m) {
      // The first mail is taken; 0 means that none was found, and the assertion below then stops
      // the test.
      if (!mail) mail = m.UniqNumber;
    });
    ASSERT_NE(mail, 0);
    ok(client.Await([&](auto done) { net.ExecuteConfirmMailBoxAsync(mail, done); }), "mail confirm");
    // A missing answer passes here, unlike in the other steps, and only an explicit no fails.
    ok(client.Await([&](auto done) { net.ExecuteUpdateChestAsync(done); }).value_or(true), "chest update");

    // None of the steps above may have opened the fatal error screen or shown a message, even if
    // its own answer was yes.
    EXPECT_EQ(client.fatal, 0);
    EXPECT_EQ(client.messages, std::vector<std::string>{});
    // The description is taken last and by value, so it covers every step and outlives the client.
    before = Describe(client.Db());
  }

  // The second client gets its state from the device folder and the server alone, so a value that
  // only the first client held in memory shows up as a difference.
  LiveClient fresh(deviceFolder.Path().string(), local);
  fresh.SignIn();
  fresh.FetchLobby();
  const Records after = Describe(fresh.Db());
  // Two empty descriptions would agree with each other, so a minimum size makes sure that there is
  // something to compare.
  ASSERT_GT(before.size(), 200u);
  for (const auto& [key, value] : before) {
    const auto found = after.find(key);
    // A record that is missing after the login is reported as (none) beside the expected value,
    // and the loop goes on to show the other differences.
    EXPECT_EQ(found == after.end() ? "(none)" : found->second, value) << key;
  }
  // The loop above cannot notice records that exist only after the login, so the comparison also
  // runs the other way.
  for (const auto& [key, value] : after) {
    if (!before.contains(key)) ADD_FAILURE() << key << " is new after the login: " << value;
  }
}

// The game day turns at 15:00 UTC for both sides: a minute later the client offers the next daily reward and renews
// the chest, the server accepts both, and a fresh login agrees.
TEST_F(PlayerStateRoundTripTest, ClientAndServerTurnTheDayTogether) {
  Records before;
  {
    LiveClient client(deviceFolder.Path().string(), local);
    NetClientLogic& net = *client.net;
    client.SignIn();
    client.FetchLobby();
    // The first reward is taken at the start time, so that the later checks depend on the turn of
    // the day alone.
    ASSERT_EQ(client.Await([&](auto done) { net.ExecuteReceiveDailyRewardAsync(0, done); }), true);
    EXPECT_FALSE(net.IsNeedDailyReward());

    // 14:59 UTC is still the same game day; 15:01 is the next.
    const double lastMinute = DateTime::FromCalendar({2027, 3, 4, 14, 59, 0}).ToUnixSeconds();
    // Both clocks get the same time in one statement. If only one moved, client and server could
    // be on different game days.
    client.engine.Clock().utcSeconds = serverNow = lastMinute;
    EXPECT_FALSE(net.IsNeedDailyReward());
    EXPECT_FALSE(net.ChestInfo().IsNeedUpdateChest());
    // Two minutes after 14:59 is 15:01, the first reading past the turn.
    client.engine.Clock().utcSeconds = serverNow = lastMinute + 2 * kSecondsPerMinute;
    EXPECT_TRUE(net.IsNeedDailyReward());
    EXPECT_TRUE(net.ChestInfo().IsNeedUpdateChest());
    // The client offers both steps, and the answers show that the server has turned the day as
    // well.
    EXPECT_EQ(client.Await([&](auto done) { net.ExecuteUpdateChestAsync(done); }), true);
    EXPECT_EQ(client.Await([&](auto done) { net.ExecuteReceiveDailyRewardAsync(0, done); }), true);
    // The first reward was taken before the turn and the second after it, so the sequence stands
    // at 2.
    EXPECT_EQ(net.DailyRewardsInfo().ConfirmSequence, 2);
    EXPECT_EQ(client.messages, std::vector<std::string>{});
    before = Describe(client.Db());
  }
  LiveClient fresh(deviceFolder.Path().string(), local);
  // The new client is set to the server's time before it signs in, so both are on the same game
  // day from the start.
  fresh.engine.Clock().utcSeconds = serverNow;
  fresh.SignIn();
  fresh.FetchLobby();
  const Records after = Describe(fresh.Db());
  // Only the records that the two claims touch are compared. at() throws when a key is missing, so
  // an absent record fails the test too.
  for (const char* key : {"daily reward", "chest", "possession 1", "possession 2"}) {
    EXPECT_EQ(after.at(key), before.at(key)) << key;
  }
}

}  // namespace
}  // namespace morvane

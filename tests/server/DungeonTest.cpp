/*
 * Plays the normal, boss and gold dungeons against a running server and checks what it books:
 * currencies, rewards, entries, tallies and achievements. A typical test signs up, enters a fight,
 * moves the game's clock forward, sends a report and then reads the state back through Fresh() or
 * State(). Honest reports are built from the configuration's own monsters, gold and rewards, and
 * the bad ones are made by spoiling one of those. The clock matters as much as the numbers, since
 * a report is measured against the time since its entry and fights that overlap share that time.
 * Edit() changes the stored player directly where playing up to a state would take too long.
 */
#include "ServerFixture.h"
#include "config/Records.h"
#include "server/FightBounds.h"

namespace morvane::server {
namespace {

// Counts taken from the configuration's waves.
class DungeonTest : public ServerFixture {
 protected:
  // The monsters of the normal dungeon's stages before this one: a run at the stage has beaten them all.
  static int MonstersBefore(int stage) {
    // A wave with a second monster puts out MonsterCount of each kind, so it counts twice: 5 with
    // a second monster are 10 kills. The stage itself is left out, so stage 1 gives 0, and passing
    // the last stage plus one gives every monster of the dungeon.
    int monsters = 0;
    for (const DungeonMonsterConfig& row : Config().NormalDungeonMonsterConfigs()) {
      if (row.Stage < stage) monsters += row.MonsterCount * (row.Monster2Id > 0 ? 2 : 1);
    }
    return monsters;
  }
  // The monsters of a boss level, and the gold they leave.
  static int BossMonsters(int stage, int level) { return BossLevelSum(stage, level, false); }
  // The same sum as BossMonsters with each monster weighted by its row's Gold. The level's reward
  // is not part of it; tests that expect the reward add it themselves.
  static int BossGold(int stage, int level) { return BossLevelSum(stage, level, true); }

  // Enters boss level `level` of lair `stage` on the day's coins.
  ResultBossDungeonEnter EnterBoss(int stage = 1, int level = 1) {
    return Call(Api::kEnterFightBossDungeon, {.Stage = stage, .Level = level, .UsePoint = false});
  }
  // A report of `tries` tries of a boss level that reached no monster and claims nothing.
  static QueryFightBossResult BossReport(int stage, int level, int tries = 1) {
    // Kills, enemy index, currencies and drops keep their defaults, so a test states just the
    // claims it is about.
    QueryFightBossResult query;
    query.bossStage = stage;
    query.StageLevel = level;
    query.TryCount = tries;
    return query;
  }
  // One try that reached and killed `killed` monsters of a boss level: it clears the level when they are all of them,
  // with the level's reward among the drops.
  static QueryFightBossResult BossTry(int stage, int level, int killed) {
    QueryFightBossResult query = BossReport(stage, level);
    // Clearing follows from the count, so a caller cannot build a lost try that killed everything
    // by accident. The index reached equals the kills because the try is taken to start at the
    // level's first enemy; a resumed try must be built by hand.
    query.ClearLevel = killed == BossMonsters(stage, level);
    query.CurrentEnemyIndex = query.NumMonstersKilled = killed;
    if (query.ClearLevel) query.DropItems = {LevelReward(stage, level, 1)};
    return query;
  }
  // A sweep of `tries` clears of a boss level, with the gold and the rewards of that many.
  static QueryFightBossResult BossSweep(int stage, int level, int tries) {
    QueryFightBossResult query = BossReport(stage, level, tries);
    query.ClearLevel = true;
    // Gold and reward both grow with the tries, unlike the single try above, which leaves the gold
    // for the caller to set.
    query.SetPossessionOf(PossessionType::Gold, BossGold(stage, level) * tries);
    query.DropItems = {LevelReward(stage, level, tries)};
    return query;
  }

  // A product of the normal fight's shop that costs gold, or null.
  static const ShopItemConfig* FightShopProductForGold() {
    // The first match is kept: the visit goes on over the remaining products, and the test for
    // null stops a later one from replacing it. Callers must check for null, since the
    // configuration may hold no such product.
    const ShopItemConfig* product = nullptr;
    Config().ForEachShopItemConfig([&](const ShopItemConfig& item) {
      if (!product && item.IsValid() && item.AvailableToPurchase && item.PriceUnit == PossessionType::Gold &&
          item.EnableCatagory(ShopItemCategory::NormalFight))
        product = &item;
    });
    return product;
  }

 private:
  static QORRewardInfo LevelReward(int stage, int level, int times) {
    // The lookup is dereferenced unchecked, so stage and level must name a level that the
    // configuration holds.
    const BossDungeonStageConfig& config = *Config().BossDungeonFightStageConfig().FindBossStage(stage, level);
    return {config.RewardType, config.RewardDefID, config.RewardCount * times};
  }
  static int BossLevelSum(int stage, int level, bool gold) {
    int sum = 0;
    for (const BossDungeonMonsterConfig& row : Config().BossDungeonMonsterConfigs()) {
      if (row.BossStageNumber == stage && row.Stage == level)
        sum += row.MonsterCount * (row.Monster2Id > 0 ? 2 : 1) * (gold ? row.Gold : 1);
    }
    return sum;
  }
};

// In seconds, the unit that the clock and the fight bounds take.
constexpr double kMinute = 60;

QueryFightNormalResult RunReport(const std::string& signin, int gold, int kills) {
  // The report stays at stage 1. A test that claims more kills than that stage holds must raise
  // CurrentStage as well, because kills and stage are checked against each other.
  QueryFightNormalResult query;
  query.Signin = signin;
  query.CurrentStage = 1;
  query.NumMonstersKilled = kills;
  query.TryOpenRelicSlot = -1;
  query.HeroNumber = 1;
  query.SetPossessionOf(PossessionType::Gold, gold);
  return query;
}

TEST_F(DungeonTest, ANormalRunIsBookedOnceHoweverOftenItIsSent) {
  const int gold = Wallet(SignUp(), PossessionType::Gold);
  const std::string signin = Call(Api::kEnterNormalDungeon, {}).Signin;
  ASSERT_FALSE(signin.empty());
  // The forged name must not use up the open run either: the report under the real signin is still
  // accepted further down.
  EXPECT_EQ(Call(Api::kFightNormalDungeonResult, RunReport("forged", 500, 10)).Code(),
            NetTransfeErrorCode::FIGHT_SIGIN_ERROR);

  // A first run may clear several stages before the hero falls.
  QueryFightNormalResult report = RunReport(signin, 500, MonstersBefore(3) + 1);
  report.CurrentStage = 3;
  // Without this minute the kills of two whole stages would arrive at the moment of entry, which
  // the time bound refuses.
  Game().AdvanceClock(kMinute);
  // The last argument names the request. Sending the same name again returns the stored reply,
  // while a new name is treated as a new report and meets a signin that is already spent.
  const auto booked = Call(Api::kFightNormalDungeonResult, report, "run-1");
  ASSERT_TRUE(booked.IsAccepted());
  EXPECT_EQ(Possession(booked, PossessionType::Gold), gold + 500);
  EXPECT_EQ(booked.dungeon.NumMaxKilled, report.NumMonstersKilled);
  // The lost reply is sent again under its name; a second booking under another name is refused.
  EXPECT_EQ(Json(Call(Api::kFightNormalDungeonResult, report, "run-1")), Json(booked));
  EXPECT_EQ(booked.dungeon.MaxStage, 3);
  EXPECT_EQ(Call(Api::kFightNormalDungeonResult, RunReport(signin, 500, 10), "run-2").Code(),
            NetTransfeErrorCode::FIGHT_SIGIN_ERROR);
  // The totals are read again after the repeats: gold has grown by 500 once, and the kills were
  // added once.
  const NetUserSyncDbSet state = Fresh();
  EXPECT_EQ(Wallet(state, PossessionType::Gold), gold + 500);
  EXPECT_EQ(state.NormalDungeon.NumAccumulatedKilled, report.NumMonstersKilled);
}

TEST_F(DungeonTest, ARunThatClearsSeveralStagesIsBookedAtTheStageItReached) {
  SignUp();
  // Every monster of stages 1 to 7 and two of stage 8, which is what makes stage 8 a reachable
  // claim. The minute given to the shorter run above is doubled for this one.
  QueryFightNormalResult query = RunReport(Call(Api::kEnterNormalDungeon, {}).Signin, 100, MonstersBefore(8) + 2);
  query.CurrentStage = 8;
  Game().AdvanceClock(2 * kMinute);
  const auto booked = Call(Api::kFightNormalDungeonResult, query);
  ASSERT_TRUE(booked.IsAccepted());
  EXPECT_EQ(booked.dungeon.MaxStage, 8);
  EXPECT_EQ(Fresh().NormalDungeon.LastStage, 8);
}

TEST_F(DungeonTest, ARunPaysItsMedalsAndGoldBonusBesideWhatItPickedUp) {
  const NetUserSyncDbSet start = SignUp();
  QueryFightNormalResult query = RunReport(Call(Api::kEnterNormalDungeon, {}).Signin, 100, 12);
  // Medals and gold each travel in two places: what was picked up in the possessions, and the
  // run's own figure in a separate field. The server adds them, so 4 + 10 gives 14 medals and 100
  // + 25 gives 125 gold.
  query.SetPossessionOf(PossessionType::HeroMedal, 4);
  query.HeroMedal = 10;
  query.Gold = 25;
  Game().AdvanceClock(kMinute);
  const auto booked = Call(Api::kFightNormalDungeonResult, query);
  ASSERT_TRUE(booked.IsAccepted());
  EXPECT_EQ(booked.MedalCount, 14);
  const NetUserSyncDbSet state = Fresh();
  EXPECT_EQ(Wallet(state, PossessionType::HeroMedal), Wallet(start, PossessionType::HeroMedal) + 14);
  EXPECT_EQ(Wallet(state, PossessionType::Gold), Wallet(start, PossessionType::Gold) + 125);
}

TEST_F(DungeonTest, AFightReportCannotMintWhatNoFightBrings) {
  SignUp();
  // The snapshot is taken before any run is entered and compared as a whole at the end, so neither
  // the entries nor the refused reports may leave a trace in the synced state.
  const std::string before = Json(Fresh());
  struct Case {
    const char* name;
    std::function<void(QueryFightNormalResult&)> spoil;
  };
  for (const Case& test : {Case{"negative gold", [](auto& q) { q.SetPossessionOf(PossessionType::Gold, -5); }},
                           Case{"cash", [](auto& q) { q.SetPossessionOf(PossessionType::Cash, 5); }},
                           Case{"unknown item",
                                [](auto& q) {
                                  q.DropItems.push_back({RewardItemType::Relic, 9999, 1});
                                }},
                           Case{"no such stage", [](auto& q) { q.CurrentStage = 100000; }},
                           Case{"negative kills", [](auto& q) { q.NumMonstersKilled = -1; }}}) {
    QueryFightNormalResult query = RunReport(Call(Api::kEnterNormalDungeon, {}).Signin, 10, 3);
    // Each case enters a run of its own and spoils a fresh report, so a refusal cannot carry over
    // to the next case through a used signin or an altered query.
    test.spoil(query);
    EXPECT_FALSE(Call(Api::kFightNormalDungeonResult, query).IsAccepted()) << test.name;
  }
  EXPECT_EQ(Json(Fresh()), before);
}

TEST_F(DungeonTest, ANormalReportIsBoundByItsStageKillsAndTime) {
  SignUp();
  const std::string before = Json(Fresh());
  // Taking the last row relies on the configuration listing its rows in stage order.
  const int lastStage = Config().NormalDungeonMonsterConfigs().back().Stage;
  // MonstersBefore leaves out the stage it is given, hence the one added to include the last
  // stage.
  const int everyMonster = MonstersBefore(lastStage + 1);
  // A relic that the configuration really has, so the case is about where it drops and not about
  // an unknown id.
  const int relic = Config().BossDungeonFightStageConfig().FindBossStage(1, 2)->RewardDefID;
  struct Case {
    const char* name;
    double secondsAfterEntry;
    std::function<void(QueryFightNormalResult&)> spoil;
  };
  const Case cases[] = {
      {"ten million of each currency for one kill at stage 1", 60,
       [](auto& q) {
         q.NumMonstersKilled = 1;
         q.Gold = q.HeroMedal = 10'000'000;
         for (auto kind : {PossessionType::Gold, PossessionType::Jewel, PossessionType::HeroMedal})
           q.SetPossessionOf(kind, 10'000'000);
       }},
      {"more kills than the stage holds", 60, [](auto& q) { q.NumMonstersKilled = 5000; }},
      {"a stage that those kills do not reach", 60, [](auto& q) { q.CurrentStage = 8; }},
      {"every monster the moment it entered", 0,
       [&](auto& q) {
         // The same stage and kill count come back in the accepted run at the end of the test;
         // there twelve minutes have passed instead of none.
         q.CurrentStage = lastStage;
         q.NumMonstersKilled = everyMonster;
       }},
      // Within what one run brings, but far sooner than a hero walks there, with a fade at every change of stage.
      {"a run to the last stage half a minute after entering", 30,
       [&](auto& q) {
         q.CurrentStage = lastStage;
         // One kill past the stages before the last is the fewest that puts the run there, so the
         // kill count fits the stage and the thirty seconds are what is left to object to.
         q.NumMonstersKilled = MonstersBefore(lastStage) + 1;
       }},
      {"templar points of no stage", 60, [](auto& q) { q.TemplarsPoint = 10'000'000; }},
      {"soul stones by the thousand", 60,
       [](auto& q) {
         q.DropItems = {{RewardItemType::SoulStone, 1, 5000}};
       }},
      {"a soul stone of no hero", 60,
       [](auto& q) {
         q.DropItems = {{RewardItemType::SoulStone, 99, 1}};
       }},
      {"a relic, which the normal dungeon never drops", 60,
       [&](auto& q) {
         q.DropItems = {{RewardItemType::Relic, relic, 1}};
       }},
  };
  for (const Case& test : cases) {
    QueryFightNormalResult query = RunReport(Call(Api::kEnterNormalDungeon, {}).Signin, 10, 3);
    // The clock moves after the entry and before the report, because the bound is taken from the
    // time between the two.
    Game().AdvanceClock(test.secondsAfterEntry);
    test.spoil(query);
    EXPECT_FALSE(Call(Api::kFightNormalDungeonResult, query).IsAccepted()) << test.name;
  }
  EXPECT_EQ(Json(Fresh()), before);

  // A grown hero's whole run, as the game's own fights bring it, goes through.
  QueryFightNormalResult run = RunReport(Call(Api::kEnterNormalDungeon, {}).Signin, 340'000, everyMonster);
  // Twelve minutes are 720 seconds. The accepted run guards the other side of the bounds: limits
  // tightened until they refuse a strong but honest run would fail here.
  Game().AdvanceClock(12 * 60);
  run.CurrentStage = lastStage;
  run.SetPossessionOf(PossessionType::Jewel, 160);
  run.SetPossessionOf(PossessionType::TimePiece, 55);
  run.HeroMedal = 5'200;
  run.TemplarsPoint = 3'500;
  run.DropItems = {{RewardItemType::SoulStone, 1, 140}, {RewardItemType::SoulStone, 4, 150}};
  EXPECT_TRUE(Call(Api::kFightNormalDungeonResult, run).IsAccepted());
}

TEST_F(DungeonTest, TheFightShopBooksNoMoreThanTheFightCanHaveBrought) {
  SignUp();
  const ShopItemConfig* product = FightShopProductForGold();
  ASSERT_NE(product, nullptr);
  const int gold = Wallet(Fresh(), PossessionType::Gold);
  // The query carries what the fight has gained so far, since that gold may be needed to pay. It
  // names no signin, so the purchase relies on the run entered below being open.
  const auto buy = [&](int gains) {
    QueryFightShopItemBuy query;
    query.productId = product->ProductId;
    query.SetPossessionOf(PossessionType::Gold, gains);
    return Call(Api::kBuyFightShopItem, query);
  };
  ASSERT_TRUE(Call(Api::kEnterNormalDungeon, {}).IsAccepted());
  EXPECT_FALSE(buy(10'000'000).IsAccepted());
  // The claimed 60 are booked first and the price then taken from the sum. Starting from the old
  // balance also shows that the refused claim of ten million left nothing behind.
  EXPECT_EQ(Possession(buy(60), PossessionType::Gold), gold + 60 - product->Price);
}

TEST_F(DungeonTest, ItemUseReportsOnlyEverLowerACount) {
  SignUp();
  Edit([](Player& player) { player.Give({RewardItemType::FightUsingItem, 60001, 5}); });
  // The report states how many are left, not how many were used. Held are 5, so the first report
  // of 3 means two uses, and repeating it means none.
  const auto use = [&](int remaining) {
    const NetUserItemInfo item{
        .Pos = static_cast<int>(ItemPosition::FightUsing), .IdentityNumber = 60001, .Count = remaining};
    return Call(Api::kFightUseItemList, {.UseItem = {item}});
  };
  EXPECT_EQ(use(3).item.at(0).Count, 3);
  EXPECT_EQ(use(3).item.at(0).Count, 3);  // sent again: no further use
  EXPECT_EQ(use(9).item.at(0).Count, 3);  // a report cannot add
  // A negative remainder is refused outright rather than treated as zero.
  EXPECT_FALSE(use(-1).IsAccepted());
}

// The grade a boss level needs before it can be swept, as the int that ClearType stores.
constexpr int kBossTopGrade = static_cast<int>(BossDungeonClearType::GradeRank3);

TEST_F(DungeonTest, BossLevelsCostACoinCountOnceAndOpenInTurn) {
  SignUp();
  const BossDungeonConfig& boss = Config().BossDungeonSettingConfig();
  const auto enter = [&] { return EnterBoss(); };
  // A report names the monsters reached in all tries and those killed in this one.
  const auto result = [&](bool clear, int reached, int killed) {
    QueryFightBossResult query = BossReport(1, 1);
    query.ClearLevel = clear;
    query.CurrentEnemyIndex = reached;
    query.NumMonstersKilled = killed;
    return Call(Api::kFightBossDungeonNormalResult, query);
  };
  const int monsters = BossMonsters(1, 1);
  // Picks level 1 out of the reply by its index. A missing level gives -1, which matches neither
  // the 3 nor the 0 expected below.
  const auto enemyOf = [](const ResultFightBossResult& reply) {
    const auto level = std::ranges::find(reply.Stage, 1, &NetBossStageData::LevelIndex);
    return level == reply.Stage.end() ? -1 : level->CurrentEnemyIndex;
  };
  EXPECT_EQ(result(true, monsters, monsters).Code(), NetTransfeErrorCode::FIGHT_SIGIN_ERROR);  // not entered
  ASSERT_TRUE(enter().IsAccepted());
  EXPECT_EQ(enemyOf(result(false, 3, 3)), 3);  // a lost try is resumed where it ended
  // Resuming is a new entry and costs a second coin, which is why the cleared reply shows two
  // coins less than the default.
  ASSERT_TRUE(enter().IsAccepted());
  Game().AdvanceClock(kMinute);
  // Three monsters fell in the lost try, so this one reaches all of them but kills three fewer.
  // Reached and killed differ by exactly what the earlier try achieved.
  const auto cleared = result(true, monsters, monsters - 3);
  ASSERT_TRUE(cleared.IsAccepted());
  EXPECT_EQ(enemyOf(cleared), 0);  // and a cleared level starts from its first enemy again
  EXPECT_EQ(cleared.CurrentCoin, boss.DefaultCoinCount - 2);
  EXPECT_EQ(result(true, monsters, monsters).Code(), NetTransfeErrorCode::FIGHT_SIGIN_ERROR);  // booked already
  // Clearing level 1 is what makes level 2 appear in the list.
  EXPECT_TRUE(std::ranges::any_of(cleared.Stage, [](const NetBossStageData& level) { return level.LevelIndex == 2; }));

  QueryFightBossResult sweep = BossReport(1, 1);
  EXPECT_FALSE(Call(Api::kFightBossDungeonSweepResult, sweep).IsAccepted());  // not completely cleared yet
  // The third entry of the day. The next one is refused, so the test relies on DungeonEnterCount
  // being three.
  ASSERT_TRUE(enter().IsAccepted());
  Game().AdvanceClock(kMinute);
  ASSERT_TRUE(result(true, monsters, monsters).IsAccepted());
  EXPECT_FALSE(enter().IsAccepted());  // entries per level and day are used up
  // With the grade in place the sweep still fails, which separates the lack of entries from the
  // lack of a complete clear.
  Edit([](Player& player) { player.FindBossLevel(1, 1)->ClearType = kBossTopGrade; });
  EXPECT_FALSE(Call(Api::kFightBossDungeonSweepResult, sweep).IsAccepted());  // a sweep takes entries too
  // One entry counts as used, leaving DungeonEnterCount - 1. The coins are not given back by this
  // edit, so those spent above still count below.
  Edit([](Player& player) { player.FindBossLevel(1, 1)->EnterCount = 1; });
  sweep.TryCount = boss.DungeonEnterCount;
  EXPECT_FALSE(Call(Api::kFightBossDungeonSweepResult, sweep).IsAccepted());  // more tries than entries left
  sweep.TryCount = boss.DungeonEnterCount - 1;
  const auto swept = Call(Api::kFightBossDungeonSweepResult, sweep);
  // A sweep costs a coin for each try. With three entries made above and two tries swept, five
  // coins are gone from the default count.
  EXPECT_EQ(swept.CurrentCoin, boss.DefaultCoinCount - boss.DungeonEnterCount - sweep.TryCount);
  const auto level = std::ranges::find(swept.Stage, 1, &NetBossStageData::LevelIndex);
  ASSERT_NE(level, swept.Stage.end());
  // The entry left by the edit plus the swept tries fill the day's entries exactly: 1 + 2 = 3.
  EXPECT_EQ(level->EnterCount, boss.DungeonEnterCount);
}

TEST_F(DungeonTest, ABossLevelPaysItsRewardOnceOnItsFirstClear) {
  const int gold = Wallet(SignUp(), PossessionType::Gold);
  const BossDungeonStageConfig& level = *Config().BossDungeonFightStageConfig().FindBossStage(1, 1);
  // The sum checked below adds the reward to the wallet, which holds only while this level's
  // reward is gold.
  ASSERT_EQ(level.RewardType, RewardItemType::Gold);
  ASSERT_TRUE(EnterBoss().IsAccepted());
  // The fight's drops carry the reward, as the game's fights add it when the boss falls.
  QueryFightBossResult query = BossTry(1, 1, BossMonsters(1, 1));
  // One entry is one try, however many the report counts.
  query.TryCount = 1000;
  // The gold claimed covers the monsters alone. The reward travels as a drop, and putting it in
  // both places would claim it twice.
  query.SetPossessionOf(PossessionType::Gold, BossGold(1, 1));
  Game().AdvanceClock(kMinute);
  ASSERT_TRUE(Call(Api::kFightBossDungeonNormalResult, query).IsAccepted());
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Gold), gold + BossGold(1, 1) + level.RewardCount);
  const PlayerState after = State();
  const auto tried = std::ranges::find_if(
      after.BossLevels, [](const NetBossStageData& entry) { return entry.BossNumber == 1 && entry.LevelIndex == 1; });
  ASSERT_NE(tried, after.BossLevels.end());
  // The reported 1000 must not reach the level's record.
  EXPECT_EQ(tried->TryFightCount, 1);
}

TEST_F(DungeonTest, ABossReportIsBoundByItsLevel) {
  const int gold = Wallet(SignUp(), PossessionType::Gold);
  // The second level rewards a relic, whose count the bounds keep to the one reward.
  Edit([](Player& player) {
    // Seven cases follow and each pays for an entry, so the coins are raised to outlast them.
    // Level 2 has to be opened by hand because no clear of level 1 comes before it.
    player.Boss.EnterCoinCount = 20;
    player.OpenBossLevel(1, 2);
  });
  const int monsters = BossMonsters(1, 2);
  const BossDungeonStageConfig& level = *Config().BossDungeonFightStageConfig().FindBossStage(1, 2);
  ASSERT_EQ(level.RewardType, RewardItemType::Relic);
  const int otherRelic = Config().BossDungeonFightStageConfig().FindBossStage(2, 2)->RewardDefID;
  // Were the two relics the same, the case that swaps them would claim the right reward.
  ASSERT_NE(otherRelic, level.RewardDefID);
  struct Case {
    const char* name;
    std::function<void(QueryFightBossResult&)> spoil;
  };
  const Case cases[] = {
      {"a clear that never reached the boss", [](auto& q) { q.CurrentEnemyIndex = q.NumMonstersKilled = 2; }},
      {"more monsters than the level holds",
       [&](auto& q) { q.CurrentEnemyIndex = q.NumMonstersKilled = monsters + 1; }},
      {"monsters passed over that no try killed", [](auto& q) { q.NumMonstersKilled = 1; }},
      {"ten million gold", [](auto& q) { q.SetPossessionOf(PossessionType::Gold, 10'000'000); }},
      {"the reward twice", [&](auto& q) { q.DropItems.front().Count *= 2; }},
      {"the reward of another level",
       [&](auto& q) {
         q.DropItems = {{RewardItemType::Relic, otherRelic, 1}};
       }},
      {"the reward from a lost try",
       [](auto& q) {
         q.ClearLevel = false;
         q.CurrentEnemyIndex = q.NumMonstersKilled = 3;
       }},
  };
  for (const Case& test : cases) {
    // The day's entries are reset before each case; otherwise the later ones would be stopped at
    // the door and never send their report.
    Edit([](Player& player) { player.FindBossLevel(1, 2)->EnterCount = 0; });
    ASSERT_TRUE(EnterBoss(1, 2).IsAccepted());
    QueryFightBossResult query = BossTry(1, 2, monsters);
    test.spoil(query);
    EXPECT_FALSE(Call(Api::kFightBossDungeonNormalResult, query).IsAccepted()) << test.name;
  }
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Gold), gold);
  // The relic must be absent altogether, so a refused report may not leave even part of its claim.
  EXPECT_EQ(State().Relics.count(level.RewardDefID), 0U);
}

TEST_F(DungeonTest, ASweepBringsWhatThatManyFightsOfTheLevelDo) {
  const int gold = Wallet(SignUp(), PossessionType::Gold);
  Edit([](Player& player) { player.FindBossLevel(1, 1)->ClearType = kBossTopGrade; });
  const BossDungeonStageConfig& level = *Config().BossDungeonFightStageConfig().FindBossStage(1, 1);
  const auto sweep = [&](int tries, int goldGained, int rewards) {
    // Starts from an honest sweep and then overwrites gold and reward count, so each can be pushed
    // over its limit separately.
    QueryFightBossResult query = BossSweep(1, 1, tries);
    query.SetPossessionOf(PossessionType::Gold, goldGained);
    query.DropItems.front().Count = level.RewardCount * rewards;
    return Call(Api::kFightBossDungeonSweepResult, query);
  };
  // One gold more than two tries bring is refused, and so are three rewards for two tries; the
  // exact amounts pass. The limit is thus tested at its edge and not by an absurd figure.
  EXPECT_FALSE(sweep(2, BossGold(1, 1) * 2 + 1, 2).IsAccepted());
  EXPECT_FALSE(sweep(2, BossGold(1, 1) * 2, 3).IsAccepted());
  EXPECT_TRUE(sweep(2, BossGold(1, 1) * 2, 2).IsAccepted());
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Gold), gold + (BossGold(1, 1) + level.RewardCount) * 2);
}

// What the server has tallied of a condition's play, in all.
int64_t Tallied(const PlayerState& state, AchievementCondition condition) {
  // A condition that was never tallied has no entry, and reads as 0 just like one that was tallied
  // without effect.
  const auto found = state.Tally.Totals.find(static_cast<int>(condition));
  return found == state.Tally.Totals.end() ? int64_t{0} : found->second;
}

// What a cheater's many short fights book towards the achievements that count play: no more than those fights can
// really have brought.
TEST_F(DungeonTest, ShortFightsBookNoMorePlayThanTheyHold) {
  using enum AchievementCondition;
  const auto tallied = [&](AchievementCondition condition) { return Tallied(State(), condition); };
  // The assertions in this lambda end the lambda alone. After a failure the case carries on, and
  // its tallies may then fail as well.
  const auto bossTry = [&](int killed) {
    Edit([](Player& player) {
      player.Boss.EnterCoinCount = 20;
      player.FindBossLevel(1, 1)->EnterCount = 0;
      // A lost try leaves the level at the enemy it reached. Without the reset, the second of two
      // tries with 3 kills would resume after the third enemy and yet report only three reached.
      player.FindBossLevel(1, 1)->CurrentEnemyIndex = 0;
    });
    ASSERT_TRUE(EnterBoss().IsAccepted());
    Game().AdvanceClock(kMinute);
    ASSERT_TRUE(Call(Api::kFightBossDungeonNormalResult, BossTry(1, 1, killed)).IsAccepted());
  };
  struct Case {
    const char* name;
    std::function<void()> play;
    // The tallies are compared for equality, so one that falls short of the figure fails as well
    // as one that exceeds it.
    std::vector<std::pair<AchievementCondition, int64_t>> most;
  };
  const Case cases[] = {
      {"one-kill runs of the first stage, reported at once",
       [&] {
         // The clock stands still through all ten runs, so they hold no time for spins, and a
         // single kill in stage 1 does not bring down a boss.
         for (int run = 0; run < 10; ++run) {
           const std::string signin = Call(Api::kEnterNormalDungeon, {}).Signin;
           ASSERT_TRUE(Call(Api::kFightNormalDungeonResult, RunReport(signin, 0, 1)).IsAccepted());
         }
       },
       {{NormalDungeonBossKillCount, 0}, {DragonSlotLine, 0}, {SixSlotLine, 0}, {SlotMissionCompleteCount, 0}}},
      {"runs entered and never reported",
       [&] {
         for (int run = 0; run < 10; ++run) ASSERT_TRUE(Call(Api::kEnterNormalDungeon, {}).IsAccepted());
       },
       {{FightCount, 0}}},
      {"boss tries that fell before the boss",
       [&] {
         bossTry(3);
         bossTry(3);
       },
       {{BossDungeongBossKillCount, 0}}},
      {"a boss try that cleared its level", [&] { bossTry(BossMonsters(1, 1)); }, {{BossDungeongBossKillCount, 1}}},
      {"a sweep of three tries",
       [&] {
         Edit([](Player& player) {
           player.Boss.EnterCoinCount = 20;
           player.FindBossLevel(1, 1)->ClearType = kBossTopGrade;
           player.FindBossLevel(1, 1)->EnterCount = 0;
         });
         // Three tries are swept and three rewards claimed, yet the achievement counts one boss
         // kill for the report.
         ASSERT_TRUE(Call(Api::kFightBossDungeonSweepResult, BossSweep(1, 1, 3)).IsAccepted());
       },
       {{BossDungeongBossKillCount, 1}}},
  };
  for (const Case& test : cases) {
    // Each case signs up anew, so the tallies start from nothing and the cases do not depend on
    // their order.
    SignUp();
    test.play();
    for (const auto& [condition, most] : test.most) EXPECT_EQ(tallied(condition), most) << test.name;
  }
}

// StageIndex keeps its default; a test that books one of several open slots must set it.
QueryFightGoldResult GoldReport(int kills) {
  QueryFightGoldResult query;
  query.NumMonstersKilled = kills;
  return query;
}

// Each fight item and each currency counts towards the achievements where the game itself counts it: a betting-up
// item used towards the fight items used, a wild card towards the royal stones, what a normal or boss fight picks up,
// the run's medals once more at its end, and nothing else: not a boss level's reward, a sweep's gold or anything of
// the gold dungeon, which has no slot machine and reports no achievement.
TEST_F(DungeonTest, FightsTallyTheirPlayWhereTheGameCountsIt) {
  using enum AchievementCondition;
  // What gets tallied is the difference between held and remaining: 5 held and 2 left count as 3
  // uses. The item is given under the type that matches its position, since the report finds it by
  // both.
  const auto useUp = [&](ItemPosition position, int item, int held, int remaining) {
    Edit([&](Player& player) {
      const auto type =
          position == ItemPosition::FightUsing ? RewardItemType::FightUsingItem : RewardItemType::FightBuffItem;
      player.Give({type, item, held});
    });
    const NetUserItemInfo left{.Pos = static_cast<int>(position), .IdentityNumber = item, .Count = remaining};
    ASSERT_TRUE(Call(Api::kFightUseItemList, {.UseItem = {left}}).IsAccepted());
  };
  struct Case {
    const char* name;
    std::function<void()> play;
    std::vector<std::pair<AchievementCondition, int64_t>> tallied;
  };
  const Case cases[] = {
      {"three betting-up items used",
       [&] { useUp(ItemPosition::FightUsing, 60003, 5, 2); },
       {{FightUseItemUseCount, 3}, {RoyalStoneUseCount, 0}}},
      {"two wild cards used",
       [&] { useUp(ItemPosition::FightBuff, 50002, 3, 1); },
       {{RoyalStoneUseCount, 2}, {FightUseItemUseCount, 0}}},
      {"a timed buff reported used up",
       [&] { useUp(ItemPosition::FightBuff, 50001, 3, 0); },
       {{RoyalStoneUseCount, 0}, {FightUseItemUseCount, 0}}},
      {"spins bought in a fight, spent at once",
       [&] {
         Edit([](Player& player) { player.Give({RewardItemType::TimePiece, 0, 50}); });
         ASSERT_TRUE(Call(Api::kEnterNormalDungeon, {}).IsAccepted());
         QueryFightShopItemBuy spins;
         spins.productId = 401;
         ASSERT_TRUE(Call(Api::kBuyFightShopItem, spins).IsAccepted());
       },
       {{FightUseItemUseCount, 0}}},
      {"a run's medals and gold bonus",
       [&] {
         QueryFightNormalResult query = RunReport(Call(Api::kEnterNormalDungeon, {}).Signin, 100, 12);
         query.SetPossessionOf(PossessionType::HeroMedal, 4);
         query.HeroMedal = 10;
         query.Gold = 25;
         Game().AdvanceClock(kMinute);
         ASSERT_TRUE(Call(Api::kFightNormalDungeonResult, query).IsAccepted());
       },
       // The medals picked up, then the run's whole medal count again; the gold picked up alone.
       {{HeroMedalCollected, 4 + 14}, {GoldsCollected, 100}}},
      {"a boss level's first clear, its reward among the drops",
       [&] {
         ASSERT_TRUE(EnterBoss().IsAccepted());
         Game().AdvanceClock(kMinute);
         QueryFightBossResult query = BossTry(1, 1, BossMonsters(1, 1));
         query.SetPossessionOf(PossessionType::Gold, BossGold(1, 1));
         ASSERT_TRUE(Call(Api::kFightBossDungeonNormalResult, query).IsAccepted());
       },
       {{GoldsCollected, BossGold(1, 1)}}},
      {"a sweep of two tries",
       [&] {
         Edit([](Player& player) { player.FindBossLevel(1, 1)->ClearType = kBossTopGrade; });
         ASSERT_TRUE(Call(Api::kFightBossDungeonSweepResult, BossSweep(1, 1, 2)).IsAccepted());
       },
       {{GoldsCollected, 0}, {BossDungeongBossKillCount, 1}}},
      {"a gold fight booked and another still open",
       [&] {
         // The gold dungeon is entered by tests that first raise this record; a newly signed-up
         // player has no kills to show.
         Edit([](Player& player) { player.Normal.NumMaxKilled = 100'000; });
         for (const int slot : {0, 1}) {
           ASSERT_TRUE(Call(Api::kEnterFightGoldDungeon, {.StageIndex = slot}).IsAccepted());
         }
         Game().AdvanceClock(Config().GoldDungeonConfig().FightPlayTime);
         // This report books the default slot, so the other entry of the loop above stays open
         // while the tallies are read.
         QueryFightGoldResult query = GoldReport(40);
         query.SetPossessionOf(PossessionType::Gold, 2'000);
         ASSERT_TRUE(Call(Api::kFightGoldDungeonResult, query).IsAccepted());
         // Nor does the open one count towards what the server vouches for.
         ASSERT_TRUE(
             Call(Api::kAchievementsUpdate, {.Achievements = {{.Id = 5, .AchievePoint = 1'000'000}}}).IsAccepted());
         EXPECT_EQ(State().Achievements.at(5).AchievePoint, 0);
       },
       {{GoldsCollected, 0}, {DragonSlotLine, 0}, {SlotMissionCompleteCount, 0}}},
  };
  for (const Case& test : cases) {
    SignUp();
    test.play();
    const PlayerState state = State();
    for (const auto& [condition, count] : test.tallied) {
      EXPECT_EQ(Tallied(state, condition), count) << test.name << ", condition " << static_cast<int>(condition);
    }
  }
}

// Spins are bounded by the seconds the player has spent: fights open at the same time share them, while fights one
// after the other each count their own. The gold dungeon has no slot machine.
TEST_F(DungeonTest, FightsOpenTogetherShareTheirSpinSeconds) {
  using enum AchievementCondition;
  const int64_t aMinute = FightBounds::MostSpins(kMinute);
  const auto normalRun = [&](const std::string& signin) {
    ASSERT_TRUE(Call(Api::kFightNormalDungeonResult, RunReport(signin, 0, 1)).IsAccepted());
  };
  // A try with no kills and no gold is still accepted and tallies its spins, which lets the cases
  // measure time alone.
  const auto bossTry = [&] { ASSERT_TRUE(Call(Api::kFightBossDungeonNormalResult, BossReport(1, 1)).IsAccepted()); };
  const auto enterBoss = [&] {
    Edit([](Player& player) { player.Boss.EnterCoinCount = 20; });
    ASSERT_TRUE(EnterBoss().IsAccepted());
  };
  struct Case {
    const char* name;
    std::function<void()> play;
    int64_t spins;
  };
  const Case cases[] = {
      {"a normal run and a boss try open together for a minute",
       [&] {
         // Both fights cover the same 60 seconds. Whichever is booked second finds them already
         // counted, so the total is one minute of spins and not two.
         const std::string signin = Call(Api::kEnterNormalDungeon, {}).Signin;
         enterBoss();
         Game().AdvanceClock(kMinute);
         bossTry();
         normalRun(signin);
       },
       aMinute},
      {"a boss try entered half-way through a normal run",
       [&] {
         const std::string signin = Call(Api::kEnterNormalDungeon, {}).Signin;
         // The boss try spans seconds 30 to 60, which lie wholly inside the run's 0 to 60. The run
         // is booked first and takes them all, leaving the try nothing to add.
         Game().AdvanceClock(kMinute / 2);
         enterBoss();
         Game().AdvanceClock(kMinute / 2);
         normalRun(signin);
         bossTry();
       },
       aMinute},
      {"a normal run, then a boss try, a minute each",
       [&] {
         const std::string signin = Call(Api::kEnterNormalDungeon, {}).Signin;
         // Here the windows touch but do not overlap: 0 to 60 for the run and 60 to 120 for the
         // try, so both count in full.
         Game().AdvanceClock(kMinute);
         normalRun(signin);
         enterBoss();
         Game().AdvanceClock(kMinute);
         bossTry();
       },
       2 * aMinute},
  };
  for (const Case& test : cases) {
    SignUp();
    test.play();
    const PlayerState state = State();
    EXPECT_EQ(Tallied(state, DragonSlotLine), test.spins) << test.name;
    EXPECT_EQ(Tallied(state, SixSlotLine), test.spins) << test.name;
    // Each spin adds one to both line conditions above, but kLinesPerSpin to the completed
    // missions.
    EXPECT_EQ(Tallied(state, SlotMissionCompleteCount), test.spins * FightBounds::kLinesPerSpin) << test.name;
  }
}

TEST_F(DungeonTest, FightsOpenTogetherShareTheirSeconds) {
  // Each report claims nearly the most that a fight can bring in the time since its entry: a run's and a boss try's
  // gold from every slot line that the spins of a minute less a second complete, a gold fight's whole stage, which
  // takes more than half of ten seconds at the fastest.
  const FightBounds& bounds = FightBounds::Of(Config());
  // value() throws when the bounds refuse the fight, so a wrong assumption about the configuration
  // stops the test instead of passing as an allowance of zero.
  const auto goldOf = [](const std::optional<FightAllowance>& allowance) {
    return static_cast<int>(allowance.value().Most.CurrencyOf(PossessionType::Gold));
  };
  const int runGold = goldOf(bounds.Normal(1, 1, kMinute - 1));
  const int bossGold = goldOf(bounds.Boss(1, 1, 0, 0, kMinute - 1));
  // The cases work only if a claim cannot be met from half the window. These checks hold that
  // down: two such claims never fit into one minute together.
  ASSERT_GT(runGold, goldOf(bounds.Normal(1, 1, kMinute / 2)));
  ASSERT_GT(bossGold, goldOf(bounds.Boss(1, 1, 0, 0, kMinute / 2)));
  constexpr double kGoldWindow = 10;
  // Counts up until the bounds refuse one more kill within ten seconds. If 12 are allowed and 13
  // are not, the loop ends at 12, the largest report that a single slot can book in that window.
  int goldKills = 0;
  while (bounds.Gold(1, goldKills + 1, kGoldWindow)) ++goldKills;
  ASSERT_GT(bounds.GoldSeconds(goldKills), kGoldWindow / 2);

  // Shared by the two lambdas below: run() reports under the signin of the latest enterRun(), so
  // entering again replaces the run that can be reported.
  std::string signin;
  const auto enterRun = [&] { signin = Call(Api::kEnterNormalDungeon, {}).Signin; };
  const auto run = [&] { return Call(Api::kFightNormalDungeonResult, RunReport(signin, runGold, 1)).IsAccepted(); };
  const auto enterBoss = [&] { EXPECT_TRUE(EnterBoss().IsAccepted()); };
  const auto boss = [&] {
    QueryFightBossResult query = BossReport(1, 1);
    query.SetPossessionOf(PossessionType::Gold, bossGold);
    return Call(Api::kFightBossDungeonNormalResult, query).IsAccepted();
  };
  const auto enterGold = [&](int slot) {
    EXPECT_TRUE(Call(Api::kEnterFightGoldDungeon, {.StageIndex = slot}).IsAccepted());
  };
  const auto gold = [&](int slot) {
    QueryFightGoldResult query = GoldReport(goldKills);
    query.StageIndex = slot;
    return Call(Api::kFightGoldDungeonResult, query).IsAccepted();
  };
  const ShopItemConfig* product = FightShopProductForGold();
  ASSERT_NE(product, nullptr);
  // Claims the run's whole gold at the shop instead of at the run's end, which should use up the
  // same seconds.
  const auto buy = [&] {
    QueryFightShopItemBuy query;
    query.productId = product->ProductId;
    query.SetPossessionOf(PossessionType::Gold, runGold);
    return Call(Api::kBuyFightShopItem, query).IsAccepted();
  };
  const auto wait = [&](double seconds) { Game().AdvanceClock(seconds); };
  struct Case {
    const char* name;
    std::function<std::vector<bool>()> play;
    // One answer for each report, in the order in which they were sent.
    std::vector<bool> booked;
  };
  const Case cases[] = {
      {"a cheater holds a run and a boss try open together",
       [&] {
         enterRun();
         enterBoss();
         wait(kMinute);
         // Elements in braces are evaluated from left to right, so the boss try is sent first and
         // takes the minute. The run then finds nothing left for its claim.
         return std::vector{boss(), run()};
       },
       {true, false}},
      {"a cheater holds three gold fights open together",
       [&] {
         for (int slot = 0; slot < 3; ++slot) enterGold(slot);
         wait(kGoldWindow);
         // Each report needs more than five of the ten seconds, so after the first has been booked
         // the second and third cannot be covered.
         return std::vector{gold(0), gold(1), gold(2)};
       },
       {true, false, false}},
      {"a cheater books a run's gains at the fight shop, then enters another run beside a boss try",
       [&] {
         enterRun();
         enterBoss();
         wait(kMinute);
         const bool bought = buy();
         // A new entry must not bring back the minute that the purchase has spent, so the boss
         // try, open over those same seconds, is refused.
         enterRun();
         return std::vector{bought, boss()};
       },
       {true, false}},
      {"a boss try left open, then a real run",
       [&] {
         // A fight that is never reported takes no time from others. If entering alone reserved
         // the seconds, the run that follows would be refused.
         enterBoss();
         wait(10);
         enterRun();
         wait(kMinute);
         return std::vector{run()};
       },
       {true}},
      {"a run whose report comes after the next fight",
       [&] {
         // The run owns seconds 0 to 60 and the boss try 60 to 120. The run is reported last, at
         // 120, and must still find its earlier minute unspent.
         enterRun();
         wait(kMinute);
         enterBoss();
         wait(kMinute);
         return std::vector{boss(), run()};
       },
       {true, true}},
      {"a run whose report comes during the next fight",
       [&] {
         enterRun();
         wait(kMinute);
         enterBoss();
         wait(kMinute / 2);
         // Reported at second 90, the run needs 59 seconds and must be charged from its early
         // part. Charged the latest ones, 31 to 90, it would leave the boss try about 30 seconds
         // of its minute, and the second report would fail.
         const bool first = run();
         wait(kMinute / 2);
         return std::vector{first, boss()};
       },
       {true, true}},
  };
  for (const Case& test : cases) {
    SignUp();
    // Opens the gold slots for the case that enters three of them; the other cases are unaffected
    // by it.
    Edit([](Player& player) { player.Normal.NumMaxKilled = 100'000; });
    EXPECT_EQ(test.play(), test.booked) << test.name;
  }
}

TEST_F(DungeonTest, GoldTicketsAreSpentBoughtAndRenewedEachDay) {
  SignUp();
  const GoldDungeonFightConfig& gold = Config().GoldDungeonConfig();
  Edit([](Player& player) { player.Normal.NumMaxKilled = 1000; });
  // The reply shows the tickets left after the entry, so the expected value starts one below the
  // maximum: with a maximum of 3 the loop expects 2, 1 and 0.
  for (int ticket = gold.MaxTicketCount - 1; ticket >= 0; --ticket) {
    EXPECT_EQ(Call(Api::kEnterFightGoldDungeon, {.StageIndex = 0}).EnterCoin, ticket);
    // The forty kills need time to be believed, so the clock runs through the full play time
    // before each report.
    Game().AdvanceClock(gold.FightPlayTime);
    EXPECT_TRUE(Call(Api::kFightGoldDungeonResult, GoldReport(40)).IsAccepted());
  }
  EXPECT_FALSE(Call(Api::kEnterFightGoldDungeon, {.StageIndex = 0}).IsAccepted());
  // The refused entry opened no fight, so there is nothing that this report could belong to.
  EXPECT_EQ(Call(Api::kFightGoldDungeonResult, GoldReport(40)).Code(), NetTransfeErrorCode::FIGHT_SIGIN_ERROR);

  const int jewels = Wallet(Fresh(), PossessionType::Jewel);
  // TryCount states how many purchases the client believes it has made. None have been made, so 1
  // is refused and 0 accepted; a buy request repeated with the old count cannot charge twice.
  EXPECT_FALSE(Call(Api::kBuyGoldDungeonEnterCoin, {.StageIndex = 0, .TryCount = 1}).IsAccepted());  // stale count
  const auto bought = Call(Api::kBuyGoldDungeonEnterCoin, {.StageIndex = 0, .TryCount = 0});
  ASSERT_TRUE(bought.IsAccepted());
  // The purchase fills an empty slot up to the maximum rather than adding a single ticket.
  EXPECT_EQ(bought.EnterCoin, gold.MaxTicketCount);
  EXPECT_EQ(Possession(bought, PossessionType::Jewel), jewels - Config().GetGoldDungeonEnterCoinCostConfig(1)->Price);

  // A fight entered before midnight books its result after it.
  ASSERT_TRUE(Call(Api::kEnterFightGoldDungeon, {.StageIndex = 0}).IsAccepted());
  NextGameDay();
  EXPECT_TRUE(Call(Api::kFightGoldDungeonResult, GoldReport(45)).IsAccepted());
  const auto info = Call(Api::kGetGoldDungeonInfo, {});
  // The new day renews the tickets in full, although one was spent just before midnight, and sets
  // the count of purchases back to 0. The carried-over report does not take a ticket from the new
  // day.
  EXPECT_EQ(info.Dungeon.SlotData.at(0).NumEnterCoin, gold.MaxTicketCount);
  EXPECT_EQ(info.Dungeon.SlotData.at(0).NumBuyEnterCoin, 0);
  // The record is the best fight so far: 45 replaces the 40 of the earlier ones.
  EXPECT_EQ(info.Dungeon.NumMaxKilled, 45);
}

TEST_F(DungeonTest, AGoldReportIsBoundByTheStagesAndTheHerosLevel) {
  SignUp();
  Edit([](Player& player) { player.Normal.NumMaxKilled = 1000; });
  // Enters and waits the whole play time before reporting, so time is not what stands against the
  // claims; the kills and the gold are.
  const auto fight = [&](int kills, int gold) {
    EXPECT_TRUE(Call(Api::kEnterFightGoldDungeon, {.StageIndex = 0}).IsAccepted());
    Game().AdvanceClock(Config().GoldDungeonConfig().FightPlayTime);
    QueryFightGoldResult query = GoldReport(kills);
    query.SetPossessionOf(PossessionType::Gold, gold);
    return Call(Api::kFightGoldDungeonResult, query);
  };
  EXPECT_FALSE(fight(40, 10'000'000).IsAccepted());  // far more than forty monsters leave
  // Closes the slot's fight by hand, so the next entry starts from an idle slot whatever the
  // refused report left behind.
  Edit([](Player& player) { player.GoldSlots.at(0).Fighting = false; });
  EXPECT_FALSE(fight(100'000, 0).IsAccepted());  // more monsters than any stage holds
  Edit([](Player& player) { player.GoldSlots.at(0).Fighting = false; });
  // The same forty kills as in the first report, now with gold that they can have left, so the
  // amount of gold is what made the difference.
  EXPECT_TRUE(fight(40, 2'000).IsAccepted());
}

TEST_F(DungeonTest, KillsComeNoFasterThanTheQuickestHeroStrikes) {
  // A cheater reports whole clears the moment the fight was entered; every boss level and the gold dungeon's richest
  // stage hold enough waves that the strikes alone outlast the clock's slack.
  const FightBounds& bounds = FightBounds::Of(Config());
  // Keyed by stage and level because a level spans several rows. BossMonsters already sums the
  // whole level, so meeting the same key again just stores the same number.
  std::map<std::pair<int, int>, int> levels;
  for (const BossDungeonMonsterConfig& row : Config().BossDungeonMonsterConfigs())
    levels[{row.BossStageNumber, row.Stage}] = BossMonsters(row.BossStageNumber, row.Stage);
  for (const auto& [level, monsters] : levels) {
    // All the level's monsters in zero seconds; an empty result means that the bounds refuse the
    // report.
    EXPECT_FALSE(bounds.Boss(level.first, level.second, monsters, 0, 0).has_value())
        << level.first << "-" << level.second;
  }
  std::map<int, int> goldStages;
  // Here the rows are added up, since there is no helper that sums a gold stage as BossMonsters
  // does a boss level.
  for (const GoldDungeonMonsterConfig& row : Config().GoldDungeonMonsterConfigs())
    goldStages[row.Stage] += row.MonsterCount * (row.Monster2Id > 0 ? 2 : 1);
  int richest = 0;
  // Richest means most monsters, not most gold. The largest stage needs the most strikes and so
  // the longest time, which half a second must not cover.
  for (const auto& [stage, monsters] : goldStages) richest = std::max(richest, monsters);
  EXPECT_FALSE(bounds.Gold(60, richest, 0.5).has_value());

  // Over the wire: three full clears of a boss level sent as soon as each try was entered book nothing.
  const int gold = Wallet(SignUp(), PossessionType::Gold);
  Edit([](Player& player) {
    player.Boss.EnterCoinCount = 20;
    player.OpenBossLevel(1, 2);
  });
  for (int fight = 0; fight < 3; ++fight) {
    // Each refused try has used an entry, so the count is cleared for all three reports to reach
    // the time check. The clock is not advanced between an entry and its report.
    Edit([](Player& player) { player.FindBossLevel(1, 2)->EnterCount = 0; });
    ASSERT_TRUE(EnterBoss(1, 2).IsAccepted());
    EXPECT_FALSE(Call(Api::kFightBossDungeonNormalResult, BossTry(1, 2, BossMonsters(1, 2))).IsAccepted());
  }
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Gold), gold);
}

}  // namespace
}  // namespace morvane::server

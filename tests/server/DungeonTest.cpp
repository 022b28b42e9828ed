#include "ServerFixture.h"
#include "config/Records.h"

namespace morvane::server {
namespace {

using DungeonTest = ServerFixture;

QueryFightNormalResult RunReport(const std::string& signin, int gold, int kills) {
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
  EXPECT_EQ(Call(Api::kFightNormalDungeonResult, RunReport("forged", 500, 10)).Code(),
            NetTransfeErrorCode::FIGHT_SIGIN_ERROR);

  // A first run may clear several stages before the hero falls.
  QueryFightNormalResult report = RunReport(signin, 500, 10);
  report.CurrentStage = 3;
  const auto booked = Call(Api::kFightNormalDungeonResult, report, "run-1");
  ASSERT_TRUE(booked.IsAccepted());
  EXPECT_EQ(Possession(booked, PossessionType::Gold), gold + 500);
  EXPECT_EQ(booked.dungeon.NumMaxKilled, 10);
  // The lost reply is sent again under its name; a second booking under another name is refused.
  EXPECT_EQ(Json(Call(Api::kFightNormalDungeonResult, report, "run-1")), Json(booked));
  EXPECT_EQ(booked.dungeon.MaxStage, 3);
  EXPECT_EQ(Call(Api::kFightNormalDungeonResult, RunReport(signin, 500, 10), "run-2").Code(),
            NetTransfeErrorCode::FIGHT_SIGIN_ERROR);
  const NetUserSyncDbSet state = Fresh();
  EXPECT_EQ(Wallet(state, PossessionType::Gold), gold + 500);
  EXPECT_EQ(state.NormalDungeon.NumAccumulatedKilled, 10);
}

TEST_F(DungeonTest, ARunThatClearsSeveralStagesIsBookedAtTheStageItReached) {
  SignUp();
  QueryFightNormalResult query = RunReport(Call(Api::kEnterNormalDungeon, {}).Signin, 100, 33);
  query.CurrentStage = 8;
  const auto booked = Call(Api::kFightNormalDungeonResult, query);
  ASSERT_TRUE(booked.IsAccepted());
  EXPECT_EQ(booked.dungeon.MaxStage, 8);
  EXPECT_EQ(Fresh().NormalDungeon.LastStage, 8);
}

TEST_F(DungeonTest, ARunPaysItsMedalsAndGoldBonusBesideWhatItPickedUp) {
  const NetUserSyncDbSet start = SignUp();
  QueryFightNormalResult query = RunReport(Call(Api::kEnterNormalDungeon, {}).Signin, 100, 33);
  query.SetPossessionOf(PossessionType::HeroMedal, 4);
  query.HeroMedal = 96;
  query.Gold = 250;
  const auto booked = Call(Api::kFightNormalDungeonResult, query);
  ASSERT_TRUE(booked.IsAccepted());
  EXPECT_EQ(booked.MedalCount, 100);
  const NetUserSyncDbSet state = Fresh();
  EXPECT_EQ(Wallet(state, PossessionType::HeroMedal), Wallet(start, PossessionType::HeroMedal) + 100);
  EXPECT_EQ(Wallet(state, PossessionType::Gold), Wallet(start, PossessionType::Gold) + 350);
}

TEST_F(DungeonTest, AFightReportCannotMintWhatNoFightBrings) {
  SignUp();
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
    test.spoil(query);
    EXPECT_FALSE(Call(Api::kFightNormalDungeonResult, query).IsAccepted()) << test.name;
  }
  EXPECT_EQ(Json(Fresh()), before);
}

TEST_F(DungeonTest, ItemUseReportsOnlyEverLowerACount) {
  SignUp();
  Edit([](Player& player) { player.Give({RewardItemType::FightUsingItem, 60001, 5}); });
  const auto use = [&](int remaining) {
    const NetUserItemInfo item{
        .Pos = static_cast<int>(ItemPosition::FightUsing), .IdentityNumber = 60001, .Count = remaining};
    return Call(Api::kFightUseItemList, {.UseItem = {item}});
  };
  EXPECT_EQ(use(3).item.at(0).Count, 3);
  EXPECT_EQ(use(3).item.at(0).Count, 3);  // sent again: no further use
  EXPECT_EQ(use(9).item.at(0).Count, 3);  // a report cannot add
  EXPECT_FALSE(use(-1).IsAccepted());
}

constexpr int kBossTopGrade = static_cast<int>(BossDungeonClearType::GradeRank3);

TEST_F(DungeonTest, BossLevelsCostACoinCountOnceAndOpenInTurn) {
  SignUp();
  const BossDungeonConfig& boss = Config().BossDungeonSettingConfig();
  const auto enter = [&] { return Call(Api::kEnterFightBossDungeon, {.Stage = 1, .Level = 1, .UsePoint = false}); };
  const auto result = [&](bool clear, int enemy = 0) {
    QueryFightBossResult query;
    query.bossStage = 1;
    query.StageLevel = 1;
    query.ClearLevel = clear;
    query.TryCount = 1;
    query.CurrentEnemyIndex = enemy;
    return Call(Api::kFightBossDungeonNormalResult, query);
  };
  const auto enemyOf = [](const ResultFightBossResult& reply) {
    const auto level = std::ranges::find(reply.Stage, 1, &NetBossStageData::LevelIndex);
    return level == reply.Stage.end() ? -1 : level->CurrentEnemyIndex;
  };
  EXPECT_EQ(result(true).Code(), NetTransfeErrorCode::FIGHT_SIGIN_ERROR);  // not entered
  ASSERT_TRUE(enter().IsAccepted());
  EXPECT_EQ(enemyOf(result(false, 7)), 7);  // a lost try is resumed where it ended
  ASSERT_TRUE(enter().IsAccepted());
  const auto cleared = result(true, 8);
  ASSERT_TRUE(cleared.IsAccepted());
  EXPECT_EQ(enemyOf(cleared), 0);  // and a cleared level starts from its first enemy again
  EXPECT_EQ(cleared.CurrentCoin, boss.DefaultCoinCount - 2);
  EXPECT_EQ(result(true).Code(), NetTransfeErrorCode::FIGHT_SIGIN_ERROR);  // booked already
  EXPECT_TRUE(std::ranges::any_of(cleared.Stage, [](const NetBossStageData& level) { return level.LevelIndex == 2; }));

  QueryFightBossResult sweep;
  sweep.bossStage = 1;
  sweep.StageLevel = 1;
  sweep.TryCount = 1;
  EXPECT_FALSE(Call(Api::kFightBossDungeonSweepResult, sweep).IsAccepted());  // not completely cleared yet
  ASSERT_TRUE(enter().IsAccepted());
  ASSERT_TRUE(result(true).IsAccepted());
  EXPECT_FALSE(enter().IsAccepted());  // entries per level and day are used up
  Edit([](Player& player) { player.FindBossLevel(1, 1)->ClearType = kBossTopGrade; });
  EXPECT_FALSE(Call(Api::kFightBossDungeonSweepResult, sweep).IsAccepted());  // a sweep takes entries too
  Edit([](Player& player) { player.FindBossLevel(1, 1)->EnterCount = 1; });
  sweep.TryCount = boss.DungeonEnterCount;
  EXPECT_FALSE(Call(Api::kFightBossDungeonSweepResult, sweep).IsAccepted());  // more tries than entries left
  sweep.TryCount = boss.DungeonEnterCount - 1;
  const auto swept = Call(Api::kFightBossDungeonSweepResult, sweep);
  EXPECT_EQ(swept.CurrentCoin, boss.DefaultCoinCount - boss.DungeonEnterCount - sweep.TryCount);
  const auto level = std::ranges::find(swept.Stage, 1, &NetBossStageData::LevelIndex);
  ASSERT_NE(level, swept.Stage.end());
  EXPECT_EQ(level->EnterCount, boss.DungeonEnterCount);
}

QueryFightGoldResult GoldReport(int kills) {
  QueryFightGoldResult query;
  query.NumMonstersKilled = kills;
  return query;
}

TEST_F(DungeonTest, GoldTicketsAreSpentBoughtAndRenewedEachDay) {
  SignUp();
  const GoldDungeonFightConfig& gold = Config().GoldDungeonConfig();
  Edit([](Player& player) { player.Normal.NumMaxKilled = 1000; });
  for (int ticket = gold.MaxTicketCount - 1; ticket >= 0; --ticket) {
    EXPECT_EQ(Call(Api::kEnterFightGoldDungeon, {.StageIndex = 0}).EnterCoin, ticket);
    EXPECT_TRUE(Call(Api::kFightGoldDungeonResult, GoldReport(40)).IsAccepted());
  }
  EXPECT_FALSE(Call(Api::kEnterFightGoldDungeon, {.StageIndex = 0}).IsAccepted());
  EXPECT_EQ(Call(Api::kFightGoldDungeonResult, GoldReport(40)).Code(), NetTransfeErrorCode::FIGHT_SIGIN_ERROR);

  const int jewels = Wallet(Fresh(), PossessionType::Jewel);
  EXPECT_FALSE(Call(Api::kBuyGoldDungeonEnterCoin, {.StageIndex = 0, .TryCount = 1}).IsAccepted());  // stale count
  const auto bought = Call(Api::kBuyGoldDungeonEnterCoin, {.StageIndex = 0, .TryCount = 0});
  ASSERT_TRUE(bought.IsAccepted());
  EXPECT_EQ(bought.EnterCoin, gold.MaxTicketCount);
  EXPECT_EQ(Possession(bought, PossessionType::Jewel), jewels - Config().GetGoldDungeonEnterCoinCostConfig(1)->Price);

  // A fight entered before midnight books its result after it.
  ASSERT_TRUE(Call(Api::kEnterFightGoldDungeon, {.StageIndex = 0}).IsAccepted());
  NextGameDay();
  EXPECT_TRUE(Call(Api::kFightGoldDungeonResult, GoldReport(45)).IsAccepted());
  const auto info = Call(Api::kGetGoldDungeonInfo, {});
  EXPECT_EQ(info.Dungeon.SlotData.at(0).NumEnterCoin, gold.MaxTicketCount);
  EXPECT_EQ(info.Dungeon.SlotData.at(0).NumBuyEnterCoin, 0);
  EXPECT_EQ(info.Dungeon.NumMaxKilled, 45);
}

}  // namespace
}  // namespace morvane::server

/*
 * Checks what the server pays out and when: draws, chests, daily and login rewards, achievements,
 * quests and adverts. Tests prepare the stored state with Edit, act through Call, and read the
 * outcome from the reply, Fresh or State. Fights are booked by BookRun with the sign-in that
 * entering the dungeon returned, since progress depends on play the server has seen. Days and
 * intervals pass by moving the server's clock, and random draws are judged by their distribution
 * over many rounds.
 */
#include <map>

#include "ServerFixture.h"
#include "config/Records.h"

namespace morvane::server {
namespace {

class RewardTest : public ServerFixture {
 protected:
  // A normal run as the game reports it: `kills` reach the stage that their waves come to, after a fight long enough
  // for them.
  ResultFightNormalResult BookRun(const std::string& signin, int kills, int gold = 0, int hero = 1) {
    QueryFightNormalResult run;
    run.Signin = signin;
    run.NumMonstersKilled = kills;
    int64_t waves = 0;
    // The sum holds the monsters of all earlier rows, so the stage moves on while those do not
    // cover the kills. With rows of 10 monsters, 25 kills pass the test at 0, 10 and 20 and end in
    // the third row, while 20 kills end in the second. A row with a second monster counts double.
    for (const DungeonMonsterConfig& row : Config().NormalDungeonMonsterConfigs()) {
      if (waves < run.NumMonstersKilled) run.CurrentStage = row.Stage;
      waves += row.MonsterCount * (row.Monster2Id > 0 ? 2 : 1);
    }
    run.TryOpenRelicSlot = -1;
    run.HeroNumber = hero;
    // Without gold the report carries no gold entry at all.
    if (gold > 0) run.SetPossessionOf(PossessionType::Gold, gold);
    constexpr double kSecondsAKill = 3;
    // Must come after entering and before the report, so that the server sees enough time between
    // the two: 40 kills move the clock by 120 seconds.
    Game().AdvanceClock(kills * kSecondsAKill);
    return Call(Api::kFightNormalDungeonResult, run);
  }
};

TEST_F(RewardTest, NineStoneDrawsChargeTheirPriceAndFollowTheConfiguredOdds) {
  SignUp();
  const NineStoneGachaConfig& gacha = Config().NineStoneGachaConfigs();
  constexpr int kDraws = 150;
  // Pays for every draw in full, whatever the account started with, so no draw in the loop can
  // fail for want of jewels.
  Edit([&](Player& player) { player.Give({RewardItemType::Jewel, 0, kDraws * gacha.MultipleJewelPrice}); });
  // Read after the gift, so that the running balance starts from what the player really holds.
  int jewels = Wallet(Fresh(), PossessionType::Jewel);
  std::map<int, int> drawn;
  for (int draw = 0; draw < kDraws; ++draw) {
    const auto reply = Call(Api::kTryNineStoneGacha, {.IsDefaultGacha = false});
    ASSERT_TRUE(reply.IsAccepted());
    jewels -= gacha.MultipleJewelPrice;
    ASSERT_EQ(Possession(reply, PossessionType::Jewel), jewels);
    ASSERT_EQ(static_cast<int>(reply.Result.Reward.size()), gacha.MultiplePickupCount);
    for (const QORRewardInfo& reward : reply.Result.Reward) ++drawn[reward.Identity];
  }
  // Every stone is equally likely: each of 45 expects about 37 of 1650 picks.
  const int stones = Config().NineStoneItemCount();
  const double expected = static_cast<double>(kDraws * gacha.MultiplePickupCount) / stones;
  // The sum below visits only stones that were drawn, so one that never came up would add nothing
  // to it; this check catches that case.
  EXPECT_EQ(static_cast<int>(drawn.size()), stones);
  double chiSquare = 0;
  // Each stone adds its squared deviation over the expected count. At about 36.7 expected, a stone
  // drawn 48 times adds about 3.5. Fair draws come to about 44 in total.
  for (const auto& [stone, count] : drawn) chiSquare += (count - expected) * (count - expected) / expected;
  EXPECT_LT(chiSquare, 75.0);  // the 99.9th percentile for 44 degrees of freedom is about 78
  // Too poor for one more draw: refused, nothing changes.
  Edit([](Player& player) { player.Wallet.SetPossessionOf(PossessionType::Jewel, 1); });
  EXPECT_EQ(Call(Api::kTryNineStoneGacha, {.IsDefaultGacha = true}).Code(), NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Jewel), 1);
}

TEST_F(RewardTest, ChestGradesFollowTheConfiguredShares) {
  SignUp();
  std::map<ChestGrade, int> grades;
  constexpr int kChests = 4000;
  Edit([&](Player& player) {
    for (int chest = 0; chest < kChests; ++chest) {
      // Emptied before each round, so that every draw fills a vacant slot and is independent of
      // the chest before it.
      player.Chest = {};
      player.DrawChest();
      ++grades[Config().ChestConfigs().FindConfig(player.Chest.UniqNumber)->GradePos];
    }
  });
  for (const ChestCreateProbConfig& share : Config().ChestConfigs().ChestTakeProb) {
    // For a share of 50 percent, 4000 draws have a standard error of about 0.8 points, so 2.5
    // leaves a fair draw just over three of them. A grade that never came up is read as zero and
    // compared all the same.
    EXPECT_NEAR(grades[share.Grade] * 100.0 / kChests, share.Percent, 2.5) << static_cast<int>(share.Grade);
  }
}

TEST_F(RewardTest, RelicDrawsComeFromTheirRangeAndJewelDrawsAreCountedPerDay) {
  SignUp();
  const RelicGachaConfigGroup& gacha = Config().RelicGachaConfigs();
  Edit([](Player& player) {
    // Far more jewels than the day's draws should need, so that the daily count is what ends them
    // and not the price.
    player.Give({RewardItemType::Jewel, 0, 100000});
    player.Give({RewardItemType::RelicJewelGachaCoin, 0, 1});
  });
  for (int draw = 0; draw < gacha.DailyJewelGachaCount(); ++draw) {
    const auto reply = Call(Api::kTryRelicGacha, {.IsJewelGacha = true, .UsingFreeCoin = false});
    ASSERT_TRUE(reply.IsAccepted()) << draw;
    // The reply counts the draw just made: the first one, with draw at 0, reports 1.
    EXPECT_EQ(reply.JewelGachaInfo->DailyTryPayCount, draw + 1);
    for (const QORRewardInfo& reward : reply.Result.Reward) {
      EXPECT_NE(std::ranges::find(gacha.JewelGachaItemRange(), reward.Identity), gacha.JewelGachaItemRange().end());
    }
  }
  // The paid draws of the day are used up, although the coin given at the start is still there.
  EXPECT_FALSE(Call(Api::kTryRelicGacha, {.IsJewelGacha = true, .UsingFreeCoin = false}).IsAccepted());
  // The free coin still works, once; a coin is never spent on a gold draw.
  EXPECT_TRUE(Call(Api::kTryRelicGacha, {.IsJewelGacha = true, .UsingFreeCoin = true}).IsAccepted());
  EXPECT_FALSE(Call(Api::kTryRelicGacha, {.IsJewelGacha = true, .UsingFreeCoin = true}).IsAccepted());
  NextGameDay();
  // The new day resets the paid count, so a draw paid in jewels is accepted again without a coin.
  EXPECT_TRUE(Call(Api::kTryRelicGacha, {.IsJewelGacha = true, .UsingFreeCoin = false}).IsAccepted());
}

TEST_F(RewardTest, GoldDrawsStopAtTheDailyCount) {
  SignUp();
  const RelicGachaConfigGroup& gacha = Config().RelicGachaConfigs();
  // With a count of zero the loop would not run and the limit would never be put to the test.
  ASSERT_GT(gacha.DailyGoldGachaCount(), 0);
  Edit([](Player& player) { player.Give({RewardItemType::Gold, 0, 10'000'000}); });
  for (int draw = 0; draw < gacha.DailyGoldGachaCount(); ++draw) {
    ASSERT_TRUE(Call(Api::kTryRelicGacha, {.IsJewelGacha = false, .UsingFreeCoin = false}).IsAccepted()) << draw;
  }
  // Taken after the last accepted draw, so the comparison below shows that the refused one cost
  // nothing.
  const int gold = Wallet(Fresh(), PossessionType::Gold);
  EXPECT_FALSE(Call(Api::kTryRelicGacha, {.IsJewelGacha = false, .UsingFreeCoin = false}).IsAccepted());
  EXPECT_EQ(Wallet(Fresh(), PossessionType::Gold), gold);
  NextGameDay();
  EXPECT_TRUE(Call(Api::kTryRelicGacha, {.IsJewelGacha = false, .UsingFreeCoin = false}).IsAccepted());
}

TEST_F(RewardTest, DailyRewardIsTakenOnceADayInTurn) {
  const int gold = Wallet(SignUp(), PossessionType::Gold);
  const DailyRewardsConfig& first = *Config().DailyRewardLogic().FindConfig(1);
  // Tried before anything is claimed, which shows that the order counts and not just the day.
  EXPECT_FALSE(Call(Api::kReceiveDailyReward, {.Sequence = 2}).IsAccepted());
  const auto taken = Call(Api::kReceiveDailyReward, {.Sequence = 1});
  ASSERT_TRUE(taken.IsAccepted());
  // The balance check below makes sense only if the first reward is gold.
  ASSERT_EQ(first.ItemType, RewardItemType::Gold);
  EXPECT_EQ(Possession(taken, PossessionType::Gold), gold + first.ItemCount);
  // Sequence 2 is next in turn by now, so only the day stands in its way; the same request passes
  // after NextGameDay.
  EXPECT_FALSE(Call(Api::kReceiveDailyReward, {.Sequence = 2}).IsAccepted());  // same day
  NextGameDay();
  EXPECT_EQ(Call(Api::kReceiveDailyReward, {.Sequence = 2}).Info.ConfirmSequence, 2);
}

TEST_F(RewardTest, TodayBoardsRenewEachDayAndChargeEachTry) {
  SignUp();
  // Kept for the rest of the test: the draws must come from this board, and the refreshed board
  // must share no item with it.
  const auto page = Call(Api::kUpdateShopPageData, {});
  ASSERT_FALSE(page.TodayRelic.ItemRange.empty());
  const TodayGachaConfig& relics = Config().RelicGachaConfigs().Configs;
  const int jewels = Wallet(Fresh(), PossessionType::Jewel);
  // TryIndex tells how many tries the client believes were made, and a new board stands at 0.
  EXPECT_FALSE(Call(Api::kTryTodayGacha, {.IsNineStone = false, .TryIndex = 1}).IsAccepted());  // stale count
  const auto tried = Call(Api::kTryTodayGacha, {.IsNineStone = false, .TryIndex = 0});
  ASSERT_TRUE(tried.IsAccepted());
  EXPECT_EQ(tried.TryIndex, 1);
  // Prices are looked up by the number of the try, counted from 1, while the request carries the
  // count before it: the first try sends 0 and costs the price for 1.
  EXPECT_EQ(Possession(tried, PossessionType::Jewel), jewels - relics.FindTodayGachaTryPrice(1));
  // One item of the board for each reel, so that no reel stops empty.
  ASSERT_EQ(static_cast<int>(tried.Result.Reward.size()), TodayGachaConfig::TodayGachaReelCount);
  for (const QORRewardInfo& reward : tried.Result.Reward) {
    EXPECT_EQ(reward.TypeId, RewardItemType::Relic);
    EXPECT_EQ(reward.Count, 1);
    EXPECT_NE(std::ranges::find(page.TodayRelic.ItemRange, reward.Identity), page.TodayRelic.ItemRange.end());
  }
  // Refreshes have a count of their own. One try has been made by now, yet the refresh still
  // starts from 0.
  const auto refreshed = Call(Api::kTryTodayGachaRefresh, {.IsNineStone = false, .TryIndex = 0});
  ASSERT_TRUE(refreshed.IsAccepted());
  for (const int item : refreshed.Range) EXPECT_EQ(std::ranges::count(page.TodayRelic.ItemRange, item), 0);

  NextGameDay();
  const auto renewed = Call(Api::kUpdateShopPageData, {});
  EXPECT_EQ(renewed.TodayRelic.DailyTryCount, 0);
  EXPECT_EQ(renewed.TodayRelic.DailyRefreshCount, 0);
}

TEST_F(RewardTest, AChestOpensAtItsGoalAndBringsTheNextOne) {
  const NetChestInfo chest = SignUp().ChestInfo;
  ASSERT_GT(chest.UniqNumber, 0);
  const ChestConfig& config = *Config().ChestConfigs().FindConfig(chest.UniqNumber);
  // The goal depends on the chest's TryIndex as well as on its config row, so it is worked out
  // from the chest that this account holds.
  const int goal = *Config().ChestConfigs().GetGoalPointToChestOpen(config, chest.TryIndex);
  // One point short of the goal, to pin the limit from below before the exact goal is tried.
  Edit([&](Player& player) { player.Chest.AchievePoint = goal - 1; });
  EXPECT_FALSE(Call(Api::kOpenChest, {.UniqNumber = chest.UniqNumber}).IsAccepted());
  Edit([&](Player& player) { player.Chest.AchievePoint = goal; });
  const auto opened = Call(Api::kOpenChest, {.UniqNumber = chest.UniqNumber});
  ASSERT_TRUE(opened.IsAccepted());
  // Without a gold amount the first reward could not be expected to be the gold entry.
  ASSERT_GT(config.GoldCount, 0);
  EXPECT_EQ(opened.Result.Reward.front(),
            (QORRewardInfo{RewardItemType::Gold, 0, config.GoldCount + chest.TryIndex * config.AddGoldCount}));
  // The comparison adds 1 when the chest holds jewels and 0 otherwise. Gold, jewels and two random
  // rewards make four entries.
  EXPECT_EQ(static_cast<int>(opened.Result.Reward.size()), 1 + (config.JewelCount > 0) + config.RandomRewardCount);
  EXPECT_EQ(opened.Result.AcquireChest.TryIndex, 2);
  EXPECT_EQ(opened.Result.AcquireChest.AchievePoint, 0);
  // The chest in the reply must also be the one stored, or the next login would show another.
  EXPECT_EQ(Json(Fresh().ChestInfo), Json(opened.Result.AcquireChest));
}

TEST_F(RewardTest, AchievementsAndQuestsPayOnceAtTheirGoal) {
  SignUp();
  const AchievementsConfig& kills = *Config().GetAchievementsConfig(1);
  const AchievementInfo first = kills.FindAchievementsInfo(0);
  const QuestConfig& quest = *Config().GetQuestConfig(1, 1);
  // The best run's kills count towards the one and the quest advances with them.
  const auto booked = BookRun(Call(Api::kEnterNormalDungeon, {}).Signin, std::max(first.GoalPoint, quest.GoalPoint));
  ASSERT_TRUE(booked.IsAccepted());

  // The server has already seen enough kills, yet the claim goes by the progress reported, so one
  // point less is refused.
  ASSERT_TRUE(
      Call(Api::kAchievementsUpdate, {.Achievements = {{.Id = 1, .AchievePoint = first.GoalPoint - 1}}}).IsAccepted());
  EXPECT_FALSE(Call(Api::kCompletedAchievements, {.UniqNumber = 1, .CurrentLevel = 0}).IsAccepted());
  ASSERT_TRUE(
      Call(Api::kAchievementsUpdate, {.Achievements = {{.Id = 1, .AchievePoint = first.GoalPoint}}}).IsAccepted());
  const int jewels = Wallet(Fresh(), PossessionType::Jewel);
  const auto claimed = Call(Api::kCompletedAchievements, {.UniqNumber = 1, .CurrentLevel = 0});
  ASSERT_TRUE(claimed.IsAccepted());
  EXPECT_EQ(Possession(claimed, PossessionType::Jewel), jewels + first.RewardCount);
  // The same level cannot be claimed twice: the request still names level 0, which has been paid.
  EXPECT_FALSE(Call(Api::kCompletedAchievements, {.UniqNumber = 1, .CurrentLevel = 0}).IsAccepted());

  EXPECT_TRUE(
      std::ranges::any_of(booked.Quest, [&](const NetQuestData& q) { return q.AchievePoint == quest.GoalPoint; }));
  EXPECT_TRUE(Call(Api::kTryQuestComplete, {.GroupNum = 1, .Sequence = 1}).IsAccepted());
  EXPECT_FALSE(Call(Api::kTryQuestComplete, {.GroupNum = 1, .Sequence = 1}).IsAccepted());
  EXPECT_FALSE(Call(Api::kTryQuestGroupComplete, {.GroupNum = 1}).IsAccepted());  // the others are open
}

// A client that makes up progress to claim rewards keeps only what the server has seen: of what the player holds, and
// of the play it booked.
TEST_F(RewardTest, AchievementProgressGoesNoFurtherThanTheServerKnows) {
  SignUp();
  constexpr int kKills = 40, kGold = 300;
  ASSERT_TRUE(BookRun(Call(Api::kEnterNormalDungeon, {}).Signin, kKills, kGold).IsAccepted());
  // A shorter second run without gold tells a best from a sum: the kills must stay at 40 and not
  // become 60, while the fights entered rise to 2.
  ASSERT_TRUE(BookRun(Call(Api::kEnterNormalDungeon, {}).Signin, kKills / 2).IsAccepted());
  ASSERT_TRUE(Call(Api::kTryNineStoneGacha, {.IsDefaultGacha = true}).IsAccepted());
  const int gacha = Config().NineStoneGachaConfigs().DefaultPickupCount;
  const struct {
    int id;
    int known;
  } cases[] = {
      {1, kKills},  // the best run's kills
      {5, kGold},   // gold picked up in fights
      {9, 1},       // heroes held
      {10, 2},      // fights entered
      {17, 0},      // parts held
      {25, gacha},  // gacha picks
      {29, State().Templar.Level},
  };
  constexpr int kMadeUp = 1'000'000;
  std::vector<NetAchievementUpdate> updates;
  // Every entry claims a million, so whatever is stored afterwards is the server's own limit and
  // not the client's number.
  for (const auto& test : cases) updates.push_back({.Id = test.id, .AchievePoint = kMadeUp});
  ASSERT_TRUE(Call(Api::kAchievementsUpdate, {.Achievements = updates}).IsAccepted());
  const PlayerState after = State();
  for (const auto& test : cases) EXPECT_EQ(after.Achievements.at(test.id).AchievePoint, test.known) << test.id;
  // One hero and two fights fall short of the first goals, so the made-up million must not unlock
  // either reward.
  EXPECT_FALSE(Call(Api::kCompletedAchievements, {.UniqNumber = 9, .CurrentLevel = 0}).IsAccepted());
  EXPECT_FALSE(Call(Api::kCompletedAchievements, {.UniqNumber = 10, .CurrentLevel = 0}).IsAccepted());
}

// The game counts a holding as the most it has seen held at once, so spending before the progress is sent loses
// nothing of it; a made-up count still gets no further than that most.
TEST_F(RewardTest, HeldCountsAreTheMostEverHeld) {
  SignUp();
  const HeroPartsItemConfig& part = *Config().GetHeroPartsByItemMakeIndex(HeroIDs::Aegis, HeroPartsIDs::Weapon, 0);
  constexpr int kSpare = 7;
  int held = 0;
  Edit([&](Player& player) {
    player.Give({RewardItemType::HeroMedal, 0, part.Recipe->MedalCost});
    for (const ConsumableItemInfo& material : part.Recipe->GetConsumableItem()) {
      // The spare amount stays behind after crafting, so what is left differs from what was held
      // at most. Two materials at a cost of 3 would give 20 held and 14 left.
      player.Give({RewardItemType::PartsConsumItem, material.ItemNum, material.Cost + kSpare});
      held += material.Cost + kSpare;
    }
  });
  // Spends the materials before any progress is sent, which is the order the test is about.
  ASSERT_TRUE(Call(Api::kHeroPartItemCreate, {.HeroNumber = 1, .ItemNumber = part.ItemUniqNum, .BuffItemNumber = -1})
                  .IsSuccess());
  constexpr int kMaterials = 23, kParts = 17, kMadeUp = 1'000'000;
  ASSERT_TRUE(Call(Api::kAchievementsUpdate, {.Achievements = {{.Id = kMaterials, .AchievePoint = kMadeUp},
                                                               {.Id = kParts, .AchievePoint = kMadeUp}}})
                  .IsAccepted());
  const PlayerState after = State();
  // Must equal the amount before crafting, summed over all materials, and not the spare ones that
  // remain.
  EXPECT_EQ(after.Achievements.at(kMaterials).AchievePoint, held);
  EXPECT_EQ(after.Achievements.at(kParts).AchievePoint, 1);
}

// A run's kills advance the quests of the hero that fought; a report that names a hero the player lacks counts for
// the selected one.
TEST_F(RewardTest, KillsCountForTheQuestsOfAHeroThePlayerHas) {
  SignUp();
  // Finds the quest of group 1 that belongs to a hero. If several match, the last one wins, and 0
  // stands for none, which the assertion below rejects.
  const auto questOf = [](int hero) {
    int sequence = 0;
    Config().GetQuestGroup(1)->ForEachConfigs([&](const QuestConfig& quest) {
      if (static_cast<int>(quest.HeroId) == hero) sequence = quest.Sequence;
    });
    return sequence;
  };
  const int selected = questOf(1), other = questOf(2);
  ASSERT_TRUE(selected > 0 && other > 0);
  const PlayerState before = State();
  // A hero counts as lacking both when it has no entry and when its entry is at level 0, so the
  // precondition allows for either.
  ASSERT_TRUE(before.Heroes.at(1).Level > 0 && (!before.Heroes.contains(2) || before.Heroes.at(2).Level == 0));
  constexpr int kKills = 20;
  // The report names hero 2, which the player lacks, so the 20 kills must go to the quest of hero
  // 1.
  ASSERT_TRUE(BookRun(Call(Api::kEnterNormalDungeon, {}).Signin, kKills, 0, 2).IsAccepted());
  const PlayerState after = State();
  const auto& quests = after.QuestGroups.at(1).Quests;
  EXPECT_EQ(quests.at(selected).AchievePoint, kKills);
  EXPECT_EQ(quests.at(other).AchievePoint, 0);
}

// Progress stored before the server kept its tally is where the tally starts, so an honest player keeps it.
TEST_F(RewardTest, ProgressStoredEarlierStillCounts) {
  SignUp();
  constexpr int kEarlier = 5000, kGold = 200;
  Edit([](Player& player) {
    // An empty tally beside existing progress recreates an account from before the tally was kept.
    player.Tally = {};
    player.Achievements.at(5).AchievePoint = kEarlier;
  });
  ASSERT_TRUE(BookRun(Call(Api::kEnterNormalDungeon, {}).Signin, 10, kGold).IsAccepted());
  // The sum is 5200. A tally starting from zero would know of only the 200 gold just booked, and
  // the report would be cut down.
  ASSERT_TRUE(
      Call(Api::kAchievementsUpdate, {.Achievements = {{.Id = 5, .AchievePoint = kEarlier + kGold}}}).IsAccepted());
  EXPECT_EQ(State().Achievements.at(5).AchievePoint, kEarlier + kGold);
}

// A group that can be taken on again pays its reward once a day and then starts over with every quest open.
TEST_F(RewardTest, ARepeatingQuestGroupStartsOverTheNextDay) {
  SignUp();
  const QuestGroupConfig& config = *Config().GetQuestGroup(1);
  ASSERT_TRUE(config.MultiChallenge);
  Edit([](Player& player) {
    // Far beyond any likely goal, so that each quest of the group can be completed without a
    // fight.
    for (auto& [sequence, quest] : player.QuestGroups.at(1).Quests) quest.AchievePoint = 1'000'000;
  });
  const NetUserSyncDbSet before = Fresh();
  for (const NetQuestData& quest : *before.QuestInfo) {
    // The group pays only once its quests are completed, so each one is claimed first, in the
    // order the server lists them.
    ASSERT_TRUE(Call(Api::kTryQuestComplete, {.GroupNum = 1, .Sequence = quest.Sequence}).IsAccepted())
        << quest.Sequence;
  }
  const auto taken = Call(Api::kTryQuestGroupComplete, {.GroupNum = 1});
  ASSERT_TRUE(taken.IsAccepted());
  EXPECT_TRUE(taken.Group.Completed);
  // Every quest is still completed at this point, so it is the claim made earlier that day that
  // blocks this one.
  EXPECT_FALSE(Call(Api::kTryQuestGroupComplete, {.GroupNum = 1}).IsAccepted());

  NextGameDay();
  const NetUserSyncDbSet next = Fresh();
  EXPECT_FALSE(next.QuestGroupInfo->front().Completed);
  for (const NetQuestData& quest : *next.QuestInfo) {
    EXPECT_FALSE(quest.Completed) << quest.Sequence;
    EXPECT_EQ(quest.AchievePoint, 0) << quest.Sequence;
  }
  // The quest is open again but stands at zero points, so the reset has taken away the progress as
  // well as the mark.
  EXPECT_FALSE(Call(Api::kTryQuestComplete, {.GroupNum = 1, .Sequence = 1}).IsAccepted());
}

TEST_F(RewardTest, EventLoginAndAdvertRewardsAreThereFromTheStart) {
  const NetUserSyncDbSet state = SignUp();
  ASSERT_TRUE(state.EventLoginInfo.has_value());
  ASSERT_FALSE(state.EventLoginInfo->empty());
  const int group = state.EventLoginInfo->front().Group;
  const auto claimed = Call(Api::kTryEventLoginReward, {.GroupNum = group, .TrySequenceNum = 1});
  ASSERT_TRUE(claimed.IsAccepted());
  // The reply already names the next reward to claim, not the one just paid.
  EXPECT_EQ(claimed.LoginEvent.Sequence, 2);
  EXPECT_FALSE(Call(Api::kTryEventLoginReward, {.GroupNum = group, .TrySequenceNum = 2}).IsAccepted());  // same day
  NextGameDay();
  EXPECT_TRUE(Call(Api::kTryEventLoginReward, {.GroupNum = group, .TrySequenceNum = 2}).IsAccepted());

  const VideoAdvertisementConfig& advert = *Config().GetAdvertisement(1);
  // Count is the number of rewards taken so far: the first request sends 0 and the reply returns
  // 1, which the next request has to send.
  const auto watched = Call(Api::kRewardAdvertisement, {.UniqNumber = 1, .Count = 0});
  ASSERT_TRUE(watched.IsAccepted());
  EXPECT_EQ(watched.Ads.Count, 1);
  EXPECT_FALSE(Call(Api::kRewardAdvertisement, {.UniqNumber = 1, .Count = 1}).IsAccepted());  // within its interval
  // Moves on by exactly the configured interval, so this also shows that the wait is over at that
  // moment and not only after it.
  Game().AdvanceClock(advert.IntervalTime);
  Login(me);
  EXPECT_TRUE(Call(Api::kRewardAdvertisement, {.UniqNumber = 1, .Count = 1}).IsAccepted());
}

}  // namespace
}  // namespace morvane::server

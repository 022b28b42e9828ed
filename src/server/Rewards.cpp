// Gacha, the today boards, chests, achievements, the daily reward, adverts, event logins and quests.
#include <algorithm>

#include "config/GameConfigs.h"
#include "config/Records.h"
#include "server/AchievementProgress.h"
#include "server/Routes.h"

namespace morvane::server {
namespace {

// Refuses an empty list, so a reward configured without items ends the request instead of reading
// past the end. The drawn value is used directly as an index, which relies on Range leaving out
// its upper bound: five numbers give an index from 0 to 4. A number listed twice has twice the
// chance.
int Pick(std::span<const int> numbers, Random& dice) {
  Require(!numbers.empty());
  return numbers[static_cast<size_t>(dice.Range(0, static_cast<int>(numbers.size())))];
}

void GiveAll(Player& player, std::span<const QORRewardInfo> rewards) {
  for (const QORRewardInfo& reward : rewards) player.Give(reward);
}

// Payment comes before the draw, yet a refusal further down costs the player nothing, because the
// route stores the player only after the handler has returned. The same holds for the other
// handlers here.
void NineStoneGacha(Player& player, const QueryTryNineStoneGacha& query, ResultTryNineStoneGacha& result) {
  const NineStoneGachaConfig& gacha = player.Config.NineStoneGachaConfigs();
  player.Pay(PossessionType::Jewel, query.IsDefaultGacha ? gacha.DefaultJewelPrice : gacha.MultipleJewelPrice);
  const int picks = query.IsDefaultGacha ? gacha.DefaultPickupCount : gacha.MultiplePickupCount;
  const int stones = player.Config.NineStoneItemCount();
  Require(picks > 0 && stones > 0);
  // Every stone of the configuration is equally likely.
  for (int pick = 0; pick < picks; ++pick) {
    const NineStoneItemConfig& stone = Need(player.Config.GetAtNineStoneItemConfig(player.Dice.Range(0, stones)));
    result.Result.Reward.push_back({RewardItemType::NineStoneItem, stone.ItemNumber, 1});
  }
  GiveAll(player, result.Result.Reward);
  // Progress counts the stones picked, not the requests, so one multiple draw adds its whole
  // pickup count.
  TallyProgress(player, AchievementCondition::ShopGachaCount, picks);
  result.items = player.ChangedItems();
}

// A draw is paid with a coin, jewels or gold. Each branch checks its limit, takes the payment,
// moves its counters and sets the number of picks and the item range; the drawing below is shared.
void RelicGacha(Player& player, const QueryTryRelicGacha& query, ResultTryRelicGacha& result) {
  const RelicGachaConfigGroup& gacha = player.Config.RelicGachaConfigs();
  int picks = 0;
  std::span<const int> range;
  if (query.IsJewelGacha) {
    if (query.UsingFreeCoin) {
      // A coin draw neither checks nor raises DailyTryPayCount, so it leaves the daily limit and
      // the price of the next jewel draw as they were.
      player.Take(RewardItemType::RelicJewelGachaCoin, 0, 1);
    } else {
      NetRelicJewelGachaInfo& jewel = player.JewelGacha;
      Require(jewel.DailyTryPayCount < gacha.DailyJewelGachaCount());
      // Prices are looked up by the number of the coming draw, counted from 1: after two paid
      // draws today the third price applies. The counter must therefore be raised only after the
      // payment.
      player.Pay(PossessionType::Jewel, Need(gacha.GetJewelGachaConfig(jewel.DailyTryPayCount + 1)).Price);
      ++jewel.DailyTryPayCount;
    }
    picks = gacha.JewelGachaItemCount();
    range = gacha.JewelGachaItemRange();
    result.JewelGachaInfo = player.JewelGacha;
  } else {
    NetRelicGoldGachaInfo& gold = player.GoldGacha;
    // A stored level of 0 becomes 1, and a level above the configured maximum comes down to it.
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when its
    // bounds are reversed.
    gold.Level = std::clamp(gold.Level, 1, std::max(1, gacha.GoldGachaMaxLevel()));
    const GoldGachaConfig& row = Need(gacha.GetGoldGachaConfig(gold.Level));
    // A configured limit of zero or less means that gold draws are not limited by day.
    Require(gacha.DailyGoldGachaCount() <= 0 || player.GoldDrawsToday < gacha.DailyGoldGachaCount());
    // The row is that of the level before any move up, so the draw that completes a level is still
    // paid at that level's price.
    player.Pay(PossessionType::Gold, row.Price);
    ++player.GoldDrawsToday;
    // Enough draws at a level move the gacha to the next, dearer one.
    if (++gold.TryCount >= row.TryCount && gold.Level < gacha.GoldGachaMaxLevel()) {
      // With a TryCount of 10 in the row, the tenth draw raises the level and the count starts
      // again at 0. At the highest level this branch is not taken, and the count goes on rising.
      ++gold.Level;
      gold.TryCount = 0;
    }
    picks = gacha.GoldGachaItemCount();
    range = gacha.GoldGachaItemRange();
    result.GoldGachaInfo = gold;
  }
  // Throws away the whole request when the configuration would take the price and give nothing.
  Require(picks > 0);
  for (int pick = 0; pick < picks; ++pick)
    result.Result.Reward.push_back({RewardItemType::Relic, Pick(range, player.Dice), 1});
  GiveAll(player, result.Result.Reward);
  TallyProgress(player, AchievementCondition::ShopGachaCount, picks);
  result.Items = player.ChangedItems();
}

// Ties a player's board to the rules and the reward type that belong to it, so that refresh and
// try share one code path for relics and stones. State refers into the player, so changes made
// through it are stored with the player; a Board must not outlive the player it came from.
struct Board {
  TodayBoard& State;
  const TodayGachaConfig& Config;
  RewardItemType Reward;
};

Board BoardOf(Player& player, bool nineStone) {
  if (nineStone) return {player.TodayStones, player.Config.NineStoneGachaConfigs(), RewardItemType::NineStoneItem};
  return {player.TodayRelics, player.Config.RelicGachaConfigs().Configs, RewardItemType::Relic};
}

// The client sends the count it believes in, and it must equal the stored one. With two refreshes
// made, TryIndex must be 2, the price is that of refresh 3, and the reply carries 3. A repeat of
// the same request then no longer matches and is not charged again.
void TodayRefresh(Player& player, const QueryTryTodayGachaRefresh& query, ResultTryTodayGachaRefresh& result) {
  Board board = BoardOf(player, query.IsNineStone);
  Require(query.TryIndex == board.State.DailyRefreshCount &&
          board.State.DailyRefreshCount < board.Config.TodayRefreshMaxCount());
  const int price = board.Config.FindTodayGachaRefreshPrice(board.State.DailyRefreshCount + 1);
  // A negative price refuses the request, while a price of zero passes.
  Require(price >= 0);
  player.Pay(PossessionType::Jewel, price);
  board.State.ItemRange = board.Config.RandomPickupTodayGachaRange(board.State.ItemRange, player.Dice);
  ++board.State.DailyRefreshCount;
  result.TryIndex = board.State.DailyRefreshCount;
  result.Range = board.State.ItemRange;
}

// Follows the same count check as TodayRefresh, but with the separate count of tries. The board
// itself is left unchanged, so the next try draws from the same items, and one item can come up on
// several reels.
void TodayTry(Player& player, const QueryTryTodayGacha& query, ResultTryTodayGacha& result) {
  Board board = BoardOf(player, query.IsNineStone);
  Require(query.TryIndex == board.State.DailyTryCount &&
          board.State.DailyTryCount < board.Config.TodayGachaMaxCount() && !board.State.ItemRange.empty());
  const int price = board.Config.FindTodayGachaTryPrice(board.State.DailyTryCount + 1);
  Require(price >= 0);
  player.Pay(PossessionType::Jewel, price);
  // Each reel stops on one item of today's board, each item as likely as the others, and each reel's item is won.
  for (int reel = 0; reel < TodayGachaConfig::TodayGachaReelCount; ++reel)
    result.Result.Reward.push_back({board.Reward, Pick(board.State.ItemRange, player.Dice), 1});
  GiveAll(player, result.Result.Reward);
  TallyProgress(player, AchievementCondition::ShopGachaCount, TodayGachaConfig::TodayGachaReelCount);
  ++board.State.DailyTryCount;
  result.TryIndex = board.State.DailyTryCount;
  result.items = player.ChangedItems();
}

// What one pick of a chest's random list gives.
QORRewardInfo ChestPick(Player& player, ChestRandomReward kind, int count) {
  const ConfigLookups& config = player.Config;
  // Gives the item number of a configured row, and refuses when the configuration has fewer rows
  // than the chest entry asks for.
  const auto nth = [&](const auto& rows, int index) {
    Require(index < static_cast<int>(rows.size()));
    return rows[static_cast<size_t>(index)].ItemNumber;
  };
  // The first enumerator of a family stands for row 0, and the others are found by their distance
  // from it. The numbered enumerators must stay consecutive, or FightUsingItem2 would no longer
  // reach row 1.
  const int first = static_cast<int>(ChestRandomReward::FightUsingItem1);
  const int firstPartsBuff = static_cast<int>(ChestRandomReward::PartsBuildBuffItem1);
  switch (kind) {
    case ChestRandomReward::SoulStone: {
      // The list is built from the configuration on each pick, so every configured hero is equally
      // likely, whether or not the player has it.
      std::vector<int> heroes;
      config.ForEachHeroChar([&](const HeroCharacterConfig& hero) { heroes.push_back(hero.UniqNumber); });
      return {RewardItemType::SoulStone, Pick(heroes, player.Dice), count};
    }
    case ChestRandomReward::Relic:
      return {RewardItemType::Relic, config.ChestConfigs().RandomPickRange.PickRandomRelic(player.Dice), count};
    case ChestRandomReward::NineStone:
      return {RewardItemType::NineStoneItem, config.ChestConfigs().RandomPickRange.PickRandomNineStone(player.Dice),
              count};
    case ChestRandomReward::FightUsingItem1:
    case ChestRandomReward::FightUsingItem2:
    case ChestRandomReward::FightUsingItem3:
      return {RewardItemType::FightUsingItem, nth(config.Configs().UsingItemConfigs, static_cast<int>(kind) - first),
              count};
    case ChestRandomReward::FightBuffItem1:
      return {RewardItemType::FightBuffItem, nth(config.Configs().BuffItemConfigs, 0), count};
    case ChestRandomReward::PartsBuildBuffItem1:
    case ChestRandomReward::PartsBuildBuffItem2:
      return {RewardItemType::PartsBuildBuffItem,
              nth(config.Configs().HeroPartsBuilderItems, static_cast<int>(kind) - firstPartsBuff), count};
    // A kind without a case refuses the whole opening, including rewards already collected for it,
    // because nothing has been given or stored yet.
    default: throw Refusal{NetTransfeErrorCode::INVAILD};
  }
}

void OpenChest(Player& player, const QueryOpenChest& query, ResultOpenChest& result) {
  NetChestInfo& chest = player.Chest;
  // The request must name the chest that the player holds now. The bound on TryIndex is inclusive:
  // with a daily maximum of 3, an index of 3 still opens and 4 is refused.
  Require(chest.UniqNumber > 0 && query.UniqNumber == chest.UniqNumber &&
          chest.TryIndex <= ChestConfig::DailyMaxOpenCount);
  const ChestConfigsGroup& chests = player.Config.ChestConfigs();
  const ChestConfig& config = Need(chests.FindConfig(chest.UniqNumber));
  const int goal = Need(chests.GetGoalPointToChestOpen(config, chest.TryIndex));
  Require(goal > 0 && chest.AchievePoint >= goal);

  std::vector<QORRewardInfo>& rewards = result.Result.Reward;
  // Gold depends on the index of this opening, so it is worked out before TryIndex is raised
  // below. Amounts of zero are left out of the reward list.
  if (const int gold = config.GoldOnOpening(chest.TryIndex); gold > 0)
    rewards.push_back({RewardItemType::Gold, 0, gold});
  if (config.JewelCount > 0) rewards.push_back({RewardItemType::Jewel, 0, config.JewelCount});
  for (const ChestConfig::RewardInfo& entry : config.DrawRandomRewards(player.Dice)) {
    rewards.push_back(ChestPick(player, entry.Reward, entry.Count));
  }
  GiveAll(player, rewards);
  ++chest.TryIndex;
  // `chest` refers to player.Chest, so the reply below carries the state after this call and not
  // the chest just opened.
  player.DrawChest();
  result.Result.AcquireChest = chest;
  result.items = player.ChangedItems();
}

// Draws a chest only for a player who has none; otherwise it returns the current one unchanged.
// The numbers must agree in both cases, so a player whose stored number is 0 has to send 0.
void UpdateChest(Player& player, const QueryUpdateChest& query, ResultUpdateChest& result) {
  Require(query.UniqNumber == player.Chest.UniqNumber);
  if (player.Chest.UniqNumber <= 0) player.DrawChest();
  result.Chest = player.Chest;
}

// Returns a reference into the player's own achievements, so what callers change is stored. Both
// the configuration and the player must know the id, or the request is refused.
NetUserAchievementsData& Achievement(Player& player, int id) {
  Require(player.Config.GetAchievementsConfig(id) != nullptr);
  return Need(Find(player.Achievements, id));
}

// The client counts progress as it plays and sends it here; the server keeps it only as far as what it booked itself
// reaches. Stored progress is never lowered by the clip, so a report that arrives before its fight is booked loses
// nothing that a later report brings again.
void UpdateAchievements(Player& player, const QueryAchievementsUpdate& query, ResultAchievementsUpdate& /*result*/) {
  for (const NetAchievementUpdate& update : query.Achievements) {
    Require(update.AchievePoint >= 0);
    NetUserAchievementsData& achievement = Achievement(player, update.Id);
    const int64_t known = KnownProgress(player, Need(player.Config.GetAchievementsConfig(update.Id)));
    // With 5 stored and 8 known, a report of 12 is kept as 8; with only 3 known, the same report
    // is kept as 5. The result is never above the reported int, so the cast back from 64 bits
    // cannot overflow.
    achievement.AchievePoint =
        static_cast<int>(std::min<int64_t>(update.AchievePoint, std::max<int64_t>(achievement.AchievePoint, known)));
    achievement.LevelCompletionNotified = update.LevelCompletionNotified;
  }
}

// Pays one level and moves to the next, so the same claim sent again fails the level check. The
// points are not reset: with goals of 10 and 30, a player at 35 can claim both levels, one after
// the other.
void ClaimAchievement(Player& player, int id, int level) {
  NetUserAchievementsData& achievement = Achievement(player, id);
  const AchievementInfo info = Need(player.Config.GetAchievementsConfig(id)).FindAchievementsInfo(achievement.Level);
  Require(level == achievement.Level && info.IsValid() && achievement.AchievePoint >= info.GoalPoint);
  player.Give({info.Rewardtype, info.RewardValueID, info.RewardCount});
  ++achievement.Level;
}

void CompleteAchievement(Player& player, const QueryAchievementsCompleted& query, ResultAchievementsCompleted& result) {
  ClaimAchievement(player, query.UniqNumber, query.CurrentLevel);
  result.items = player.ChangedItems();
}

void CompleteAllAchievements(Player& player, const QueryAchievementsAllCompleted& query,
                             ResultAchievementsCompleted& result) {
  // Equal sizes are needed because the loop reads both lists with one index. An id may appear more
  // than once if its levels rise in order, as each claim raises the level that the next one is
  // checked against. One refused claim ends the request, and none of the batch is stored.
  Require(!query.UniqNumber.empty() && query.UniqNumber.size() == query.CurrentLevel.size());
  for (size_t i = 0; i < query.UniqNumber.size(); ++i)
    ClaimAchievement(player, query.UniqNumber[i], query.CurrentLevel[i]);
  result.items = player.ChangedItems();
}

void DailyReward(Player& player, const QueryDailyReceiveReward& query, ResultDailyReceiveReward& result) {
  const DailyRewardsLogic& table = player.Config.DailyRewardLogic();
  // After the last number the sequence starts again: in a table of 7, a confirmed 7 leads to 1,
  // and a confirmed 4 to 5.
  const int next = player.Daily.ConfirmSequence + 1 > table.NumSequenceCount() ? 1 : player.Daily.ConfirmSequence + 1;
  // The next number follows from the last one confirmed and not from the days passed, so a gap
  // between claims skips no reward here.
  Require(query.Sequence == next && IsLaterGameDay(player.Now, player.Daily.LastConfirmTime));
  const DailyRewardsConfig& day = Need(table.FindConfig(next));
  player.Give({day.ItemType, day.ItemIdentity, day.ItemCount});
  player.Daily = {.ConfirmSequence = next, .LastConfirmTime = player.Now};
  result.Info = player.Daily;
  result.Items = player.ChangedItems();
}

void AdvertReward(Player& player, const QueryRewardAdvertisement& query, ResultRewardAdvertisement& result) {
  NetUserAdsInfo& advert = Need(Find(player.Adverts, query.UniqNumber));
  const VideoAdvertisementConfig& config = Need(player.Config.GetAdvertisement(query.UniqNumber));
  // The count must match the stored one, so a repeated request is refused once the first has
  // raised it. IsReady is asked with the time of the last reward, which is why UpdateTime is set
  // below.
  Require(query.Count == advert.Count && config.IsReady(player.Now, advert.UpdateTime) &&
          advert.Count < config.LimitedTryCount);
  player.Give({config.RewardType, config.RewardDefID, config.RewardCount});
  ++advert.Count;
  advert.UpdateTime = player.Now;
  result.Ads = advert;
  result.Items = player.ChangedItems();
  if (player.PointsChanged()) result.Points = player.Points;
}

// `event.Sequence` is the day to be claimed next, not the last one claimed. A claim needs an event
// available now and a later game day than that of the previous claim.
void EventLoginReward(Player& player, const QueryTryEventLoginReward& query, ResultTryEventLoginReward& result) {
  NetEventLoginInfo& event = Need(Find(player.EventLogins, query.GroupNum));
  const EventLoginRewardGroupConfig& group = Need(player.Config.GetLoginEventGroupConfig(query.GroupNum));
  Require(group.IsAvailable(player.Now) && !event.Completed && query.TrySequenceNum == event.Sequence &&
          IsLaterGameDay(player.Now, event.UpdateTime));
  const EventLoginRewardConfig& day = Need(player.Config.GetLoginEventConfig(query.GroupNum, event.Sequence));
  day.ForEachReward([&](const QORRewardInfo& reward) { player.Give(reward); });
  event.UpdateTime = player.Now;
  // The end of the event is found by the lack of a following row: with days 1 to 7, claiming 7
  // completes it and Sequence stays at 7. The numbers must run without gaps, or the event would
  // end at the first one missing.
  if (player.Config.GetLoginEventConfig(query.GroupNum, event.Sequence + 1)) {
    ++event.Sequence;
  } else {
    event.Completed = true;
  }
  result.LoginEvent = event;
  result.Items = player.ChangedItems();
}

void QuestReward(Player& player, const QueryTryQuestComplete& query, ResultQuestComplete& result) {
  QuestGroupState& group = Need(Find(player.QuestGroups, query.GroupNum));
  NetQuestData& quest = Need(Find(group.Quests, query.Sequence));
  const QuestConfig& config = Need(player.Config.GetQuestConfig(query.GroupNum, query.Sequence));
  // A goal of zero or less can never be claimed, and Completed keeps a quest from paying twice.
  Require(!quest.Completed && config.GoalPoint > 0 && quest.AchievePoint >= config.GoalPoint);
  config.ForEachReward([&](const QORRewardInfo& reward) { player.Give(reward); });
  quest.Completed = true;
  result.Quest = quest;
  result.Items = player.ChangedItems();
}

void QuestGroupReward(Player& player, const QueryTryQuestGroupComplete& query, ResultQuestGroupComplete& result) {
  QuestGroupState& group = Need(Find(player.QuestGroups, query.GroupNum));
  const QuestGroupConfig& config = Need(player.Config.GetQuestGroup(query.GroupNum));
  // The check for an empty group is needed because all_of is true for an empty range, which would
  // pay out a group without quests. A quest counts only once its own reward has been claimed, as
  // QuestReward is what sets Completed here.
  Require(!group.IsCompleted() && !group.Quests.empty() &&
          std::ranges::all_of(group.Quests, [](const auto& entry) { return entry.second.Completed; }));
  config.CompletedReward.ForEachReward([&](const QORRewardInfo& reward) { player.Give(reward); });
  group.CompletedAt = player.Now;
  result.Group = {.Group = query.GroupNum, .Completed = true};
  result.Items = player.ChangedItems();
}

}  // namespace

// These handlers take a Player, so Routes loads the player before each one and stores it
// afterwards. Adding a path that is already in the table replaces its earlier entry.
void AddRewardRoutes(Routes& routes) {
  routes.Add(Api::kTryNineStoneGacha, &NineStoneGacha);
  routes.Add(Api::kTryRelicGacha, &RelicGacha);
  routes.Add(Api::kTryTodayGachaRefresh, &TodayRefresh);
  routes.Add(Api::kTryTodayGacha, &TodayTry);
  routes.Add(Api::kOpenChest, &OpenChest);
  routes.Add(Api::kUpdateChest, &UpdateChest);
  routes.Add(Api::kAchievementsUpdate, &UpdateAchievements);
  routes.Add(Api::kCompletedAchievements, &CompleteAchievement);
  routes.Add(Api::kAllCompletedAchievements, &CompleteAllAchievements);
  routes.Add(Api::kReceiveDailyReward, &DailyReward);
  routes.Add(Api::kRewardAdvertisement, &AdvertReward);
  routes.Add(Api::kTryEventLoginReward, &EventLoginReward);
  routes.Add(Api::kTryQuestComplete, &QuestReward);
  routes.Add(Api::kTryQuestGroupComplete, &QuestGroupReward);
}

}  // namespace morvane::server

// The normal, boss and gold dungeons: entering, booking a fight's result once, coins and tickets, the fight shop and
// the fight items used during a fight.
#include <algorithm>
#include <functional>

#include "config/Records.h"
#include "server/AchievementProgress.h"
#include "server/FightBounds.h"
#include "server/Routes.h"
#include "server/Secrets.h"

namespace morvane::server {
namespace {

// A fight reports what it gained. The server cannot replay it: it books a report only within what the configuration
// lets that fight bring (FightBounds), and these caps keep any single figure far from overflowing.
constexpr int kMaxCurrencyGain = 10'000'000;
constexpr int kMaxItemGain = 10'000;
constexpr int64_t kMaxKills = 1'000'000;
constexpr int kSigninBytes = 16;
constexpr int kGoldSlotCount = 3;
constexpr int kBossRanks = static_cast<int>(BossDungeonClearType::GradeRank3);
// The booked fights kept for those still open; more are folded together.
constexpr size_t kFightTimesKept = 16;

// Counts a currency that a fight brought for the achievements that collect it.
void TallyCollected(Player& player, RewardItemType kind, int amount) {
  switch (kind) {
    case RewardItemType::Gold: return TallyProgress(player, AchievementCondition::GoldsCollected, amount);
    case RewardItemType::HeroMedal: return TallyProgress(player, AchievementCondition::HeroMedalCollected, amount);
    case RewardItemType::TimePiece: return TallyProgress(player, AchievementCondition::TimePieceCollected, amount);
    default: return;
  }
}

void GiveCollected(Player& player, PossessionType kind, int amount) {
  const auto type = static_cast<RewardItemType>(kind);
  player.Give({type, 0, amount});
  TallyCollected(player, type, amount);
}

// What a fight pays that the game counts towards no achievement.
void GiveUncounted(Player& player, PossessionType kind, int amount) {
  player.Give({static_cast<RewardItemType>(kind), 0, amount});
}

// Books what a fight reports it picked up. The game counts the pick-ups of a normal or boss fight towards the
// achievements that collect them; a sweep's and a gold fight's it counts towards none.
void BookGains(Player& player, const NetPossessionsInfo& gains, bool counted = true) {
  for (const auto& [kind, amount] : gains.Possessions) {
    Require(kind >= static_cast<int>(PossessionType::Gold) && kind <= static_cast<int>(PossessionType::TimePiece));
    Require(amount >= 0 && amount <= kMaxCurrencyGain);
    if (counted) {
      GiveCollected(player, static_cast<PossessionType>(kind), amount);
    } else {
      GiveUncounted(player, static_cast<PossessionType>(kind), amount);
    }
  }
}

// The slot machine's spins that a fight entered at `enteredAt` can have made, and the missions that they can have
// completed. One player spins one machine at a time, so seconds that another fight has counted count no more.
void TallySpins(Player& player, DateTime enteredAt) {
  DateTime& counted = player.Tally.SpinsCountedTo;
  const int64_t spins = FightBounds::MostSpins(player.Now - std::max(enteredAt, counted));
  counted = std::max(counted, player.Now);
  TallyProgress(player, AchievementCondition::DragonSlotLine, spins);
  TallyProgress(player, AchievementCondition::SixSlotLine, spins);
  TallyProgress(player, AchievementCondition::SlotMissionCompleteCount, spins * FightBounds::kLinesPerSpin);
}

// A fight's drops, a boss level's reward among them, which the game counts towards no achievement.
std::vector<NetUserItemInfo> BookDrops(Player& player, const std::vector<QORRewardInfo>& drops) {
  std::vector<NetUserItemInfo> totals;
  for (const QORRewardInfo& drop : drops) {
    Require(drop.Count >= 0 && drop.Count <= kMaxItemGain);
    player.Give(drop);
    const NetUserItemInfo total = player.ItemInfo(drop.TypeId, drop.Identity);
    if (total.Pos < static_cast<int>(ItemPosition::NumValues)) totals.push_back(total);
  }
  return totals;
}

// What a report claims in all: the currencies it picked up, the items and currencies it dropped, and what the fight
// shop has booked for the same fight before.
FightGains ClaimOf(const NetPossessionsInfo& gains, const std::vector<QORRewardInfo>& drops,
                   const NetPossessionsInfo& booked) {
  FightGains claim;
  for (const NetPossessionsInfo* part : {&gains, &booked}) {
    for (const auto& [kind, amount] : part->Possessions) {
      // A kind that is no currency claims what no fight brings.
      if (kind < 0 || kind >= static_cast<int>(PossessionType::NumValues)) {
        claim.TemplarsPoint = -1;
      } else {
        claim.Currency(static_cast<PossessionType>(kind)) += amount;
      }
    }
  }
  for (const QORRewardInfo& drop : drops) claim.Add(drop);
  return claim;
}

void AddBooked(NetPossessionsInfo& booked, const NetPossessionsInfo& gains) {
  for (const auto& [kind, amount] : gains.Possessions) {
    int& sum = booked.Possessions[kind];
    sum = static_cast<int>(std::min<int64_t>(int64_t{sum} + amount, kMaxCurrencyGain));
  }
}

// Refuses a report that its fight could not have brought.
void RequireWithin(const std::optional<FightAllowance>& allowance, const FightGains& claim) {
  Require(allowance.has_value() && allowance->Allows(claim));
}

// Refuses a report that its fight could not have brought in `seconds`; the fewest seconds that it needs otherwise.
double RequireWithin(const std::function<std::optional<FightAllowance>(double)>& within, const FightGains& claim,
                     double seconds) {
  const std::optional<double> needed = FightBounds::LeastSeconds(within, claim, seconds);
  Require(needed.has_value());
  return *needed;
}

// The game counts a betting-up item towards the fight items used, and a wild card towards the royal stones; the
// other fight items it uses count towards neither.
void TallyUse(Player& player, const NetUserItemInfo& item, int used) {
  if (item.Position() == ItemPosition::FightUsing) {
    const UsingItemConfig* config = player.Config.GetFightUsingItem(item.IdentityNumber);
    if (config && config->ItemType == FightUsingItemType::SlotBettingUp) {
      TallyProgress(player, AchievementCondition::FightUseItemUseCount, used);
    }
  } else {
    const BuffItemConfig* config = player.Config.GetFightBuffItem(item.IdentityNumber);
    if (config && config->ItemType == FightBuffItemType::WildCardSlot) {
      TallyProgress(player, AchievementCondition::RoyalStoneUseCount, used);
    }
  }
}

// Uses report what remains of each fight item, so a report can be sent again: a count only ever goes down.
std::vector<NetUserItemInfo> ApplyRemaining(Player& player, const std::vector<NetUserItemInfo>& remaining) {
  std::vector<NetUserItemInfo> totals;
  for (const NetUserItemInfo& item : remaining) {
    Require(item.Count >= 0);
    RewardItemType type = RewardItemType::None;
    if (item.Position() == ItemPosition::FightUsing) type = RewardItemType::FightUsingItem;
    if (item.Position() == ItemPosition::FightBuff) type = RewardItemType::FightBuffItem;
    Require(type != RewardItemType::None);
    const int held = player.CountOf(type, item.IdentityNumber);
    if (item.Count < held) {
      player.Take(type, item.IdentityNumber, held - item.Count);
      TallyUse(player, item, held - item.Count);
    }
    totals.push_back(player.ItemInfo(type, item.IdentityNumber));
  }
  return totals;
}

bool IsFighting(const Player& player) {
  return player.Run.IsOpen() || player.BossFight != Int2() ||
         std::ranges::any_of(player.GoldSlots, &GoldSlot::Fighting);
}

// The fights that share their seconds with `fight`: those booked, and what the fight shop has booked for the other
// fights still open.
std::vector<FightTime> FightsBeside(const Player& player, const OpenFight* fight) {
  std::vector<FightTime> others = player.FightsBooked;
  for (const OpenFight* open :
       {player.Run.IsOpen() ? &player.Run.Fight : nullptr, player.BossFight != Int2() ? &player.BossEntry : nullptr}) {
    if (open && open != fight && open->ShopSeconds > 0) others.push_back({open->EnteredAt, open->ShopSeconds});
  }
  return others;
}

// The seconds of play that a fight entered at `enteredAt` can have had by now. One player plays one fight at a time:
// of the time since any moment, the fights entered after it and booked since have needed their seconds, and the
// fight has at most what they leave of the time since its entry or since any of them that was entered before it.
// Honest fights follow one another, so their seconds always fit; fights held open together share theirs.
double SharedSeconds(const Player& player, DateTime enteredAt, const OpenFight* fight) {
  const std::vector<FightTime> others = FightsBeside(player, fight);
  const auto leftSince = [&](DateTime from) {
    double left = player.Now - from;
    for (const FightTime& other : others) {
      if (other.EnteredAt >= from) left -= other.Seconds;
    }
    return left;
  };
  double seconds = leftSince(enteredAt);
  for (const FightTime& other : others) {
    if (other.EnteredAt < enteredAt) seconds = std::min(seconds, leftSince(other.EnteredAt));
  }
  return std::max(seconds, 0.0);
}

// Keeps the seconds of play that a fight has needed for the fights still open. The list stays short: the two entered
// first become one, entered at the earlier, which lets through no less than the two did.
void KeepFightTime(Player& player, FightTime fight) {
  std::vector<FightTime>& booked = player.FightsBooked;
  booked.push_back(fight);
  if (booked.size() <= kFightTimesKept) return;
  std::ranges::sort(booked, {}, &FightTime::EnteredAt);
  booked[1] = {.EnteredAt = booked[0].EnteredAt, .Seconds = booked[0].Seconds + booked[1].Seconds};
  booked.erase(booked.begin());
}

// Books the seconds that a fight's report needed, once the fight is closed. When no fight is open, every later one is
// entered after all those booked have ended, and they share no time with it.
void BookFightTime(Player& player, DateTime enteredAt, double seconds) {
  if (!IsFighting(player)) return player.FightsBooked.clear();
  KeepFightTime(player, {.EnteredAt = enteredAt, .Seconds = seconds});
}

// A fight left open when its kind is entered again keeps the seconds that the fight shop booked for it.
void LeaveOpenFight(Player& player, const OpenFight& fight) {
  if (fight.ShopSeconds > 0) KeepFightTime(player, {.EnteredAt = fight.EnteredAt, .Seconds = fight.ShopSeconds});
}

void EnterNormal(Player& player, const QueryrNormalDungeonEnter& /*query*/, ResultNormalDungeonEnter& result) {
  if (player.Run.IsOpen()) LeaveOpenFight(player, player.Run.Fight);
  player.Run = {.Signin = RandomHex(kSigninBytes), .Fight = {.EnteredAt = player.Now, .ShopBooked = {}}};
  result.Signin = player.Run.Signin;
}

// Opens the relic slot the fight asked for when its kills reach the slot's count; -1 otherwise.
int OpenRelicSlot(Player& player, int index, int64_t kills) {
  if (index < 0 || index >= static_cast<int>(player.RelicDeck.size())) return -1;
  if (player.RelicDeck[static_cast<size_t>(index)] >= 0) return -1;
  if (index > 0 && player.RelicDeck[static_cast<size_t>(index) - 1] < 0) return -1;
  const auto cost = player.Config.GetAtRelicSlotCost(index);
  if (!cost || kills < cost->UnLockKillCount) return -1;
  player.RelicDeck[static_cast<size_t>(index)] = 0;
  return index;
}

std::vector<NetQuestData> AdvanceQuests(Player& player, int heroNumber, int64_t kills) {
  std::vector<NetQuestData> changed;
  for (auto& [number, group] : player.QuestGroups) {
    const QuestGroupConfig* config = player.Config.GetQuestGroup(number);
    if (!config || !config->IsAvailable(player.Now) || group.IsCompleted()) continue;
    auto& quests = group.Quests;
    config->ForEachFightCondition(heroNumber, [&](const QuestConfig& quest) {
      NetQuestData* state = Find(quests, quest.Sequence);
      if (!state || state->Completed) return;
      state->AchievePoint =
          static_cast<int>(std::min<int64_t>(int64_t{state->AchievePoint} + kills, std::max(quest.GoalPoint, 0)));
      changed.push_back(*state);
    });
  }
  return changed;
}

void NormalResult(Player& player, const QueryFightNormalResult& query, ResultFightNormalResult& result) {
  Require(!query.Signin.empty() && query.Signin == player.Run.Signin && !player.Run.Booked,
          NetTransfeErrorCode::FIGHT_SIGIN_ERROR);
  Require(query.NumMonstersKilled >= 0 && query.NumMonstersKilled <= kMaxKills && query.TemplarsPoint >= 0 &&
          query.TemplarsPoint <= kMaxCurrencyGain);
  Require(query.HeroMedal >= 0 && query.HeroMedal <= kMaxCurrencyGain && query.Gold >= 0 &&
          query.Gold <= kMaxCurrencyGain);
  // A run goes through as many stages as its hero survives, and brings what their waves hold.
  FightGains claim = ClaimOf(query, query.DropItems, player.Run.Fight.ShopBooked);
  claim.Currency(PossessionType::HeroMedal) += query.HeroMedal;
  claim.Currency(PossessionType::Gold) += query.Gold;
  claim.TemplarsPoint = query.TemplarsPoint;
  const FightBounds& bounds = FightBounds::Of(player.Config);
  const int stage = static_cast<int>(std::min<int64_t>(query.CurrentStage, INT32_MAX));
  const OpenFight& run = player.Run.Fight;
  const double needed =
      RequireWithin([&](double seconds) { return bounds.Normal(stage, query.NumMonstersKilled, seconds); }, claim,
                    SharedSeconds(player, run.EnteredAt, &run));
  player.Run.Booked = true;
  BookFightTime(player, run.EnteredAt, needed);

  BookGains(player, query);
  // Beside what the fight picked up, the run pays its medals and its gold bonus at the end; they count towards the
  // achievements only through the medal count below.
  GiveUncounted(player, PossessionType::HeroMedal, query.HeroMedal);
  GiveUncounted(player, PossessionType::Gold, query.Gold);
  // The game counts a fight when its hero falls, which is when the run reports.
  TallyProgress(player, AchievementCondition::FightCount, 1);
  TallyProgress(player, AchievementCondition::KillCount, query.NumMonstersKilled);
  TallyProgress(player, AchievementCondition::NormalDungeonBossKillCount,
                bounds.NormalBosses(stage, query.NumMonstersKilled));
  TallySpins(player, player.Run.Fight.EnteredAt);
  result.DropItems = BookDrops(player, query.DropItems);
  result.UseItems = ApplyRemaining(player, query.UseItems);
  result.MedalCount = query.GetPossessionOf(PossessionType::HeroMedal) + query.HeroMedal;
  // The game counts the run's medals towards its achievement once more when the result arrives, beside each one
  // picked up.
  TallyProgress(player, AchievementCondition::HeroMedalCollected, result.MedalCount);

  NetNormalDungeonData& dungeon = player.Normal;
  dungeon.LastStage = query.CurrentStage;
  dungeon.MaxStage = std::max(dungeon.MaxStage, query.CurrentStage);
  dungeon.NumAccumulatedKilled += query.NumMonstersKilled;
  dungeon.NumMaxKilled = std::max(dungeon.NumMaxKilled, query.NumMonstersKilled);
  result.dungeon = dungeon;

  result.OpenRelicSlotIndex = OpenRelicSlot(player, query.TryOpenRelicSlot, query.NumMonstersKilled);
  if (query.TemplarsPoint > 0) {
    player.AddTemplarPoints(query.TemplarsPoint);
    player.Run.MultipliablePoints = query.TemplarsPoint;
    result.Templars = player.Templar;
  }
  if (player.Chest.UniqNumber > 0) {
    player.Chest.AchievePoint += query.NumMonstersKilled;
    result.Chest = player.Chest;
  }
  // The kills count for the quests of the hero that fought, which must be one the player has.
  const NetUserHeroCharInfo* fought = Find(player.Heroes, query.HeroNumber);
  const int hero = fought && fought->Level > 0 ? query.HeroNumber : player.SelectedHero;
  result.Quest = AdvanceQuests(player, hero, query.NumMonstersKilled);
}

void BuyInFight(Player& player, const QueryFightShopItemBuy& query, ResultFightShopItemBuy& result) {
  Require(IsFighting(player));
  // The fight shop opens in normal and boss fights; what it books counts towards the fight's report.
  const FightBounds& bounds = FightBounds::Of(player.Config);
  // What the shop books for a fight needs its seconds of play as the fight's report does.
  const auto book = [&](OpenFight& fight, const std::function<std::optional<FightAllowance>(double)>& within) {
    const double needed =
        RequireWithin(within, ClaimOf(query, {}, fight.ShopBooked), SharedSeconds(player, fight.EnteredAt, &fight));
    fight.ShopSeconds = std::max(fight.ShopSeconds, needed);
    AddBooked(fight.ShopBooked, query);
  };
  if (player.Run.IsOpen()) {
    book(player.Run.Fight, [&](double seconds) { return bounds.NormalSoFar(seconds); });
  } else if (player.BossFight != Int2()) {
    const NetBossStageData* level = player.FindBossLevel(player.BossFight.x, player.BossFight.y);
    const int64_t earlier = level ? level->CurrentEnemyIndex : 0;
    book(player.BossEntry,
         [&](double seconds) { return bounds.BossSoFar(player.BossFight.x, player.BossFight.y, earlier, seconds); });
  } else {
    Require(query.Possessions.empty());
  }
  const ShopItemConfig& product = Need(player.Config.GetShopProduct(query.productId));
  Require(
      product.IsValid() && product.AvailableToPurchase && product.PriceUnit != PossessionType::Cash &&
      (product.EnableCatagory(ShopItemCategory::NormalFight) || product.EnableCatagory(ShopItemCategory::BossFight)));
  // What the fight has gained so far becomes the player's before the price is taken.
  BookGains(player, query);
  player.Pay(product.PriceUnit, product.Price);
  for (const QORRewardInfo& reward : product.SelectRewardTypeFromShopSrcType()) {
    const UsingItemConfig* item =
        reward.TypeId == RewardItemType::FightUsingItem ? player.Config.GetFightUsingItem(reward.Identity) : nullptr;
    if (item && item->ItemType == FightUsingItemType::SpinCount && item->ImmediateUse) {
      // Spins are spent at once in the running fight and never kept; the game counts no use of them.
      result.Items.push_back({.Pos = static_cast<int>(ItemPosition::FightUsing),
                              .IdentityNumber = reward.Identity,
                              .Count = reward.Count});
      continue;
    }
    player.Give(reward);
    const NetUserItemInfo total = player.ItemInfo(reward.TypeId, reward.Identity);
    if (total.Pos < static_cast<int>(ItemPosition::NumValues)) result.Items.push_back(total);
  }
}

void UseFightItems(Player& player, const QueryFightItemUse& query, ResultFightItemUse& result) {
  Require(!query.UseItem.empty());
  result.item = ApplyRemaining(player, query.UseItem);
}

std::vector<NetBossStageData> LevelsOf(const Player& player, int stage) {
  std::vector<NetBossStageData> levels;
  std::ranges::copy_if(player.BossLevels, std::back_inserter(levels),
                       [&](const NetBossStageData& level) { return level.BossNumber == stage; });
  return levels;
}

void BossInfo(Player& player, const QueryBossDungeonInfo& query, ResultBossDungeonInfo& result) {
  if (std::ranges::any_of(player.BossLevels, [&](const auto& level) { return level.BossNumber == query.Stage; })) {
    player.Boss.CurrentStage = query.Stage;
  }
  result.Dungeon = player.Boss;
  result.Stage = player.BossLevels;
}

void EnterBoss(Player& player, const QueryBossDungeonEnter& query, ResultBossDungeonEnter& /*result*/) {
  NetBossStageData& level = Need(player.FindBossLevel(query.Stage, query.Level));
  Require(level.EnterCount + 1 <= player.Config.BossDungeonSettingConfig().DungeonEnterCount);
  if (query.UsePoint) {
    player.Take(RewardItemType::BossDungeonEnterCoin, 0, 1);
  } else {
    Require(player.Boss.EnterCoinCount > 0, NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
    --player.Boss.EnterCoinCount;
  }
  ++level.EnterCount;
  player.Boss.CurrentStage = query.Stage;
  if (player.BossFight != Int2()) LeaveOpenFight(player, player.BossEntry);
  player.BossFight = {query.Stage, query.Level};
  player.BossEntry = {.EnteredAt = player.Now, .ShopBooked = {}};
}

// The next level of the stage, or the first level of the next stage after its last one.
void UnlockAfter(Player& player, int stage, int level) {
  const BossDungeonFightConfig& bosses = player.Config.BossDungeonFightStageConfig();
  if (bosses.FindBossStage(stage, level + 1)) return player.OpenBossLevel(stage, level + 1);
  bool next = false;
  bosses.ForEachFightConfig([&](const BossDungeonFightInfo& fight) {
    if (next) player.OpenBossLevel(fight.BossStageNumber, 1);
    next = fight.BossStageNumber == stage;
  });
}

// Books `tries` fights of a boss level: one for an entry, the count paid for in a sweep.
void BookBossRun(Player& player, const QueryFightBossResult& query, ResultFightBossResult& result, int tries,
                 int clears, bool swept) {
  Require(query.NumMonstersKilled >= 0 && query.NumMonstersKilled <= kMaxKills);
  NetBossStageData& level = Need(player.FindBossLevel(query.bossStage, query.StageLevel));
  // A sweep is no fight: nothing is picked up in it.
  BookGains(player, query, !swept);
  level.TryFightCount += tries;
  // A lost try is resumed at the enemy it reached; a cleared level is fought from its first enemy again.
  level.CurrentEnemyIndex = query.ClearLevel ? 0 : std::max(level.CurrentEnemyIndex, query.CurrentEnemyIndex);
  if (clears > 0) {
    level.ClearType = std::min(kBossRanks, level.ClearType + clears);
    // The level's reward comes among the fight's drops, which the bounds have let through once.
    UnlockAfter(player, query.bossStage, query.StageLevel);
  }
  result.DropItems = BookDrops(player, query.DropItems);
  result.UseItems = ApplyRemaining(player, query.UseItems);
  result.Stage = LevelsOf(player, query.bossStage);
  // A newly opened next stage comes along too.
  for (const NetBossStageData& other : player.BossLevels) {
    if (other.BossNumber != query.bossStage && other.LevelIndex == 1 && other.TryFightCount == 0) {
      result.Stage.push_back(other);
    }
  }
  result.CurrentCoin = player.Boss.EnterCoinCount;
  result.CurrentPoint = player.Points.GetPointOf(MultiPurposePoint::BossDungeonEnterCoin);
}

void BossResult(Player& player, const QueryFightBossResult& query, ResultFightBossResult& result) {
  // One result for each entry.
  Require(player.BossFight == Int2{query.bossStage, query.StageLevel}, NetTransfeErrorCode::FIGHT_SIGIN_ERROR);
  const NetBossStageData& level = Need(player.FindBossLevel(query.bossStage, query.StageLevel));
  // The report names the monsters reached in all tries and those killed in this one; the monsters passed over
  // were killed in earlier tries, and only a fight that reached the last of them has cleared the level.
  const int64_t reached = query.CurrentEnemyIndex;
  const int64_t earlier = reached - query.NumMonstersKilled;
  Require(query.NumMonstersKilled >= 0 && earlier >= 0 && earlier <= level.CurrentEnemyIndex);
  const FightBounds& bounds = FightBounds::Of(player.Config);
  Require(!query.ClearLevel || reached == bounds.BossMonsters(query.bossStage, query.StageLevel));
  const OpenFight entry = player.BossEntry;
  const double needed = RequireWithin(
      [&](double seconds) { return bounds.Boss(query.bossStage, query.StageLevel, reached, earlier, seconds); },
      ClaimOf(query, query.DropItems, entry.ShopBooked), SharedSeconds(player, entry.EnteredAt, &player.BossEntry));
  // The game counts one for each boss that falls.
  TallyProgress(player, AchievementCondition::BossDungeongBossKillCount,
                bounds.BossKills(query.bossStage, query.StageLevel, earlier, reached));
  TallySpins(player, player.BossEntry.EnteredAt);
  player.BossFight = {};
  player.BossEntry = {};
  BookFightTime(player, entry.EnteredAt, needed);
  // Each clear raises the level's grade by one rank; the third makes it complete.
  BookBossRun(player, query, result, 1, query.ClearLevel ? 1 : 0, false);
}

void BossSweep(Player& player, const QueryFightBossResult& query, ResultFightBossResult& result) {
  NetBossStageData& level = Need(player.FindBossLevel(query.bossStage, query.StageLevel));
  Require(level.ClearType == static_cast<int>(BossDungeonClearType::GradeRank3) && query.TryCount >= 1);
  // Each swept try is one of the level's entries of the day, as a fight is.
  Require(level.EnterCount + query.TryCount <= player.Config.BossDungeonSettingConfig().DungeonEnterCount);
  if (query.UsePoint) {
    player.Take(RewardItemType::BossDungeonEnterCoin, 0, query.TryCount);
  } else {
    Require(player.Boss.EnterCoinCount >= query.TryCount, NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
    player.Boss.EnterCoinCount -= query.TryCount;
  }
  level.EnterCount += query.TryCount;
  // A sweep brings exactly what that many fights of the level do.
  RequireWithin(FightBounds::Of(player.Config).Sweep(query.bossStage, query.StageLevel, query.TryCount),
                ClaimOf(query, query.DropItems, {}));
  // The game counts one for a sweep, however many tries it makes.
  TallyProgress(player, AchievementCondition::BossDungeongBossKillCount, 1);
  BookBossRun(player, query, result, query.TryCount, 0, true);
}

void BuyBossCoin(Player& player, const QueryBuyBossEnterCoin& query, ResultBuyBossEnterCoin& result) {
  const BossDungeonConfig& boss = player.Config.BossDungeonSettingConfig();
  Require(player.Boss.TryBuyCoinCount + 1 <= boss.MaxDailyReChargeCount &&
          query.TryCount == player.Boss.TryBuyCoinCount + 1);
  const auto row = player.Config.GetBossDungeonEnterCoinCostConfig(query.TryCount);
  Require(row.has_value());
  player.Pay(row->priceUnit, row->Price);
  player.Boss.EnterCoinCount += boss.RechargeCoinCount;
  ++player.Boss.TryBuyCoinCount;
  result.EnterCoinCount = player.Boss.EnterCoinCount;
  result.TryBuyCoinCount = player.Boss.TryBuyCoinCount;
}

GoldSlot& Slot(Player& player, int index) {
  const int tickets = player.Config.GoldDungeonConfig().MaxTicketCount;
  while (static_cast<int>(player.GoldSlots.size()) < kGoldSlotCount) {
    GoldSlot slot;
    slot.Index = static_cast<int>(player.GoldSlots.size());
    slot.NumEnterCoin = tickets;
    player.GoldSlots.push_back(slot);
  }
  Require(index >= 0 && index < kGoldSlotCount);
  return player.GoldSlots[static_cast<size_t>(index)];
}

void GoldInfo(Player& player, const QueryGoldDungeonEnter& /*query*/, ResultGoldDungeonInfo& result) {
  Slot(player, 0);
  result.Dungeon.UpdateTime = player.RenewedAt;
  result.Dungeon.NumMaxKilled = player.GoldBestKills;
  for (const GoldSlot& slot : player.GoldSlots) result.Dungeon.SlotData.push_back(slot);
}

void EnterGold(Player& player, const QueryGoldDungeonEnter& query, ResultGoldDungeonEnter& result) {
  GoldSlot& slot = Slot(player, query.StageIndex);
  // A slot opens once the player's best normal-dungeon run has reached its count of kills.
  Require(player.Normal.NumMaxKilled >= player.Config.GoldDungeonConfig().GetUnLockCount(query.StageIndex));
  Require(slot.NumEnterCoin > 0, NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
  --slot.NumEnterCoin;
  slot.Fighting = true;
  slot.EnteredAt = player.Now;
  result.StageIndex = query.StageIndex;
  result.EnterCoin = slot.NumEnterCoin;
}

void GoldResult(Player& player, const QueryFightGoldResult& query, ResultFightGoldResult& result) {
  GoldSlot& slot = Slot(player, query.StageIndex);
  Require(slot.Fighting, NetTransfeErrorCode::FIGHT_SIGIN_ERROR);
  Require(query.NumMonstersKilled >= 0 && query.NumMonstersKilled <= kMaxKills);
  // The slot's stage and heroes are the client's draw: its most grown hero in the richest stage bounds the fight.
  int heroLevel = 1;
  for (const auto& [number, hero] : player.Heroes) heroLevel = std::max(heroLevel, hero.Level);
  const FightBounds& bounds = FightBounds::Of(player.Config);
  const double needed =
      RequireWithin([&](double seconds) { return bounds.Gold(heroLevel, query.NumMonstersKilled, seconds); },
                    ClaimOf(query, {}, {}), SharedSeconds(player, slot.EnteredAt, nullptr));
  slot.Fighting = false;
  BookFightTime(player, slot.EnteredAt, needed);
  // The gold dungeon has no slot machine and reports no achievement.
  BookGains(player, query, false);
  player.GoldBestKills = std::max(player.GoldBestKills, query.NumMonstersKilled);
  result.NumMonstersKilled = player.GoldBestKills;
}

void BuyGoldTicket(Player& player, const QueryBuyGoldEnterCoin& query, ResultBuyGoldEnterCoin& result) {
  GoldSlot& slot = Slot(player, query.StageIndex);
  Require(slot.NumEnterCoin <= 0 && slot.NumBuyEnterCoin < player.Config.GoldDungeonConfig().MaxDailyReChargeCount &&
          query.TryCount == slot.NumBuyEnterCoin);
  const auto row = player.Config.GetGoldDungeonEnterCoinCostConfig(slot.NumBuyEnterCoin + 1);
  Require(row.has_value());
  player.Pay(row->priceUnit, row->Price);
  // A purchase refills the slot, as its offer says.
  slot.NumEnterCoin = player.Config.GoldDungeonConfig().MaxTicketCount;
  ++slot.NumBuyEnterCoin;
  result.StageIndex = query.StageIndex;
  result.EnterCoin = slot.NumEnterCoin;
  result.BuyCount = slot.NumBuyEnterCoin;
}

}  // namespace

void AddDungeonRoutes(Routes& routes) {
  routes.Add(Api::kEnterNormalDungeon, &EnterNormal);
  routes.Add(Api::kFightNormalDungeonResult, &NormalResult);
  routes.Add(Api::kBuyFightShopItem, &BuyInFight);
  routes.Add(Api::kFightUseItemList, &UseFightItems);
  routes.Add(Api::kGetBossDungeonInfo, &BossInfo);
  routes.Add(Api::kEnterFightBossDungeon, &EnterBoss);
  routes.Add(Api::kFightBossDungeonNormalResult, &BossResult);
  routes.Add(Api::kFightBossDungeonSweepResult, &BossSweep);
  routes.Add(Api::kBuyBossDungeonEnterCoin, &BuyBossCoin);
  routes.Add(Api::kGetGoldDungeonInfo, &GoldInfo);
  routes.Add(Api::kEnterFightGoldDungeon, &EnterGold);
  routes.Add(Api::kFightGoldDungeonResult, &GoldResult);
  routes.Add(Api::kBuyGoldDungeonEnterCoin, &BuyGoldTicket);
}

}  // namespace morvane::server

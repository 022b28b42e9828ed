/*
 * Applies the shared rules to a player's stored state. Gains and costs meet in Give, which gets
 * the stored number from Counter, checks the new total and notes the item in `changed_`; Pay goes
 * through it by way of Take, and the Changed methods build a reply's totals from that set.
 * BeginGame fills a new account, while CatchUp brings a stored one up to the present time and
 * configuration. A broken rule throws Refusal, and changes made before it stay in this object, so
 * the caller must not store them.
 */
#include "server/Player.h"

#include <algorithm>
#include <limits>

#include "config/Records.h"

namespace morvane::server {
namespace {

constexpr int kStartingGold = 2000;
constexpr int kStartingJewels = 300;
constexpr int kWelcomeJewels = 200;
constexpr int kMailLifeDays = 30;
constexpr int kTemplarStart = 1;
constexpr std::string_view kWelcomeMessage = "Welcome to Morvane, hero! Take these jewels for the road ahead.";

// Relies on the order of the enum: a value inserted between Gold and TimePiece would count as a
// currency. These values also share their numbers with PossessionType, which lets the code cast
// between the two.
bool IsCurrency(RewardItemType type) { return type >= RewardItemType::Gold && type <= RewardItemType::TimePiece; }

// The kinds whose totals are kept in Points; an empty result sends the caller on to the other
// stores.
std::optional<MultiPurposePoint> PointOf(RewardItemType type) {
  switch (type) {
    case RewardItemType::RelicJewelGachaCoin: return MultiPurposePoint::JewelRelcGacha;
    case RewardItemType::BossDungeonEnterCoin: return MultiPurposePoint::BossDungeonEnterCoin;
    case RewardItemType::TemplarsPointCoin: return MultiPurposePoint::TemplarsCoin;
    default: return std::nullopt;
  }
}

// Currencies and points have no position, which is how ChangedItems leaves them out.
std::optional<ItemPosition> PositionOf(RewardItemType type) {
  switch (type) {
    case RewardItemType::Relic: return ItemPosition::Relic;
    case RewardItemType::PartsConsumItem: return ItemPosition::Consumable;
    case RewardItemType::PartsBuildBuffItem: return ItemPosition::PartsBuildBuff;
    case RewardItemType::FightBuffItem: return ItemPosition::FightBuff;
    case RewardItemType::FightUsingItem: return ItemPosition::FightUsing;
    case RewardItemType::SoulStone: return ItemPosition::SoulStone;
    case RewardItemType::NineStoneItem: return ItemPosition::NineStone;
    default: return std::nullopt;
  }
}

}  // namespace

void Player::BeginGame() {
  Wallet.SetPossessionOf(PossessionType::Gold, kStartingGold);
  Wallet.SetPossessionOf(PossessionType::Jewel, kStartingJewels);
  for (const auto kind : {PossessionType::HeroMedal, PossessionType::TimePiece}) Wallet.SetPossessionOf(kind, 0);
  for (int point = 0; point < static_cast<int>(MultiPurposePoint::NumValues); ++point) {
    Points.SetPointOf(static_cast<MultiPurposePoint>(point), 0);
  }
  // Every hero is known from the start, at level 0; the first one is unlocked and leads.
  Config.ForEachHeroChar([this](const HeroCharacterConfig& hero) {
    NetUserHeroCharInfo& record = Heroes[hero.UniqNumber];
    record.HeroNumber = hero.UniqNumber;
    // Zero means that no hero has been chosen yet, so only the first hero visited gets in here.
    if (SelectedHero == 0) {
      SelectedHero = hero.UniqNumber;
      UnlockHero(record);
    }
  });
  // The first stone of each symbol comes equipped, so that every symbol on the reels scores from the first spin.
  Config.ForEachNineStoneItemConfig([this](const NineStoneItemConfig& stone) {
    // The insertion fails when the symbol already has a stone. If stones 11 and 12 share a symbol
    // and 11 comes first, 11 is equipped and owned and 12 is skipped.
    if (!StoneDeck.try_emplace(static_cast<int>(stone.Id), stone.ItemNumber).second) return;
    Stones[stone.ItemNumber] = {
        .ItemNumber = stone.ItemNumber, .Count = 1, .Level = 1, .GradeLevel = static_cast<int>(stone.BeginGradeLevel)};
  });
  // With three slots the deck becomes 0, -1, -1: the first is open and empty, the others are
  // locked. The lower bound keeps a negative setting from turning into a huge size.
  RelicDeck.assign(static_cast<size_t>(std::max(0, Config.RelicSlotMaxCount())), -1);
  if (!RelicDeck.empty()) RelicDeck.front() = 0;
  Templar = {.UniqNumber = kTemplarStart, .Level = 1, .Point = 0};

  Boss.EnterCoinCount = Config.BossDungeonSettingConfig().DefaultCoinCount;
  Config.BossDungeonFightStageConfig().ForEachFightConfig([this](const BossDungeonFightInfo& fight) {
    // Takes the first stage that the configuration lists; with none listed, the stage stays 0.
    if (Boss.CurrentStage == 0) Boss.CurrentStage = fight.BossStageNumber;
  });
  OpenBossLevel(Boss.CurrentStage, 1);

  GoldGacha.Level = 1;
  DrawChest();
  // These jewels wait in the mail and are not yet in the wallet, which holds 300 at this point.
  SendMail(std::string(kWelcomeMessage), QORRewardInfo{RewardItemType::Jewel, 0, kWelcomeJewels});
  changed_.clear();
}

// Records are added before the day is renewed, so that RenewDay also reaches adverts and quest
// groups that were only just configured.
void Player::CatchUp() {
  DropExpired();
  AddNewRecords();
  if (IsLaterGameDay(Now, RenewedAt)) RenewDay();
}

void Player::DropExpired() {
  // Mail goes at the very moment it expires, not just after it.
  std::erase_if(Mail, [this](const auto& entry) { return entry.second.ExpiredTime <= Now; });
  std::erase_if(Buffs, [this](const auto& entry) {
    const NetUserBuffItem& buff = entry.second;
    const BuffItemConfig* config = Config.GetFightBuffItem(buff.ItemNumber);
    // A buff that has no time limit, or is no longer configured, cannot run out by time; its
    // record goes once its count is down to zero.
    if (!config || config->TimeLimit <= 0) return buff.Count <= 0;
    // Each item of a stack lasts one period, counted from the purchase.
    const int64_t seconds = int64_t{config->TimeLimit} * std::max(1, buff.Count);
    // With a limit of 600 seconds, a stack of three is kept at 1799 seconds and dropped whole at
    // 1800. A count of zero still lasts one period.
    return Now - buff.PurchaseTime >= static_cast<double>(seconds);
  });
}

// Runs at each CatchUp, so it uses try_emplace: a record that exists keeps its progress, and only
// missing ones are made.
void Player::AddNewRecords() {
  Config.ForEachAchievementsConfig([this](const AchievementsConfig& achievement) {
    Achievements.try_emplace(achievement.Id, NetUserAchievementsData{.UniqNumber = achievement.Id});
  });
  Config.EventLoginRewardGroupConfigs().ForEachGroup([this](const EventLoginRewardGroupConfig& group) {
    EventLogins.try_emplace(group.GroupSequence, NetEventLoginInfo{.Group = group.GroupSequence, .Sequence = 1});
  });
  Config.QuestGroupConfigs().ForEachGroup([this](const QuestGroupConfig& group) {
    QuestGroupState& state = QuestGroups[group.GroupSequence];
    group.ForEachConfigs([&](const QuestConfig& quest) {
      state.Quests.try_emplace(quest.Sequence, NetQuestData{.Group = group.GroupSequence, .Sequence = quest.Sequence});
    });
  });
  Config.ForEachAdvertisement([this](const VideoAdvertisementConfig& advert) {
    Adverts.try_emplace(advert.UniqNumber, NetUserAdsInfo{.UniqNumber = advert.UniqNumber});
  });
  // A number of zero or less means that no chest has been drawn, as when DrawChest found none
  // configured; it is tried again here.
  if (Chest.UniqNumber <= 0) DrawChest();
}

// Resets the day's counters in place and leaves running progress alone, such as an open fight or a
// quest group that is half done.
void Player::RenewDay() {
  RenewedAt = Now;
  Chest.TryIndex = 1;
  Chest.UpdateTime = Now;

  const BossDungeonConfig& boss = Config.BossDungeonSettingConfig();
  Boss.TryBuyCoinCount = 0;
  // Tops the coins up without taking any away: with a default of 3, a player with 1 gets 3 and a
  // player with 5 keeps 5.
  Boss.EnterCoinCount = std::max(Boss.EnterCoinCount, boss.DefaultCoinCount);
  Boss.UpdateTime = Now;
  for (NetBossStageData& level : BossLevels) level.EnterCount = 0;

  const GoldDungeonFightConfig& gold = Config.GoldDungeonConfig();
  // A fight entered before midnight still books its result after it.
  for (GoldSlot& slot : GoldSlots) {
    // Unlike the boss coins, tickets are set to the maximum, so a higher count comes down to it.
    slot.NumEnterCoin = gold.MaxTicketCount;
    slot.NumBuyEnterCoin = 0;
  }

  JewelGacha.DailyTryPayCount = 0;
  GoldDrawsToday = 0;
  // Assigns a whole new board, so that the fields not named here go back to their defaults along
  // with the new range.
  const auto renewBoard = [this](TodayBoard& board, const TodayGachaConfig& config) {
    board = {.ItemRange = config.RandomPickupTodayGachaRange({}, Dice), .UpdateTime = Now};
  };
  renewBoard(TodayRelics, Config.RelicGachaConfigs().Configs);
  renewBoard(TodayStones, Config.NineStoneGachaConfigs());
  for (auto& [number, advert] : Adverts) advert.Count = 0;
  // A group that can be taken on again starts over on the day after its reward was taken.
  for (auto& [number, group] : QuestGroups) {
    const QuestGroupConfig* config = Config.GetQuestGroup(number);
    // A group stays as it is when it is no longer configured, can be done only once, or has not
    // had its reward taken.
    if (!config || !config->MultiChallenge || !group.IsCompleted()) continue;
    group.CompletedAt = {};
    for (auto& [sequence, quest] : group.Quests) quest = {.Group = number, .Sequence = sequence};
  }
}

void Player::Pay(PossessionType unit, int price) {
  // A free item passes before its unit is checked, so a price of zero may come with any unit.
  if (price <= 0) return;
  Require(unit > PossessionType::None && unit < PossessionType::Cash, NetTransfeErrorCode::INVAILD);
  const auto type = static_cast<RewardItemType>(unit);
  // Exact change is enough: 300 jewels pay a price of 300 and leave 0, while 301 is refused before
  // anything is taken.
  Require(CountOf(type) >= price, NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
  Take(type, 0, price);
}

// Rewards are booked one by one, so a refusal partway leaves the earlier ones in this object.
void Player::Give(std::span<const QORRewardInfo> rewards) {
  for (const QORRewardInfo& reward : rewards) Give(reward);
}

void Player::Give(const QORRewardInfo& reward) {
  // Returns before Counter is called, so a count of zero makes no record, reports no change and
  // does not check the item.
  if (reward.Count == 0) return;
  // A reference into the stored state: assigning to it below is what changes the player's total.
  int& count = Counter(reward.TypeId, reward.Identity);
  // Added in 64 bits, because 2,000,000,000 and 500,000,000 do not fit an int together; the sum
  // can then be compared with the limit and refused.
  const int64_t total = int64_t{count} + reward.Count;
  Require(total >= 0, NetTransfeErrorCode::NOT_ENOUGH_COST_PRICE);
  // A count never wraps and is never cut short: a gain that does not fit is refused whole.
  Require(total <= std::numeric_limits<int>::max());
  count = static_cast<int>(total);
  // A gain restarts the clock of the whole stack, which DropExpired measures from this time;
  // taking items away leaves the clock alone.
  if (reward.TypeId == RewardItemType::FightBuffItem && reward.Count > 0) Buffs[reward.Identity].PurchaseTime = Now;
  // Currencies and points have a single total per kind, so they are noted under identity 0. The
  // set holds an item once however often it changes.
  changed_.insert({reward.TypeId, IsCurrency(reward.TypeId) || PointOf(reward.TypeId) ? 0 : reward.Identity});
}

// Reads the same places as Counter but makes no record: an item that the player never had counts
// as 0, and so does an unknown kind, which Counter refuses.
int Player::CountOf(RewardItemType type, int identity) const {
  const auto value = [](const auto& map, int key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second.Count;
  };
  if (IsCurrency(type)) return Wallet.GetPossessionOf(static_cast<PossessionType>(type));
  if (const auto point = PointOf(type)) return Points.GetPointOf(*point);
  switch (type) {
    // Both kinds live in one map, so an item number used by both would share one count.
    case RewardItemType::PartsConsumItem:
    case RewardItemType::PartsBuildBuffItem: return value(Consumables, identity);
    case RewardItemType::Relic: return value(Relics, identity);
    case RewardItemType::FightUsingItem: return value(UsingItems, identity);
    case RewardItemType::FightBuffItem: return value(Buffs, identity);
    case RewardItemType::NineStoneItem: return value(Stones, identity);
    case RewardItemType::SoulStone: {
      const auto found = Heroes.find(identity);
      return found == Heroes.end() ? 0 : found->second.SoulStoneCount;
    }
    default: return 0;
  }
}

// Checks that an item is configured before making its record, so a refused number leaves nothing
// behind. A new record starts with a count of zero, and an existing one is returned unchanged. The
// two switches, here and in CountOf, must name the same place for each kind.
int& Player::Counter(RewardItemType type, int identity) {
  if (IsCurrency(type)) {
    auto& amounts = Wallet.Possessions;
    return amounts[static_cast<int>(type)];
  }
  if (const auto point = PointOf(type)) return Points.Points[static_cast<int>(*point)];
  switch (type) {
    case RewardItemType::PartsConsumItem:
      Require(Config.GetPartsConsumableItem(identity) != nullptr);
      return Consumables.try_emplace(identity, NetUserConsumableItem{identity, 0}).first->second.Count;
    case RewardItemType::PartsBuildBuffItem:
      Require(Config.GetHeroPartsBuildBuffItem(identity) != nullptr);
      return Consumables.try_emplace(identity, NetUserConsumableItem{identity, 0}).first->second.Count;
    case RewardItemType::Relic: {
      const RelicItemConfig& relic = Need(Config.GetRelicItemConfig(identity));
      NetUserRelicItem fresh{.ItemNumber = identity, .GradeLevel = static_cast<int>(ItemGradePosition::Normal)};
      // A relic starts at the lowest grade that it has a row for.
      for (int grade = static_cast<int>(ItemGradePosition::Legend); grade >= 1; --grade) {
        // The grades run downwards and each match overwrites the last: with rows at grades 2 and
        // 3, the level becomes 3 and then 2. With no rows at all it stays at Normal.
        if (!relic.Attributes[grade].EqupiAttributes.empty() || !relic.Attributes[grade].AutoAttributes.empty()) {
          fresh.GradeLevel = grade;
        }
      }
      return Relics.try_emplace(identity, fresh).first->second.Count;
    }
    case RewardItemType::FightUsingItem:
      Require(Config.GetFightUsingItem(identity) != nullptr);
      return UsingItems.try_emplace(identity, NetUserUsingItem{identity, 0}).first->second.Count;
    case RewardItemType::FightBuffItem:
      Require(Config.GetFightBuffItem(identity) != nullptr);
      return Buffs.try_emplace(identity, NetUserBuffItem{identity, 0, Now}).first->second.Count;
    case RewardItemType::NineStoneItem: {
      const NineStoneItemConfig& stone = Need(Config.GetNineStoneItemConfig(identity));
      NetUserNineStoneItem fresh{
          .ItemNumber = identity, .Level = 1, .GradeLevel = static_cast<int>(stone.BeginGradeLevel)};
      return Stones.try_emplace(identity, fresh).first->second.Count;
    }
    case RewardItemType::SoulStone: {
      Require(Config.GetHeroCharConfig(identity) != nullptr);
      // Soul stones may come before the hero is unlocked: the record is made if needed, and its
      // level is not touched.
      NetUserHeroCharInfo& hero = Heroes[identity];
      hero.HeroNumber = identity;
      return hero.SoulStoneCount;
    }
    default: throw Refusal{NetTransfeErrorCode::INVAILD};
  }
}

// The extra value depends on the kind: the purchase time in ticks for a fight buff, the level for
// a nine stone. A kind without a position gets NumValues in its place.
NetUserItemInfo Player::ItemInfo(RewardItemType type, int identity) const {
  NetUserItemInfo info{.Pos = static_cast<int>(PositionOf(type).value_or(ItemPosition::NumValues)),
                       .IdentityNumber = identity,
                       .Count = CountOf(type, identity)};
  if (type == RewardItemType::FightBuffItem) {
    if (const auto found = Buffs.find(identity); found != Buffs.end()) info.Parm = found->second.PurchaseTime.Ticks();
  } else if (type == RewardItemType::NineStoneItem) {
    if (const auto found = Stones.find(identity); found != Stones.end()) info.Parm = found->second.Level;
  }
  return info;
}

// Totals are read when this is called, so an item changed several times appears once with its
// final count, even if that is 0.
std::vector<NetUserItemInfo> Player::ChangedItems() const {
  std::vector<NetUserItemInfo> items;
  for (const auto& [type, identity] : changed_) {
    if (PositionOf(type)) items.push_back(ItemInfo(type, identity));
  }
  return items;
}

std::map<int, int> Player::ChangedPossessions() const {
  std::map<int, int> totals;
  for (const auto& [type, identity] : changed_) {
    if (IsCurrency(type)) totals[static_cast<int>(type)] = CountOf(type);
  }
  return totals;
}

bool Player::PointsChanged() const {
  return std::ranges::any_of(changed_, [](const auto& entry) { return PointOf(entry.first).has_value(); });
}

void Player::UnlockHero(NetUserHeroCharInfo& hero) {
  // A hero that is unlocked already keeps its level and skill.
  if (hero.Level > 0) return;
  hero.Level = 1;
  hero.SkillLevel1 = 1;
}

void Player::AddTemplarPoints(int points) {
  if (points <= 0) return;
  const int64_t total = int64_t{Templar.Point} + points;
  Require(total <= std::numeric_limits<int>::max());
  // The running total only grows, whereas the points in Templar are replaced at a new level by
  // what CalcLevel returns.
  TemplarTotal += points;
  const TemplarsConfig* config = Config.TemplarsConfigsMgr().FindConfig(Templar.UniqNumber);
  const CalcTemplarsLevelPoint next =
      config ? config->CalcLevel(Templar.Level, static_cast<int>(total)) : CalcTemplarsLevelPoint{};
  if (next.IsValid()) {
    Templar.Level = next.Level;
    Templar.Point = next.ConsumePoint;
  } else {
    // Without a configuration or a valid result the points just pile up at the same level: 40 and
    // 25 more make 65.
    Templar.Point = static_cast<int>(total);
  }
}

void Player::SendMail(std::string message, std::optional<QORRewardInfo> reward) {
  // Counts up from a stored number, so the first mail is number 1 and the number of a deleted mail
  // is not used again.
  const int64_t number = ++LastMailNumber;
  Mail[number] = {.UniqNumber = number,
                  .ExpiredTime = Now.AddDays(kMailLifeDays),
                  .Message = std::move(message),
                  .RewardInfo = reward};
}

void Player::DrawChest() {
  const ChestConfigsGroup& chests = Config.ChestConfigs();
  const ChestConfig* current = chests.FindConfig(Chest.UniqNumber);
  // The group follows the most kills in a run; a chest that is still configured also passes on its
  // own group, and group 1 serves when no condition matches.
  const ChestOpenConditionConfig* condition =
      current ? chests.FindOpenConditionGroup(current->GroupNumber, Normal.NumMaxKilled)
              : chests.FindOpenConditionGroup(Normal.NumMaxKilled);
  const int group = condition ? condition->GroupNumber : 1;
  const ChestConfig* chest = chests.FindConfigWithGroupNum(chests.GradeRandomPickup(Dice), group);
  // The grade is drawn without regard to the group, so the group may have no chest of that grade;
  // a Normal one stands in. If that is missing too, the present chest stays.
  if (!chest) chest = chests.FindConfigWithGroupNum(ChestGrade::Normal, group);
  if (!chest) return;
  // The try index carries over to the new chest, since only RenewDay sets it back to 1; the points
  // towards opening start again.
  Chest = {
      .UniqNumber = chest->UniqNumber, .AchievePoint = 0, .TryIndex = std::max(1, Chest.TryIndex), .UpdateTime = Now};
}

// The pointer leads into the BossLevels vector, so it must not be kept across OpenBossLevel, whose
// push_back may move the elements.
NetBossStageData* Player::FindBossLevel(int stage, int level) {
  const auto found = std::ranges::find_if(
      BossLevels, [&](const NetBossStageData& data) { return data.BossNumber == stage && data.LevelIndex == level; });
  return found == BossLevels.end() ? nullptr : &*found;
}

void Player::OpenBossLevel(int stage, int level) {
  if (FindBossLevel(stage, level) || !Config.BossDungeonFightStageConfig().FindBossStage(stage, level)) return;
  BossLevels.push_back({.BossNumber = stage, .LevelIndex = level});
}

}  // namespace morvane::server

// Everything the server keeps about one player's game. It is stored as one JSON document, in the wire's own records
// wherever they fit.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/wire/Wire.h"

namespace morvane::server {

// A fight that was entered and has not been booked: when it was entered, the gains that the fight shop has booked
// for it so far, which its report must leave room for, and the seconds of play that those gains needed at least.
struct OpenFight {
  DateTime EnteredAt;
  NetPossessionsInfo ShopBooked;
  double ShopSeconds = 0;

  void Members(JsonMembers& m) {
    m("entered", EnteredAt);
    m("shopbooked", ShopBooked);
    m("shopseconds", ShopSeconds);
  }
};

// A fight whose gains have been booked: when it was entered and the seconds of play that they needed at least. One
// player plays one fight at a time, so the fights booked within a stretch of time share its seconds.
struct FightTime {
  DateTime EnteredAt;
  double Seconds = 0;

  void Members(JsonMembers& m) {
    m("entered", EnteredAt);
    m("seconds", Seconds);
  }
};

// The last normal-dungeon run. Its result is booked once, and its templar points are multiplied once.
struct NormalRun {
  std::string Signin;
  bool Booked = false;
  int MultipliablePoints = 0;
  OpenFight Fight;

  bool IsOpen() const { return !Signin.empty() && !Booked; }
  void Members(JsonMembers& m) {
    m("signin", Signin);
    m("booked", Booked);
    m("points", MultipliablePoints);
    m("fight", Fight);
  }
};

struct GoldSlot : NetUserGoldDungeonSlotData {
  bool Fighting = false;
  DateTime EnteredAt;

  void Members(JsonMembers& m) {
    NetUserGoldDungeonSlotData::Members(m);
    m("fighting", Fighting);
    m("entered", EnteredAt);
  }
};

// The relic board and the stone board have the same shape.
using TodayBoard = NetTodayRelicGachaData;

struct QuestGroupState {
  std::map<int, NetQuestData> Quests;
  // Never, while the group's reward has not been taken.
  DateTime CompletedAt;

  bool IsCompleted() const { return CompletedAt != DateTime(); }
  void Members(JsonMembers& m) {
    m("quests", Quests);
    m("completed", CompletedAt);
  }
};

// A payload handed out for a store purchase, kept until its receipt is paid or it runs out, whatever the device
// reports meanwhile: a store may still charge for a purchase that the device saw fail.
struct OpenPurchase {
  int Product = 0;
  DateTime IssuedAt;

  void Members(JsonMembers& m) {
    m("product", Product);
    m("issued", IssuedAt);
  }
};

// What the server has booked itself towards the achievements that count play, by condition: the sum over all fights
// and draws, and the most of any one fight. A client's report of progress is believed only as far as these reach.
struct AchievementTally {
  // Set once the progress stored before there was a tally has been taken in as its start.
  bool Started = false;
  std::map<int, int64_t> Totals, Bests;
  // The spins of the time up to here have been counted: fights open at the same time share their seconds.
  DateTime SpinsCountedTo;

  void Members(JsonMembers& m) {
    m("started", Started);
    m("totals", Totals);
    m("bests", Bests);
    m("spinsto", SpinsCountedTo);
  }
};

// Maps are keyed by the number of what they hold: hero, item, group, product, advert.
struct PlayerState {
  std::string NickName;
  int SelectedHero = 0;
  // When the daily allowances were last renewed.
  DateTime RenewedAt;
  NetPossessionsInfo Wallet;
  NetMultiPurposePoints Points;

  std::map<int, NetUserHeroCharInfo> Heroes;
  std::vector<NetUserHeroPartsData> Parts;
  std::map<int, NetUserConsumableItem> Consumables;
  std::map<int, NetUserUsingItem> UsingItems;
  std::map<int, NetUserBuffItem> Buffs;
  std::map<int, NetUserRelicItem> Relics;
  // The relic in each slot: 0 for none, -1 while the slot is locked.
  std::vector<int> RelicDeck;
  std::map<int, NetUserNineStoneItem> Stones;
  // The equipped stone of each symbol.
  std::map<int, int> StoneDeck;
  NetUserTemplarsShortData Templar;
  int64_t TemplarTotal = 0;

  NetNormalDungeonData Normal;
  NormalRun Run;
  NetBossDungeonData Boss;
  std::vector<NetBossStageData> BossLevels;
  // The stage and level being fought, or zero.
  Int2 BossFight;
  OpenFight BossEntry;
  std::vector<GoldSlot> GoldSlots;
  int GoldBestKills = 0;
  // The fights booked since the earliest fight still open was entered.
  std::vector<FightTime> FightsBooked;

  NetChestInfo Chest;
  NetRelicGoldGachaInfo GoldGacha;
  // Gold draws made this game day.
  int GoldDrawsToday = 0;
  NetRelicJewelGachaInfo JewelGacha;
  TodayBoard TodayRelics, TodayStones;
  std::map<int, NetUserAchievementsData> Achievements;
  AchievementTally Tally;
  NetUserDailyRewardInfo Daily;
  std::map<int, NetEventLoginInfo> EventLogins;
  std::map<int, QuestGroupState> QuestGroups;
  std::map<int, NetUserAdsInfo> Adverts;
  std::map<int, int> PurchaseCounts;
  // The store purchases under way, by payload. Paid receipts are kept for all accounts at once.
  std::map<std::string, OpenPurchase> Purchases;
  // Payloads kept by an earlier version, with their product alone; they join the purchases under way when next read.
  std::map<std::string, int> EarlierPayloads;

  std::map<int64_t, NetUserMailBoxInfo> Mail;
  int64_t LastMailNumber = 0;
  // The code used from each coupon group.
  std::map<int, std::string> Coupons;

  void Members(JsonMembers& m);
};

}  // namespace morvane::server

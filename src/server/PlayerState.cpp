/*
 * Pairs each field of a player's state with its key in the stored JSON document.
 */
#include "server/PlayerState.h"

namespace morvane::server {

// The key alone ties stored data to a field: a field may be renamed freely, but a changed key no
// longer matches documents already stored.
void PlayerState::Members(JsonMembers& m) {
  m("name", NickName);
  m("hero", SelectedHero);
  m("renewed", RenewedAt);
  m("wallet", Wallet);
  m("points", Points);
  m("heroes", Heroes);
  m("parts", Parts);
  m("consumables", Consumables);
  m("using", UsingItems);
  m("buffs", Buffs);
  m("relics", Relics);
  m("relicdeck", RelicDeck);
  m("stones", Stones);
  m("stonedeck", StoneDeck);
  m("templar", Templar);
  m("templartotal", TemplarTotal);
  m("normal", Normal);
  m("run", Run);
  m("boss", Boss);
  m("bosslevels", BossLevels);
  m("bossfight", BossFight);
  m("bossentry", BossEntry);
  m("goldslots", GoldSlots);
  m("fightsbooked", FightsBooked);
  m("goldbest", GoldBestKills);
  m("chest", Chest);
  m("goldgacha", GoldGacha);
  m("golddraws", GoldDrawsToday);
  m("jewelgacha", JewelGacha);
  m("todayrelics", TodayRelics);
  m("todaystones", TodayStones);
  m("achievements", Achievements);
  m("tally", Tally);
  m("daily", Daily);
  m("eventlogins", EventLogins);
  m("questgroups", QuestGroups);
  m("adverts", Adverts);
  m("purchases", PurchaseCounts);
  m("payloads", EarlierPayloads);
  m("openpurchases", Purchases);
  m("mail", Mail);
  // Stored apart from the mail, because the highest number cannot be told from the map once that
  // mail is gone.
  m("lastmail", LastMailNumber);
  m("coupons", Coupons);
}

}  // namespace morvane::server

// Every translation key that the configuration's records and GameData's display names are read from.
#include "config/GameConfigs.h"
#include "config/GameData.h"
#include "config/base/TableRows.h"
#include "frame/data/Translations.h"

namespace morvane {

namespace {

// By RewardItemType, from Gold.
constexpr std::array kRewardKindKeys{"possession/gold",        "possession/jewel",       "possession/heromedal",
                                     "possession/timepiece",   "possession/counsumitem", "common/partsbuildbuffitem",
                                     "common/relic",           "common/soulstone",       "common/usingitem",
                                     "common/buffitem",        "common/ninestone",       "common/relicjewelgachacoin",
                                     "common/bossdungeoncoin", "common/templarscoin"};

// Builds the key from the enumerator's name in lower case, so an id that EnumName gives as
// "Sword1" reads "ninestone/name/sword1". Renaming an enumerator therefore changes the key that
// the translations must have.
std::string SymbolNameKey(NineStoneIds id) {
  std::string name = EnumName(id);
  // std::tolower is undefined for negative values, which a plain char can have, hence the cast to
  // unsigned char.
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return "ninestone/name/" + name;
}

// Turns a failed lookup into an empty name, and returns a copy so that a later translation update
// does not alter a string already handed out.
template <class Record>
std::string NameOfRecord(const Record* record) {
  return record ? record->Name : std::string();
}

// Takes the tables by reference because the texts are written into the records themselves. The
// fold runs through the tables from left to right, and the lambda is generic as each table has its
// own element type.
template <class... Tables>
void TranslateTables(const Translations& translations, Tables&... tables) {
  const auto translate = [&](auto& table) {
    // RecordOf lets the same loop serve tables whatever form their elements hold the record in.
    for (auto& element : table) RecordOf(element).OnUpdateTranslations(translations);
  };
  (translate(tables), ...);
}

}  // namespace

// Names are stored in the records, not looked up when read, so this must run again after the
// language changes. A table left out of the list keeps its old texts, so a new record type with
// translated fields has to be added here.
void GameConfigs::OnUpdateTranslations(const Translations& translations) {
  TranslateTables(translations, ShopItemGroupConfigs.ShopItemConfigs, HeroConfigs, PartsConsumItemConfigs,
                  HeroPartsBuilderItems, IdRelicItemConfigs.Items(), UsingItemConfigs, BuffItemConfigs,
                  AchievementsConfigs, VideoAdsConfigs, NineStoneSlotConfigs, NineStoneItemConfigs,
                  HeroPartsItem.HeroPartItemConfigs);
}

// Each record fills its unique number into fixed keys: hero 3 reads "hero/name/3" and
// "hero/nickname/3". The records below follow the same pattern, so changing a number or a key's
// spelling also needs a change in the translations.
void HeroCharacterConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("hero/name/{0}", UniqNumber);
  NickName = translations.GetTextValuef("hero/nickname/{0}", UniqNumber);
}

void HeroPartsItemConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("hero/partitem/name/{0}", ItemUniqNum);
}

void ConsumableItemConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("consum hero part/name/{0}", ItemNumber);
  Desc = translations.GetTextValuef("consum hero part/desc/{0}", ItemNumber);
}

void PartsMakeBuffItemConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("item/hero/consum/{0}", ItemNumber);
  Desc = translations.GetTextValuef("item/hero/consum/desc/{0}", ItemNumber);
}

void BuffItemConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("buff item/name/{0}", ItemNumber);
  Desc = translations.GetTextValuef("buff item/desc/{0}", ItemNumber);
}

void UsingItemConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("using item/name/{0}", ItemNumber);
  Desc = translations.GetTextValuef("using item/desc/{0}", ItemNumber);
}

void RelicItemConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("relic/name/{0}", ItemNumber);
  ItemDesc = translations.GetTextValuef("relic/desc/{0}", ItemNumber);
}

void NineStoneItemConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("ninestone/item/name/{0}", ItemNumber);
}

// Symbols are keyed by name instead of number, through SymbolNameKey.
void NineStoneSlotConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValue(SymbolNameKey(Id));
}

void ShopItemConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("shop/product/name/{0}", ProductId);
  Desc = translations.GetTextValuef("shop/product/desc/{0}", ProductId);
}

// Only the key is filled in here, with Id; DescFmt keeps the fetched text as a format for later
// use.
void AchievementsConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("achievement/name/{0}", Id);
  DescFmt = translations.GetTextValuef("achievement/desc fmt/{0}", Id);
}

void AdvertisementConfig::OnUpdateTranslations(const Translations& translations) {
  Name = translations.GetTextValuef("ads/name/{0}", UniqNumber);
  Desc = translations.GetTextValuef("ads/desc/{0}", UniqNumber);
}

// The grade's number goes into one shared text; a value that is no item grade gives an empty
// string.
std::string GameData::GetItemGradeName(ItemGradePosition grade) {
  return IsItemGrade(grade) ? Tr("common/fmt/item grade", static_cast<int>(grade)) : "";
}

// Sword1 to Sword3 share one group name, while other stones use their own symbol's name. The range
// test needs the three swords to stay next to each other in the enum.
std::string GameData::GetNineStoneGroupName(NineStoneIds stoneId) {
  const bool isSword = stoneId >= NineStoneIds::Sword1 && stoneId <= NineStoneIds::Sword3;
  return Tr(isSword ? "ninestone/name/sword" : SymbolNameKey(stoneId));
}

// Names the kind of reward, not the particular item, so the identity is ignored. A type outside
// the key table gives an empty string.
std::string GameData::GetRewardItemPositionName(RewardItemType type, int /*identity*/) {
  const auto* key = NthRow(kRewardKindKeys, static_cast<int>(type));
  return key ? std::string(Tr(*key)) : std::string();
}

// Item kinds with records of their own give the record's name, and an unknown identity there gives
// an empty string, not the kind's name.
std::string GameData::GetRewardItemName(RewardItemType type, int identity) const {
  using enum RewardItemType;
  switch (type) {
    case PartsConsumItem: return NameOfRecord(GetPartsConsumableItem(identity));
    case PartsBuildBuffItem: return NameOfRecord(GetHeroPartsBuildBuffItem(identity));
    case Relic: return NameOfRecord(GetRelicItemConfig(identity));
    case FightUsingItem: return NameOfRecord(GetFightUsingItem(identity));
    case FightBuffItem: return NameOfRecord(GetFightBuffItem(identity));
    case NineStoneItem: return NameOfRecord(GetNineStoneItemConfig(identity));
    // Kinds such as Gold have no case above, so the name of the kind serves and `identity` plays
    // no part.
    default: return GetRewardItemPositionName(type);
  }
}

}  // namespace morvane

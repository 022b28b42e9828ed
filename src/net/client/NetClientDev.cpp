// The developer operations, which the developer console and the play scripts use to set the player's counts.
#include "config/GameData.h"
#include "config/Records.h"
#include "net/client/NetClientLogic.h"
#include "net/client/Operation.h"
#include "net/player/UserGameDbSetAccessHelper.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// Without a loaded config nothing is known, and neither is a reward type that has no case here.
// The item setters below then send no request.
bool IsKnown(RewardItemType type, int identity) {
  const GameData* config = GameData::Current();
  if (!config) return false;
  switch (type) {
    case RewardItemType::PartsConsumItem: return config->GetPartsConsumableItem(identity) != nullptr;
    case RewardItemType::PartsBuildBuffItem: return config->GetHeroPartsBuildBuffItem(identity) != nullptr;
    case RewardItemType::Relic: return config->GetRelicItemConfig(identity) != nullptr;
    case RewardItemType::NineStoneItem: return config->GetNineStoneItemConfig(identity) != nullptr;
    case RewardItemType::SoulStone: return config->GetHeroCharConfig(identity) != nullptr;
    default: return false;
  }
}

}  // namespace

// Shared by the single and the all-items request. Currencies and points come before the early
// return, so an answer without items still applies them. Item changes are gathered in events_ and
// announced together by the final notify.
void NetClientLogic::ApplyDevCounts(const ResultDevSetCount& result) {
  FirePossessions(result.Possessions);
  if (db_->MultiPoints().OnUpdatePoint(result.Points.Points)) Fire(EventType::UpdateMultiPoint);
  if (result.Items.empty()) return;
  db_->UpdateItemCountFromList(result.Items, &events_);
  OnFireEventNotify();
}

// The callback runs only after the counts have been applied. A negative count, a failed request or
// an answer that names an unknown item ends without calling it, so a caller must not wait on it
// unconditionally.
void NetClientLogic::DevSetCount(RewardItemType type, int identity, int count, const Callback<>& done) {
  if (count < 0) return;
  Send(&IDataSyncProvider::ExecuteDevSetCount, QueryDevSetCount{{type, identity, count}},
       [this, done](const ResultDevSetCount* result) {
         // Checked before anything is written, so an answer with one unknown item changes no count
         // at all, not even the currencies.
         if (!result || !KnownItems(result->Items)) return;
         ApplyDevCounts(*result);
         if (done) done();
       });
}

void NetClientLogic::DevSetUserPossessionOf(PossessionType type, int value, const Callback<>& done) {
  // The currencies share their numbers with the rewards that give them; cash is not a reward.
  if (type < PossessionType::Gold || type > PossessionType::TimePiece) return;
  // A currency is identified by its type alone, so the identity is 0, as it is for the points in
  // DevSetMultiPurposePoint.
  DevSetCount(static_cast<RewardItemType>(type), 0, value, done);
}

void NetClientLogic::DevSetCountHeroPartsConsumItem(int itemNumber, int count, const Callback<>& done) {
  // Two item tables share this entry point. A number found among the consumable parts is taken as
  // such, even if the other table has it too. Otherwise the build buff type is assumed, and the
  // second lookup rejects a number that is in neither.
  const RewardItemType type = IsKnown(RewardItemType::PartsConsumItem, itemNumber) ? RewardItemType::PartsConsumItem
                                                                                   : RewardItemType::PartsBuildBuffItem;
  if (IsKnown(type, itemNumber)) DevSetCount(type, itemNumber, count, done);
}

void NetClientLogic::DevSetCountRelicItem(int itemNumber, int count, const Callback<>& done) {
  if (IsKnown(RewardItemType::Relic, itemNumber)) DevSetCount(RewardItemType::Relic, itemNumber, count, done);
}

void NetClientLogic::DevSetHeroSoulStoneCount(int heroNumber, int count, const Callback<>& done) {
  // Soul stones have no number of their own here: the hero's number is the identity, checked
  // against the hero configs.
  if (IsKnown(RewardItemType::SoulStone, heroNumber)) DevSetCount(RewardItemType::SoulStone, heroNumber, count, done);
}

void NetClientLogic::DevSetCountNineStoneCount(int itemNumber, int count, const Callback<>& done) {
  if (IsKnown(RewardItemType::NineStoneItem, itemNumber)) {
    DevSetCount(RewardItemType::NineStoneItem, itemNumber, count, done);
  }
}

void NetClientLogic::DevSetMultiPurposePoint(MultiPurposePoint kind, int count, const Callback<>& done) {
  switch (kind) {
    case MultiPurposePoint::JewelRelcGacha: return DevSetCount(RewardItemType::RelicJewelGachaCoin, 0, count, done);
    case MultiPurposePoint::BossDungeonEnterCoin:
      return DevSetCount(RewardItemType::BossDungeonEnterCoin, 0, count, done);
    case MultiPurposePoint::TemplarsCoin: return DevSetCount(RewardItemType::TemplarsPointCoin, 0, count, done);
    // A kind of point without a case sends nothing, and the callback does not run.
    default: return;
  }
}

void NetClientLogic::DevSetCountAllItems(const Callback<>& done) {
  Send(&IDataSyncProvider::ExecuteDevSetAllCounts, QueryDevSetAllCounts{kDevAllItemsCount},
       [this, done](const ResultDevSetCount* result) {
         if (!result || !KnownItems(result->Items)) return;
         ApplyDevCounts(*result);
         if (done) done();
       });
}

}  // namespace morvane

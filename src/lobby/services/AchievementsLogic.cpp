/*
 * Feeds game events and counts of what the player owns into the achievement list, as amounts to
 * add, next values or maxima. CheckCompleted then compares the list's completion count with the
 * one seen last: if equal it tries a sync, otherwise it raises dirtyCount_ and leaves the work to
 * the next Update. FireCompleteAchievements announces the reached levels, moves their records on
 * and checks again, so several levels follow one another over several updates. TrySyncAchievePoint
 * sends nothing while dungeon_ is set, and the event handlers do nothing until OnStartup has run.
 */
#include "lobby/services/AchievementsLogic.h"

#include <array>
#include <climits>

#include "config/Records.h"
#include "engine/base/Numeric.h"
#include "engine/base/TextFormat.h"
#include "fight/character/CharLogic.h"
#include "fight/slot/SlotmachineLogic.h"
#include "frame/context/AppContext.h"
#include "frame/data/Translations.h"
#include "frame/resources/GameResources.h"
#include "lobby/services/Notification.h"
#include "net/client/NetClientLogic.h"
#include "net/player/AchievementRecords.h"
#include "net/player/HeroRecords.h"
#include "net/player/RelicRecords.h"
#include "net/player/TemplarsRecords.h"
#include "net/wire/ProgressData.h"

namespace morvane {
namespace {

using enum AchievementCondition;

constexpr int kSixLines = 6;
constexpr int kKing = static_cast<int>(NineStoneIds::King);
// Legend's value doubles as the number of grades, so grades must run from 1 without gaps and end
// with Legend.
constexpr size_t kGrades = static_cast<size_t>(ItemGradePosition::Legend);

// How many items are of each grade or better: index 0 for Normal and up, 5 for Legend.
template <class ForEach, class GradeOf>
std::array<int, kGrades> CountByGrade(ForEach forEach, GradeOf gradeOf) {
  std::array<int, kGrades> counts{};
  forEach([&](const auto& item) {
    const int grade = static_cast<int>(gradeOf(item));
    // An item of grade 3 raises indexes 0, 1 and 2, which is what makes each count include the
    // better grades. The second bound keeps a grade above Legend from writing past the array.
    for (int g = 1; g <= grade && g <= static_cast<int>(kGrades); ++g) ++counts[static_cast<size_t>(g - 1)];
  });
  return counts;
}

}  // namespace

void AchievementsLogic::OnStartup() {
  dungeon_ = DungeonIds::None;
  dirtyCount_ = 0;
  active_ = true;
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->SetAchievementListener(this);
    // Both item events lead to a recount of the whole inventory, not to an increment, so they need
    // not say what changed.
    net->OnUpdateHeroPartsItem().Subscribe(this, [this] { OnCheckPartsItemGradeGroup(); });
    net->OnUpdateRelicItemLevelUp().Subscribe(this, [this] { OnCheckRelicItemGradeGroup(true); });
  }
}

void AchievementsLogic::DoClenup() {
  // OnStartup resets neither slotAttackCount_ nor preCompletedCount_. Left standing, the latter
  // would have the next session's list compared with this one's completion count.
  slotAttackCount_ = preCompletedCount_ = dirtyCount_ = 0;
  active_ = false;
}

UserAchievementsDataList* AchievementsLogic::Achievements() const {
  NetClientLogic* net = AppContext::NetLogic();
  return net ? &net->Achievements() : nullptr;
}

void AchievementsLogic::SendUpdates(std::vector<NetAchievementUpdate> updates, std::function<void(bool)> done) {
  if (NetClientLogic* net = AppContext::NetLogic()) {
    net->ExecuteAchievementsUpdateAsync(std::move(updates), std::move(done));
  } else {
    // Reporting failure lets the caller mark the records as changed again, so the progress stays
    // due.
    done(false);
  }
}

void AchievementsLogic::OnEnterFightScene(DungeonIds dungeon) {
  if (!active_) return;
  dungeon_ = dungeon;
  slotAttackCount_ = 0;
  if (UserAchievementsDataList* list = Achievements()) list->OnEnterFightScene();
}

void AchievementsLogic::OnExitFightScene() {
  if (!active_) return;
  // Must come before the two calls below, because syncing is refused while a dungeon is set.
  dungeon_ = DungeonIds::None;
  OnCheckTemplarsLevel(true);
  // Still needed after the check above, which sends nothing when there are no active templars or
  // when the completion count has changed.
  TrySyncAchievePoint();
}

void AchievementsLogic::OnFightGameOver() {
  if (!active_) return;
  Add(FightCount, 1);
}

void AchievementsLogic::OnMonsterDead(DungeonIds dungeon, const CharLogic& monster) {
  if (!active_) return;
  // The best run is a normal one; a boss counts in whichever dungeon it falls.
  if (dungeon == DungeonIds::NormalDungeon) Best(KillCount);
  // Passes false because the CheckCompleted below covers the kill and the boss together.
  if (monster.CharFightInfo().IsBoss()) OnBossMonsterKill(dungeon, false);
  CheckCompleted();
}

void AchievementsLogic::OnBossMonsterKill(DungeonIds dungeon, bool checkCompleted) {
  if (!active_) return;
  if (dungeon == DungeonIds::BossDungeon) Add(BossDungeongBossKillCount, 1, checkCompleted);
  if (dungeon == DungeonIds::NormalDungeon) Add(NormalDungeonBossKillCount, 1, checkCompleted);
}

void AchievementsLogic::OnHeroCharAttack(const AttackInfo& attack) {
  if (active_ && attack.AttackTypeValue == AttackType::Slot) ++slotAttackCount_;
}

void AchievementsLogic::OnHeroCharSlotAttack(uint64_t damage) {
  if (!active_) return;
  Max(SlotDamage, Saturate<int>(damage));
  CheckCompleted();
}

void AchievementsLogic::OnSlotmachineResult(const SlotMachineSpinInfo& spin, uint64_t) {
  // A spin may carry no result, and then it counts for nothing.
  if (!active_ || !spin.result) return;
  const SlotmachineLogic& result = *spin.result;
  if (result.SlotLineCount() >= kSixLines) Best(SixSlotLine);
  for (const SlotLine& line : result.Lines()) {
    if (line.IsFullLine() && line.item == kKing) {
      Best(DragonSlotLine);
      // One spin counts once, however many of its lines are full of kings.
      break;
    }
  }
  CheckCompleted();
}

void AchievementsLogic::OnAddPossessionsGroup(PossessionType type, int count) {
  if (!active_) return;
  switch (type) {
    case PossessionType::Gold: return Add(GoldsCollected, count);
    case PossessionType::HeroMedal: return Add(HeroMedalCollected, count);
    case PossessionType::TimePiece: return Add(TimePieceCollected, count);
    default: return;
  }
}

void AchievementsLogic::OnAddSlotMissionClear(int count) {
  if (active_) Add(SlotMissionCompleteCount, count);
}

void AchievementsLogic::OnUseFightUsingItem(int count) {
  if (active_) Add(FightUseItemUseCount, count);
}

void AchievementsLogic::OnUseFightItemWildCardSlot(int count) {
  if (active_) Add(RoyalStoneUseCount, count);
}

void AchievementsLogic::OnFireLobbyGacha(int count) {
  if (active_) Add(ShopGachaCount, count);
}

void AchievementsLogic::OnEnterMainScene() {
  // The four checks pass false so that a single CheckCompleted follows once all their values are
  // in, instead of a possible sync after each.
  OnCheckHasActiveHeroNum(false);
  OnCheckRelicItemGradeGroup(false);
  OnCheckPartsConsumItem(false);
  OnCheckTemplarsLevel(false);
  if (active_) CheckCompleted();
}

void AchievementsLogic::OnCheckHasActiveHeroNum(bool checkCompleted) {
  const NetClientLogic* net = AppContext::NetLogic();
  if (!active_ || !net) return;
  // The number owned goes in as a whole value to compare, not as an amount to add, so repeating
  // the check does not count the same heroes twice.
  Max(HeroCharCount, net->GetHasActiveHeroCharNum());
  if (checkCompleted) CheckCompleted();
}

void AchievementsLogic::OnCheckPartsConsumItem(bool checkCompleted) {
  const NetClientLogic* net = AppContext::NetLogic();
  if (!active_ || !net) return;
  Max(PartsConsumItemCount, net->GetKeepPartsConsumItemCount());
  if (checkCompleted) CheckCompleted();
}

void AchievementsLogic::OnCheckTemplarsLevel(bool checkCompleted) {
  const NetClientLogic* net = AppContext::NetLogic();
  if (!active_ || !net) return;
  const UserTemplarsInfo* templars = net->ActiveTemplars();
  if (!templars) return;
  Max(TemplarsLevel, templars->Level);
  if (checkCompleted) CheckCompleted();
}

void AchievementsLogic::OnCheckRelicItemGradeGroup(bool checkCompleted) {
  const NetClientLogic* net = AppContext::NetLogic();
  if (!active_ || !net) return;
  const auto counts = CountByGrade([net](const auto& action) { net->ForEachRelicItemList(action); },
                                   [](const UserRelicItem& relic) { return relic.GradePosition(); });
  for (size_t g = 0; g < kGrades; ++g) {
    // The index is an offset from NormalRelicCount: index 2 gives the third condition from there.
    // The relic conditions must therefore stay consecutive and in grade order. Grades with a count
    // of zero are left untouched.
    if (counts[g] > 0) Max(AchievementCondition(static_cast<int>(NormalRelicCount) + static_cast<int>(g)), counts[g]);
  }
  if (checkCompleted) CheckCompleted();
}

void AchievementsLogic::OnCheckPartsItemGradeGroup() {
  const NetClientLogic* net = AppContext::NetLogic();
  if (!active_ || !net) return;
  const auto counts = CountByGrade([net](const auto& action) { net->ForEachPartsItemList(action); },
                                   [](const UserHeroPartsItemInfo& part) {
                                     const HeroPartsItemConfig* config = part.Config();
                                     // A part without a config is given grade None, and the count
                                     // goes on with the next part.
                                     return config ? config->Grade : ItemGradePosition::None;
                                   });
  for (size_t g = 0; g < kGrades; ++g) {
    // The same offset scheme as for relics, so the parts conditions must also stay consecutive and
    // in grade order.
    if (counts[g] > 0) Max(AchievementCondition(static_cast<int>(NormalPartsCount) + static_cast<int>(g)), counts[g]);
  }
  CheckCompleted();
}

// Callers pass false for `check` when they run CheckCompleted themselves after several changes.
void AchievementsLogic::Add(AchievementCondition condition, int count, bool check) {
  if (UserAchievementsDataList* list = Achievements()) list->AddAchievePoint(condition, count);
  if (check) CheckCompleted();
}

void AchievementsLogic::Best(AchievementCondition condition) {
  if (UserAchievementsDataList* list = Achievements()) list->AddNextValueAchievePoint(condition, 1);
}

void AchievementsLogic::Max(AchievementCondition condition, int value) {
  if (UserAchievementsDataList* list = Achievements()) list->SetAchievePointCompareMax(condition, value);
}

void AchievementsLogic::CheckCompleted() {
  const UserAchievementsDataList* list = Achievements();
  if (!active_ || !list) return;
  // Equal counts mean that no completion is waiting to be announced, so progress may go out now.
  // Otherwise the announcement waits for Update: ten calls in one frame leave dirtyCount_ at 10
  // but still fire once.
  if (preCompletedCount_ == list->CompletionCount()) {
    TrySyncAchievePoint();
  } else {
    ++dirtyCount_;
  }
}

void AchievementsLogic::Update() {
  if (active_ && dirtyCount_ > 0) {
    // Cleared before firing, because FireCompleteAchievements can raise it again through
    // CheckCompleted. Clearing it afterwards would lose that request, and further levels would
    // wait for another event.
    dirtyCount_ = 0;
    FireCompleteAchievements();
  }
}

void AchievementsLogic::FireCompleteAchievements() {
  UserAchievementsDataList* list = Achievements();
  if (!list || preCompletedCount_ == list->CompletionCount()) return;
  preCompletedCount_ = list->CompletionCount();
  // Gathered first, so that listeners and InitNextLevel do not run in the middle of the walk over
  // the list. The pointers are used until the second loop ends, so a listener of
  // OnCompletedAchievements must not remove or move records.
  std::vector<UserAchievementsData*> reached;
  list->Achievements.ForEach([&](UserAchievementsData& record) {
    if (record.IsCompleted()) reached.push_back(&record);
  });
  for (UserAchievementsData* record : reached) {
    // The toast reads the record's goal and level number, so it comes before the record moves on.
    // With LevelCompletionNotified at 2, the toast's id ends in -2, then the counter becomes 3 and
    // InitNextLevel gets 3.
    OnFireNotification(*record);
    OnCompletedAchievements.Fire(record->Id);
    record->InitNextLevel(++record->LevelCompletionNotified);
    list->MarkChanged(record->Id);
  }
  // The count differed but no record is complete: the new count is already remembered, so only the
  // sync is left to try.
  if (reached.empty()) return TrySyncAchievePoint();
  // Forgetting the count makes any completion left after DoCompleteCheck look new. If the list
  // then reports 2, that differs from 0 and the next Update fires again; if it reports 0,
  // CheckCompleted goes on to the sync.
  preCompletedCount_ = 0;
  list->DoCompleteCheck();
  CheckCompleted();
}

void AchievementsLogic::OnFireNotification(const UserAchievementsData& record) const {
  auto* notice = AppContext::Notice<Notification>();
  if (!notice) return;
  const std::string id = FormatText("achievement{0}-{1}", record.Id, record.LevelCompletionNotified);
  // The id joins record and level, as in "achievement7-2", so a toast still in the queue is not
  // built twice, while the next level gets its own.
  if (notice->HasEntry(id)) return;
  const AchievementsConfig* config = record.Config();
  GameResources* resources = AppContext::Resources();
  notice->AddEntry({.image = resources ? resources->GetAchievementsImage(record.Id) : nullptr,
                    .title = Translations::Instance().GetTextValue("achievement/noti title"),
                    .message = config ? FormatText(config->DescFmt, record.GoalPoint) : "",
                    .id = id});
  notice->SetDirty();
}

void AchievementsLogic::TrySyncAchievePoint() {
  UserAchievementsDataList* list = Achievements();
  if (IsActiveFight() || !list || list->DirtyCount() <= 0) return;
  std::vector<NetAchievementUpdate> updates;
  list->Achievements.ForEach([&](const UserAchievementsData& record) {
    // Copies the values out, so what is sent does not change if the record gains more progress
    // before the answer comes.
    if (record.UpdateAchievement) updates.push_back({record.Id, record.AchievePoint, record.LevelCompletionNotified});
  });
  list->OnUpdateInfo();
  if (updates.empty()) return;
  // The ids are copied because `updates` is moved into the call below, and the failure path still
  // has to know which records to mark.
  std::vector<int> sent;
  sent.reserve(updates.size());
  for (const NetAchievementUpdate& update : updates) sent.push_back(update.Id);
  // Bound to this service: after a restart the old list is gone, and the new login brings its own progress.
  SendUpdates(std::move(updates), Bind(this, [this, sent](bool ok) {
                if (ok) return;
                // Fetched again when the answer arrives, as there may be no player's list by then.
                if (UserAchievementsDataList* list = Achievements()) {
                  for (const int id : sent) list->MarkChanged(id);
                }
              }));
}

const UserAchievementsData* AchievementsLogic::GetAchievements(int id) const {
  const UserAchievementsDataList* list = Achievements();
  return list ? list->GetAtById(id) : nullptr;
}

void AchievementsLogic::ForEachAchievements(const std::function<void(const UserAchievementsData&)>& action) const {
  if (const UserAchievementsDataList* list = Achievements()) list->ForEachAchievements(action);
}

bool AchievementsLogic::IsKeepCompletedCount() const {
  const UserAchievementsDataList* list = Achievements();
  return list && list->HasClaimable();
}

}  // namespace morvane

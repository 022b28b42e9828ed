/*
 * Holds the account's fields, currencies and points and takes over what the server sends. Both
 * amount lists are vectors indexed by enum value: a read past the end gives 0 and a write past it
 * grows the list, so a short list is still a valid one. Server totals replace amounts, while the
 * Add methods change them by a difference.
 */
#include "net/player/AccountRecords.h"

#include "frame/json/JsonMembers.h"
#include "net/wire/Wire.h"

namespace morvane {

namespace {

// Sizes for the first allocation only; they do not limit the index.
constexpr size_t kPossessionRoom = 6;
constexpr size_t kPointRoom = 3;

int ReadAt(const std::vector<int>& list, int index) {
  return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : 0;
}

// The gap before a new index is filled with zeros: writing 7 at index 2 of an empty list gives {0,
// 0, 7}. A negative index is ignored.
void WriteAt(std::vector<int>& list, int index, int value, size_t room) {
  if (index < 0) return;
  if (list.empty()) list.reserve(room);
  if (static_cast<size_t>(index) >= list.size()) list.resize(static_cast<size_t>(index) + 1, 0);
  list[static_cast<size_t>(index)] = value;
}

// Writes the amounts of the kinds 0 to `count` - 1 that the map holds; true when there was any.
template <class Write>
bool TakeTotals(const std::map<int, int>& totals, int count, Write write) {
  bool any = false;
  for (const auto& [kind, amount] : totals) {
    // Keeps kinds outside the enum from growing the list. With a count of 3, kinds 0 to 2 pass,
    // while -1 and 3 are skipped.
    if (kind < 0 || kind >= count) continue;
    write(kind, amount);
    // Set for each amount written, even one equal to the old value.
    any = true;
  }
  return any;
}

}  // namespace

// The quoted names are the keys in the JSON, so a renamed key no longer matches data already
// saved.
void UserInfo::Members(JsonMembers& m) {
  m("created", CreatedAt);
  m("auth", AuthNumber);
  m("usernum", GameUserNum);
  m("password", Password);
  m("userID", UserID);
  m("logintype", LoginType);
}

UserInfo& UserInfo::UpdateInfo(const NetUserInfo& info) {
  CreatedAt = info.CreatedAt;
  AuthNumber = info.AuthNumber;
  GameUserNum = info.GameUserNum;
  Password = info.Password;
  LoginType = info.LoginType();
  return *this;
}

int PlayerGameInfo::GetPossessionOf(PossessionType kind) const { return ReadAt(possessions, static_cast<int>(kind)); }

void PlayerGameInfo::SetPossessionOf(PossessionType kind, int value) {
  WriteAt(possessions, static_cast<int>(kind), value, kPossessionRoom);
}

void PlayerGameInfo::AddPossessionOf(PossessionType kind, int value) {
  // Adding zero leaves the list untouched and does not grow it.
  if (value != 0) SetPossessionOf(kind, GetPossessionOf(kind) + value);
}

bool PlayerGameInfo::UpdatePossessionForServer(const std::map<int, int>& totals) {
  return TakeTotals(totals, static_cast<int>(PossessionType::NumValues),
                    [&](int kind, int amount) { SetPossessionOf(static_cast<PossessionType>(kind), amount); });
}

void PlayerGameInfo::UpdateUserInfo(const NetUserGameInfoData& info) {
  NickName = info.nickName;
  // Replaces the whole list, so a kind beyond the new list's end reads as 0 afterwards.
  // UpdatePossessionForServer changes only the kinds it is given.
  possessions = info.possessions;
  SelectedHeroNumber = info.SelectedHeroNumber;
}

int UserMultiPurposePoints::GetPointOf(MultiPurposePoint kind) const { return ReadAt(Points, static_cast<int>(kind)); }

void UserMultiPurposePoints::SetPointOf(MultiPurposePoint kind, int value) {
  WriteAt(Points, static_cast<int>(kind), value, kPointRoom);
}

void UserMultiPurposePoints::AddPointOf(MultiPurposePoint kind, int value) {
  SetPointOf(kind, GetPointOf(kind) + value);
}

bool UserMultiPurposePoints::OnUpdatePoint(const std::map<int, int>& totals) {
  return TakeTotals(totals, static_cast<int>(MultiPurposePoint::NumValues),
                    [&](int kind, int amount) { SetPointOf(static_cast<MultiPurposePoint>(kind), amount); });
}

// Zeroes the values but keeps the length.
void UserMultiPurposePoints::Clear() { std::fill(Points.begin(), Points.end(), 0); }

}  // namespace morvane

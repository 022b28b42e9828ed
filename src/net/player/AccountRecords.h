// The account, its currencies and its multi-purpose points.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/enums/Enums.h"
#include "frame/util/DateTime.h"
#include "net/player/RecordsFwd.h"
#include "net/wire/WireEnums.h"

namespace morvane {

class JsonMembers;
struct NetUserGameInfoData;
struct NetUserInfo;

// The account as the local player file keeps it.
struct UserInfo {
  DateTime CreatedAt{};
  int64_t AuthNumber = -1;
  int64_t GameUserNum = -1;
  std::string Password{};
  std::string UserID{};
  UserLoginType LoginType = UserLoginType::None;

  void Members(JsonMembers& m);
  bool IsValid() const { return AuthNumber > 0 && GameUserNum > 0; }
  // Leaves UserID as it is.
  UserInfo& UpdateInfo(const NetUserInfo& info);
};

struct PlayerGameInfo {
  std::string NickName{};
  int SelectedHeroNumber = 0;
  // Indexed by PossessionType; grows on demand.
  std::vector<int> possessions{};

  int GetPossessionOf(PossessionType kind) const;
  void SetPossessionOf(PossessionType kind, int value);
  void AddPossessionOf(PossessionType kind, int value);
  // Takes the server's new totals; true when there was any.
  bool UpdatePossessionForServer(const std::map<int, int>& totals);
  void UpdateUserInfo(const NetUserGameInfoData& info);
  void UpdateNickName(std::string name) { NickName = std::move(name); }
};

struct UserMultiPurposePoints {
  // Indexed by MultiPurposePoint; grows on demand.
  std::vector<int> Points{};

  int GetPointOf(MultiPurposePoint kind) const;
  void SetPointOf(MultiPurposePoint kind, int value);
  void AddPointOf(MultiPurposePoint kind, int value);
  // Takes the server's new totals; true when there was any.
  bool OnUpdatePoint(const std::map<int, int>& totals);
  void Clear();
};

}  // namespace morvane

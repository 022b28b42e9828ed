// The player's templars. Only the one in use has `Using` set.
#pragma once

#include "net/player/RecordsFwd.h"
#include "net/player/StableList.h"

namespace morvane {

struct NetUserTemplarsData;
struct NetUserTemplarsShortData;
struct TemplarsConfig;

struct UserTemplarsInfo {
  int UniqNumber = 0;
  int Level = 0;
  int Point = 0;
  bool Using = false;

  int _key() const { return UniqNumber; }
  const TemplarsConfig* Config() const;
  NetUserTemplarsShortData ConvertShortData() const;
};

class UserTemplarsManagement {
 public:
  const UserTemplarsInfo* UsingTemplars() const { return using_; }
  const UserTemplarsInfo* GetTemplars(int number) const { return db_.Find(number); }

  // Both ignore an invalid record and add an unknown templar.
  void OnUpdateInfo(const NetUserTemplarsShortData& info);
  void OnUpdateInfo(const NetUserTemplarsData& info);
  void Clear();

 private:
  StableList<UserTemplarsInfo> db_;
  UserTemplarsInfo* using_ = nullptr;
};

}  // namespace morvane

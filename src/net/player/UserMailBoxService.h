// The mails fetched from the server, highest number first, and the number of mails that still wait there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/enums/QORRewardInfo.h"
#include "frame/util/DateTime.h"
#include "net/player/RecordsFwd.h"
#include "net/player/StableList.h"

namespace morvane {

struct NetUserMailBoxInfo;

struct UserMailBoxInfo {
  int64_t UniqNumber = 0;
  // The server sends none.
  std::string Title{};
  std::string Message{};
  DateTime ExpiredTime{};
  std::optional<QORRewardInfo> RewardInfo{};

  int64_t _key() const { return UniqNumber; }
};

class UserMailBoxService {
 public:
  bool IsRecvNewMailBox() const { return waitingCount_ > 0 || !mails_.IsEmpty(); }
  int RecvMailBoxCountFromServer() const { return waitingCount_; }
  void UpdateMailBoxCountFromServer(int count) { waitingCount_ = count; }

  const UserMailBoxInfo* FindMail(int64_t number) const { return mails_.Find(number); }
  void ForEachMailBox(const std::function<void(const UserMailBoxInfo&)>& action) const { mails_.ForEach(action); }
  // Adds the mails that are not held yet; held ones stay as they are.
  void UpdateMailInfo(const std::vector<NetUserMailBoxInfo>& mails);
  void OnConfirmMail(int64_t number);

 private:
  StableList<UserMailBoxInfo, int64_t> mails_;
  int waitingCount_ = 0;
};

}  // namespace morvane
